/*
 * Drives a customer table through TestTable. It covers cursor moves with their results and the
 * record they leave, inserts, updates and deletes, refused writes, locks and a full disk, text and
 * null columns, failed openings, and the read-ahead that fetches rows in runs. Each test builds a
 * table in a TestDatabaseFolder, opens it, then changes the file behind the table through the
 * folder or a lock and checks what the next calls return. The read-ahead tests fix the program
 * clock, because rows read ahead are reused for a fifth of a second, so time decides whether a
 * change made elsewhere shows.
 */
#include "OtherDatabaseProcess.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// What a step of a navigation does: the call, its result and the number then in the record.
enum class Move { First, Last, Next, Prev, Delete };
struct Step {
    Move move;
    HRESULT hr;
    // The number in the record after the call, and also after a failure, so each step shows
    // whether the record was kept.
    LONG lNumber;
};
struct NavigationCase {
    const char* pszName;
    std::vector<Step> steps;
};

HRESULT RunMove(TestTable& table, Move move)
{
    switch (move) {
    case Move::First: return table.MoveFirst();
    case Move::Last: return table.MoveLast();
    case Move::Next: return table.MoveNext();
    case Move::Prev: return table.MovePrev();
    case Move::Delete: return table.Delete();
    }
    // Reached only by a value outside the enum; E_FAIL then makes that step fail its check.
    return E_FAIL;
}

const HRESULT kEnd = DB_S_ENDOFROWSET;

// The numbers of every row, stepping from the first to the end.
std::vector<LONG> NumbersFromTheStart(TestTable& table)
{
    std::vector<LONG> numbers;
    // Compared with S_OK because the end code also counts as success; a SUCCEEDED test would keep
    // looping at the end, where MoveNext keeps returning that code.
    for (HRESULT hr = table.MoveFirst(); hr == S_OK; hr = table.MoveNext())
        numbers.push_back(table.m_lNumber);
    return numbers;
}

class RowsetNavigation : public ::testing::TestWithParam<NavigationCase> {};

TEST_P(RowsetNavigation, FollowsTheCursorRules)
{
    TestDatabaseFolder folder;
    TestTable table;
    ASSERT_EQ(table.OpenFile(folder.CreateTable({1, 2, 3})), S_OK);
    int nStep = 0;
    for (const Step& step : GetParam().steps) {
        EXPECT_EQ(RunMove(table, step.move), step.hr) << "step " << nStep;
        EXPECT_EQ(table.m_lNumber, step.lNumber) << "step " << nStep;
        ++nStep;
    }
}

// In delete_in_the_middle the record still shows 2 after its row is deleted, Next passes over the
// gap to 3, and Prev goes to 1. Off either end the record keeps the last row, and the first move
// back meets that row again, as the closing Prev to 3 in forward_off_the_end shows.
INSTANTIATE_TEST_SUITE_P(Table, RowsetNavigation, ::testing::Values(
    NavigationCase{"forward_off_the_end", {{Move::First, S_OK, 1}, {Move::Next, S_OK, 2}, {Move::Next, S_OK, 3},
                                           {Move::Next, kEnd, 3}, {Move::Next, kEnd, 3}, {Move::Prev, S_OK, 3}}},
    NavigationCase{"backward_off_the_start", {{Move::Last, S_OK, 3}, {Move::Prev, S_OK, 2}, {Move::Prev, S_OK, 1},
                                              {Move::Prev, kEnd, 1}, {Move::Next, S_OK, 1}}},
    NavigationCase{"last_then_first", {{Move::Last, S_OK, 3}, {Move::First, S_OK, 1}, {Move::Prev, kEnd, 1}}},
    NavigationCase{"delete_in_the_middle", {{Move::First, S_OK, 1}, {Move::Next, S_OK, 2}, {Move::Delete, S_OK, 2},
                                            {Move::Next, S_OK, 3}, {Move::Prev, S_OK, 1}, {Move::Delete, S_OK, 1},
                                            {Move::Prev, kEnd, 1}, {Move::Next, S_OK, 3}}},
    NavigationCase{"delete_the_last", {{Move::Last, S_OK, 3}, {Move::Delete, S_OK, 3}, {Move::Next, kEnd, 3},
                                       {Move::Prev, S_OK, 2}, {Move::Last, S_OK, 2}}},
    NavigationCase{"delete_without_a_row", {{Move::Last, S_OK, 3}, {Move::Next, kEnd, 3}, {Move::Delete, DB_E_BADROWHANDLE, 3}}}),
    [](const ::testing::TestParamInfo<NavigationCase>& info) { return std::string(info.param.pszName); });

