// AfxCompareFolders: two paths compared as the folders they stand for on disk; AfxIsEntryOfFolder:
// whether a path is an entry of a folder itself; AfxOnSameFileSystem: whether they lie on one file
// system; AfxFolderOfAnotherAccount: whose folders root passes.
#include "platform/afx.h"

#include "CoreTestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A data folder with a backup beside it, links to and around it, and two links to folders whose
// names the code page cannot spell.
void MakeFolders()
{
    // A/Data with its subfolder Alt, A/Data2 sharing its first letters, B beside it, two folders
    // with non-ASCII UTF-8 names, and links to A/Data, to A and to each of the two non-ASCII
    // folders.
    fs::create_directories(NativeUnderRoot("A/Data/Alt"));
    fs::create_directories(NativeUnderRoot("A/Data2"));
    fs::create_directories(NativeUnderRoot("B"));
    fs::create_directories(NativeUnderRoot("\xE6\x97\xA5\xE6\x9C\xAC"));   // 日本
    fs::create_directories(NativeUnderRoot("\xE4\xB8\xAD\xE5\x9B\xBD"));   // 中国
    fs::create_directory_symlink(NativeUnderRoot("A/Data"), NativeUnderRoot("ZumDatenordner"));
    fs::create_directory_symlink(NativeUnderRoot("A"), NativeUnderRoot("Oben"));
    fs::create_directory_symlink(NativeUnderRoot("\xE6\x97\xA5\xE6\x9C\xAC"), NativeUnderRoot("Fern1"));
    fs::create_directory_symlink(NativeUnderRoot("\xE4\xB8\xAD\xE5\x9B\xBD"), NativeUnderRoot("Fern2"));
}

// "<root>" stands for the drive root in its Z: spelling, "<native>" for its POSIX path.
std::string Spelled(std::string path)
{
    // AfxTestDriveRoot gives the native path of the drive root; its Z: spelling swaps slashes for
    // backslashes, so a root of /tmp/x becomes Z:\tmp\x.
    std::string z = "Z:" + AfxTestDriveRoot();
    std::replace(z.begin(), z.end(), '/', '\\');
    // Only the first occurrence of each marker is replaced, and every case uses at most one.
    for (auto [marker, spelling] : {std::pair<std::string, std::string>{"<root>", z}, {"<native>", AfxTestDriveRoot()}}) {
        if (size_t at = path.find(marker); at != std::string::npos)
            path.replace(at, marker.size(), spelling);
    }
    return path;
}

struct FolderCase {
    const char* pszName;
    const char* pszFolder;
    const char* pszOther;
    AfxFolderRelation relation;
};

class CompareFolders : public ::testing::TestWithParam<FolderCase> {};

TEST_P(CompareFolders, JudgesTheRealFolders)
{
    MakeFolders();
    const FolderCase& c = GetParam();
    EXPECT_EQ(AfxCompareFolders(Spelled(c.pszFolder).c_str(), Spelled(c.pszOther).c_str()), c.relation);
}

// Same holds across case, a trailing backslash, the Z: and POSIX spellings and a link. A folder
// not yet on disk is compared by name, case ignored even for a non-ASCII letter. Data2 is Apart
// from Data although it begins with Data's name, and Z:\, the whole file system, contains
// everything.
INSTANTIATE_TEST_SUITE_P(Core, CompareFolders, ::testing::Values(
    FolderCase{"same_spelling", "C:\\A\\Data", "C:\\A\\Data", AfxFolderRelation::Same},
    FolderCase{"other_case", "c:\\a\\DATA", "C:\\A\\Data", AfxFolderRelation::Same},
    FolderCase{"trailing_backslash", "C:\\A\\Data\\", "C:\\A\\Data", AfxFolderRelation::Same},
    FolderCase{"drive_root_spelled_with_z", "<root>\\A\\Data", "C:\\A\\Data", AfxFolderRelation::Same},
    FolderCase{"posix_path", "<native>/A/Data", "C:\\A\\Data", AfxFolderRelation::Same},
    FolderCase{"link_to_it", "C:\\ZumDatenordner", "C:\\A\\Data", AfxFolderRelation::Same},
    FolderCase{"new_folder_other_case", "C:\\A\\Neu\\\xC4rger", "C:\\a\\NEU\\\xE4RGER", AfxFolderRelation::Same},
    FolderCase{"inside", "C:\\A\\Data\\Alt", "C:\\A\\Data", AfxFolderRelation::Inside},
    FolderCase{"inside_a_new_folder", "C:\\A\\Data\\Neu\\Data", "C:\\A\\Data", AfxFolderRelation::Inside},
    FolderCase{"inside_through_a_link", "C:\\Oben\\Data\\Alt", "C:\\A\\Data", AfxFolderRelation::Inside},
    FolderCase{"containing", "C:\\A", "C:\\A\\Data", AfxFolderRelation::Contains},
    FolderCase{"containing_through_a_link", "C:\\Oben", "C:\\A\\Data", AfxFolderRelation::Contains},
    FolderCase{"the_whole_file_system", "Z:\\", "C:\\A\\Data", AfxFolderRelation::Contains},
    FolderCase{"same_beginning_of_name", "C:\\A\\Data2", "C:\\A\\Data", AfxFolderRelation::Apart},
    FolderCase{"beside", "C:\\B", "C:\\A\\Data", AfxFolderRelation::Apart},
    FolderCase{"names_outside_the_code_page", "C:\\Fern1", "C:\\Fern2", AfxFolderRelation::Apart}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.pszName); });

