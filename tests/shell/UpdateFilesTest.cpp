// The update check's files: the start count, the installed version and the version found.
#include "shell/UpdateFiles.h"

#include "tests/suite/DriveRootFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using namespace zentavo;

namespace {


// Start after start, each count is read back from the file the start before wrote.
TEST(UpdateFiles, TheStartCountRunsOneToNineThenZero)
{
    // Starting from 7, five counts give 8, 9, 0, 1, 2: after 9 the count wraps to 0. nCount always
    // receives the value just written to the file.
    Put(kData + "Update-Suche.dat", "7");
    const char* const after[] = {"8", "9", "0", "1", "2"};
    for (const char* pszAfter : after) {
        int nCount = 0;
        CountUpdateSearch(kBasePath, nCount);
        EXPECT_EQ(Content(kData + "Update-Suche.dat"), pszAfter);
        EXPECT_EQ(nCount, std::atoi(pszAfter));
    }
}

// The base path has no data folder and none is created, yet the count passed in still goes from 4
// to 5.
TEST(UpdateFiles, ACountThatCannotBeStoredStillCounts)
{
    int nCount = 4;
    CountUpdateSearch("C:\\Users\\Nobody", nCount);
    EXPECT_EQ(nCount, 5);
    EXPECT_FALSE(std::filesystem::exists(Native("Users/Nobody")));
}

// The found version is written verbatim. After it is copied to Version.dat, ReadInstalledVersion
// returns the same text, replacing the old value.
TEST(UpdateFiles, TheFoundVersionIsWhatTheInstalledOneIsComparedWith)
{
    std::filesystem::create_directories(Native(kData));
    WriteFoundVersion(kBasePath, "XXX12XXX");
    EXPECT_EQ(Content(kData + "VersionInternet.dat"), "XXX12XXX");
    std::filesystem::copy_file(Native(kData + "VersionInternet.dat"), Native(kData + "Version.dat"));
    CString strInstalled = "alt";
    ReadInstalledVersion(kBasePath, strInstalled);
    EXPECT_EQ(strInstalled, CString("XXX12XXX"));
}

// With the data folder present but no Version.dat, the framework's CFileException escapes with
// cause fileNotFound and the out value is left as it was. The exception is caught by pointer and
// must be freed with Delete.
TEST(UpdateFiles, AMissingInstalledVersionIsTheFrameworksError)
{
    std::filesystem::create_directories(Native(kData));
    std::optional<UINT> cause;
    CString strInstalled = "alt";
    try {
        ReadInstalledVersion(kBasePath, strInstalled);
    } catch (CFileException* e) {
        cause = UINT(e->m_cause);
        e->Delete();
    }
    EXPECT_EQ(cause, UINT(CFileException::fileNotFound));
    EXPECT_EQ(strInstalled, CString("alt"));
}

}  // namespace
