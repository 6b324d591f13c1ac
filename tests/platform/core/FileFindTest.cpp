/*
 * Tests the directory search and the Win32-style file functions against a drive C: kept in a
 * native folder. Patterns match without regard to case and list names in order, results come back
 * as Windows paths, and failures are reported through GetLastError with Win32 codes. MakeFolder
 * builds the files each test reads, and NamesFound drives a search in the order callers must
 * follow. Failure points and a moved drive root are set and undone within the test that uses them.
 */
#include "platform/afx.h"
#include "platform/test/failpoints.h"

#include "CoreTestFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace {

// Two files are unfinished saves with the .zsave suffix, one of them in mixed case. No expected
// list contains them, so a search must pass over both.
void MakeFolder()
{
    for (const char* name : {"Produktdaten1.dat", "produktdaten2.DAT", "Logo.bmp", "Liesmich"})
        WriteNative(NativeUnderRoot(std::string("Data/") + name), "x");
    WriteNative(NativeUnderRoot("Data/.~Logo.bmp.a1b2c3.zsave"), "unfertig");
    WriteNative(NativeUnderRoot("Data/.~Liesmich.D4e5F6.ZSave"), "unfertig"); // found as ".zsave" is
    std::filesystem::create_directories(NativeUnderRoot("Data/RechnungenVerwalten"));
}

// FindFile only opens the search. Each FindNextFile loads one entry and returns FALSE once it has
// loaded the last, so the entry is read after the call, and the loop still records the final name.
std::vector<std::string> NamesFound(const char* pattern)
{
    std::vector<std::string> names;
    CFileFind find;
    for (BOOL more = find.FindFile(pattern); more;) {
        more = find.FindNextFile();
        names.push_back(find.GetFileName().GetString());
    }
    return names;
}

} // namespace

struct FindCase {
    const char* pattern;
    std::vector<std::string> names;
};

class FileFindPattern : public ::testing::TestWithParam<FindCase> {};

TEST_P(FileFindPattern, MatchesWithoutCaseInNameOrder)
{
    MakeFolder();
    EXPECT_EQ(NamesFound(GetParam().pattern), GetParam().names);
}

// Both slash kinds work, folder names match regardless of case, *.* also matches a name with no
// dot, and a missing folder gives an empty list.
INSTANTIATE_TEST_SUITE_P(Core, FileFindPattern, ::testing::Values(
    FindCase{"C:\\Data\\*.dat", {"Produktdaten1.dat", "produktdaten2.DAT"}},
    FindCase{"c:\\data\\PRODUKTDATEN?.dat", {"Produktdaten1.dat", "produktdaten2.DAT"}},
    FindCase{"C:\\Data\\*.BMP", {"Logo.bmp"}},
    FindCase{"C:\\Data\\logo.bmp", {"Logo.bmp"}},
    FindCase{"C:\\Data\\Liesmich.*", {"Liesmich"}},
    FindCase{"C:\\Data\\*.*", {".", "..", "Liesmich", "Logo.bmp", "Produktdaten1.dat", "produktdaten2.DAT", "RechnungenVerwalten"}},
    FindCase{"C:\\Data\\*.txt", {}},
    FindCase{"C:/Data/L*", {"Liesmich", "Logo.bmp"}},
    FindCase{"C:\\Fehlt\\*.*", {}}));

// FindNextFile returning FALSE still leaves the last entry readable. Close clears that entry, so
// the name is empty afterwards.
TEST(FileFind, NextFileIsFalseWhileItLoadsTheLastEntry)
{
    MakeFolder();
    CFileFind find;
    ASSERT_TRUE(find.FindFile("C:\\Data\\*.bmp"));
    EXPECT_FALSE(find.FindNextFile());
    EXPECT_EQ(find.GetFileName(), CString("Logo.bmp"));
    EXPECT_EQ(find.GetFilePath(), CString("C:\\Data\\Logo.bmp"));
    EXPECT_EQ(find.GetFileTitle(), CString("Logo"));
    EXPECT_FALSE(find.IsDirectory());
    EXPECT_EQ(find.GetLength(), 1u);
    find.Close();
    EXPECT_EQ(find.GetFileName(), CString(""));
}

