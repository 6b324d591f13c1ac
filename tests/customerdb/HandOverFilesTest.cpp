/*
 * Tests the writer of the four-line hand-over file and the writer of the database status file,
 * each against a scratch data folder. Each test creates a CustomerDataFolder, calls a writer with
 * the folder's base path, then reads the written file back through the folder. The failure cases
 * pass a base path under which nothing can be written.
 */
#include "CustomerDataFolder.h"
#include "customerdb/HandOverFiles.h"

#include <gtest/gtest.h>

TEST(HandOverFile, HoldsFourLinesInWindows1252WithCrLf)
{
    CustomerDataFolder folder;
    CString strError;
    ASSERT_TRUE(WriteHandOverFile(CustomerDataFolder::kBasePath, "Müller & Söhne", "Jürgen", "Hauptstraße 5", "50667 Köln", strError));
    // Each umlaut and ß is a single byte here. The literal is split after \xDF because a hex
    // escape would otherwise also take in the following e.
    EXPECT_EQ(folder.ReadFile("Name.dat"), "M\xFCller & S\xF6hne\r\nJ\xFCrgen\r\nHauptstra\xDF" "e 5\r\n50667 K\xF6ln\r\n");
}

TEST(HandOverFile, NoAddressIsFourEmptyLinesReplacingAnOldFile)
{
    CustomerDataFolder folder;
    // Five old lines are written first, so the four empty lines expected afterwards prove the file
    // is replaced whole, not overwritten in place.
    folder.WriteFile("Name.dat", "Alt\r\nAlt\r\nAlt\r\nAlt\r\nAlt\r\n");
    CString strError;
    ASSERT_TRUE(WriteHandOverFile(CustomerDataFolder::kBasePath, "", "", "", "", strError));
    EXPECT_EQ(folder.ReadFile("Name.dat"), "\r\n\r\n\r\n\r\n");
}

TEST(HandOverFile, ALineBreakInAFieldIsABlankAndTheFileKeepsFourLines)
{
    struct Case {
        const char* pszField;
        const char* pszLine;
    };
    // In the last case each CR LF pair, and each lone CR or LF, becomes one blank. The trailing LF
    // CR counts as two, so the two leading pairs and the trailing LF, CR give two blanks on each
    // side of Hof.
    const Case cases[] = {
        {"Haupt\r\nstraße 5", "Haupt stra\xDF" "e 5"},
        {"Haupt\nstraße 5", "Haupt stra\xDF" "e 5"},
        {"Haupt\rstraße 5", "Haupt stra\xDF" "e 5"},
        {"\r\n\r\nHof\n\r", "  Hof  "},
    };
    for (const Case& c : cases) {
        CustomerDataFolder folder;
        CString strError;
        ASSERT_TRUE(WriteHandOverFile(CustomerDataFolder::kBasePath, "Name\r\nZusatz", "Anna", c.pszField, "Ort", strError));
        EXPECT_EQ(folder.ReadFile("Name.dat"), std::string("Name Zusatz\r\nAnna\r\n") + c.pszLine + "\r\nOrt\r\n") << c.pszField;
    }
}

TEST(HandOverFile, AFileThatCannotBeWrittenIsReportedWithItsReason)
{
    CustomerDataFolder folder;
    CString strError;
    EXPECT_FALSE(WriteHandOverFile("C:\\Users\\Nobody", "A", "B", "C", "D", strError));
    // The message names the full target path built from the given base path.
    EXPECT_EQ(strError, "C:\\Users\\Nobody\\QUENTARO\\Zentavo\\Data\\Name.dat enthält einen ungültigen Pfad.");
}

TEST(DatabaseState, IsEmptyOrNoWithoutALineEnd)
{
    struct Case {
        const char* pszBefore;
        const char* pszState;
        const char* pszAfter;
    };
    const Case cases[] = {
        {nullptr, kDatabaseStateOK, ""},
        {nullptr, kDatabaseStateBroken, "NO"},
        {"NO", kDatabaseStateOK, ""},
        {"", kDatabaseStateBroken, "NO"},
    };
    for (const Case& c : cases) {
        CustomerDataFolder folder;
        // The file is removed first, so the cases without earlier content start with no file at
        // all.
        std::remove(folder.NativePath("SicherungOKDatenbank.dat").c_str());
        if (c.pszBefore)
            folder.WriteFile("SicherungOKDatenbank.dat", c.pszBefore);
        WriteDatabaseState(CustomerDataFolder::kBasePath, c.pszState);
        EXPECT_EQ(folder.ReadFile("SicherungOKDatenbank.dat"), c.pszAfter) << c.pszState;
    }
}

TEST(DatabaseState, AFailedWriteIsSilent)
{
    CustomerDataFolder folder;
    WriteDatabaseState("C:\\Users\\Nobody", kDatabaseStateBroken);
    // ReadFile yields an empty optional here, which shows the failed write also created no file in
    // the test's folder.
    EXPECT_FALSE(folder.ReadFile("SicherungOKDatenbank.dat"));
}
