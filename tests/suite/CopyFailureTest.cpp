// The backup and the restore copy only what they read: a folder of their source that cannot be
// listed, or a write or a close in the new copy that fails, fails the copy with the shell's message
// (the file with its folder, and why), and the folder it was to replace stays as it was.
#include "suite/DataFolderSwap.h"

#include "platform/test/afxtestscript.h"
#include "platform/test/failpoints.h"

#include "DriveRootFiles.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

struct CopyFailureCase {
    const char* pszName;
    bool bRestore;                // the data folder from the backup, else the backup from the data folder
    AfxFailPointFilter failing;   // the nAt-th step it takes fails, and every later one, with nErrno
    long nAt;
    int nErrno;
    const char* pszMessage;       // the shell's; null: none
};

class CopyFailure : public ::testing::TestWithParam<CopyFailureCase> {};

TEST_P(CopyFailure, FailsWithTheShellsMessageAndKeepsTheBackupAndTheData)
{
    const CopyFailureCase& c = GetParam();
    PutDataFolderAndOldBackup();
    CTestScript script;
    if (c.pszMessage)
        script.MessageBox(IDOK);
    AfxArmFailPoints(c.nAt, c.nErrno, true, c.failing);
    const BOOL bCopied = c.bRestore ? ReplaceWithCopyOf("C:\\Sicherung\\Data", "C:\\Users\\Public\\QUENTARO\\Zentavo")
                                    : RefreshBackupCopy(kDataFolder, "C:\\Sicherung");
    AfxArmFailPoints(0, 0, false);
    EXPECT_FALSE(bCopied);
    ASSERT_EQ(script.MessageBoxes().size(), c.pszMessage ? 1u : 0u);
    if (c.pszMessage) {
        EXPECT_EQ(script.MessageBoxes()[0].strText, CString(c.pszMessage));
    }
    RemoveSupersededCopies();
    EXPECT_EQ(Content(InData("Mwst.dat")), "19");
    EXPECT_EQ(Content(kArchive + "neu.dat"), "neu");
    EXPECT_FALSE(std::filesystem::exists(Native(kArchive + "alt.dat")));
    EXPECT_EQ(Content("Sicherung/Data/Mwst.dat"), "16");
    EXPECT_EQ(Content("Sicherung/Data/Nur in der Sicherung.txt"), "bleibt");
    EXPECT_EQ(Content("Sicherung/Data/RechnungenVerwalten/alt.dat"), "alt");
    EXPECT_FALSE(std::filesystem::exists(Native("Sicherung/Data/RechnungenVerwalten/neu.dat")));
}

INSTANTIATE_TEST_SUITE_P(Table, CopyFailure, ::testing::Values(
    CopyFailureCase{"backup_of_an_unlistable_archive", false, {"list", "RechnungenVerwalten"}, 1, EIO,
                    "Der Ordner \"C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\RechnungenVerwalten\" kann nicht gelesen werden.\n"
                    "Beim Zugriff auf C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\RechnungenVerwalten "
                    "wurde ein Hardware-E/A-Fehler gemeldet."},
    // The old backup's "Data" is listed first, for what only it holds; then the data folder.
    CopyFailureCase{"backup_of_an_unlistable_old_backup", false, {"list", "Data"}, 1, EIO, nullptr},
    CopyFailureCase{"backup_of_an_unlistable_data_folder", false, {"list", "Data"}, 2, EIO,
                    "Der Ordner \"C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\" kann nicht gelesen werden.\n"
                    "Beim Zugriff auf C:\\Users\\Public\\QUENTARO\\Zentavo\\Data wurde ein Hardware-E/A-Fehler gemeldet."},
    // What only the old backup holds is copied first.
    CopyFailureCase{"backup_whose_closes_fail", false, {"close"}, 1, EIO,
                    "\"C:\\Sicherung\\Data\\Nur in der Sicherung.txt\" kann nicht kopiert werden.\n"
                    "Beim Zugriff auf C:\\Sicherung\\.Data-neu\\Nur in der Sicherung.txt wurde ein Hardware-E/A-Fehler gemeldet."},
    CopyFailureCase{"backup_onto_a_full_disk", false, {"write"}, 1, ENOSPC,
                    "\"C:\\Sicherung\\Data\\Nur in der Sicherung.txt\" kann nicht kopiert werden.\n"
                    "Datenträger voll beim Zugriff auf C:\\Sicherung\\.Data-neu\\Nur in der Sicherung.txt."},
    CopyFailureCase{"restore_of_an_unlistable_archive", true, {"list", "RechnungenVerwalten"}, 1, EIO,
                    "Der Ordner \"C:\\Sicherung\\Data\\RechnungenVerwalten\" kann nicht gelesen werden.\n"
                    "Beim Zugriff auf C:\\Sicherung\\Data\\RechnungenVerwalten wurde ein Hardware-E/A-Fehler gemeldet."},
    CopyFailureCase{"restore_of_an_unlistable_backup", true, {"list", "Data"}, 1, EIO,
                    "Der Ordner \"C:\\Sicherung\\Data\" kann nicht gelesen werden.\n"
                    "Beim Zugriff auf C:\\Sicherung\\Data wurde ein Hardware-E/A-Fehler gemeldet."},
    CopyFailureCase{"restore_whose_closes_fail", true, {"close"}, 1, EIO,
                    "\"C:\\Sicherung\\Data\\Datensicherung wiederherstellen.sic\" kann nicht kopiert werden.\n"
                    "Beim Zugriff auf C:\\Users\\Public\\QUENTARO\\Zentavo\\.Data-neu\\Datensicherung wiederherstellen.sic "
                    "wurde ein Hardware-E/A-Fehler gemeldet."},
    // The first file written to: the marker is empty.
    CopyFailureCase{"restore_onto_a_full_disk", true, {"write"}, 1, ENOSPC,
                    "\"C:\\Sicherung\\Data\\Mwst.dat\" kann nicht kopiert werden.\n"
                    "Datenträger voll beim Zugriff auf C:\\Users\\Public\\QUENTARO\\Zentavo\\.Data-neu\\Mwst.dat."}),
    [](const ::testing::TestParamInfo<CopyFailureCase>& info) { return std::string(info.param.pszName); });

} // namespace