// IsDots entries also count as directories, so folders leaves them out. That leaves
// RechnungenVerwalten as the one real folder.
TEST(FileFind, DirectoriesAndDots)
{
    MakeFolder();
    CFileFind find;
    ASSERT_TRUE(find.FindFile("C:\\Data\\*"));
    int dots = 0, folders = 0;
    for (BOOL more = TRUE; more;) {
        more = find.FindNextFile();
        dots += find.IsDots();
        folders += find.IsDirectory() && !find.IsDots();
    }
    EXPECT_EQ(dots, 2);
    EXPECT_EQ(folders, 1);
    EXPECT_EQ(NamesFound("C:\\*"), std::vector<std::string>{"Data"}); // a drive's root has no dots
}

// A native path under the drive root is accepted as a pattern, yet results still come back as C:
// paths.
TEST(FileFind, PosixPatternsGiveWindowsShapedPaths)
{
    MakeFolder();
    CFileFind find;
    ASSERT_TRUE(find.FindFile((AfxTestDriveRoot() + "/Data/*.bmp").c_str()));
    find.FindNextFile();
    EXPECT_EQ(find.GetFilePath(), CString("C:\\Data\\Logo.bmp"));
    EXPECT_FALSE(find.FindFile("Z:\\kein\\solcher\\Ordner\\*"));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
}

// A folder whose listing fails is no folder without matches: nothing of it is found, and the last
// error says it could not be read (what was listed before the failure is no answer either).
TEST(FileFind, AFolderThatCannotBeListedFindsNothingAndSaysSo)
{
    MakeFolder();
    CFileFind find;
    // The failure point is limited to listing the Data folder and is turned off again before the
    // checks, so only that one listing fails.
    AfxArmFailPoints(1, EIO, false, {"list", "Data"});
    EXPECT_FALSE(find.FindFile("C:\\Data\\*.*"));
    AfxArmFailPoints(0, 0, false);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    EXPECT_FALSE(find.FindNextFile());
    EXPECT_EQ(find.GetFileName(), CString(""));
    EXPECT_FALSE(find.FindFile("C:\\Data\\*.txt"));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND)) << "a listed folder without matches";
}

