// Where the data folder's backup may go, judged on the real folders, with the reason each refusal
// gives.
#include "settings/BackupPlace.h"


#include "tests/suite/DriveRootFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace zentavo;

namespace fs = std::filesystem;

namespace {


// Beside the data folder and its backup: a stranger's "Data", and links to and around the data folder.
void MakeStrangersAndLinks()
{
    PutDataFolderAndOldBackup();
    Put("Fremd/Data/Brief.txt", "nicht unsere Sicherung");
    fs::create_directories(Native("Verweise"));
    // Verweise\Data is a link straight to the data folder, which the a_link_to_the_data_folder row
    // expects to be refused as IsDataFolder, the same as the folder itself.
    fs::create_symlink(Native("Users/Public/QUENTARO/Zentavo/Data"), Native("Verweise/Data"));
    fs::create_directories(Native("Oben"));
    // Oben\Data links to Users, an ancestor of the data folder, so choosing it would put the data
    // folder inside the backup; the around_the_data_folder row expects ContainsDataFolder.
    fs::create_symlink(Native("Users"), Native("Oben/Data"));
}

struct PlaceCase {
    // pszName becomes the test's name through the lambda passed to INSTANTIATE_TEST_SUITE_P, so
    // each one must be unique and made only of letters, digits and underscores, as gtest requires.
    const char* pszName;
    std::string recorded;        // "<root>" stands for the drive root's Z: spelling
    BackupPlaceCheck check;
    const char* pszParentOrReason;   // a fit place's parent folder, or a line of the refusal
};

// Replaces only the first "<root>" with "Z:" plus AfxTestDriveRoot(), with its forward slashes
// turned into backslashes; a recorded path without the marker comes back unchanged. For example, a
// root of "/t/r" turns "<root>\Data" into "Z:\t\r\Data".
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
    MakeStrangersAndLinks();
    const PlaceCase& c = GetParam();
    CString strParent;
    // The place check runs first, and only a fit place goes on to the marker check on its parent,
    // so each row names the first refusal that this pair reaches.
    BackupPlaceCheck check = CheckBackupPlace(Spelled(c.recorded).c_str(), kDataFolder, strParent);
    if (check == BackupPlaceCheck::Fit)
        check = CheckBackupMarker(strParent);
    EXPECT_EQ(check, c.check);
    // For a fit place the fourth column is the parent folder, compared exactly, so it keeps the
    // spelling's case: other_case expects "c:\SICHERUNG".
    if (c.check == BackupPlaceCheck::Fit) {
        EXPECT_EQ(strParent, CString(c.pszParentOrReason));
        return;
    }
    // For a refusal, the fourth column only has to appear somewhere in the message built from that
    // check and the spelled path.
    const CString strMessage = BackupPlaceMessage(c.check, Spelled(c.recorded).c_str());
    EXPECT_GE(strMessage.Find(c.pszParentOrReason), 0) << strMessage.GetString();
    // The a_megabyte_line row is where this bites: the message cannot carry the whole 1 MiB input.
    EXPECT_LT(strMessage.GetLength(), 600) << "the message stays readable";
}

// "C:\\" and "\\Data" around it make 260 characters.
const std::string kLongName(252, 'x');

// kLongName's row sits on the boundary: "C:\" (3) + 252 + "\Data" (5) = 260 characters is still
// judged on whether the folder exists (PlaceMissing). One more "x" gives 261 characters and
// TooLong.
INSTANTIATE_TEST_SUITE_P(Table, BackupPlace, ::testing::Values(
    PlaceCase{"ordinary", "C:\\Sicherung\\Data", BackupPlaceCheck::Fit, "C:\\Sicherung"},
    PlaceCase{"trailing_backslash", "C:\\Sicherung\\Data\\", BackupPlaceCheck::Fit, "C:\\Sicherung"},
    PlaceCase{"other_case", "c:\\SICHERUNG\\data", BackupPlaceCheck::Fit, "c:\\SICHERUNG"},
    PlaceCase{"not_named_data", "C:\\Sicherung\\Kopie", BackupPlaceCheck::NotNamedData, "ist nicht \"Data\"."},
    PlaceCase{"bare_name", "Data", BackupPlaceCheck::NotFullPath, "kein vollständiger Pfad"},
    PlaceCase{"relative_path", "Sicherung\\Data", BackupPlaceCheck::NotFullPath, "kein vollständiger Pfad"},
    PlaceCase{"drive_without_root", "C:Sicherung\\Data", BackupPlaceCheck::NotFullPath, "kein vollständiger Pfad"},
    PlaceCase{"root_without_drive", "\\Sicherung\\Data", BackupPlaceCheck::NotFullPath, "kein vollständiger Pfad"},
    PlaceCase{"the_data_folder", "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data", BackupPlaceCheck::IsDataFolder, "ist der Datenordner"},
    PlaceCase{"the_data_folder_spelled_with_z", "<root>\\Users\\Public\\QUENTARO\\Zentavo\\Data", BackupPlaceCheck::IsDataFolder, "ist der Datenordner"},
    PlaceCase{"a_link_to_the_data_folder", "C:\\Verweise\\Data", BackupPlaceCheck::IsDataFolder, "ist der Datenordner"},
    PlaceCase{"inside_the_data_folder", "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Alt\\Data", BackupPlaceCheck::InsideDataFolder, "liegt im Datenordner"},
    PlaceCase{"around_the_data_folder", "C:\\Oben\\Data", BackupPlaceCheck::ContainsDataFolder, "liegt im Sicherungsordner"},
    PlaceCase{"drive_not_there", "E:\\Sicherung\\Data", BackupPlaceCheck::DriveMissing, "Das Laufwerk des Sicherungsordners ist nicht vorhanden."},
    PlaceCase{"medium_not_there", "<root>\\media\\usb\\Data", BackupPlaceCheck::PlaceMissing, "Ist der Datenträger"},
    PlaceCase{"missing_folder", "C:\\Fehlt\\Data", BackupPlaceCheck::PlaceMissing, "ist nicht vorhanden"},
    PlaceCase{"folder_without_marker", "C:\\Fremd\\Data", BackupPlaceCheck::NoBackupMarker, "keine Datensicherung"},
    PlaceCase{"as_long_as_a_windows_path", "C:\\" + kLongName + "\\Data", BackupPlaceCheck::PlaceMissing, "ist nicht vorhanden"},
    PlaceCase{"longer_than_a_windows_path", "C:\\" + kLongName + "x\\Data", BackupPlaceCheck::TooLong, "länger als 260 Zeichen"},
    PlaceCase{"a_megabyte_line", std::string(1 << 20, 'C'), BackupPlaceCheck::TooLong, "länger als 260 Zeichen"}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.pszName); });

