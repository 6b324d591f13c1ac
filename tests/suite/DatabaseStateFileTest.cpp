// SicherungOKDatenbank.dat as Orvada writes it and Zentavo reads it at its exit.
#include "suite/DatabaseStateFile.h"

#include "DriveRootFiles.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

const std::string kStateFile = "Users/Public/QUENTARO/Zentavo/Data/SicherungOKDatenbank.dat";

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
        // Each case starts from a state of its own: the folder is made for the cases that Put no
        // file, and the file from the previous case is removed, so a null pszBefore really means
        // no file.
        std::filesystem::create_directories(Native(kStateFile).parent_path());
        std::filesystem::remove(Native(kStateFile));
        if (c.pszBefore)
            Put(kStateFile, c.pszBefore);
        // The OK state leaves an empty file and the broken state leaves "NO" without a line end,
        // whatever stood there before.
        WriteDatabaseState(kBasePath, c.pszState);
        EXPECT_EQ(Content(kStateFile), c.pszAfter) << c.pszState;
        EXPECT_EQ(ReadDatabaseState(kBasePath), CString(c.pszState)) << c.pszState;
    }
}

TEST(DatabaseState, AFailedWriteIsSilent)
{
    // No Users/Nobody folder exists below the drive root, so the write fails; it must neither
    // throw nor create the folder.
    WriteDatabaseState("C:\\Users\\Nobody", kDatabaseStateBroken);
    EXPECT_FALSE(std::filesystem::exists(Native("Users/Nobody")));
}

TEST(DatabaseState, ReadsTheFirstLineAndAMissingFileIsTheFrameworksError)
{
    // Only the text before the first "\r\n" counts, so "\r\nNO" reads as empty; spaces are kept as
    // they are.
    const std::pair<const char*, const char*> cases[] = {{"NO\r\nalt\r\n", "NO"}, {"\r\nNO", ""}, {"  ", "  "}};
    for (auto [pszContent, pszState] : cases) {
        Put(kStateFile, pszContent);
        EXPECT_EQ(ReadDatabaseState(kBasePath), CString(pszState)) << pszContent;
    }
    std::filesystem::remove(Native(kStateFile));
    // It stays empty if nothing is thrown, so the check below then fails.
    std::optional<UINT> cause;
    try {
        ReadDatabaseState(kBasePath);
    } catch (CFileException* e) {
        cause = UINT(e->m_cause);
        // The framework's exceptions are thrown by pointer, and the catcher frees them.
        e->Delete();
    }
    EXPECT_EQ(cause, UINT(CFileException::fileNotFound));
}

}  // namespace