TEST(FileFind, WildcardTable)
{
    // A pattern must match the whole name, so *.dat misses x.dat.bak. * also matches the empty
    // name, ? needs exactly one character, and the case-free matching extends to the code page's
    // accented letters.
    struct { const char* pattern; const char* name; bool match; } cases[] = {
        {"*", "", true}, {"*.*", "Liesmich", true}, {"a?c", "ABC", true}, {"a?c", "ac", false},
        {"*.dat", "x.dat.bak", false}, {"*\xE4*", "\xC4rger", true}, {"**x", "yx", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AfxMatchWildcard(c.pattern, c.name), c.match) << c.pattern << " ~ " << c.name;
}

// A missing file in a folder that exists gives ERROR_FILE_NOT_FOUND, while a missing folder on the
// path gives ERROR_PATH_NOT_FOUND. CreateDirectoryA finds an existing folder whatever case the
// name is written in.
TEST(FileApi, AttributesDirectoriesAndDeletes)
{
    MakeFolder();
    EXPECT_EQ(GetFileAttributesA("C:\\Data\\Fehlt.dat"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(GetFileAttributesA("C:\\Nirgends\\Fehlt.dat"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
    EXPECT_EQ(GetFileAttributesA("C:\\data\\LOGO.BMP"), DWORD(FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetFileAttributesA("C:\\Data\\RechnungenVerwalten"), DWORD(FILE_ATTRIBUTE_DIRECTORY));

    EXPECT_TRUE(CreateDirectoryA("C:\\data\\Neu", NULL));
    EXPECT_TRUE(NativeExists(NativeUnderRoot("Data/Neu")));
    EXPECT_FALSE(CreateDirectoryA("C:\\Data\\NEU", NULL));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
    EXPECT_FALSE(CreateDirectoryA("C:\\Kein\\Neu", NULL));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));

    EXPECT_TRUE(DeleteFileA("C:\\Data\\logo.bmp"));
    EXPECT_FALSE(DeleteFileA("C:\\Data\\logo.bmp"));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
}

// The times a file system gives, to the 100 nanoseconds a FILETIME holds: two writes within one
// second are told apart.
TEST(FileApi, AttributesExGiveTheWriteTimeFinerThanSeconds)
{
    MakeFolder();
    const std::filesystem::path logo = NativeUnderRoot("Data/Logo.bmp"), readMe = NativeUnderRoot("Data/Liesmich");
    // Both files are given times in the same second, at 100 and 101 microseconds past it, so only
    // sub-second precision tells them apart.
    const auto second = std::chrono::floor<std::chrono::seconds>(std::filesystem::last_write_time(logo));
    std::filesystem::last_write_time(logo, second + std::chrono::microseconds(100));
    std::filesystem::last_write_time(readMe, second + std::chrono::microseconds(101));
    WIN32_FILE_ATTRIBUTE_DATA first {}, later {}, folder {};
    ASSERT_TRUE(GetFileAttributesExA("C:\\data\\LOGO.BMP", GetFileExInfoStandard, &first));
    ASSERT_TRUE(GetFileAttributesExA("C:\\Data\\Liesmich", GetFileExInfoStandard, &later));
    EXPECT_EQ(first.dwFileAttributes, DWORD(FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(first.nFileSizeLow, 1u);
    EXPECT_EQ(first.nFileSizeHigh, 0u);
    EXPECT_EQ(CompareFileTime(&first.ftLastWriteTime, &later.ftLastWriteTime), -1);
    EXPECT_EQ(CompareFileTime(&later.ftLastWriteTime, &first.ftLastWriteTime), 1);
    EXPECT_EQ(CompareFileTime(&first.ftLastWriteTime, &first.ftLastWriteTime), 0);
    // 100-nanosecond steps from 1601 to the time the file was given.
    const uint64_t nTicks = uint64_t(first.ftLastWriteTime.dwHighDateTime) << 32 | first.ftLastWriteTime.dwLowDateTime;
    struct stat st {};
    ASSERT_EQ(stat(logo.c_str(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_nsec % 1000000000 / 1000, 100);
    // The seconds are shifted from the Unix epoch back to 1601 and scaled to 100-nanosecond ticks,
    // then the nanoseconds are added divided by 100. For the 100 microseconds here that adds 1000
    // ticks.
    EXPECT_EQ(nTicks, (uint64_t(st.st_mtim.tv_sec) + 11644473600ull) * 10000000ull + uint64_t(st.st_mtim.tv_nsec) / 100);
    ASSERT_TRUE(GetFileAttributesExA("C:\\Data\\RechnungenVerwalten", GetFileExInfoStandard, &folder));
    EXPECT_EQ(folder.dwFileAttributes, DWORD(FILE_ATTRIBUTE_DIRECTORY));
    EXPECT_FALSE(GetFileAttributesExA("C:\\Nirgends\\Fehlt.dat", GetFileExInfoStandard, &folder));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
}

// Drive C: is always there: a first folder in it is made even where its folder is missing yet.
TEST(FileApi, CreateDirectoryInTheRootOfAMissingDriveC)
{
    // The drive root points at a folder that does not exist yet. A folder directly in C: brings
    // the root into being, while one two levels down fails and creates nothing.
    const std::string root = AfxGetDriveRoot() + "/noch nicht angelegt/drive_c";
    AfxSetDriveRoot(root);
    EXPECT_FALSE(CreateDirectoryA("C:\\Users\\Public", NULL));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
    EXPECT_FALSE(NativeExists(root));
    EXPECT_TRUE(CreateDirectoryA("C:\\Users", NULL));
    EXPECT_TRUE(NativeExists(root + "/Users"));
    // Cuts the added suffix off to restore the usual drive root for later tests.
    AfxSetDriveRoot(root.substr(0, root.size() - std::string("/noch nicht angelegt/drive_c").size()));
}

// The module path is given on Z: with backslashes only. With a four-byte buffer the name is cut to
// three characters and the call returns 3.
TEST(FileApi, ModuleFileNameIsWindowsShaped)
{
    char name[MAX_PATH];
    DWORD n = GetModuleFileNameA(NULL, name, sizeof(name));
    ASSERT_GT(n, 3u);
    EXPECT_EQ(std::string(name).substr(0, 3), "Z:\\");
    EXPECT_EQ(std::string(name).find('/'), std::string::npos);
    EXPECT_EQ(GetModuleFileNameA(NULL, name, 4), 3u);
}