// One folder-chooser result, the place BackupPlaceOfChoice should make of it, and what
// CheckOutsideBackups should say of that place's parent.
struct ChoiceCase {
    const char* pszName;
    std::string chosen;          // as the folder chooser hands it back; "<root>" as above
    std::string place;           // the place it stands for
    BackupPlaceCheck outside;    // CheckOutsideBackups of that place's parent
};

class BackupChoice : public ::testing::TestWithParam<ChoiceCase> {};

// The chooser opens a folder whose name is chosen: an earlier backup comes back one "Data" deeper.
TEST_P(BackupChoice, AnEarlierBackupOpenedIsThePlaceAndNothingGoesInsideABackup)
{
    MakeStrangersAndLinks();
    // Gives the earlier backup a subfolder Neu, so a place inside Neu lies within a backup and
    // must be refused as InsideBackup.
    Put("Sicherung/Data/Neu/Brief.txt", "");
    // A second route into the earlier backup, so a place inside it that is reached through a link
    // is caught as well.
    fs::create_directory_symlink(Native("Sicherung/Data"), Native("Verweise/Sicherung"));
    const ChoiceCase& c = GetParam();
    const CString strPlace = BackupPlaceOfChoice(Spelled(c.chosen).c_str());
    // Per the table, a chosen path ending in Data\Data inside the earlier backup loses its last
    // Data, keeping the chosen case and dropping a trailing separator, while a stranger's
    // Data\Data stays as chosen.
    EXPECT_EQ(strPlace, CString(Spelled(c.place).c_str()));
    CString strParent;
    // ASSERT rather than EXPECT, so an unfit place ends the case before CheckOutsideBackups runs
    // on its parent.
    ASSERT_EQ(CheckBackupPlace(strPlace, kDataFolder, strParent), BackupPlaceCheck::Fit);
    EXPECT_EQ(CheckOutsideBackups(strParent), c.outside);
}

INSTANTIATE_TEST_SUITE_P(Table, BackupChoice, ::testing::Values(
    ChoiceCase{"earlier_backup_opened", "C:\\Sicherung\\Data\\Data", "C:\\Sicherung\\Data", BackupPlaceCheck::Fit},
    ChoiceCase{"earlier_backup_opened_other_case", "c:\\sicherung\\DATA\\data\\", "c:\\sicherung\\DATA", BackupPlaceCheck::Fit},
    ChoiceCase{"earlier_backup_opened_through_z", "<root>\\Sicherung\\Data\\Data", "<root>\\Sicherung\\Data", BackupPlaceCheck::Fit},
    ChoiceCase{"earlier_backup_itself", "C:\\Sicherung\\Data", "C:\\Sicherung\\Data", BackupPlaceCheck::Fit},
    ChoiceCase{"strangers_data_opened", "C:\\Fremd\\Data\\Data", "C:\\Fremd\\Data\\Data", BackupPlaceCheck::Fit},
    ChoiceCase{"deeper_in_an_earlier_backup", "C:\\Sicherung\\Data\\Neu\\Data", "C:\\Sicherung\\Data\\Neu\\Data",
               BackupPlaceCheck::InsideBackup},
    ChoiceCase{"in_an_earlier_backup_through_a_link", "C:\\Verweise\\Sicherung\\Neu\\Data",
               "C:\\Verweise\\Sicherung\\Neu\\Data", BackupPlaceCheck::InsideBackup}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.pszName); });

TEST(BackupPlaceReasons, InsideABackupNamesTheMarker)
{
    // The InsideBackup reason must say that the place lies in another backup and must also quote
    // the marker file's name, quotation marks included.
    EXPECT_GE(BackupPlaceReason(BackupPlaceCheck::InsideBackup).Find("in einer anderen Datensicherung"), 0);
    EXPECT_GE(BackupPlaceReason(BackupPlaceCheck::InsideBackup).Find("\"Datensicherung wiederherstellen.sic\""), 0);
}

}  // namespace