TEST(Rowset, OneRowIsBothFirstAndLast)
{
    TestDatabaseFolder folder;
    TestTable table;
    ASSERT_EQ(table.OpenFile(folder.CreateTable({1})), S_OK);
    EXPECT_EQ(table.MoveLast(), S_OK);
    EXPECT_EQ(table.m_lNumber, 1);
    EXPECT_EQ(table.MoveFirst(), S_OK);
    EXPECT_STREQ(table.m_szName, "Kunde 1");
    EXPECT_EQ(table.MoveNext(), kEnd);
    EXPECT_STREQ(table.m_szName, "Kunde 1");
}

// Opening leaves the record zeroed; 42 is then set so the checks below can show that reaching the
// end leaves it alone, and SetData without a current row fails.
TEST(Rowset, ATableWithoutRowsEndsAtOnceAndKeepsTheRecord)
{
    TestDatabaseFolder folder;
    TestTable table;
    ASSERT_EQ(table.OpenFile(folder.CreateTable()), S_OK);
    EXPECT_EQ(table.m_lNumber, 0);
    table.m_lNumber = 42;
    EXPECT_EQ(table.MoveLast(), kEnd);
    EXPECT_EQ(table.MoveFirst(), kEnd);
    EXPECT_EQ(table.m_lNumber, 42);
    EXPECT_EQ(table.SetData(), DB_E_BADROWHANDLE);
}

TEST(Rowset, RowsComeInTheOrderOfTheirNumbers)
{
    TestDatabaseFolder folder;
    TestTable table;
    // Rows put in as 5, 2, 9 come back sorted by number.
    ASSERT_EQ(table.OpenFile(folder.CreateTable({5, 2, 9})), S_OK);
    EXPECT_EQ(NumbersFromTheStart(table), (std::vector<LONG>{2, 5, 9}));
}

// More rows than one read takes: every row once, in order, both ways, and across the reads' seams.
TEST(Rowset, AWalkOverManyReadsMeetsEveryRowInOrder)
{
    TestDatabaseFolder folder;
    std::string path = folder.CreateTable();
    folder.Execute(path, "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 1300) "
                         "INSERT INTO ZentavoKunden (Spalte1, Spalte2) SELECT 3 * x, 'Kunde' FROM n");
    // 1300 rows numbered 3, 6, ..., 3900, more than one read ahead takes, so both walks cross the
    // seam after row 512.
    std::vector<LONG> expected;
    for (LONG n = 1; n <= 1300; ++n)
        expected.push_back(3 * n);
    TestTable table;
    ASSERT_EQ(table.OpenFile(path), S_OK);
    EXPECT_EQ(NumbersFromTheStart(table), expected);

    std::vector<LONG> backwards;
    for (HRESULT hr = table.MoveLast(); hr == S_OK; hr = table.MovePrev())
        backwards.push_back(table.m_lNumber);
    EXPECT_EQ(backwards, std::vector<LONG>(expected.rbegin(), expected.rend()));

    ASSERT_EQ(table.MoveFirst(), S_OK);
    // From the first row, 599 steps reach the 600th (1800), 100 steps back reach the 500th (1500),
    // and 300 more reach the 800th (2400); each run crosses the seam after the 512th row.
    for (int i = 1; i < 600; ++i)
        ASSERT_EQ(table.MoveNext(), S_OK);
    EXPECT_EQ(table.m_lNumber, 1800);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(table.MovePrev(), S_OK);
    EXPECT_EQ(table.m_lNumber, 1500);
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(table.MoveNext(), S_OK);
    EXPECT_EQ(table.m_lNumber, 2400);
}

