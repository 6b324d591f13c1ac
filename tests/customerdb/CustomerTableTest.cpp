/*
 * Checks CCustomerTable against customer databases that CustomerDataFolder builds and reads behind
 * its back. The tests cover opening at the fixed path and moving through rows in customer-number
 * order. At both ends a move returns DB_S_ENDOFROWSET and keeps the current record. NULL columns
 * read as empty strings. SetData, Insert and Delete are checked by reading the file itself. Other
 * tests cover the per-text length limit, writes the database refuses, a row deleted meanwhile, and
 * opening and closing in failed or repeated states. A write takes SetRecordTexts first, then
 * SetRecordNumber for Insert, then the write call.
 */
#include "CustomerDataFolder.h"
#include "customerdb/CustomerTable.h"

#include <gtest/gtest.h>

using namespace orvada;

namespace {

// Only the last name varies. The other texts include non-ASCII letters, so a written row shows
// whether conversion to and from the file keeps them.
CCustomerTexts TextsOf(const char* pszLastName)
{
    CCustomerTexts texts;
    texts.m_strLastName = pszLastName;
    texts.m_strFirstName = "Jürgen";
    texts.m_strStreet = "Hauptstraße 5";
    texts.m_strTown = "50667 Köln";
    texts.m_strPhone = "0221-1";
    texts.m_strFax = "0221-2";
    texts.m_strEmail = "j@example.org";
    return texts;
}

class CustomerTableTest : public ::testing::Test {
protected:
    void Open(const std::vector<CustomerRow>& rows)
    {
        folder.CreateDatabase(rows);
        ASSERT_EQ(table.OpenCustomerDatabase(), S_OK);
        ASSERT_TRUE(table.IsOpen());
    }

