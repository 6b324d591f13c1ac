/*
 * Checks the database copy helpers: a copy taken while another table object still has the file
 * open, after inserting a row through it, holds all three rows, and the file check turns down both
 * a text file and a path where no file exists.
 */
#include "TestDatabase.h"
#include "platform/db/afxdbcopy_p.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(DatabaseCopy, ACopyTakenWhileTheTableIsOpenHoldsEveryCommittedRow)
{
    TestDatabaseFolder folder;
    std::string path = folder.CreateTable({1, 2});
    TestTable open;
    ASSERT_EQ(open.OpenFile(path), S_OK);
    ASSERT_EQ(open.MoveLast(), S_OK);
    open.Fill(3, "Kunde 3");
    ASSERT_EQ(open.Insert(), S_OK);

    EXPECT_TRUE(AfxIsDatabaseFile(path));
    std::string copy = folder.Path("Kopie.mdb");
    // The copy's target already exists with other content, so the copy has to replace the file,
    // not just create one.
    std::ofstream(copy) << "alt";
    ASSERT_TRUE(AfxCopyDatabaseFile(path, copy));

    TestTable copied;
    ASSERT_EQ(copied.OpenFile(copy), S_OK);
    ASSERT_EQ(copied.MoveLast(), S_OK);
    EXPECT_EQ(copied.m_lNumber, 3);
}

TEST(DatabaseCopy, OtherFilesAreNotDatabases)
{
    TestDatabaseFolder folder;
    std::string text = folder.Path("Name.dat");
    std::ofstream(text) << "SQLite format 2";
    EXPECT_FALSE(AfxIsDatabaseFile(text));
    EXPECT_FALSE(AfxIsDatabaseFile(folder.Path("fehlt.mdb")));
}