TEST(Rowset, AfterAnInsertSetDataChangesTheNewRow)
{
    TestDatabaseFolder folder;
    std::string path = folder.CreateTable({1, 2});
    TestTable table;
    ASSERT_EQ(table.OpenFile(path), S_OK);
    ASSERT_EQ(table.MoveLast(), S_OK);
    table.Fill(table.m_lNumber + 1, "Neu");
    // The inserted row becomes the current one, so the SetData below changes the new row.
    ASSERT_EQ(table.Insert(), S_OK);
    EXPECT_EQ(table.m_lNumber, 3);
    std::strcpy(table.m_szName, "Geändert");
    EXPECT_EQ(table.SetData(), S_OK);
    EXPECT_EQ(table.Update(), S_OK);
    // Moving back loads row 2 into the record, and its own name replaces the changed one.
    EXPECT_EQ(table.MovePrev(), S_OK);
    EXPECT_EQ(table.m_lNumber, 2);
    EXPECT_STREQ(table.m_szName, "Kunde 2");

    // A second table object opened on the same file sees the change, so SetData and Update wrote
    // it to the file.
    TestTable reopened;
    ASSERT_EQ(reopened.OpenFile(path), S_OK);
    ASSERT_EQ(reopened.MoveLast(), S_OK);
    EXPECT_EQ(reopened.m_lNumber, 3);
    EXPECT_STREQ(reopened.m_szName, "Geändert");
    EXPECT_STREQ(reopened.m_szStreet, "Hauptstraße 1");
}

TEST(Rowset, RefusedWritesAreFailures)
{
    TestDatabaseFolder folder;
    std::string path = folder.CreateTable({1, 2});
    TestTable table;
    ASSERT_EQ(table.OpenFile(path), S_OK);
    ASSERT_EQ(table.MoveFirst(), S_OK);
    table.Fill(2, "Doppelt");
    // Number 2 already exists, so both an insert and moving row 1 onto number 2 fail with a
    // negative code.
    EXPECT_LT(table.Insert(), 0);
    EXPECT_LT(table.SetData(), 0) << "number 2 is taken";

    // Gone behind our back: nothing changes, so the write fails.
    ASSERT_EQ(table.MoveFirst(), S_OK);
    // Row 1 is deleted through the folder, not through the table, which still holds it as its
    // current row.
    folder.Execute(path, "DELETE FROM ZentavoKunden WHERE Spalte1 = 1");
    table.Fill(1, "Weg");
    EXPECT_LT(table.SetData(), 0);
    EXPECT_LT(table.Delete(), 0);

    TestTable readOnly;
    // With false as the second argument, the table refuses SetData and Insert with E_NOINTERFACE.
    ASSERT_EQ(readOnly.OpenFile(path, false), S_OK);
    ASSERT_EQ(readOnly.MoveFirst(), S_OK);
    EXPECT_EQ(readOnly.SetData(), E_NOINTERFACE);
    EXPECT_EQ(readOnly.Insert(), E_NOINTERFACE);
}

// Rows 1 to 3, row 3 current, and another process takes an exclusive lock: neither an empty table
// nor another row, but failures that leave the rowset on row 3.
TEST(Rowset, ALockHeldByAnotherProcessIsAFailureThatKeepsTheRow)
{
    TestDatabaseFolder folder;
    std::string path = folder.CreateTable({1, 2, 3});
    TestTable table;
    ASSERT_EQ(table.OpenFile(path), S_OK);
    ASSERT_EQ(table.MoveLast(), S_OK);
    DatabaseLock lock(path);
    // Each call is refused with the lock code and the record keeps row 3; int(move) names the call
    // that failed.
    for (Move move : {Move::Delete, Move::First, Move::Prev}) {
        EXPECT_EQ(RunMove(table, move), STG_E_LOCKVIOLATION) << int(move);
        EXPECT_EQ(table.m_lNumber, 3) << int(move);
    }
    lock.Release();

    // After the release, Prev starts from row 3, so the refused moves did not shift the position.
    EXPECT_EQ(table.MovePrev(), S_OK) << "the row before row 3";
    EXPECT_EQ(table.m_lNumber, 2);
    EXPECT_EQ(NumbersFromTheStart(table), (std::vector<LONG>{1, 2, 3}));
}

