#include "CustomerDataFolder.h"
#include "customerdb/HandOverFiles.h"

#include <gtest/gtest.h>

TEST(HandOverFile, HoldsFourLinesInWindows1252WithCrLf)
{
    CustomerDataFolder folder;
    ASSERT_TRUE(WriteHandOverFile(CustomerDataFolder::kBasePath, "Müller & Söhne", "Jürgen", "Hauptstraße 5", "50667 Köln"));
    EXPECT_EQ(folder.ReadFile("Name.dat"), "M\xFCller & S\xF6hne\r\nJ\xFCrgen\r\nHauptstra\xDF" "e 5\r\n50667 K\xF6ln\r\n");
}

TEST(HandOverFile, NoAddressIsFourEmptyLinesReplacingAnOldFile)
{
    CustomerDataFolder folder;
    folder.WriteFile("Name.dat", "Alt\r\nAlt\r\nAlt\r\nAlt\r\nAlt\r\n");
    ASSERT_TRUE(WriteHandOverFile(CustomerDataFolder::kBasePath, "", "", "", ""));
    EXPECT_EQ(folder.ReadFile("Name.dat"), "\r\n\r\n\r\n\r\n");
}

TEST(HandOverFile, AMissingDataFolderIsReported)
{
    CustomerDataFolder folder;
    EXPECT_FALSE(WriteHandOverFile("C:\\Users\\Nobody", "A", "B", "C", "D"));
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
    EXPECT_FALSE(folder.ReadFile("SicherungOKDatenbank.dat"));
}
