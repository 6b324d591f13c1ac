// The note of the installations this user's data is used from: the record of each installation a
// program runs from, once, and nothing from a build folder.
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

} // namespace