TEST(Rowset, AFullDiskRefusesEveryWriteAndLeavesTheFileAsItWas)
{
    FillableDisk disk;
    TestDatabaseFolder folder;
    std::string path = folder.CreateTable({1, 2});
    TestTable table;
    ASSERT_EQ(table.OpenFile(path), S_OK);
    ASSERT_EQ(table.MoveLast(), S_OK);
    // From here on, every write returns STG_E_MEDIUMFULL; MoveLast left row 2 current, so the Prev
    // below still reaches row 1.
    disk.SetFull(true);
    table.Fill(2, "Geändert");
    EXPECT_EQ(table.SetData(), STG_E_MEDIUMFULL);
    EXPECT_EQ(table.Delete(), STG_E_MEDIUMFULL);
    table.Fill(3, "Kunde 3");
    EXPECT_EQ(table.Insert(), STG_E_MEDIUMFULL);
    EXPECT_EQ(table.MovePrev(), S_OK) << "reading goes on, from row 2";
    EXPECT_EQ(table.m_lNumber, 1);
    disk.SetFull(false);

    // The command-line tool sees both original rows, so no refused write changed the file.
    EXPECT_EQ(RunSqliteCommandLine(path, "SELECT Spalte1, Spalte2 FROM ZentavoKunden"), "1|Kunde 1\n2|Kunde 2\n");
}

TEST(Rowset, TextsKeepTheirBytesAndNullReadsEmpty)
{
    TestDatabaseFolder folder;
    std::string path = folder.CreateTable();
    folder.Execute(path, "INSERT INTO ZentavoKunden VALUES (1, NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
    TestTable table;
    ASSERT_EQ(table.OpenFile(path), S_OK);
    // Filled beforehand so the read can be seen to clear it: a NULL column arrives as an empty
    // string with status OK and length 0.
    std::strcpy(table.m_szName, "vorher");
    ASSERT_EQ(table.MoveFirst(), S_OK);
    EXPECT_STREQ(table.m_szName, "");
    EXPECT_EQ(table.m_status[2], DBSTATUS(DBSTATUS_S_OK));
    EXPECT_EQ(table.m_length[2], 0u);

    std::string longText(200, '\x80');   // 200 euro signs: 200 bytes here, 600 in the file
    table.Fill(1, longText.c_str());
    ASSERT_EQ(table.SetData(), S_OK);
    ASSERT_EQ(table.MoveFirst(), S_OK);
    EXPECT_EQ(std::string(table.m_szName), longText);
    // The length counts the text as the record holds it, one byte per character, not as it is
    // stored in the file.
    EXPECT_EQ(table.m_length[2], 200u);
    EXPECT_STREQ(table.m_szStreet, "Hauptstra\xDF" "e 1");
}

TEST(Rowset, OpeningFails)
{
    TestDatabaseFolder folder;
    TestTable table;
    EXPECT_LT(table.OpenFile(folder.Path("Orvada.mdb")), 0) << "a missing file";
    // The failed open must not leave an empty file behind.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(folder.Path("Orvada.mdb")))) << "never created by opening";

    std::string notADatabase = folder.Path("Kaputt.mdb");
    std::ofstream(notADatabase) << "Standard Jet DB, but not really\r\n";
    EXPECT_LT(table.OpenFile(notADatabase), 0) << "not a database";

    // Its first read would wait for a writer for good.
    std::string fifo = folder.Path("Fifo.mdb");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    // If the open blocks on the FIFO, SIGALRM ends the process after 20 seconds instead of hanging
    // the run; alarm(0) cancels it once the open returns.
    alarm(20); // an open that waits ends the test process
    EXPECT_LT(table.OpenFile(fifo), 0) << "a FIFO";
    alarm(0);

    std::string otherTable = folder.Path("Andere.mdb");
    ASSERT_EQ(AfxCreateDatabaseTable(otherTable.c_str(), "Andere", 7), S_OK);
    // A database without the expected table gives DB_E_NOTABLE. After that, moves return
    // E_UNEXPECTED, and Close is called twice in a row on the unopened table.
    EXPECT_EQ(table.OpenFile(otherTable), DB_E_NOTABLE);
    EXPECT_EQ(table.MoveFirst(), E_UNEXPECTED) << "a table that failed to open has no rowset";
    table.Close();
    table.Close();
}

} // namespace