    // The folder is declared before the table, so the data folder exists before the table is built
    // and outlives it when the fixture is torn down.
    CustomerDataFolder folder;
    CCustomerTable table;
};

TEST_F(CustomerTableTest, OpensTheTableAtTheFixedPathAndReadsInNumberOrder)
{
    // The rows are inserted in the order 3, 1, 2, so getting 3 last and 1 then 2 from the front
    // shows the table reads by number, not by insertion order.
    Open({FullCustomer(3), FullCustomer(1), FullCustomer(2)});
    EXPECT_EQ(table.MoveLast(), S_OK);
    EXPECT_EQ(table.m_lCustomerNumber, 3);
    EXPECT_EQ(table.MoveFirst(), S_OK);
    EXPECT_EQ(table.m_lCustomerNumber, 1);
    EXPECT_EQ(table.GetRecordTexts().m_strStreet, CString("Straße 1"));
    EXPECT_EQ(table.MoveNext(), S_OK);
    EXPECT_EQ(table.m_lCustomerNumber, 2);
}

TEST_F(CustomerTableTest, BothEndsEndTheRowsetAndKeepTheRecord)
{
    Open({FullCustomer(1), FullCustomer(2)});
    EXPECT_EQ(table.MoveLast(), S_OK);
    // DB_S_ENDOFROWSET is a success code, and the record stays on the last row (2) instead of
    // being cleared.
    EXPECT_EQ(table.MoveNext(), DB_S_ENDOFROWSET);
    EXPECT_EQ(table.m_lCustomerNumber, 2);
    EXPECT_EQ(table.MoveFirst(), S_OK);
    EXPECT_EQ(table.MovePrev(), DB_S_ENDOFROWSET);
    EXPECT_EQ(table.m_lCustomerNumber, 1);
}

TEST_F(CustomerTableTest, APlaceholderOnlyTableIsItsOwnFirstAndLastRow)
{
    // The placeholder's other texts are empty strings, not NULL, and its one row is both the first
    // and the last.
    Open({{1, "Klicken Sie auf >>Neuen Kunden anlegen<<", "", "", "", "", "", ""}});
    EXPECT_EQ(table.MoveLast(), S_OK);
    EXPECT_EQ(table.MoveFirst(), S_OK);
    EXPECT_EQ(table.m_lCustomerNumber, 1);
    EXPECT_EQ(table.MoveNext(), DB_S_ENDOFROWSET);
    EXPECT_EQ(table.GetRecordTexts().m_strLastName, CString("Klicken Sie auf >>Neuen Kunden anlegen<<"));
}

TEST_F(CustomerTableTest, AnEmptyTableFindsNoRowAndTakesANewFirstRow)
{
    Open({});
    // On an empty table, both moves end the rowset, the number stays 0 and the texts stay empty,
    // yet an Insert with number 1 then writes the first row.
    EXPECT_EQ(table.MoveLast(), DB_S_ENDOFROWSET);
    EXPECT_EQ(table.MoveFirst(), DB_S_ENDOFROWSET);
    EXPECT_EQ(table.m_lCustomerNumber, 0);
    EXPECT_EQ(table.GetRecordTexts().m_strLastName, CString());
    ASSERT_TRUE(table.SetRecordTexts(TextsOf("Erster")));
    table.SetRecordNumber(1);
    EXPECT_EQ(table.Insert(), S_OK);
    ASSERT_EQ(folder.ReadRows().size(), 1u);
    EXPECT_EQ(folder.ReadRows()[0][0], "1");
    EXPECT_EQ(folder.ReadRows()[0][1], "Erster");
}

TEST_F(CustomerTableTest, ANullColumnReadsEmptyAfterAFullRow)
{
    CustomerRow sparse = FullCustomer(2);
    sparse.firstName.reset();
    sparse.email.reset();
    // Row 1 fills every column, so empty texts for row 2 show that its NULL columns don't keep row
    // 1's values.
    Open({FullCustomer(1), sparse});
    EXPECT_EQ(table.MoveFirst(), S_OK);
    EXPECT_EQ(table.GetRecordTexts().m_strFirstName, CString("Vorname 1"));
    EXPECT_EQ(table.MoveNext(), S_OK);
    CCustomerTexts texts = table.GetRecordTexts();
    EXPECT_EQ(texts.m_strFirstName, CString());
    EXPECT_EQ(texts.m_strEmail, CString());
    EXPECT_EQ(texts.m_strLastName, CString("Kunde 2"));
}

TEST_F(CustomerTableTest, AChangeStoresEveryColumnWithItsOwnLength)
{
    CustomerRow sparse = FullCustomer(2);
    sparse.phone.reset();
    Open({FullCustomer(1), sparse});
    ASSERT_EQ(table.MoveLast(), S_OK);
    CCustomerTexts texts = table.GetRecordTexts();
    // The phone goes from NULL to "0800" and the last name shrinks from "Kunde 2" to "K". The
    // expected row, in Windows-1252 bytes, shows each column stored at its own new length while
    // the untouched columns stay as they were.
    texts.m_strPhone = "0800";
    texts.m_strLastName = "K";
    ASSERT_TRUE(table.SetRecordTexts(texts));
    EXPECT_EQ(table.SetData(), S_OK);
    std::vector<std::string> row = folder.ReadRows()[1];
    EXPECT_EQ(row, (std::vector<std::string>{"2", "K", "Vorname 2", "Stra\xDF" "e 2", "12342 Ort", "0800", "0456-2", "k2@example.org"}));
}

TEST_F(CustomerTableTest, TwoHundredBytesGoInWholeAndOneMoreIsRefused)
{
    Open({FullCustomer(1)});
    ASSERT_EQ(table.MoveFirst(), S_OK);
    CCustomerTexts texts = table.GetRecordTexts();
    // Two hundred single-byte characters are accepted and come back byte for byte; a 201st makes
    // SetRecordTexts return false.
    texts.m_strTown = CString(std::string(200, '\xE4').c_str());
    ASSERT_TRUE(table.SetRecordTexts(texts));
    EXPECT_EQ(table.SetData(), S_OK);
    EXPECT_EQ(folder.ReadRows()[0][4], std::string(200, '\xE4'));

    texts.m_strTown += "x";
    texts.m_strLastName = "Neu";
    EXPECT_FALSE(table.SetRecordTexts(texts));
    // The refused texts also changed the last name, so "Kunde 1" staying current shows a refusal
    // takes none of the texts.
    EXPECT_EQ(table.GetRecordTexts().m_strLastName, CString("Kunde 1"));
}

TEST_F(CustomerTableTest, InsertMakesTheNewRowCurrentForChangeAndDelete)
{
    Open({FullCustomer(1), FullCustomer(41)});
    ASSERT_EQ(table.MoveLast(), S_OK);
    ASSERT_TRUE(table.SetRecordTexts(TextsOf("Neu")));
    // MoveLast lands on 41, so the new number is 42. Insert makes that row current, which is why
    // SetData then changes row 42 while rows[1] keeps "Kunde 41", and Delete removes 42.
    table.SetRecordNumber(table.m_lCustomerNumber + 1);
    ASSERT_EQ(table.Insert(), S_OK);
    EXPECT_EQ(table.m_lCustomerNumber, 42);

    ASSERT_TRUE(table.SetRecordTexts(TextsOf("Geändert")));
    EXPECT_EQ(table.SetData(), S_OK);
    auto rows = folder.ReadRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][1], "Kunde 41");
    EXPECT_EQ(rows[2], (std::vector<std::string>{"42", "Ge\xE4ndert", "J\xFCrgen", "Hauptstra\xDF" "e 5", "50667 K\xF6ln", "0221-1", "0221-2", "j@example.org"}));

    EXPECT_EQ(table.Delete(), S_OK);
    rows = folder.ReadRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][0], "41");
}

