// The text of a database file: UTF-8 for every other tool, the program's Windows-1252 through the
// layer, and the files of earlier builds (raw Windows-1252 bytes) converted once when opened.
#include "OtherDatabaseProcess.h"
#include "TestDatabase.h"
#include "platform/db/afxdbcopy_p.h"
#include "platform/test/filecontent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

std::string Utf8(const char8_t* psz)
{
    return reinterpret_cast<const char*>(psz);
}

const std::string kOldFile = DATABASE_FIXTURES "/Orvada-Windows-1252.mdb";

// The rows of the old file as the earlier build wrote them, in the program's code page.
struct OldRow {
    LONG lNumber;
    std::vector<std::string> texts;   // name, first name, street, town, phone, fax, e-mail
};
const std::vector<OldRow> kOldRows = {
    {1, {"Klicken Sie auf >>Neuen Kunden anlegen<<", "", "", "", "", "", ""}},
    {2, {"Müller & Söhne", "Jürgen", "Hauptstraße 5", "50667 Köln", "0221-1", "0221-2", "j@example.org"}},
    {3, {"Œuvre Železný", "Zoë", "„Am Markt“ 1", "€-Stadt ‰", "—", "Ÿ", "ž@example.org"}},
    {4, {"Vielfrass", "Ärger", "Öde", std::string(200, '\x80'), "---", "---", "---"}},
};

std::vector<OldRow> ReadThroughTheLayer(const std::string& path)
{
    std::vector<OldRow> rows;
    TestTable table;
    EXPECT_EQ(table.OpenFile(path), S_OK);
    for (HRESULT hr = table.MoveFirst(); hr == S_OK; hr = table.MoveNext()) {
        rows.push_back({table.m_lNumber, {table.m_szName, table.m_szFirstName, table.m_szStreet, table.m_szTown,
                                          table.m_szPhone, table.m_szFax, table.m_szEmail}});
        for (DBSTATUS status : table.m_status)
            EXPECT_EQ(status, DBSTATUS(DBSTATUS_S_OK)) << "row " << table.m_lNumber;
    }
    return rows;
}

bool operator==(const OldRow& a, const OldRow& b)
{
    return a.lNumber == b.lNumber && a.texts == b.texts;
}

} // namespace

TEST(DatabaseText, IsUtf8ForTheCommandLineTool)
{
    TestDatabaseFolder folder;
    std::string path = folder.CreateTable();
    TestTable table;
    ASSERT_EQ(table.OpenFile(path), S_OK);
    table.Fill(7, "Müller & Söhne");
    std::strcpy(table.m_szTown, "€ „Zitat“ ‰");
    ASSERT_EQ(table.Insert(), S_OK);
    EXPECT_EQ(RunSqliteCommandLine(path, "PRAGMA user_version; SELECT Spalte1, Spalte2, Spalte4, Spalte5, typeof(Spalte2) FROM ZentavoKunden"),
              Utf8(u8"1\n7|Müller & Söhne|Hauptstraße 1|€ „Zitat“ ‰|text\n"));
}

TEST(DatabaseText, AnotherToolsTextIsReadInTheCodePageAndCountedInItsBytes)
{
    TestDatabaseFolder folder;
    std::string path = folder.CreateTable();
    // 200 umlauts are 400 bytes of UTF-8 but fill a column of 200 bytes exactly.
    std::string umlauts;
    for (int i = 0; i < 200; ++i)
        umlauts += Utf8(u8"ä");
    RunSqliteCommandLine(path, "INSERT INTO ZentavoKunden VALUES (1, '" + umlauts + "', " + Utf8(u8"'Zoë 😀'") + ", NULL, NULL, NULL, NULL, NULL)");
    TestTable table;
    ASSERT_EQ(table.OpenFile(path), S_OK);
    ASSERT_EQ(table.MoveFirst(), S_OK);
    EXPECT_EQ(std::string(table.m_szName), std::string(200, '\xE4'));
    EXPECT_EQ(table.m_length[2], 200u);
    EXPECT_EQ(table.m_status[2], DBSTATUS(DBSTATUS_S_OK));
    EXPECT_STREQ(table.m_szFirstName, "Zoë ?");
}

// However the old file arrives (laid there, or brought back over a newer file by the backup's
// copy), the first opening converts it and no later opening converts it again.
TEST(DatabaseText, AFileOfEarlierBuildsIsConvertedOnceWhenOpened)
{
    enum class Arrival { Placed, RestoredOverANewerFile };
    for (Arrival arrival : {Arrival::Placed, Arrival::RestoredOverANewerFile}) {
        TestDatabaseFolder folder;
        std::string path = folder.Path("Orvada.mdb");
        if (arrival == Arrival::Placed) {
            std::filesystem::copy_file(kOldFile, path);
        } else {
            folder.CreateTable({1, 2, 3, 4, 5});
            ASSERT_TRUE(AfxCopyDatabaseFile(kOldFile, path));
        }
        ASSERT_EQ(RunSqliteCommandLine(path, "PRAGMA user_version"), "0\n");
        EXPECT_EQ(ReadThroughTheLayer(path), kOldRows) << int(arrival);
        EXPECT_EQ(ReadThroughTheLayer(path), kOldRows) << int(arrival);
        EXPECT_EQ(RunSqliteCommandLine(path, "PRAGMA user_version; SELECT Spalte2, length(Spalte5) FROM ZentavoKunden WHERE Spalte1 > 1"),
                  Utf8(u8"1\nMüller & Söhne|10\nŒuvre Železný|9\nVielfrass|200\n"));
    }
}