// A walk reads rows ahead of the position. What it read stays what the next moves show for a
// fifth of a second, unless this program writes; then the rows are read again.
class RowsetReadAhead : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock is fixed so the fifth-of-a-second reuse rule depends only on the steps each
        // test takes.
        AfxUseManualClock(1772438400);
        m_path = m_folder.CreateTable({1, 2, 3, 4});
        ASSERT_EQ(m_table.OpenFile(m_path), S_OK);
        ASSERT_EQ(m_table.MoveFirst(), S_OK);
        ASSERT_EQ(m_table.MoveNext(), S_OK);   // row 2, and rows 3 and 4 with it
        // Changes row 3 outside the table after it was read ahead, so whether a later move shows
        // the new name depends on the age of those rows.
        m_folder.Execute(m_path, "UPDATE ZentavoKunden SET Spalte2='Anders' WHERE Spalte1=3");
    }
    void TearDown() override { AfxUseRealClock(); }
    std::string NameAfterNextMove()
    {
        EXPECT_EQ(m_table.MoveNext(), S_OK);
        return m_table.m_szName;
    }

    TestDatabaseFolder m_folder;
    std::string m_path;
    TestTable m_table;
};

TEST_F(RowsetReadAhead, AnotherProcessesChangeShowsOnceTheRowsAreOld)
{
    // At 200 ms the rows still count as fresh; one more millisecond below makes them old, and the
    // next move reads them again.
    AfxAdvanceManualClock(200);
    EXPECT_EQ(NameAfterNextMove(), "Kunde 3") << "read a moment ago";
    ASSERT_EQ(m_table.MovePrev(), S_OK);
    AfxAdvanceManualClock(1);
    EXPECT_EQ(NameAfterNextMove(), "Anders");
}

TEST_F(RowsetReadAhead, AWriteOfThisProgramReadsTheRowsAgain)
{
    // SetData on row 2 drops the rows read ahead at once, without any clock step, so row 3 is read
    // again.
    m_table.Fill(2, "Hier geändert");
    ASSERT_EQ(m_table.SetData(), S_OK);
    EXPECT_EQ(NameAfterNextMove(), "Anders");
}

TEST_F(RowsetReadAhead, ALockOnceTheRowsAreOldIsAFailureThatKeepsTheRow)
{
    // At 201 ms the next move must read from the file, and the lock makes it fail with row 2 kept.
    AfxAdvanceManualClock(201);
    DatabaseLock lock(m_path);
    EXPECT_EQ(m_table.MoveNext(), STG_E_LOCKVIOLATION);
    EXPECT_EQ(m_table.m_lNumber, 2);
}

TEST_F(RowsetReadAhead, ARowAnotherProcessDeletedIsPassed)
{
    // Row 3 is deleted while the rows are still fresh; after 201 ms the walk passes from 2 to 4
    // and back again.
    m_folder.Execute(m_path, "DELETE FROM ZentavoKunden WHERE Spalte1=3");
    AfxAdvanceManualClock(201);
    EXPECT_EQ(m_table.MoveNext(), S_OK);
    EXPECT_EQ(m_table.m_lNumber, 4);
    EXPECT_EQ(m_table.MovePrev(), S_OK);
    EXPECT_EQ(m_table.m_lNumber, 2);
}

// 513 rows numbered 2, 4, ..., 1026: one read ahead takes 512, so from the first row 1024 ends a
// run and 1026 begins the next. At each edge, reached forwards or backwards, another process
// deletes a row or puts one into a gap; a fifth of a second later the walk goes on the same way
// to its end and then back the whole way, and meets the table as it is at every step.
enum class Walk { Forward, Backward };

// The sign of lChanged chooses the change: -1024 deletes row 1024, while 1025 inserts that number
// into a gap.
struct ChangedWalkCase {
    const char* pszName;
    Walk walk;
    LONG lAt;         // the row the walk stands on when the table changes
    LONG lChanged;    // the row deleted (below 0) or inserted
};

class RowsetWalkAcrossAChange : public ::testing::TestWithParam<ChangedWalkCase> {
protected:
    void SetUp() override { AfxUseManualClock(1772438400); }
    void TearDown() override { AfxUseRealClock(); }
    // The numbers the rowset meets from where it stands, stepping one way until it finds no row.
    static std::vector<LONG> WalkOn(TestTable& table, Walk walk)
    {
        std::vector<LONG> numbers;
        HRESULT hr;
        while ((hr = walk == Walk::Forward ? table.MoveNext() : table.MovePrev()) == S_OK)
            numbers.push_back(table.m_lNumber);
        // The walk must end on the end code, not on a failure such as a lock.
        EXPECT_EQ(hr, kEnd);
        return numbers;
    }
};