struct EntryCase {
    const char* pszName;
    const char* pszPath;
    const char* pszFolder;
    BOOL bEntry;
};

class EntryOfFolder : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryOfFolder, ComparesBeforeTheFoldersOwnLinkIsFollowed)
{
    MakeFolders();
    // Hinaus.dat links to a file in B, and Hinein.dat links by relative name to Mwst.dat in the
    // same folder.
    WriteNative(NativeUnderRoot("A/Data/Mwst.dat"), "19");
    WriteNative(NativeUnderRoot("B/Fremd.dat"), "x");
    fs::create_symlink(NativeUnderRoot("B/Fremd.dat"), NativeUnderRoot("A/Data/Hinaus.dat"));
    fs::create_symlink("Mwst.dat", NativeUnderRoot("A/Data/Hinein.dat"));
    const EntryCase& c = GetParam();
    EXPECT_EQ(AfxIsEntryOfFolder(Spelled(c.pszPath).c_str(), Spelled(c.pszFolder).c_str()), c.bEntry);
}

// An entry is a direct child: a name not yet on disk counts, one a level deeper does not, and a
// link inside counts only when it leads back into the folder. A folder given as a link has no
// entries through that link, while a link further up the path is followed.
INSTANTIATE_TEST_SUITE_P(Core, EntryOfFolder, ::testing::Values(
    EntryCase{"a_file", "C:\\A\\Data\\Mwst.dat", "C:\\A\\Data", TRUE},
    EntryCase{"not_there_yet", "C:\\A\\Data\\Neu.dat", "C:\\A\\Data\\", TRUE},
    EntryCase{"other_spelling", "<native>/A/Data/Mwst.dat", "c:\\a\\data", TRUE},
    EntryCase{"through_a_link_above", "C:\\Oben\\Data\\Mwst.dat", "C:\\A\\Data", TRUE},
    EntryCase{"a_link_inside", "C:\\A\\Data\\Hinein.dat", "C:\\A\\Data", TRUE},
    EntryCase{"a_link_out", "C:\\A\\Data\\Hinaus.dat", "C:\\A\\Data", FALSE},
    EntryCase{"deeper", "C:\\A\\Data\\Alt\\x.dat", "C:\\A\\Data", FALSE},
    EntryCase{"the_folder_a_link", "C:\\ZumDatenordner\\Mwst.dat", "C:\\ZumDatenordner", FALSE},
    EntryCase{"beside", "C:\\B\\Fremd.dat", "C:\\A\\Data", FALSE}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.pszName); });

struct FileSystemCase {
    const char* pszName;
    const char* pszPath;
    const char* pszOther;
    BOOL bSame;
};

class SameFileSystem : public ::testing::TestWithParam<FileSystemCase> {};

TEST_P(SameFileSystem, JudgesByTheDevice)
{
    MakeFolders();
    const FileSystemCase& c = GetParam();
    // Both Z: and plain POSIX spellings are accepted, and a path not yet on disk is also judged,
    // as the not_made_yet case shows.
    EXPECT_EQ(AfxOnSameFileSystem(Spelled(c.pszPath).c_str(), Spelled(c.pszOther).c_str()), c.bSame);
}

