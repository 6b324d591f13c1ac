// A database file checked as it lies, for a program that must know before it relies on it: no
// database, a damaged one, one without the table, and the sound ones (an earlier build's too); the
// check changes no byte of the file and adds none beside it.
#include "OtherDatabaseProcess.h"
#include "TestDatabase.h"
#include "DamagedDatabase.h"
#include "platform/test/filecontent.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

namespace fs = std::filesystem;

namespace {

const std::string kEarlierBuildsDatabase = DATABASE_FIXTURES "/Orvada-Windows-1252.mdb";

void PutDatabaseBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::map<std::string, std::string> FilesBesideDatabase(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = entry.is_regular_file() ? AfxTestFileContent(entry.path()) : "";
    return files;
}

struct CheckCase {
    const char* pszName;
    std::function<void(TestDatabaseFolder&, const std::string& path)> put;
    AfxDatabaseCheck expected;
};

class DatabaseCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(DatabaseCheck, TellsWhatIsWrongAndChangesNothing)
{
    TestDatabaseFolder folder;
    const std::string path = folder.Path("Orvada.mdb");
    GetParam().put(folder, path);
    const std::map<std::string, std::string> before = FilesBesideDatabase(folder.Path(""));
    EXPECT_EQ(AfxCheckDatabaseFile(path.c_str(), "ZentavoKunden"), GetParam().expected);
    EXPECT_EQ(FilesBesideDatabase(folder.Path("")), before);
}

INSTANTIATE_TEST_SUITE_P(Table, DatabaseCheck, ::testing::Values(
    CheckCase{"missing", [](TestDatabaseFolder&, const std::string&) {}, AfxDatabaseCheck::NotADatabase},
    CheckCase{"empty", [](TestDatabaseFolder&, const std::string& path) { PutDatabaseBytes(path, ""); }, AfxDatabaseCheck::NotADatabase},
    CheckCase{"text", [](TestDatabaseFolder&, const std::string& path) { PutDatabaseBytes(path, "KAPUTT"); }, AfxDatabaseCheck::NotADatabase},
    CheckCase{"fifo", [](TestDatabaseFolder&, const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); },
              AfxDatabaseCheck::NotADatabase},
    CheckCase{"header_alone", [](TestDatabaseFolder&, const std::string& path) { PutDatabaseBytes(path, std::string("SQLite format 3\0", 16) + "KAPUTT"); },
              AfxDatabaseCheck::NotADatabase},
    CheckCase{"damaged_page", [](TestDatabaseFolder& f, const std::string& path) { f.CreateTable({1, 2}); DamageTableRootPage(path); },
              AfxDatabaseCheck::Damaged},
    CheckCase{"another_tools_database", [](TestDatabaseFolder&, const std::string& path) {
                  ASSERT_EQ(AfxCreateDatabaseTable(path.c_str(), "Adressen", 3), S_OK);
              }, AfxDatabaseCheck::NoTable},
    CheckCase{"sound", [](TestDatabaseFolder& f, const std::string&) { f.CreateTable({1, 2, 3}); }, AfxDatabaseCheck::Sound},
    CheckCase{"earlier_builds_text", [](TestDatabaseFolder&, const std::string& path) { fs::copy_file(kEarlierBuildsDatabase, path); },
              AfxDatabaseCheck::Sound},
    // Another tool's write-ahead log: a plain read-only opening would lay its two files beside it.
    CheckCase{"write_ahead_log", [](TestDatabaseFolder& f, const std::string& path) {
                  f.CreateTable({1});
                  RunSqliteCommandLine(path, "PRAGMA journal_mode=WAL");
              }, AfxDatabaseCheck::Sound}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.pszName); });

// The table is found as the rowset finds it, without regard to case, through a Windows path too,
// in a folder whose name holds what an SQLite file address would read as its end.
TEST(DatabaseCheckTable, IsFoundInAnyCaseInAnyFolder)
{
    TestDatabaseFolder folder;
    const std::string path = folder.CreateTable();
    const std::string odd = folder.Path("Sicherung ?mode=rw#1 %41");
    fs::create_directories(odd);
    fs::copy_file(path, odd + "/Orvada.mdb");
    for (const std::string& file : {path, odd + "/Orvada.mdb"}) {
        EXPECT_EQ(AfxCheckDatabaseFile(file.c_str(), "zentavokunden"), AfxDatabaseCheck::Sound) << file;
        EXPECT_EQ(AfxCheckDatabaseFile(AfxWindowsPath(file), "ZentavoKunden"), AfxDatabaseCheck::Sound) << file;
        EXPECT_EQ(AfxCheckDatabaseFile(file.c_str(), "Kunden"), AfxDatabaseCheck::NoTable) << file;
    }
}

}  // namespace
