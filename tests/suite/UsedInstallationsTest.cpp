// The note of the installations this user's data is used from: the record of each installation a
// program runs from, once, exactly, and nothing from a build folder; and which of those noted may
// still use the data.
#include "suite/UsedInstallations.h"
#include "tests/suite/DriveRootFiles.h"

#include <gtest/gtest.h>

namespace {

const std::string kUsedList = "Users/Public/QUENTARO/Zentavo/Installationen.dat";

class UsedInstallations : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(Native("Users/Public/QUENTARO/Zentavo/Data"));
        Put("Programme/erste/share/zentavo/install_manifest.txt", "# Zentavo install record");
        Put("Programme/zweite/share/zentavo/install_manifest.txt", "# Zentavo install record");
        std::filesystem::create_directories(Native("Build/share/zentavo/skeleton"));
    }
};

TEST_F(UsedInstallations, NotesTheRecordOfEachInstallationOnce)
{
    for (const char* pszSkeleton : {"C:\\Programme\\erste\\share\\zentavo\\skeleton", "C:\\Build\\share\\zentavo\\skeleton",
                                    "C:\\Programme\\zweite\\share\\zentavo\\skeleton", "C:\\Programme\\erste\\share\\zentavo\\skeleton"})
        NoteUsedInstallation(pszSkeleton, kBasePath);
    EXPECT_EQ(UsedInstallationsPath(kBasePath), CString("C:\\Users\\Public\\QUENTARO\\Zentavo\\Installationen.dat"));
    EXPECT_EQ(Content(kUsedList), "C:\\Programme\\erste\\share\\zentavo\\install_manifest.txt\r\n"
                                  "C:\\Programme\\zweite\\share\\zentavo\\install_manifest.txt\r\n");
}

TEST_F(UsedInstallations, NotesNothingFromABuildFolder)
{
    NoteUsedInstallation("C:\\Build\\share\\zentavo\\skeleton", kBasePath);
    EXPECT_FALSE(std::filesystem::exists(Native(kUsedList)));
}

// A folder the code page cannot name ("opt-Ж", which the running program's path names "opt-?") is
// noted as a file URL of its bytes, so that the uninstall finds that installation again.
TEST_F(UsedInstallations, NotesAnInstallationTheCodePageCannotNameByItsBytes)
{
    const std::string root = AfxTestDriveRoot();
    ASSERT_EQ(root.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/-._~"), std::string::npos) << root;
    Put("Programme/opt-\xD0\x96/share/zentavo/install_manifest.txt", "# Zentavo install record");
    for (int nStart = 0; nStart < 2; ++nStart)
        NoteUsedInstallation("C:\\Programme\\opt-?\\share\\zentavo\\skeleton", kBasePath);
    EXPECT_EQ(Content(kUsedList), "file://" + root + "/Programme/opt-%D0%96/share/zentavo/install_manifest.txt\r\n");
}

// An installation of the prefix under the drive root: its record, and the programs beside it.
void PutInstallation(const std::string& prefix, const std::vector<std::string>& programs)
{
    Put(prefix + "/share/zentavo/install_manifest.txt", "# Zentavo install record of " + Native(prefix).string() + "\nfile x\n");
    for (const std::string& program : programs)
        Put(prefix + "/bin/" + program, "ELF");
}

CString NativeText(const std::string& relative)
{
    return CString(std::string_view(AfxUtf8ToCp1252(Native(relative).string())));
}

// Each kind of line: the running one's own, others still installed (one by its bytes), one gone, one
// without programs, one whose record names another prefix, one whose record cannot be read, an
// earlier build's with a "?" for a lost letter, and a line that names no record.
TEST_F(UsedInstallations, TellsWhichOthersMayStillUseTheData)
{
    const std::string cyrillic = "Programme/opt-\xD0\x96";
    PutInstallation("Programme/eigene", {"Zentavo", "Orvada", "Rozora"});
    PutInstallation("Programme/zweite", {"Orvada"});
    PutInstallation(cyrillic, {"Zentavo"});
    PutInstallation("Programme/ohne Programme", {});
    PutInstallation("Programme/umgezogen", {"Zentavo"});
    Put("Programme/umgezogen/share/zentavo/install_manifest.txt", "# Zentavo install record of /opt/anderswo\n");
    PutInstallation("Programme/kaputt", {"Zentavo"});
    PutFolderInPlaceOf("Programme/kaputt/share/zentavo/install_manifest.txt");
    const std::string root = AfxTestDriveRoot();
    const char* const kRecord = "\\share\\zentavo\\install_manifest.txt";
    Put(kUsedList, std::string("C:\\Programme\\eigene") + kRecord + "\r\n"
                       + "C:\\Programme\\zweite" + kRecord + "\r\n"
                       + "file://" + root + "/Programme/opt-%D0%96/share/zentavo/install_manifest.txt\r\n"
                       + "C:\\Programme\\entfernt" + kRecord + "\r\n"
                       + "C:\\Programme\\ohne Programme" + kRecord + "\r\n"
                       + "C:\\Programme\\umgezogen" + kRecord + "\r\n"
                       + "C:\\Programme\\kaputt" + kRecord + "\r\n"
                       + "C:\\Programme\\alt-?" + kRecord + "\r\n"
                       + "C:\\Programme\\Notiz.txt\r\n");

    const InstallationsInUse inUse = OtherInstallationsInUse("C:\\Programme\\eigene\\share\\zentavo\\skeleton", kBasePath);
    EXPECT_EQ(inUse.installed, (std::vector<CString>{NativeText("Programme/zweite"), NativeText(cyrillic)}));
    EXPECT_EQ(inUse.unreadable, std::vector<CString>{NativeText("Programme/kaputt/share/zentavo/install_manifest.txt")});
    EXPECT_EQ(inUse.inexact, std::vector<CString>{NativeText("Programme/alt-?/share/zentavo/install_manifest.txt")});
    EXPECT_TRUE(inUse.Any());
    // From the second installation, the first is one of the others.
    EXPECT_EQ(OtherInstallationsInUse("C:\\Programme\\zweite\\share\\zentavo\\skeleton", kBasePath).installed,
              (std::vector<CString>{NativeText("Programme/eigene"), NativeText(cyrillic)}));
}

// Without a list, nothing else uses the data (also where no folder of the suite is there yet); a
// list that cannot be read may name any.
TEST_F(UsedInstallations, AListThatCannotBeReadCountsAsInUse)
{
    EXPECT_FALSE(OtherInstallationsInUse("C:\\Programme\\eigene\\share\\zentavo\\skeleton", kBasePath).Any());
    std::filesystem::remove_all(Native("Users"));
    EXPECT_FALSE(OtherInstallationsInUse("C:\\Programme\\eigene\\share\\zentavo\\skeleton", kBasePath).Any());
    PutFolderInPlaceOf(kUsedList);
    EXPECT_EQ(OtherInstallationsInUse("C:\\Programme\\eigene\\share\\zentavo\\skeleton", kBasePath).unreadable,
              std::vector<CString>{NativeText(kUsedList)});
}

} // namespace