// /dev/shm is a memory file system of its own, / a disk.
INSTANTIATE_TEST_SUITE_P(Core, SameFileSystem, ::testing::Values(
    FileSystemCase{"one_folder", "C:\\A\\Data", "C:\\A\\Data", TRUE},
    FileSystemCase{"beside_spelled_with_z", "<root>\\B", "C:\\A\\Data", TRUE},
    FileSystemCase{"not_made_yet", "C:\\B\\Neu\\Data", "C:\\A\\Data", TRUE},
    FileSystemCase{"through_a_link", "C:\\ZumDatenordner\\Alt", "C:\\A\\Data", TRUE},
    FileSystemCase{"memory_and_disk", "Z:\\dev\\shm\\Sicherung\\Data", "Z:\\usr", FALSE},
    FileSystemCase{"disk_and_memory", "/usr/share", "/dev/shm", FALSE}),
    [](const ::testing::TestParamInfo<FileSystemCase>& info) { return std::string(info.param.pszName); });

// Root's folders with another account's among them: a user's home without a drive root yet, a
// folder further down, and links either way.
void MakeFoldersOfTwoAccounts()
{
    // An account id used only as a foreign owner; lchown changes a link itself and not its target,
    // so the link to B becomes another account's while B stays root's.
    const uid_t kOtherAccount = 12345;
    fs::create_directories(NativeUnderRoot("Anna/privat"));
    fs::create_directories(NativeUnderRoot("A/Data/Alt"));
    fs::create_directories(NativeUnderRoot("B"));
    fs::create_directory_symlink(NativeUnderRoot("Anna/privat"), NativeUnderRoot("ZuAnna"));
    fs::create_directory_symlink(NativeUnderRoot("B"), NativeUnderRoot("VonAnna"));
    // Given to the other account: a first-level folder with its subfolder privat, A/Data, and the
    // link to B.
    for (const char* pszOthers : {"Anna", "Anna/privat", "A/Data", "VonAnna"})
        ASSERT_EQ(lchown(NativeUnderRoot(pszOthers).c_str(), kOtherAccount, kOtherAccount), 0) << pszOthers;
}

struct ForeignCase {
    const char* pszName;
    const char* pszPath;
    const char* pszForeign; // "": every folder on the way is root's
};

class FolderOfAnotherAccount : public ::testing::TestWithParam<ForeignCase> {};

TEST_P(FolderOfAnotherAccount, IsTheFirstOnTheWayAsNamedOrResolved)
{
    // Handing a folder to another account takes root, so the test skips otherwise.
    if (geteuid() != 0)
        GTEST_SKIP() << "only root gives a folder to another account here";
    MakeFoldersOfTwoAccounts();
    // A sentinel: the owner is written only when a foreign folder is found, so a path with only
    // root's folders must leave it unchanged.
    CString strOwner = "niemand";
    EXPECT_EQ(AfxFolderOfAnotherAccount(GetParam().pszPath, &strOwner), CString(GetParam().pszForeign));
    // The owner is reported as the account's numeric id.
    EXPECT_EQ(strOwner, CString(*GetParam().pszForeign ? "12345" : "niemand"));
}

// The first foreign folder on the way is returned. A root link leading into a foreign folder
// reports the folder it resolves to, while a foreign link is reported under its own name. A path
// of root's folders, even with parts not yet on disk, gives an empty result.
INSTANTIATE_TEST_SUITE_P(Core, FolderOfAnotherAccount, ::testing::Values(
    ForeignCase{"roots_alone", "C:\\B\\Neu\\Data", ""},
    ForeignCase{"a_users_home_without_a_drive_root", "C:\\Anna\\.local\\share\\zentavo\\drive_c", "C:\\Anna"},
    ForeignCase{"a_folder_further_down", "C:\\A\\Data\\Alt", "C:\\A\\Data"},
    ForeignCase{"roots_link_into_another_accounts_folder", "C:\\ZuAnna\\Data", "C:\\Anna"},
    ForeignCase{"another_accounts_link_to_roots_folder", "C:\\VonAnna\\Data", "C:\\VonAnna"}),
    [](const ::testing::TestParamInfo<ForeignCase>& info) { return std::string(info.param.pszName); });

}  // namespace