TEST_P(RowsetWalkAcrossAChange, MeetsTheTableAsItIs)
{
    const ChangedWalkCase& c = GetParam();
    TestDatabaseFolder folder;
    const std::string path = folder.CreateTable();
    folder.Execute(path, "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 513) "
                         "INSERT INTO ZentavoKunden (Spalte1, Spalte2) SELECT 2 * x, 'Kunde' FROM n");
    TestTable table;
    ASSERT_EQ(table.OpenFile(path), S_OK);
    const bool bForward = c.walk == Walk::Forward;
    ASSERT_EQ(bForward ? table.MoveFirst() : table.MoveLast(), S_OK);
    // Reaching lAt by single moves leaves the rows read ahead as a walk would have them when the
    // change comes.
    while (table.m_lNumber != c.lAt)
        ASSERT_EQ(bForward ? table.MoveNext() : table.MovePrev(), S_OK);

    const std::string change = c.lChanged < 0 ? "DELETE FROM ZentavoKunden WHERE Spalte1=" + std::to_string(-c.lChanged)
                                              : "INSERT INTO ZentavoKunden (Spalte1, Spalte2) VALUES (" +
                                                    std::to_string(c.lChanged) + ", 'Neu')";
    folder.Execute(path, change.c_str());
    // 201 ms makes the rows read ahead old, so the walk on must read the file again.
    AfxAdvanceManualClock(201);
    std::vector<LONG> rows;
    // The model of the table after the change; lower_bound keeps it sorted when a number is
    // inserted.
    for (LONG n = 2; n <= 1026; n += 2)
        rows.push_back(n);
    if (c.lChanged < 0)
        rows.erase(std::find(rows.begin(), rows.end(), -c.lChanged));
    else
        rows.insert(std::lower_bound(rows.begin(), rows.end(), c.lChanged), c.lChanged);

    std::vector<LONG> expected;
    // Keeps only rows beyond lAt in the walk's direction, nearest first; for
    // first_of_the_next_run_deleted, at 1024 going forward with 1026 deleted, that leaves nothing.
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(expected), [&](LONG n) { return bForward ? n > c.lAt : n < c.lAt; });
    if (!bForward)
        std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(WalkOn(table, c.walk), expected);
    // And back from that end (off it, the row at the end is the first one met): every row.
    std::vector<LONG> back = WalkOn(table, bForward ? Walk::Backward : Walk::Forward);
    if (bForward)
        std::reverse(back.begin(), back.end());
    EXPECT_EQ(back, rows);
}

INSTANTIATE_TEST_SUITE_P(Table, RowsetWalkAcrossAChange, ::testing::Values(
    ChangedWalkCase{"next_deleted_inside_a_run", Walk::Forward, 10, -12},
    ChangedWalkCase{"gap_filled_inside_a_run", Walk::Forward, 10, 11},
    ChangedWalkCase{"last_of_the_run_deleted", Walk::Forward, 1022, -1024},
    ChangedWalkCase{"gap_filled_before_the_last_of_the_run", Walk::Forward, 1022, 1023},
    ChangedWalkCase{"shown_row_at_the_end_of_the_run_deleted", Walk::Forward, 1024, -1024},
    ChangedWalkCase{"first_of_the_next_run_deleted", Walk::Forward, 1024, -1026},
    ChangedWalkCase{"gap_filled_between_two_runs", Walk::Forward, 1024, 1025},
    ChangedWalkCase{"row_added_after_the_last", Walk::Forward, 1026, 1028},
    ChangedWalkCase{"previous_deleted_between_two_runs", Walk::Backward, 1026, -1024},
    ChangedWalkCase{"gap_filled_between_two_runs_backwards", Walk::Backward, 1026, 1025},
    ChangedWalkCase{"row_added_before_the_first", Walk::Backward, 4, 1},
    ChangedWalkCase{"first_deleted", Walk::Backward, 4, -2}),
    [](const ::testing::TestParamInfo<ChangedWalkCase>& info) { return std::string(info.param.pszName); });
