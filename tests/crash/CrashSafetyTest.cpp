// Each operation that writes the suite's files is killed at every one of its crash points, and at
// random points of a run after a killed one, and fails at every one of its failure points: after
// the next start the files the operation touches are all their old content or all their new one,
// whole, every invoice and every record stands in exactly one list, and every customer database
// passes SQLite's integrity check; a failed run says so with a message, and a run that says it saved
// left the new files.
#include "platform/core/afxfile.h"
#include "platform/test/tempfolder.h"
#include "platform/test/filecontent.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

const char kData[] = "Users/Public/QUENTARO/Zentavo/Data";
const char kBackup[] = "Sicherung/Data";

struct Operation {
    const char* pszName;
    std::vector<std::string> watched; // below the drive root; all wholly old or all wholly new
    bool bListsKept;                  // every invoice listed before and after, and every record, is in exactly one list
    bool bRecovers = false;           // the next start or backup finishes what was cut short
    bool bWholeAtOnce = false;        // old or new already before that, at every point
};

std::string InData(const char* pszName)
{
    return std::string(kData) + "/" + pszName;
}

const std::string kOpen = InData("RechnungListenfeldOffeneRechnungen.dat");
const std::string kPaid = InData("RechnungListenfeldBezahlteRechnungen.dat");
const std::string kRecord = InData("RechnungenVerwalten/Datum 06.05.2024  -  Rechnungsnummer 1003.dat");
const std::string kRecordTheDayBefore = InData("RechnungenVerwalten/Datum 05.05.2024  -  Rechnungsnummer 1003.dat");

const Operation kOperations[] = {
    {"setting", {InData("Mwst.dat")}, false},
    {"invoice_lists", {kOpen, kPaid}, true, true},
    {"invoice_lists_two_moves",
     {kOpen, kPaid, InData("RechnungListenfeldMahnung1.dat"), InData("RechnungListenfeldMahnung2.dat")}, true, true},
    // Moves that cross: the open and the paid list each gain one invoice and lose another.
    {"invoice_lists_crossed", {kOpen, kPaid, InData("RechnungListenfeldZahlungserinnerung.dat")}, true, true},
    {"archive_record", {kRecord, kOpen}, true, true},
    {"archive_record_replaced", {kRecord}, true, true},
    // The old invoice, record and line, or the new one, never both, never none.
    {"archive_record_replaced_under_another_date", {kRecordTheDayBefore, kRecord, kOpen}, true, true},
    {"letterhead",
     {InData("Kontonummer.dat"), InData("Bankleitzahl.dat"), InData("BankName.dat"), InData("Steuernummer.dat")},
     false, true},
    {"product_list", {InData("Produktdaten1.dat")}, false},
    {"customer_insert", {InData("Orvada.mdb")}, false},
    {"customer_update", {InData("Orvada.mdb")}, false},
    {"exit_backup", {kData, kBackup}, false, true, true},
    {"exit_backup_and_removal", {kData, kBackup}, false, true, true},
    {"exit_backup_two_renames", {kData, kBackup}, false, true},
    {"backup_dialog", {kData, kBackup}, false, true, true},
    {"restore", {kData, kBackup}, false, true, true},
    {"restore_two_renames", {kData, kBackup}, false, true},
};

std::string Content(const fs::path& file)
{
    return AfxTestFileContent(file);
}

// What a database holds, with the integrity check's verdict; opening it rolls back what a killed
// writer left in its journal.
std::string DatabaseContent(const fs::path& file)
{
    sqlite3* db = nullptr;
    std::string content;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        for (const char* pszQuery : {"PRAGMA integrity_check", "SELECT * FROM ZentavoKunden ORDER BY 1"}) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, pszQuery, -1, &statement, nullptr) != SQLITE_OK) {
                content += std::string("error ") + sqlite3_errmsg(db) + "\n";
                continue;
            }
            while (sqlite3_step(statement) == SQLITE_ROW) {
                for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                    const unsigned char* text = sqlite3_column_text(statement, i);
                    content += text ? reinterpret_cast<const char*>(text) : "<NULL>";
                    content += '|';
                }
                content += '\n';
            }
            sqlite3_finalize(statement);
        }
    } else {
        content = "cannot open";
    }
    sqlite3_close(db);
    return content;
}

std::string EntryContent(const fs::path& path)
{
    if (path.extension() == ".mdb")
        return DatabaseContent(path);
    return fs::is_directory(path) ? "folder" : "file " + Content(path);
}

// A file or folder tree as the programs see it: hidden save temporaries are not part of it. A file
// that did not exist is missing until it appears whole: an empty one in its place is neither old nor new.
std::map<std::string, std::string> Snapshot(const fs::path& path)
{
    std::map<std::string, std::string> entries;
    if (!fs::exists(path))
        return {{"", "missing"}};
    if (!fs::is_directory(path))
        return {{"", EntryContent(path)}};
    for (const fs::directory_entry& item : fs::recursive_directory_iterator(path)) {
        const std::string name = item.path().filename().string();
        if (!AfxIsTemporarySaveName(name.c_str()))
            entries[item.path().lexically_relative(path).string()] = EntryContent(item.path());
    }
    return entries;
}

