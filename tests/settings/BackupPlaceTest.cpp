// Where the data folder's backup may go, judged on the real folders, and the copy that replaces
// the old backup only when it is complete.
#include "settings/BackupPlace.h"

#include "test/afxtestscript.h"
#include "test/driveroot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

const char kDataFolder[] = "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data";

fs::path Native(const std::string& relative)
{
    return fs::path(AfxTestDriveRoot()) / relative;
}

void Put(const std::string& relative, const std::string& content)
{
    fs::create_directories(Native(relative).parent_path());
    std::ofstream(Native(relative), std::ios::binary) << content;
}

std::string Content(const std::string& relative)
{
    std::ifstream in(Native(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The live data folder with its marker, and a backup made earlier.
void MakeFolders()
{
    Put("Users/Public/QUENTARO/Zentavo/Data/Datensicherung wiederherstellen.sic", "");
    Put("Users/Public/QUENTARO/Zentavo/Data/Mwst.dat", "19");
    Put("Users/Public/QUENTARO/Zentavo/Data/RechnungenVerwalten/neu.dat", "neu");
    Put("Sicherung/Data/Datensicherung wiederherstellen.sic", "");
    Put("Sicherung/Data/Mwst.dat", "16");
    Put("Sicherung/Data/RechnungenVerwalten/alt.dat", "alt");
    Put("Fremd/Data/Brief.txt", "nicht unsere Sicherung");
    fs::create_directories(Native("Verweise"));
    fs::create_symlink(Native("Users/Public/QUENTARO/Zentavo/Data"), Native("Verweise/Data"));
    fs::create_directories(Native("Oben"));
    fs::create_symlink(Native("Users"), Native("Oben/Data"));
}

struct PlaceCase {
    const char* pszName;
    std::string recorded;        // "<root>" stands for the drive root's Z: spelling
    BackupPlaceCheck check;
    const char* pszParent;       // for a fit place
};

std::string Spelled(std::string recorded)
{
    const std::string marker = "<root>";
    if (size_t at = recorded.find(marker); at != std::string::npos) {
        std::string root = "Z:" + AfxTestDriveRoot();
        for (char& ch : root)
            if (ch == '/')
                ch = '\\';
        recorded.replace(at, marker.size(), root);
    }
    return recorded;
}

class BackupPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(BackupPlace, IsJudgedOnTheRealFolders)
{
    MakeFolders();
    CString strParent;
    EXPECT_EQ(CheckBackupPlace(Spelled(GetParam().recorded).c_str(), kDataFolder, strParent), GetParam().check);
    if (GetParam().check == BackupPlaceCheck::Fit)
        EXPECT_EQ(strParent, CString(GetParam().pszParent));
    else
        EXPECT_FALSE(BackupPlaceMessage(GetParam().check, Spelled(GetParam().recorded).c_str()).IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, BackupPlace, ::testing::Values(
    PlaceCase{"ordinary", "C:\\Sicherung\\Data", BackupPlaceCheck::Fit, "C:\\Sicherung"},
    PlaceCase{"trailing_backslash", "C:\\Sicherung\\Data\\", BackupPlaceCheck::Fit, "C:\\Sicherung"},
    PlaceCase{"other_case", "c:\\SICHERUNG\\data", BackupPlaceCheck::Fit, "c:\\SICHERUNG"},
    PlaceCase{"not_named_data", "C:\\Sicherung\\Kopie", BackupPlaceCheck::NotNamedData, nullptr},
    PlaceCase{"bare_name", "Data", BackupPlaceCheck::NotNamedData, nullptr},
    PlaceCase{"the_data_folder", "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data", BackupPlaceCheck::IsDataFolder, nullptr},
    PlaceCase{"the_data_folder_spelled_with_z", "<root>\\Users\\Public\\QUENTARO\\Zentavo\\Data", BackupPlaceCheck::IsDataFolder, nullptr},
    PlaceCase{"a_link_to_the_data_folder", "C:\\Verweise\\Data", BackupPlaceCheck::IsDataFolder, nullptr},
    PlaceCase{"inside_the_data_folder", "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Alt\\Data", BackupPlaceCheck::InsideDataFolder, nullptr},
    PlaceCase{"around_the_data_folder", "C:\\Oben\\Data", BackupPlaceCheck::ContainsDataFolder, nullptr},
    PlaceCase{"folder_without_marker", "C:\\Fremd\\Data", BackupPlaceCheck::NoBackupMarker, nullptr},
    PlaceCase{"missing_folder", "C:\\Fehlt\\Data", BackupPlaceCheck::NoBackupMarker, nullptr}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.pszName); });

TEST(BackupCopy, ReplacesTheOldBackupWhenComplete)
{
    MakeFolders();
    ASSERT_TRUE(ReplaceBackupCopy(kDataFolder, "C:\\Sicherung"));
    EXPECT_EQ(Content("Sicherung/Data/Mwst.dat"), "19");
    EXPECT_EQ(Content("Sicherung/Data/RechnungenVerwalten/neu.dat"), "neu");
    EXPECT_FALSE(fs::exists(Native("Sicherung/Data/RechnungenVerwalten/alt.dat")));
    EXPECT_EQ(std::distance(fs::directory_iterator(Native("Sicherung")), fs::directory_iterator()), 1)
        << "no temporary folder is left beside the backup";
}

TEST(BackupCopy, AFailedCopyKeepsTheOldBackupAndTheData)
{
    MakeFolders();
    fs::create_symlink(Native("nirgends.dat"), Native("Users/Public/QUENTARO/Zentavo/Data/zzz-kaputt.dat"));
    CTestScript script;
    script.MessageBox(IDOK);   // the shell's own error box
    EXPECT_FALSE(ReplaceBackupCopy(kDataFolder, "C:\\Sicherung"));
    EXPECT_EQ(Content("Sicherung/Data/Mwst.dat"), "16");
    EXPECT_EQ(Content("Sicherung/Data/RechnungenVerwalten/alt.dat"), "alt");
    EXPECT_EQ(Content("Users/Public/QUENTARO/Zentavo/Data/Mwst.dat"), "19");
    EXPECT_EQ(std::distance(fs::directory_iterator(Native("Sicherung")), fs::directory_iterator()), 1);
}

}  // namespace