TEST_F(CustomerTableTest, WritesTheDatabaseRefusesFail)
{
    Open({FullCustomer(1), FullCustomer(2)});
    // Each trigger aborts one kind of write, so each of SetData, Delete and Insert must report
    // failure, and the file must still hold both rows unchanged.
    folder.Execute("CREATE TRIGGER refuse_change BEFORE UPDATE ON ZentavoKunden BEGIN SELECT RAISE(ABORT, 'nein'); END;"
                   "CREATE TRIGGER refuse_delete BEFORE DELETE ON ZentavoKunden BEGIN SELECT RAISE(ABORT, 'nein'); END;"
                   "CREATE TRIGGER refuse_insert BEFORE INSERT ON ZentavoKunden BEGIN SELECT RAISE(ABORT, 'nein'); END;");
    ASSERT_EQ(table.MoveLast(), S_OK);
    ASSERT_TRUE(table.SetRecordTexts(TextsOf("Neu")));
    EXPECT_TRUE(FAILED(table.SetData()));
    EXPECT_TRUE(FAILED(table.Delete()));
    table.SetRecordNumber(3);
    EXPECT_TRUE(FAILED(table.Insert()));
    EXPECT_EQ(folder.ReadRows().size(), 2u);
    EXPECT_EQ(folder.ReadRows()[1][1], "Kunde 2");
}

TEST_F(CustomerTableTest, AChangeOfARowThatIsGoneFails)
{
    Open({FullCustomer(1), FullCustomer(2)});
    ASSERT_EQ(table.MoveLast(), S_OK);
    // The current row is deleted behind the table's back, and SetData must then report failure
    // rather than success for a change that touched no row.
    folder.Execute("DELETE FROM ZentavoKunden WHERE Spalte1 = 2");
    ASSERT_TRUE(table.SetRecordTexts(TextsOf("Neu")));
    EXPECT_TRUE(FAILED(table.SetData()));
}

TEST(CustomerTableOpen, AMissingDatabaseOrTableFailsAndLeavesNothingOpen)
{
    CustomerDataFolder folder;
    CCustomerTable table;
    EXPECT_TRUE(FAILED(table.OpenCustomerDatabase()));
    EXPECT_FALSE(table.IsOpen());
    EXPECT_TRUE(FAILED(table.MoveFirst()));
    // Closing a table that never opened, even twice, must do nothing harmful.
    table.CloseCustomerDatabase();
    table.CloseCustomerDatabase();

    folder.CreateDatabase();
    // A database file without the table must fail to open just like a missing file, leaving the
    // table closed.
    folder.Execute("DROP TABLE ZentavoKunden");
    EXPECT_TRUE(FAILED(table.OpenCustomerDatabase()));
    EXPECT_FALSE(table.IsOpen());
}

TEST_F(CustomerTableTest, CloseTwiceReleasesNothingTwice)
{
    Open({FullCustomer(1)});
    table.CloseCustomerDatabase();
    EXPECT_FALSE(table.IsOpen());
    table.CloseCustomerDatabase();
    EXPECT_TRUE(FAILED(table.MoveFirst()));
}

} // namespace