struct Outcome {
    bool bKilled = false;
    int nExit = -1;
};

Outcome RunHelper(const fs::path& root, const std::string& operation, std::vector<std::string> arguments,
                  const std::vector<std::string>& extraEnvironment = {})
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (text.rfind("ZENTAVO_DRIVE_ROOT=", 0) != 0 && text.rfind("ZENTAVO_CRASH_", 0) != 0
            && text.rfind("ZENTAVO_FAIL_", 0) != 0)
            environment.push_back(text);
    }
    environment.push_back("ZENTAVO_DRIVE_ROOT=" + root.string());
    environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
    std::vector<char*> envp;
    for (std::string& text : environment)
        envp.push_back(text.data());
    envp.push_back(nullptr);
    std::string program = CRASH_HELPER, op = operation;
    std::vector<char*> argv = {program.data(), op.data()};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    Outcome outcome;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0)
        return outcome;
    int status = 0;
    waitpid(pid, &status, 0);
    outcome.bKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    outcome.nExit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

long CountLines(const fs::path& file)
{
    std::ifstream in(file);
    long n = 0;
    for (std::string line; std::getline(in, line);)
        ++n;
    return n;
}

// The archive's records by their entry names.
std::vector<std::string> ArchivedEntries(const fs::path& root)
{
    std::vector<std::string> entries;
    for (const fs::directory_entry& item : fs::directory_iterator(root / kData / "RechnungenVerwalten")) {
        const std::string name = item.path().filename().string();
        if (!AfxIsTemporarySaveName(name.c_str()) && item.path().extension() == ".dat")
            entries.push_back(item.path().stem().string());
    }
    return entries;
}

std::vector<std::string> ListedEntries(const fs::path& root)
{
    std::vector<std::string> entries;
    for (const fs::directory_entry& item : fs::directory_iterator(root / kData)) {
        if (item.path().filename().string().rfind("RechnungListenfeld", 0) != 0)
            continue;
        std::ifstream in(item.path(), std::ios::binary);
        for (std::string line; std::getline(in, line);)
            entries.push_back(line.substr(0, line.find_last_not_of('\r') + 1));
    }
    return entries;
}

