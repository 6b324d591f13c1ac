// The database file behind links: opened only where a save would write it. Another account's link
// to the user's database (the user here being root, as the tests run), also one on the way, and the
// user's link to another account's file, are refused and leave the file byte for byte; the user's own
// link to the user's own file opens it.
#include "TestDatabase.h"
#include "platform/test/accounts.h"
#include "platform/test/filecontent.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

const std::string kEarlierBuildsFile = DATABASE_FIXTURES "/Orvada-Windows-1252.mdb";

// Data/Orvada.mdb reaches Privat/Orvada.mdb, a file of earlier builds that an open would convert.
struct LinkCase {
    const char* pszName;
    std::function<void(const TestDatabaseFolder&)> make;
};

void PrintTo(const LinkCase& c, std::ostream* os)
{
    *os << c.pszName;
}

void LinkOf(uid_t owner, const std::string& target, const std::string& link)
{
    fs::create_directories(fs::path(link).parent_path());
    fs::create_symlink(target, link);
    AfxTestGiveToAccount(link, owner);
}

const LinkCase kRefused[] = {
    {"another account's link to the user's file",
     [](const TestDatabaseFolder& f) { LinkOf(kTestOtherAccount, f.Path("Privat/Orvada.mdb"), f.Path("Data/Orvada.mdb")); }},
    {"the user's link to another account's file",
     [](const TestDatabaseFolder& f) {
         AfxTestGiveToAccount(f.Path("Privat/Orvada.mdb"), kTestOtherAccount);
         LinkOf(geteuid(), f.Path("Privat/Orvada.mdb"), f.Path("Data/Orvada.mdb"));
     }},
    {"another account's link as the data folder",
     [](const TestDatabaseFolder& f) { LinkOf(kTestOtherAccount, f.Path("Privat"), f.Path("Data")); }},
    {"the user's link through another account's",
     [](const TestDatabaseFolder& f) {
         LinkOf(kTestOtherAccount, f.Path("Privat/Orvada.mdb"), f.Path("Geteilt/Orvada.mdb"));
         LinkOf(geteuid(), f.Path("Geteilt/Orvada.mdb"), f.Path("Data/Orvada.mdb"));
     }},
};

class DatabaseLink : public ::testing::TestWithParam<LinkCase> {
protected:
    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "only root makes another account's link here";
        fs::create_directories(m_folder.Path("Privat"));
        fs::copy_file(kEarlierBuildsFile, m_folder.Path("Privat/Orvada.mdb"));
    }
    TestDatabaseFolder m_folder;
};

TEST_P(DatabaseLink, IsRefusedAndTheFileStaysByteForByte)
{
    GetParam().make(m_folder);
    TestTable table;
    EXPECT_EQ(table.OpenFile(m_folder.Path("Data/Orvada.mdb")), STG_E_ACCESSDENIED);
    EXPECT_EQ(AfxTestFileContent(m_folder.Path("Privat/Orvada.mdb")), AfxTestFileContent(kEarlierBuildsFile));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder.Path("Privat")), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(Db, DatabaseLink, ::testing::ValuesIn(kRefused));

TEST_F(DatabaseLink, TheUsersOwnLinkToHisFileOpensIt)
{
    LinkOf(geteuid(), m_folder.Path("Privat/Orvada.mdb"), m_folder.Path("Data/Orvada.mdb"));
    TestTable table;
    ASSERT_EQ(table.OpenFile(m_folder.Path("Data/Orvada.mdb")), S_OK);
    ASSERT_EQ(table.MoveFirst(), S_OK);
    EXPECT_EQ(table.m_lNumber, 1);
    EXPECT_TRUE(fs::is_symlink(m_folder.Path("Data/Orvada.mdb")));
}

} // namespace
