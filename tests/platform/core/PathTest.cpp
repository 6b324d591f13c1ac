#include "platform/afx.h"

#include "CoreTestFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

struct PathCase {
    const char* windows;
    const char* underRoot; // native path below the drive root, or an absolute native path
};

class PathMapping : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathMapping, MapsToTheDriveRootOrTheWholeFileSystem)
{
    const PathCase& c = GetParam();
    std::string expected = c.underRoot[0] == '/' ? std::string(c.underRoot) : NativeUnderRoot(c.underRoot);
    EXPECT_EQ(AfxNativePath(c.windows), expected);
}

INSTANTIATE_TEST_SUITE_P(Core, PathMapping, ::testing::Values(
    PathCase{"C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Mwst.dat", "Users/Public/QUENTARO/Zentavo/Data/Mwst.dat"},
    PathCase{"c:\\Users\\Public\\", "Users/Public"},
    PathCase{"C:/Users//Public/./x.dat", "Users/Public/x.dat"},
    PathCase{"C:\\Users\\Public\\..\\x.dat", "Users/x.dat"},
    PathCase{"\\Users\\x.dat", "Users/x.dat"},
    PathCase{"Z:\\media\\usb\\Data", "/media/usb/Data"},
    PathCase{"z:\\", "/"},
    PathCase{"/tmp/some/where", "/tmp/some/where"}));

TEST(Path, ExistingComponentsAreMatchedWithoutCaseAndNewOnesKeepTheirSpelling)
{
    WriteNative(NativeUnderRoot("Users/Public/QUENTARO/Zentavo/Data/Mwst.dat"), "19");
    EXPECT_EQ(AfxNativePath("C:\\users\\PUBLIC\\quentaro\\zentavo\\data\\MWST.DAT"),
              NativeUnderRoot("Users/Public/QUENTARO/Zentavo/Data/Mwst.dat"));
    EXPECT_EQ(AfxNativePath("C:\\USERS\\public\\Neu\\Datei.dat"), NativeUnderRoot("Users/Public/Neu/Datei.dat"));
}

TEST(Path, UmlautsMatchAcrossCaseAndAreUtf8OnDisk)
{
    WriteNative(NativeUnderRoot("Gr\xC3\xBC\xC3\x9F" "e/\xC3\x84nderung.dat"), "x"); // Grüße/Änderung.dat
    EXPECT_EQ(AfxNativePath("C:\\GR\xDC\xDF" "E\\\xE4NDERUNG.DAT"),                   // GRÜßE\äNDERUNG.DAT
              NativeUnderRoot("Gr\xC3\xBC\xC3\x9F" "e/\xC3\x84nderung.dat"));
    EXPECT_EQ(AfxWindowsPath(NativeUnderRoot("Gr\xC3\xBC\xC3\x9F" "e")), CString("C:\\Gr\xFC\xDF" "e"));
}

TEST(Path, ResultsAreHandedBackWindowsShaped)
{
    EXPECT_EQ(AfxWindowsPath(NativeUnderRoot("Users/Public/x.dat")), CString("C:\\Users\\Public\\x.dat"));
    EXPECT_EQ(AfxWindowsPath(AfxTestDriveRoot()), CString("C:\\"));
    EXPECT_EQ(AfxWindowsPath("/media/usb/Data"), CString("Z:\\media\\usb\\Data"));
    EXPECT_EQ(AfxWindowsPath("/"), CString("Z:\\"));
    EXPECT_EQ(AfxFullWindowsPath("c:/users/x/../y.dat"), CString("C:\\users\\y.dat"));
}

TEST(Path, RelativePathsStayRelativeAndComeBackFull)
{
    std::string here = NativeUnderRoot("Work");
    WriteNative(here + "/Notiz.txt", "n");
    std::string before = std::filesystem::current_path().string();
    ASSERT_EQ(chdir(here.c_str()), 0);
    EXPECT_EQ(AfxNativePath("notiz.TXT"), "Notiz.txt");
    EXPECT_EQ(AfxFullWindowsPath("Notiz.txt"), CString("C:\\Work\\Notiz.txt"));
    ASSERT_EQ(chdir(before.c_str()), 0);
}

TEST(Path, DriveRootComesFromTheEnvironmentOrTheXdgDataHome)
{
    std::string saved = std::getenv("ZENTAVO_DRIVE_ROOT");
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string savedXdg = xdg ? xdg : "";
    unsetenv("ZENTAVO_DRIVE_ROOT");
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(AfxGetDriveRoot(), "/srv/data/zentavo/drive_c");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/root", 1);
    EXPECT_EQ(AfxGetDriveRoot(), std::string(std::getenv("HOME")) + "/.local/share/zentavo/drive_c");
    AfxSetDriveRoot("/elsewhere/");
    EXPECT_EQ(AfxGetDriveRoot(), "/elsewhere");
    AfxSetDriveRoot("");
    if (xdg)
        setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    setenv("ZENTAVO_DRIVE_ROOT", saved.c_str(), 1);
    EXPECT_EQ(AfxGetDriveRoot(), saved);
}

// A path another program reads back: the Windows shape where the code page holds it exactly, else a
// file URL of its bytes, which every path the layer takes may be, "\" separating names as "/" does.
TEST(Path, AnExactPathNamesItsFileByteForByte)
{
    const struct {
        const char* pszFolder;    // on disk, UTF-8
        const char* pszExactEnd;  // how its exact form ends, or "" for the Windows shape
    } cases[] = {
        {"Gr\xC3\xBC\xC3\x9F" "e", ""},                        // Grüße
        {"Programme des Nutzers", ""},
        {"opt-\xD0\x96 100%", "/opt-%D0%96%20100%25/a.dat"},  // opt-Ж 100%
        {"Frage?", "/Frage%3F/a.dat"},                         // a "?" stands for a letter lost
        {"Steuer\xC2\x81", "/Steuer%C2%81/a.dat"},            // a byte the code page leaves undefined
        {"kaputt\xFF", "/kaputt%FF/a.dat"},                    // no UTF-8
        {"Tilde~ und 100%", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszFolder);
        const std::string native = NativeUnderRoot(std::string(c.pszFolder) + "/a.dat");
        WriteNative(native, c.pszFolder);
        const CString strExact = AfxExactPathOfNative(native);
        if (*c.pszExactEnd) {
            EXPECT_EQ(strExact.Left(8), CString("file:///"));
            EXPECT_EQ(strExact.Right(int(strlen(c.pszExactEnd))), CString(c.pszExactEnd));
        } else {
            EXPECT_EQ(strExact, AfxWindowsPath(native));
        }
        EXPECT_EQ(AfxNativePath(strExact), native);
        EXPECT_EQ(AfxExactPathText(strExact), strExact);
        CString strBackslashed = strExact.Mid(7);
        strBackslashed.Replace("/", "\\");
        strBackslashed = strExact.Left(7) + strBackslashed;
        CFile file;
        ASSERT_TRUE(file.Open(strBackslashed + "\\..\\a.dat", CFile::modeRead));
        EXPECT_EQ(file.GetLength(), strlen(c.pszFolder));
    }
    // Broken escapes, and an escaped NUL, make no URL: the text is a relative name as any other.
    EXPECT_EQ(AfxNativePath("file:///a%4"), "file:/a%4");
    EXPECT_EQ(AfxNativePath("file:///a%00b"), "file:/a%00b");
    EXPECT_EQ(AfxNativePath("file://a"), "file:/a");
}