class CrashSafety : public ::testing::TestWithParam<Operation> {
protected:
    void SetUp() override
    {
        m_folder = AfxTestMakeTemporaryFolder("crash");
        ASSERT_FALSE(m_folder.empty());
        fs::create_directory(Before());
        ASSERT_EQ(RunHelper(Before(), Name(), {"prepare"}).nExit, 0);
        fs::copy(Before(), After(), fs::copy_options::recursive);
        const std::string counts = (m_folder / "points").string();
        ASSERT_EQ(RunHelper(After(), Name(), {"run"}, {"ZENTAVO_CRASH_COUNT=" + counts}).nExit, 0);
        m_nPoints = CountLines(counts);
        for (const std::string& watched : GetParam().watched) {
            m_before[watched] = Snapshot(Before() / watched);
            m_after[watched] = Snapshot(After() / watched);
        }
        // What the change takes out of the lists is watched with its files.
        const std::vector<std::string> listedAfter = ListedEntries(After());
        for (const std::string& entry : ListedEntries(Before())) {
            if (std::find(listedAfter.begin(), listedAfter.end(), entry) != listedAfter.end())
                m_listedKept.push_back(entry);
        }
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    std::string Name() const { return GetParam().pszName; }
    fs::path Before() const { return m_folder / "before"; }
    fs::path After() const { return m_folder / "after"; }
    fs::path Run() const { return m_folder / "run"; }

    void FreshRun() const
    {
        std::error_code ignored;
        fs::remove_all(Run(), ignored);
        fs::copy(Before(), Run(), fs::copy_options::recursive);
    }
    // The run killed at its n-th point, or ended when it has fewer; then what the next start does.
    Outcome RunKilledAt(long n) const
    {
        const Outcome outcome = RunHelper(Run(), Name(), {"run"}, {"ZENTAVO_CRASH_AT=" + std::to_string(n)});
        if (GetParam().bWholeAtOnce)
            ExpectOldOrNew("right after a kill at point " + std::to_string(n));
        if (GetParam().bRecovers) {
            EXPECT_EQ(RunHelper(Run(), Name(), {"recover"}).nExit, 0) << "recovery after point " << n;
        }
        return outcome;
    }
    void ExpectOldOrNew(const std::string& where) const { ExpectOldOrNewIn(Run(), where); }
    // The files of one change are wholly old or wholly new together.
    void ExpectOldOrNewIn(const fs::path& root, const std::string& where) const
    {
        bool bAllOld = true, bAllNew = true;
        for (const std::string& watched : GetParam().watched) {
            const auto now = Snapshot(root / watched);
            bAllOld = bAllOld && now == m_before.at(watched);
            bAllNew = bAllNew && now == m_after.at(watched);
            if (now != m_before.at(watched) && now != m_after.at(watched))
                ADD_FAILURE() << watched << " is neither old nor new " << where;
        }
        EXPECT_TRUE(bAllOld || bAllNew) << "part of the change is old, part new " << where;
        if (GetParam().bListsKept) {
            std::vector<std::string> listed = ListedEntries(root);
            for (const std::string& entry : m_listedKept) {
                EXPECT_NE(std::find(listed.begin(), listed.end(), entry), listed.end()) << entry << " " << where;
            }
            for (const std::string& entry : ArchivedEntries(root)) {
                EXPECT_NE(std::find(listed.begin(), listed.end(), entry), listed.end())
                    << "the record " << entry << " is in no list " << where;
            }
            std::sort(listed.begin(), listed.end());
            EXPECT_EQ(std::adjacent_find(listed.begin(), listed.end()), listed.end()) << "an entry listed twice " << where;
        }
    }
    bool IsNew(const fs::path& root) const
    {
        for (const std::string& watched : GetParam().watched)
            if (Snapshot(root / watched) != m_after.at(watched))
                return false;
        return true;
    }

    fs::path m_folder;
    long m_nPoints = 0;
    std::map<std::string, std::map<std::string, std::string>> m_before, m_after;
    std::vector<std::string> m_listedKept;
};

TEST_P(CrashSafety, KilledAtEveryPointLeavesTheOldOrTheNewFiles)
{
    ASSERT_GT(m_nPoints, 0);
    ASSERT_NE(m_before, m_after) << "the operation changes nothing";
    for (long n = 1; n <= m_nPoints; ++n) {
        FreshRun();
        ASSERT_TRUE(RunKilledAt(n).bKilled) << "not killed at point " << n << " of " << m_nPoints;
        ExpectOldOrNew("after a kill at point " + std::to_string(n) + " of " + std::to_string(m_nPoints));
    }
}

// Leftovers of killed runs never stand in the way of the next: two runs killed at random points, the
// third run to its end, gives the new files.
TEST_P(CrashSafety, RunAfterKilledRunsEndsWithTheNewFiles)
{
    const char* pszSeed = std::getenv("ZENTAVO_CRASH_SEED");
    const unsigned nSeed = pszSeed ? unsigned(std::strtoul(pszSeed, nullptr, 10)) : std::random_device()();
    std::cout << "ZENTAVO_CRASH_SEED=" << nSeed << " (" << Name() << ")\n";
    RecordProperty("seed", std::to_string(nSeed));
    std::mt19937 random(nSeed);
    std::uniform_int_distribution<long> point(1, m_nPoints);
    FreshRun();
    for (int nKill = 0; nKill < 2; ++nKill) {
        const long n = point(random);
        const Outcome outcome = RunKilledAt(n);
        ASSERT_TRUE(outcome.bKilled || outcome.nExit == 0) << "exit " << outcome.nExit << ", seed " << nSeed;
        ExpectOldOrNew("after kills up to point " + std::to_string(n) + ", seed " + std::to_string(nSeed));
    }
    ASSERT_EQ(RunHelper(Run(), Name(), {"run"}).nExit, 0) << "seed " << nSeed;
    for (const std::string& watched : GetParam().watched)
        EXPECT_EQ(Snapshot(Run() / watched), m_after.at(watched)) << watched << ", seed " << nSeed;
}

// A disk full from one step on, or one step that fails with an I/O error: every file stays old or new,
// a run that says it saved left the new ones, and a failed run tells the user. All steps of a kind
// run in one helper process.
TEST_P(CrashSafety, FailedAtEveryStepLeavesTheOldOrTheNewFilesAndTellsTheUser)
{
    FreshRun();
    const fs::path counts = m_folder / "failure-points";
    ASSERT_EQ(RunHelper(Run(), Name(), {"run"}, {"ZENTAVO_FAIL_COUNT=" + counts.string()}).nExit, 0);
    const long nPoints = CountLines(counts);
    ASSERT_GT(nPoints, 0);
    const fs::path out = m_folder / "failed";
    fs::create_directory(out);
    ASSERT_EQ(RunHelper(Before(), Name(), {"fail", Before().string(), out.string(), std::to_string(nPoints)}).nExit, 0);
    for (const char* pszKind : {"ENOSPC", "EIO"}) {
        for (long n = 1; n <= nPoints; ++n) {
            const std::string run = std::string(pszKind) + "-" + std::to_string(n);
            const std::string where = "after " + run + " of " + std::to_string(nPoints);
            const std::string report = Content(out / (run + ".txt"));
            const bool bSaved = report.rfind("saved\n", 0) == 0;
            ExpectOldOrNewIn(out / run, where);
            if (bSaved)
                EXPECT_TRUE(IsNew(out / run)) << "a save reported that left old files " << where;
            else
                EXPECT_GT(report.size(), std::string("failed\n").size()) << "no message " << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, CrashSafety, ::testing::ValuesIn(kOperations),
                         [](const auto& info) { return std::string(info.param.pszName); });

} // namespace