// A file another tool wrote in UTF-8 but left unmarked is not converted a second time.
TEST(DatabaseText, AnUnmarkedFileOfAnotherToolKeepsItsUtf8)
{
    TestDatabaseFolder folder;
    std::string path = folder.CreateTable();
    RunSqliteCommandLine(path, "PRAGMA user_version=0; INSERT INTO ZentavoKunden (Spalte1, Spalte2) VALUES (1, '" +
                                   Utf8(u8"Müller") + "')");
    ASSERT_EQ(RunSqliteCommandLine(path, "PRAGMA user_version"), "0\n");
    {
        TestTable table;
        ASSERT_EQ(table.OpenFile(path), S_OK);
        ASSERT_EQ(table.MoveFirst(), S_OK);
        EXPECT_STREQ(table.m_szName, "Müller");
    }
    EXPECT_EQ(RunSqliteCommandLine(path, "PRAGMA user_version; SELECT Spalte2 FROM ZentavoKunden"), Utf8(u8"1\nMüller\n"));
}

// The conversion changes no value as the file's triggers see it: another tool's triggers stay out
// of it, and act again on the program's own changes afterwards.
TEST(DatabaseText, TheConversionLeavesTheFilesTriggersOut)
{
    TestDatabaseFolder folder;
    std::string path = folder.Path("Orvada.mdb");
    std::filesystem::copy_file(kOldFile, path);
    RunSqliteCommandLine(path, "CREATE TABLE Protokoll (Nummer INTEGER);"
                               "CREATE TRIGGER Mitschreiben AFTER UPDATE ON ZentavoKunden BEGIN"
                               " INSERT INTO Protokoll VALUES (OLD.Spalte1); END;"
                               "CREATE TRIGGER Aufraeumen AFTER UPDATE ON ZentavoKunden WHEN OLD.Spalte1 = 4 BEGIN"
                               " DELETE FROM ZentavoKunden; END;");
    EXPECT_EQ(ReadThroughTheLayer(path), kOldRows);
    EXPECT_EQ(RunSqliteCommandLine(path, "PRAGMA user_version; SELECT count(*) FROM Protokoll"), "1\n0\n");

    TestTable table;
    ASSERT_EQ(table.OpenFile(path), S_OK);
    ASSERT_EQ(table.MoveFirst(), S_OK);
    ASSERT_EQ(table.SetData(), S_OK);
    EXPECT_EQ(RunSqliteCommandLine(path, "SELECT Nummer FROM Protokoll; SELECT count(*) FROM ZentavoKunden"), "1\n4\n");
}

// A file without the customer table, made by another tool or left empty, is refused as it is.
TEST(DatabaseText, AFileWithoutTheTableIsLeftByteForByte)
{
    TestDatabaseFolder folder;
    std::string empty = folder.Path("Leer.mdb");
    std::ofstream{empty};
    std::string other = folder.Path("Andere.mdb");
    RunSqliteCommandLine(other, "CREATE TABLE Andere (Name TEXT); INSERT INTO Andere VALUES (CAST(X'4DFC6C6C6572' AS TEXT))");
    for (const std::string& path : {empty, other}) {
        const std::string before = AfxTestFileContent(path);
        TestTable table;
        EXPECT_EQ(table.OpenFile(path), DB_E_NOTABLE) << path;
        table.Close();
        EXPECT_EQ(AfxTestFileContent(path), before) << path;
    }
}

TEST(DatabaseText, AnOldFileThatIsLockedStaysAsItWasUntilItCanBeConverted)
{
    TestDatabaseFolder folder;
    std::string path = folder.Path("Orvada.mdb");
    std::filesystem::copy_file(kOldFile, path);
    {
        DatabaseLock lock(path);
        TestTable table;
        EXPECT_EQ(table.OpenFile(path), STG_E_LOCKVIOLATION);
    }
    EXPECT_EQ(RunSqliteCommandLine(path, "PRAGMA user_version"), "0\n");
    EXPECT_EQ(ReadThroughTheLayer(path), kOldRows);
}

TEST(DatabaseText, ANewTableIsMarkedAsUtf8AndKeepsItsName)
{
    TestDatabaseFolder folder;
    std::string path = folder.Path("Neu.mdb");
    ASSERT_EQ(AfxCreateDatabaseTable(path.c_str(), "Kunden Übersicht", 2), S_OK);
    EXPECT_EQ(RunSqliteCommandLine(path, "PRAGMA user_version; SELECT name FROM sqlite_master"), Utf8(u8"1\nKunden Übersicht\n"));
}
