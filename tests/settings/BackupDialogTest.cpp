// The backup dialog on its own: the first backup, the restore and the deletion, each refusing the
// places that would lose data, and a copy that fails half-way changing nothing.
#include "settings/DatensicherungDlg.h"
#include "shell/ProgramStateReset.h"
#include "shell/base/VaroState.h"
#include "suite/DataFolderSwap.h"
#include "suite/SingleInstance.h"
#include "resources/zentavo/ZentavoResources.h"
#include "resources/zentavo/resource.h"

#include "platform/test/accounts.h"
#include "platform/test/afxtestinput.h"
#include "platform/test/afxtestlook.h"
#include "platform/test/afxtestloop.h"
#include "platform/test/afxtestscript.h"

#include "tests/platform/db/DamagedDatabase.h"
#include "tests/suite/DriveRootFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <set>

using namespace zentavo;

namespace fs = std::filesystem;

namespace {

// Drive-root-relative file in which the dialog records where the last backup went: the tests read
// an empty content as "no backup recorded" and a path such as C:\Neu\Data as a recorded one.
const char kRecord[] = "Users/Public/QUENTARO/Zentavo/SicherungZentavo.dat";
// Name of the file every backup carries in its "Data" folder; a restore is started by choosing
// this file in the open box, and a name differing only in case still counts as it.
const char kMarker[] = "Datensicherung wiederherstellen.sic";

// The drive root's own spelling through Z:, as the file chooser hands back a path outside C:.
std::string ZSpelling(const std::string& relative)
{
    // Puts "Z:" before the drive root's absolute host path joined with relative, then turns every
    // '/' into '\'; with a root of /tmp/r and "Neu\Data" the result is "Z:\tmp\r\Neu\Data", the
    // same place as C:\Neu\Data in another spelling.
    std::string path = "Z:" + (fs::path(AfxTestDriveRoot()) / relative).string();
    for (char& ch : path)
        ch = ch == '/' ? '\\' : ch;
    return path;
}

// Only the direct entries of the folder, not those below them, so a stray temporary copy beside a
// "Data" folder shows up as an extra name.
std::set<std::string> NamesIn(const std::string& relative)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(Native(relative)))
        names.insert(entry.path().filename().string());
    return names;
}

// The six invoice lists a backup must hold for a restore to be accepted.
const char* const kInvoiceLists[] = {
    "RechnungListenfeldOffeneRechnungen.dat", "RechnungListenfeldBezahlteRechnungen.dat",
    "RechnungListenfeldZahlungserinnerung.dat", "RechnungListenfeldMahnung1.dat",
    "RechnungListenfeldMahnung2.dat", "RechnungListenfeldMahnung3.dat",
};

// What a restore needs of the old backup beside what it holds: the customers and the six lists,
// the open one naming its record in another case, as Windows finds it.
void PutWhatARestoreNeeds()
{
    // Written first so the open list's content put two lines later replaces the empty one the loop
    // writes.
    PutCustomerDatabase("Sicherung/Data/Orvada.mdb");
    for (const char* pszList : kInvoiceLists)
        Put(std::string("Sicherung/Data/") + pszList, "");
    // Order matters: this overwrites the empty open list the loop just wrote, so the backup names
    // exactly one record.
    Put("Sicherung/Data/RechnungListenfeldOffeneRechnungen.dat", "ALT\r\n");
}

// Every test starts from a fresh program state, a manual clock at 0, a data folder with values the
// tests tell apart from the old backup's (Mwst.dat holds "19" there, "16" in the backup) and no
// recorded backup.
class BackupDialog : public ::testing::Test {
protected:
    // Once per suite: the dialog templates must be registered before any DoModal can find
    // IDD_BACKUP.
    static void SetUpTestSuite() { RegisterZentavoResources(); }
    void SetUp() override
    {
        ResetProgramState();
        // With the manual clock the dialog's timers fire only when a test calls
        // AfxTestAdvanceClock, which makes each tick's work happen at a known point.
        AfxUseManualClock(0);
        PutDataFolderAndOldBackup();
        PutWhatARestoreNeeds();
        Put(InData("Rechnungsnummer1.dat"), "41");
        // An empty record means no backup is recorded; tests that restore or delete overwrite it
        // with a path first.
        Put(kRecord, "");
        // The dialog works out the program's folder from this base, which is why the data folder
        // appears in the cases as C:\Users\Public\QUENTARO\Zentavo\Data.
        m_dlg.m_strBasePath = "C:\\Users\\Public";
    }
    void TearDown() override
    {
        // A successful restore leaves a quit pending; clearing it here and going back to the real
        // clock keeps that out of the next test.
        AfxTestResetQuit();
        AfxUseRealClock();
    }

    // Runs the dialog: act presses its buttons while the boxes that steps expects are answered;
    // the dialog is closed with "Schliessen" afterwards unless it ended itself.
    INT_PTR Run(CTestScript& script, const std::function<void(CDialog&)>& act, const std::function<void()>& steps)
    {
        // After act the dialog may already be gone (a restore ends the program) or hide
        // "Schliessen" while it works; only when the window exists and the button shows is it
        // clicked, so the modal loop ends in either case.
        script.Dialog(IDD_BACKUP, [&](CDialog& dlg) {
            act(dlg);
            if (dlg.GetSafeHwnd() && dlg.GetDlgItem(IDOK)->IsWindowVisible())
                AfxTestClick(&dlg, IDOK);
        });
        // The answers have to be queued before DoModal, which blocks until the dialog closes; the
        // boxes are answered in the order steps queued them.
        steps();
        return m_dlg.DoModal();
    }

    // A restore from C:\Sicherung\Data that is refused with one box naming pszReason, leaving the
    // data folder as it was; the box's text.
    CString ExpectRestoreRefused(const char* pszReason)
    {
        CTestScript script;
        // The restore button opens the file chooser; the tick lets the dialog's timer run once
        // more before Run closes the dialog.
        Run(script, [](CDialog& dlg) {
            AfxTestClick(&dlg, IDC_BACKUP_RESTORE);
            AfxTestAdvanceClock(1000);
        }, [&] { script.FileDialog((std::string("C:\\Sicherung\\Data\\") + kMarker).c_str()).MessageBox(IDOK); });
        const std::vector<AfxModalRequest> boxes = script.MessageBoxes();
        // A refusal is one box only; a second one would mean the restore went further than its
        // checks.
        EXPECT_EQ(boxes.size(), 1u);
        // An empty list yields an empty text, so the Find checks below fail instead of reading
        // past the vector.
        const CString strText = boxes.empty() ? CString() : boxes[0].strText;
        EXPECT_GE(strText.Find("Die Daten wurden nicht wiederhergestellt."), 0);
        EXPECT_GE(strText.Find(pszReason), 0) << strText.GetString();
        // A refused restore must neither end the program nor set the flag a finished restore sets.
        EXPECT_FALSE(AfxTestIsQuitPending());
        EXPECT_EQ(g_bDataRestored, 0);
        EXPECT_EQ(Content(InData("Mwst.dat")), "19");
        EXPECT_EQ(Content(InData("RechnungenVerwalten/neu.dat")), "neu");
        // Only the data folder and the record file may remain beside each other, so a refused
        // restore leaves no half-made copy in the program's folder.
        EXPECT_EQ(NamesIn("Users/Public/QUENTARO/Zentavo"), (std::set<std::string>{"Data", "SicherungZentavo.dat"}));
        return strText;
    }

    CDatensicherungDlg m_dlg;
};

// The button asks for a place in the save box and, on a place it accepts, starts the copy.
void MakeBackup(CDialog& dlg)
{
    AfxTestClick(&dlg, IDC_BACKUP_MAKE);
}

// One second of the manual clock, enough for a tick of the dialog's timer, after which the tests
// expect a started backup or restore to be reported.
void AdvanceOneTick(CDialog&)
{
    AfxTestAdvanceClock(1000);
}

// One place the save box can hand back that a backup must refuse; prepare builds what the case
// needs on disk before the target is asked for.
struct TargetCase {
    const char* pszName;
    std::function<std::string()> target;   // the path the save box hands back
    std::function<void()> prepare;
    const char* pszReason;                 // a line of the refusal
};

class BackupTarget : public BackupDialog, public ::testing::WithParamInterface<TargetCase> {};

// For each place: one box, the first one a backup shows (its caption), naming the reason; nothing
// recorded, the state left at "Aus", the data folder unchanged and no "Data" nested inside it.
TEST_P(BackupTarget, IsRefusedWithoutTouchingAnything)
{
    const TargetCase& c = GetParam();
    c.prepare();
    const std::string target = c.target();
    CTestScript script;
    // Only one answer is queued: a refused place must not lead to the question about drive C: or
    // to the success box.
    Run(script, MakeBackup, [&] { script.FileDialog(target.c_str()).MessageBox(IDOK); });
    const std::vector<AfxModalRequest> boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].strCaption, CString("Datensicherung..."));
    EXPECT_GE(boxes[0].strText.Find(c.pszReason), 0) << boxes[0].strText.GetString();
    EXPECT_EQ(Content(kRecord), "");
    EXPECT_EQ(m_dlg.m_strBackupState, CString("Aus"));
    EXPECT_EQ(Content(InData("Mwst.dat")), "19");
    EXPECT_FALSE(fs::exists(Native(InData("Data")))) << "nothing was copied into the data folder";
}

// The prepare step of cases that need nothing on disk.
void Nothing() {}

// The places: the data folder itself, as preset or as the chooser's one-deeper "Data\Data", a
// folder inside it in both spellings, a folder inside an earlier backup, the data folder reached
// through a directory link, a folder not named "Data" and another program's "Data" folder holding
// a file of its own; each test is named after pszName.
INSTANTIATE_TEST_SUITE_P(Table, BackupTarget, ::testing::Values(
    TargetCase{"preset_is_the_data_folder", [] { return std::string("C:\\Users\\Public\\QUENTARO\\Zentavo\\Data"); }, Nothing,
               "Der vorgeschlagene Ordner ist der Datenordner selbst."},
    TargetCase{"data_folder_opened_by_the_chooser", [] { return std::string("C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Data"); },
               Nothing, "Der vorgeschlagene Ordner ist der Datenordner selbst."},
    TargetCase{"inside_the_data_folder",
               [] { return std::string("C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\RechnungenVerwalten\\Data"); }, Nothing,
               "liegt im Datenordner"},
    TargetCase{"inside_through_z", [] { return ZSpelling(kData + "RechnungenVerwalten\\Data"); }, Nothing, "liegt im Datenordner"},
    TargetCase{"inside_an_earlier_backup", [] { return std::string("C:\\Sicherung\\Data\\RechnungenVerwalten\\Data"); }, Nothing,
               "läge in einer anderen Datensicherung"},
    TargetCase{"data_folder_through_a_link", [] { return std::string("C:\\Verweis\\Data"); },
               [] { fs::create_directory_symlink(Native("Users/Public/QUENTARO/Zentavo"), Native("Verweis")); },
               "ist der Datenordner des Programms"},
    TargetCase{"another_name", [] { return std::string("C:\\Sicherung\\Daten"); }, Nothing, "nicht \"Data\""},
    TargetCase{"someone_elses_data_folder", [] { return std::string("C:\\Fremd\\Data"); },
               [] { Put("Fremd/Data/Brief.txt", "meins"); }, "wird nicht überschrieben"}),
    [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.pszName); });

// The place is answered "yes" at the drive C: warning, then the success box; only then must the
// record hold the path, the copy hold the data and the marker, and "Neu" hold nothing but "Data".
TEST_F(BackupDialog, AFirstBackupIsRecordedAndReportedOnlyOnceItIsWhole)
{
    CTestScript script;
    // The parent has to exist; the chooser hands back C:\Neu\Data inside it.
    fs::create_directories(Native("Neu"));
    Run(script, [](CDialog& dlg) {
        MakeBackup(dlg);
        AdvanceOneTick(dlg);
    }, [&] { script.FileDialog("C:\\Neu\\Data").MessageBox(IDYES).MessageBox(IDOK); });
    const std::vector<AfxModalRequest> boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_GE(boxes[1].strText.Find("Die Datensicherung war erfolgreich!"), 0);
    EXPECT_EQ(Content(kRecord), "C:\\Neu\\Data");
    EXPECT_EQ(Content("Neu/Data/Mwst.dat"), "19");
    EXPECT_TRUE(fs::exists(Native(std::string("Neu/Data/") + kMarker)));
    // No temporary or superseded folder may remain beside the finished copy.
    EXPECT_EQ(NamesIn("Neu"), std::set<std::string>{"Data"});
    EXPECT_EQ(m_dlg.m_strBackupState, CString("Ein"));
}

// A folder of its own on another file system than the drive root's: disk and memory.
fs::path OnAnotherFileSystem(const fs::path& root)
{
    // When the drive root lies under /dev/shm, which Linux keeps in memory, the folder goes into
    // the working directory; otherwise into /dev/shm. A root of /tmp/r4 gives /dev/shm/r4-stick.
    const bool bRootInMemory = root.string().rfind("/dev/shm/", 0) == 0;
    return (bRootInMemory ? fs::current_path() : fs::path("/dev/shm")) / (root.filename().string() + "-stick");
}

// The warning against drive C: comes for a place on the data folder's file system, in whichever
// spelling and whether under the drive root or beside it; a place on another file system, as a
// USB stick is, is backed up without it.
TEST_F(BackupDialog, OnlyAPlaceOnTheDataFoldersFileSystemIsWarnedAbout)
{
    const fs::path root(AfxTestDriveRoot());
    // Beside the drive root, on the same file system but outside the folder the Z: and C:
    // spellings normally name.
    const fs::path beside = root.parent_path() / (root.filename().string() + "-beside");
    const fs::path stick = OnAnotherFileSystem(root);
    fs::create_directories(beside);
    fs::create_directories(stick);
    struct Place {
        std::string strTarget;
        bool bWarned;
    };
    // Only the place on the other file system is backed up without the warning; the folder beside
    // the root, the Z: spelling and the C: spelling of the same folder are all warned about.
    const Place places[] = {
        {"Z:" + (stick / "Data").string(), false},
        {"Z:" + (beside / "Data").string(), true},
        {ZSpelling("Neu\\Data"), true},
        {"C:\\Neu\\Data", true},
    };
    fs::create_directories(Native("Neu"));
    // Each place gets a reset program state, an emptied record and its own dialog, so a backup
    // recorded for one place does not change what the next one sees.
    for (const Place& place : places) {
        ResetProgramState();
        Put(kRecord, "");
        CDatensicherungDlg dlg;
        dlg.m_strBasePath = "C:\\Users\\Public";
        CTestScript script;
        script.Dialog(IDD_BACKUP, [](CDialog& d) {
            MakeBackup(d);
            AdvanceOneTick(d);
            AfxTestClick(&d, IDOK);
        });
        script.FileDialog(place.strTarget.c_str());
        // The "yes" is queued only when a warning is expected; otherwise the first box must
        // already be the success report.
        if (place.bWarned)
            script.MessageBox(IDYES);
        script.MessageBox(IDOK);
        dlg.DoModal();
        const std::vector<AfxModalRequest> boxes = script.MessageBoxes();
        ASSERT_EQ(boxes.size(), place.bWarned ? 2u : 1u) << place.strTarget;
        // The first box mentions drive C: exactly when the warning is expected.
        EXPECT_EQ(boxes[0].strText.Find("Laufwerk C:") >= 0, place.bWarned) << place.strTarget;
        EXPECT_GE(boxes.back().strText.Find("Die Datensicherung war erfolgreich!"), 0) << place.strTarget;
    }
    EXPECT_TRUE(fs::exists(stick / "Data" / kMarker));
    EXPECT_TRUE(fs::exists(beside / "Data" / kMarker));
    // Both folders lie outside the drive root, so the test removes them itself.
    fs::remove_all(stick);
    fs::remove_all(beside);
}

// The earlier backup is chosen as the place: after the "yes" it is replaced by the new copy, so a
// file only the old backup held is gone.
TEST_F(BackupDialog, AnEarlierBackupOfTheProgramIsReplacedWhole)
{
    CTestScript script;
    Run(script, [](CDialog& dlg) {
        MakeBackup(dlg);
        AdvanceOneTick(dlg);
    }, [&] { script.FileDialog("C:\\Sicherung\\Data").MessageBox(IDYES).MessageBox(IDOK); });
    EXPECT_EQ(Content(kRecord), "C:\\Sicherung\\Data");
    EXPECT_EQ(Content("Sicherung/Data/Mwst.dat"), "19");
    EXPECT_FALSE(fs::exists(Native("Sicherung/Data/Nur in der Sicherung.txt")));
    // What is left to sweep up once the dialog's window has gone is removed here; after it only
    // "Data" may remain.
    RemoveSupersededCopies(); // as the program does once its window has gone
    EXPECT_EQ(NamesIn("Sicherung"), std::set<std::string>{"Data"});
}

// The chooser opens the folder whose name is chosen: choosing the earlier backup hands back its
// "Data" one deeper, and the earlier backup is the place.
TEST_F(BackupDialog, ChoosingAnEarlierBackupInTheChooserReplacesItAndNestsNothing)
{
    CTestScript script;
    CString strTitle;
    Run(script, [&](CDialog& dlg) {
        MakeBackup(dlg);
        AdvanceOneTick(dlg);
        // Read while the dialog still stands: its title shows the place the backup went to.
        dlg.GetWindowText(strTitle);
    }, [&] { script.FileDialog("C:\\Sicherung\\Data\\Data").MessageBox(IDYES).MessageBox(IDOK); });
    EXPECT_EQ(Content(kRecord), "C:\\Sicherung\\Data");
    // The chooser's "Data\Data" is taken back to the earlier backup itself, both in the record and
    // in the title.
    EXPECT_EQ(strTitle, CString("C:\\Sicherung\\Data"));
    EXPECT_EQ(Content("Sicherung/Data/Mwst.dat"), "19");
    EXPECT_FALSE(fs::exists(Native("Sicherung/Data/Data")));
    EXPECT_FALSE(fs::exists(Native("Sicherung/Data/Nur in der Sicherung.txt")));
    RemoveSupersededCopies(); // as the program does once its window has gone
    EXPECT_EQ(NamesIn("Sicherung"), std::set<std::string>{"Data"});
}

// Three boxes are expected: the question about drive C:, the shell's error about the link and the
// program's failure report; after them the old backup must still hold its own files and values.
TEST_F(BackupDialog, ACopyFailingHalfWayKeepsTheOldBackupAndRecordsNothing)
{
    // A link to nowhere, which the shell cannot copy.
    fs::create_symlink(Native("nirgends.dat"), Native(InData("zzz-kaputt.dat")));
    CTestScript script;
    Run(script, [](CDialog& dlg) {
        MakeBackup(dlg);
        AdvanceOneTick(dlg);
    }, [&] { script.FileDialog("C:\\Sicherung\\Data").MessageBox(IDYES).MessageBox(IDOK).MessageBox(IDOK); });
    const std::vector<AfxModalRequest> boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), 3u);   // the question, the shell's error, the program's report
    EXPECT_GE(boxes[2].strText.Find("Die Datensicherung ist fehlgeschlagen."), 0);
    // Nothing is recorded for a copy that did not finish, and the state stays "Aus".
    EXPECT_EQ(Content(kRecord), "");
    EXPECT_EQ(Content("Sicherung/Data/Mwst.dat"), "16");
    EXPECT_EQ(Content("Sicherung/Data/Nur in der Sicherung.txt"), "bleibt");
    RemoveSupersededCopies(); // as the program does once its window has gone
    EXPECT_EQ(NamesIn("Sicherung"), std::set<std::string>{"Data"});
    EXPECT_EQ(m_dlg.m_strBackupState, CString("Aus"));
}

// One file the open box hands back that a restore must refuse; pszReason is a line of the
// refusal's text.
struct RestoreCase {
    const char* pszName;
    std::function<std::string()> chosen;   // the file the open box hands back
    std::function<void()> prepare;
    const char* pszReason;
};

class RestoreSource : public BackupDialog, public ::testing::WithParamInterface<RestoreCase> {};

// With a backup recorded the dialog offers the restore; each refused choice leaves "Schliessen",
// the delete button and the restore button's text as they were, and leaves the data folder, the
// record and the backup untouched.
TEST_P(RestoreSource, IsRefusedAndTheProgramGoesOn)
{
    const RestoreCase& c = GetParam();
    Put(kRecord, "C:\\Sicherung\\Data");
    c.prepare();
    const std::string chosen = c.chosen();
    CTestScript script;
    Run(script, [](CDialog& dlg) {
        AfxTestClick(&dlg, IDC_BACKUP_RESTORE);
        AdvanceOneTick(dlg);
        // Checked after the tick, once the refusal has been answered: the buttons hidden during
        // the restore must be back.
        EXPECT_TRUE(dlg.GetDlgItem(IDOK)->IsWindowVisible());
        EXPECT_TRUE(dlg.GetDlgItem(IDC_BACKUP_DELETE)->IsWindowVisible());
        CString strRestore;
        dlg.GetDlgItemText(IDC_BACKUP_RESTORE, strRestore);
        EXPECT_EQ(strRestore, CString("  Automatische Sicherung von Festplatte wiederherstellen"));
    }, [&] { script.FileDialog(chosen.c_str()).MessageBox(IDOK); });
    const std::vector<AfxModalRequest> boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_GE(boxes[0].strText.Find(c.pszReason), 0) << boxes[0].strText.GetString();
    EXPECT_FALSE(AfxTestIsQuitPending());
    // Only a finished restore sets the flag that skips the backup on exit.
    EXPECT_EQ(g_bSkipBackupOnExit, 0);
    EXPECT_EQ(Content(InData("Mwst.dat")), "19");
    EXPECT_EQ(Content(InData("RechnungenVerwalten/neu.dat")), "neu");
    EXPECT_EQ(Content(kRecord), "C:\\Sicherung\\Data");
    EXPECT_EQ(Content("Sicherung/Data/Mwst.dat"), "16");
}

// The refusal line for a .sic file that is not the marker.
const char kNotTheBackupsData[] = "Wählen Sie im Ordner >>Data<< Ihrer Sicherung";

// The choices: another .sic file in the backup, the marker in the data folder itself or in a
// folder below it through Z:, the data folder through a link, a marker at the root of C: or Z:,
// one at the top of a medium not named "Data", and one in the folder above the data folder.
INSTANTIATE_TEST_SUITE_P(Table, RestoreSource, ::testing::Values(
    RestoreCase{"another_sic_file", [] { return std::string("C:\\Sicherung\\Data\\andere.sic"); },
                [] { Put("Sicherung/Data/andere.sic", ""); }, kNotTheBackupsData},
    RestoreCase{"marker_of_the_data_folder", [] { return std::string("C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\") + kMarker; },
                Nothing, "ist der Datenordner des Programms"},
    RestoreCase{"marker_inside_the_data_folder_through_z", [] { return ZSpelling(InData("Data/") + kMarker); },
                [] { Put(InData("Data/") + kMarker, ""); }, "liegt im Datenordner"},
    RestoreCase{"data_folder_through_a_link", [] { return std::string("C:\\Verweis\\Data\\") + kMarker; },
                [] { fs::create_directory_symlink(Native("Users/Public/QUENTARO/Zentavo"), Native("Verweis")); },
                "ist der Datenordner des Programms"},
    RestoreCase{"marker_at_the_root_of_c", [] { return std::string("C:\\") + kMarker; }, [] { Put(kMarker, ""); },
                "kein vollständiger Pfad"},
    RestoreCase{"marker_at_the_root_of_z", [] { return std::string("Z:\\") + kMarker; }, Nothing, "kein vollständiger Pfad"},
    RestoreCase{"marker_at_the_root_of_a_medium", [] { return ZSpelling(std::string("USB-Stick/") + kMarker); },
                [] { Put(std::string("USB-Stick/") + kMarker, ""); }, "nicht \"Data\""},
    RestoreCase{"folder_above_the_data_folder", [] { return std::string("C:\\Users\\Public\\QUENTARO\\Zentavo\\") + kMarker; },
                [] { Put(std::string("Users/Public/QUENTARO/Zentavo/") + kMarker, ""); }, "nicht \"Data\""}),
    [](const ::testing::TestParamInfo<RestoreCase>& info) { return std::string(info.param.pszName); });

// A window of this process with the customer program's ready title stands for the running program;
// it is destroyed right after Run so later tests don't see it.
TEST_F(BackupDialog, RestoreIsRefusedWhileTheCustomerProgramRuns)
{
    Put(kRecord, "C:\\Sicherung\\Data");
    CWnd customerDb;
    ASSERT_TRUE(customerDb.CreateEx(0, NULL, "Orvada - Datenbank Bereit", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, NULL, NULL));
    CTestScript script;
    // Only the chooser and one box are answered: the refusal comes before anything is copied, so
    // no tick is needed.
    Run(script, [](CDialog& dlg) { AfxTestClick(&dlg, IDC_BACKUP_RESTORE); }, [&] { script.FileDialog((std::string("C:\\Sicherung\\Data\\") + kMarker).c_str()).MessageBox(IDOK); });
    customerDb.DestroyWindow();
    const std::vector<AfxModalRequest> boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_GE(boxes[0].strText.Find("Die Kundendatenbank (Orvada) ist geöffnet"), 0);
    EXPECT_FALSE(AfxTestIsQuitPending());
    EXPECT_EQ(Content(InData("Mwst.dat")), "19");
}

// Another account's Orvada on the shared data folder, as this program meets it: a process of its
// own holding the lock file of its guard (made and owned by that account) as that account, until
// the test ends it.
class OrvadaOfAnotherAccount {
public:
    // Forks a child that holds the lock file as the other account would; the parent goes on only
    // after the child reports through the pipe whether it holds the lock.
    OrvadaOfAnotherAccount()
    {
        const std::string lockFile = Native(InData(".~KeinDoppelstartDatenbank.lock.zsave")).string();
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        m_child = fork();
        // The child takes an exclusive lock without waiting; only when running as root does it
        // also give the file to the other account and then switch its group before its user, since
        // a process that has given up root can no longer change its group.
        if (m_child == 0) {
            // Only calls that are safe in the child of a process with threads.
            const int fd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            const bool bHeld = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0
                && (geteuid() != 0
                    || (fchown(fd, kTestOtherAccount, kTestOtherAccount) == 0 && setresgid(kTestOtherAccount, kTestOtherAccount, kTestOtherAccount) == 0
                        && setresuid(kTestOtherAccount, kTestOtherAccount, kTestOtherAccount) == 0));
            (void)!write(ready[1], bHeld ? "h" : "-", 1);
            // The child sleeps, holding the lock through its open descriptor, until the destructor
            // kills it.
            pause();
            _exit(0);
        }
        char cHeld = 0;
        // Blocks until the child has written, so the restore is tried only once the lock is held.
        EXPECT_EQ(read(ready[0], &cHeld, 1), 1);
        EXPECT_EQ(cHeld, 'h');
        close(ready[0]);
        close(ready[1]);
    }
    ~OrvadaOfAnotherAccount()
    {
        // Killing the child drops its lock; waitpid reaps it so no zombie outlives the test.
        kill(m_child, SIGKILL);
        waitpid(m_child, nullptr, 0);
    }

private:
    pid_t m_child = -1;
};

// Another account's Orvada, or one of another runtime folder, has no window this program sees; its
// lock on the data folder refuses the restore as its window would. A lock file that cannot be asked
// (a link in its place) refuses it too.
struct CustomerProgramCase {
    // pszName names the test and pszReason is a line of the refusal.
    const char* pszName;
    // The returned pointer owns what stands for the program; the link case returns an empty one,
    // its link staying on disk until the drive root is rebuilt.
    std::function<std::shared_ptr<void>()> start;   // what stands for Orvada, until released
    const char* pszReason;
};

class RestoreBesideCustomerProgram : public BackupDialog, public ::testing::WithParamInterface<CustomerProgramCase> {};

TEST_P(RestoreBesideCustomerProgram, IsRefused)
{
    Put(kRecord, "C:\\Sicherung\\Data");
    // Kept alive through the whole restore; the child is killed when the pointer goes out of scope
    // at the end of the test.
    const std::shared_ptr<void> orvada = GetParam().start();
    ExpectRestoreRefused(GetParam().pszReason);
}

// Another account's process holding the lock, and a link in the lock file's place that points to a
// file that does not exist.
INSTANTIATE_TEST_SUITE_P(Table, RestoreBesideCustomerProgram, ::testing::Values(
    CustomerProgramCase{"another_accounts_orvada", [] { return std::shared_ptr<void>(std::make_shared<OrvadaOfAnotherAccount>()); },
                        "vielleicht für ein anderes Benutzerkonto"},
    CustomerProgramCase{"a_link_for_its_lock_file", [] {
                            // With a link where the lock file should be, whether the program runs
                            // cannot be told.
                            fs::create_symlink(Native("anderswo"), Native(InData(".~KeinDoppelstartDatenbank.lock.zsave")));
                            return std::shared_ptr<void>();
                        }, "ist nicht festzustellen"}),
    [](const ::testing::TestParamInfo<CustomerProgramCase>& info) { return std::string(info.param.pszName); });

// While the last box of a restore stands, a second Zentavo of another account or runtime folder is
// kept off the restored data: the copy held this program's lock on the data folder before it took
// the old one's place.
TEST_F(BackupDialog, ASecondZentavoIsKeptOffTheRestoredDataWhileTheLastBoxStands)
{
    // This process first takes the single-instance guard as a running program holds it; during the
    // restore's last box a second start then tries the data folder's guard.
    Put(kRecord, "C:\\Sicherung\\Data");
    CString strMessage;
    ASSERT_EQ(TakeSingleInstance(kZentavoGuardName, kBasePath, ProgramStartGuard().held, strMessage), InstanceGuard::First);
    InstanceGuard secondStart = InstanceGuard::First;
    CString strLastBox;
    CTestScript script;
    Run(script, [](CDialog& dlg) {
        AfxTestClick(&dlg, IDC_BACKUP_RESTORE);
        AdvanceOneTick(dlg);
    }, [&] {
        script.FileDialog((std::string("C:\\Sicherung\\Data\\") + kMarker).c_str());
        // Runs while the box is open: its text is kept, a second program's guard is tried on the
        // data folder, any handle it got is closed and Enter dismisses the box.
        script.Live(AfxModalKind::MessageBox, [&] {
            strLastBox = script.Seen().back().strText;
            HANDLE hSecond = NULL;
            CString strCause;
            secondStart = TakeFolderGuard(kZentavoGuardName, kDataFolder, hSecond, strCause);
            if (hSecond)
                CloseHandle(hSecond);
            AfxTestKey(nullptr, 0, VK_RETURN);
        });
    });
    // Released after Run so later tests start without this program's guard held.
    ReleaseSingleInstance(ProgramStartGuard().held);
    EXPECT_GE(strLastBox.Find("Die gesicherten Daten wurden wiederhergestellt."), 0) << strLastBox.GetString();
    // The second start has to find the data folder taken while the box still stands.
    EXPECT_EQ(secondStart, InstanceGuard::RunningOnDataFolder);
    EXPECT_EQ(Content(InData("Mwst.dat")), "16");
}

// A customer database of an older installation, whose text Orvada converts at its first opening,
// is restored.
TEST_F(BackupDialog, ARestoreTakesTheCustomerDatabaseOfAnOlderInstallation)
{
    Put(kRecord, "C:\\Sicherung\\Data");
    // An older installation's customer database replaces the backup's own, so the restore must
    // accept it and leave a database the check finds sound.
    fs::copy_file(DATABASE_FIXTURES "/Orvada-Windows-1252.mdb", Native("Sicherung/Data/Orvada.mdb"),
                  fs::copy_options::overwrite_existing);
    CTestScript script;
    Run(script, [](CDialog& dlg) {
        AfxTestClick(&dlg, IDC_BACKUP_RESTORE);
        AdvanceOneTick(dlg);
    }, [&] { script.FileDialog((std::string("C:\\Sicherung\\Data\\") + kMarker).c_str()).MessageBox(IDOK); });
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_GE(script.MessageBoxes()[0].strText.Find("Die gesicherten Daten wurden wiederhergestellt."), 0);
    EXPECT_TRUE(AfxTestIsQuitPending());
    EXPECT_EQ(Content(InData("Mwst.dat")), "16");
    // The restored database is checked in the data folder, not in the backup.
    EXPECT_EQ(AfxCheckDatabaseFile(CString(kDataFolder) + "\\Orvada.mdb", "ZentavoKunden"), AfxDatabaseCheck::Sound);
}

// A link to nowhere in the backup makes the copy into the data folder fail: two boxes, no quit
// pending, the live data unchanged.
TEST_F(BackupDialog, ARestoreWhoseCopyFailsKeepsTheLiveData)
{
    Put(kRecord, "C:\\Sicherung\\Data");
    fs::create_symlink(Native("nirgends.dat"), Native("Sicherung/Data/zzz-kaputt.dat"));
    CTestScript script;
    Run(script, [](CDialog& dlg) {
        AfxTestClick(&dlg, IDC_BACKUP_RESTORE);
        AdvanceOneTick(dlg);
    }, [&] { script.FileDialog((std::string("C:\\Sicherung\\Data\\") + kMarker).c_str()).MessageBox(IDOK).MessageBox(IDOK); });
    const std::vector<AfxModalRequest> boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);   // the shell's error, then the program's
    EXPECT_GE(boxes[1].strText.Find("Ihre bisherigen Daten und die Sicherung bleiben unverändert erhalten."), 0);
    EXPECT_FALSE(AfxTestIsQuitPending());
    EXPECT_EQ(Content(InData("Mwst.dat")), "19");
    EXPECT_EQ(Content(InData("RechnungenVerwalten/neu.dat")), "neu");
    // After the sweep-up no temporary copy may remain beside the data folder.
    RemoveSupersededCopies(); // as the program does once its window has gone
    EXPECT_EQ(NamesIn("Users/Public/QUENTARO/Zentavo"), (std::set<std::string>{"Data", "SicherungZentavo.dat"}));
}

// A backup that lacks the customers, a list or a record one names is refused before the data folder
// is touched, naming what it lacks.
struct IncompleteCase {
    // damage takes something away from, or spoils, the backup that SetUp made complete; pszNamed
    // is a line of the refusal.
    const char* pszName;
    std::function<void()> damage;
    const char* pszNamed;   // a line of the refusal
};

class IncompleteBackup : public BackupDialog, public ::testing::WithParamInterface<IncompleteCase> {};

// Each damage is refused through the same checks as any refused restore, and the refusal also says
// that the data and the backup stay as they were.
TEST_P(IncompleteBackup, IsRefusedNamingWhatItLacks)
{
    Put(kRecord, "C:\\Sicherung\\Data");
    GetParam().damage();
    const CString strText = ExpectRestoreRefused(GetParam().pszNamed);
    EXPECT_GE(strText.Find("Ihre bisherigen Daten und die Sicherung bleiben unverändert erhalten."), 0);
}

// The refusal lines each missing item on its own line with the full backup path; a database that
// is empty or not one, a damaged one or one without the customer table each gets its reason in
// brackets.
INSTANTIATE_TEST_SUITE_P(Table, IncompleteBackup, ::testing::Values(
    IncompleteCase{"only_the_marker", [] {
        // Everything but the marker goes, so the refusal starts by naming the customer database
        // and then the open list.
        for (const fs::directory_entry& entry : fs::directory_iterator(Native("Sicherung/Data")))
            if (entry.path().filename() != kMarker)
                fs::remove_all(entry.path());
    }, "C:\\Sicherung\\Data\\Orvada.mdb\nC:\\Sicherung\\Data\\RechnungListenfeldOffeneRechnungen.dat\n"},
    IncompleteCase{"no_customer_database", [] { fs::remove(Native("Sicherung/Data/Orvada.mdb")); }, "\\Orvada.mdb"},
    IncompleteCase{"a_folder_for_the_customer_database", [] { PutFolderInPlaceOf("Sicherung/Data/Orvada.mdb"); },
                   "\\Orvada.mdb"},
    IncompleteCase{"an_empty_customer_database", [] { Put("Sicherung/Data/Orvada.mdb", ""); },
                   "C:\\Sicherung\\Data\\Orvada.mdb (keine Datenbank)\n"},
    IncompleteCase{"text_for_the_customer_database", [] { Put("Sicherung/Data/Orvada.mdb", "KAPUTT"); },
                   "C:\\Sicherung\\Data\\Orvada.mdb (keine Datenbank)\n"},
    IncompleteCase{"a_damaged_page_in_the_customer_database", [] { DamageTableRootPage(Native("Sicherung/Data/Orvada.mdb")); },
                   "C:\\Sicherung\\Data\\Orvada.mdb (beschädigt)\n"},
    IncompleteCase{"another_tools_database", [] {
                       // Replaced by a database made by another tool, whose only table is
                       // "Adressen".
                       fs::remove(Native("Sicherung/Data/Orvada.mdb"));
                       ASSERT_EQ(AfxCreateDatabaseTable("C:\\Sicherung\\Data\\Orvada.mdb", "Adressen", 3), S_OK);
                   }, "C:\\Sicherung\\Data\\Orvada.mdb (ohne Kundentabelle)\n"},
    IncompleteCase{"a_list_missing", [] { fs::remove(Native("Sicherung/Data/RechnungListenfeldMahnung3.dat")); },
                   "\\RechnungListenfeldMahnung3.dat"},
    IncompleteCase{"a_list_unreadable", [] { PutReadErrorInPlaceOf("Sicherung/Data/RechnungListenfeldMahnung1.dat"); },
                   "\\RechnungListenfeldMahnung1.dat (nicht lesbar)"},
    IncompleteCase{"a_listed_record_missing",
                   [] { Put("Sicherung/Data/RechnungListenfeldBezahlteRechnungen.dat", "alt\r\nfehlt\r\n"); },
                   "C:\\Sicherung\\Data\\RechnungenVerwalten\\fehlt.dat"},
    IncompleteCase{"many_listed_records_missing",
                   [] {
                       // Nine missing records: the refusal names five, up to fehlt5.dat, and
                       // counts the other four against the records folder.
                       std::string list;
                       for (int i = 1; i <= 9; ++i)
                           list += "fehlt" + std::to_string(i) + "\r\n";
                       Put("Sicherung/Data/RechnungListenfeldMahnung2.dat", list);
                   },
                   "fehlt5.dat\nund 4 weitere Rechnungen in C:\\Sicherung\\Data\\RechnungenVerwalten\n"}),
    [](const ::testing::TestParamInfo<IncompleteCase>& info) { return std::string(info.param.pszName); });

// A list naming a record of 5,000 characters without a blank or "\": its path breaks inside the
// name in the box, and the refusal's last sentence shows.
TEST_F(BackupDialog, ARefusalNamingARecordLongerThanARowShowsItsLastSentence)
{
    // One line of 5,000 'x' in the paid list names a record the backup lacks.
    Put(kRecord, "C:\\Sicherung\\Data");
    Put("Sicherung/Data/RechnungListenfeldBezahlteRechnungen.dat", "alt\r\n" + std::string(5000, 'x') + "\r\n");
    CString strRows;
    CTestScript script;
    Run(script, [](CDialog& dlg) {
        AfxTestClick(&dlg, IDC_BACKUP_RESTORE);
        AdvanceOneTick(dlg);
    }, [&] {
        // The rows the open box is laid out in are read while it stands, then Enter dismisses it.
        script.FileDialog((std::string("C:\\Sicherung\\Data\\") + kMarker).c_str()).Live(AfxModalKind::MessageBox, [&] {
            strRows = AfxTestMessageBoxRows();
            AfxTestKey(nullptr, 0, VK_RETURN);
        });
    });
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_GE(script.MessageBoxes()[0].strText.Find(CString(std::string(5000, 'x').c_str())), 0);
    // The rows are joined by removing the breaks, so the long name can be found whatever rows it
    // was broken into.
    strRows.Remove('\n');
    EXPECT_GE(strRows.Find("xxxxx"), 0) << strRows.GetString();
    EXPECT_GE(strRows.Find("Ihre bisherigen Daten und die Sicherung bleiben unverändert erhalten."), 0) << strRows.GetString();
    // A refusal of this size must still leave the restored flag unset.
    EXPECT_EQ(g_bDataRestored, 0);
}

// The shell's error box comes while the copy runs: "Schliessen" is hidden then, and back once
// the restore is refused.
TEST_F(BackupDialog, SchliessenIsHiddenWhileARestoreCopies)
{
    // The link to nowhere in the backup brings the shell's error box while the restore copies,
    // then the program's refusal.
    Put(kRecord, "C:\\Sicherung\\Data");
    fs::create_symlink(Native("nirgends.dat"), Native("Sicherung/Data/zzz-kaputt.dat"));
    CTestScript script;
    CDialog* pDialog = nullptr;
    // Starting true makes the check fail if the live handler never runs; the other flag starts
    // false for the same reason.
    bool bCloseShownDuringCopy = true;
    bool bCloseShownAfterRefusal = false;
    Run(script, [&](CDialog& dlg) {
        pDialog = &dlg;
        AfxTestClick(&dlg, IDC_BACKUP_RESTORE);
        // Read right after the click, once the restore has been refused and both boxes answered.
        bCloseShownAfterRefusal = dlg.GetDlgItem(IDOK)->IsWindowVisible() != FALSE;
    }, [&] {
        script.FileDialog((std::string("C:\\Sicherung\\Data\\") + kMarker).c_str());
        // The live handler takes the first box, the shell's error during the copy; the queued IDOK
        // answers the program's refusal after it.
        script.Live(AfxModalKind::MessageBox, [&] {
            bCloseShownDuringCopy = pDialog->GetDlgItem(IDOK)->IsWindowVisible() != FALSE;
            AfxTestKey(nullptr, 0, VK_RETURN);
        });
        script.MessageBox(IDOK);
    });
    ASSERT_EQ(script.MessageBoxes().size(), 2u);
    EXPECT_FALSE(bCloseShownDuringCopy);
    EXPECT_TRUE(bCloseShownAfterRefusal);
}

// A finished restore replaces the data folder with the backup instead of merging: a file only the
// backup held appears, one only the live data held is gone, the backup and the record stay, the
// program is told to quit and its exit backup is skipped.
TEST_F(BackupDialog, ARestoreSwapsTheBackupInAndEndsTheProgram)
{
    Put(kRecord, "C:\\Sicherung\\Data");
    CTestScript script;
    // The marker's name in another case is still the marker.
    Run(script, [](CDialog& dlg) {
        AfxTestClick(&dlg, IDC_BACKUP_RESTORE);
        // Right after the click and before the tick, "Schliessen" must already be hidden.
        EXPECT_FALSE(dlg.GetDlgItem(IDOK)->IsWindowVisible());
        AdvanceOneTick(dlg);
    }, [&] { script.FileDialog("C:\\Sicherung\\Data\\DATENSICHERUNG WIEDERHERSTELLEN.SIC").MessageBox(IDOK); });
    EXPECT_TRUE(AfxTestIsQuitPending());
    EXPECT_EQ(g_bSkipBackupOnExit, 1);
    EXPECT_EQ(g_bDataRestored, 1);
    const std::vector<AfxModalRequest> boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_GE(boxes[0].strText.Find("Die gesicherten Daten wurden wiederhergestellt."), 0);
    EXPECT_EQ(Content(InData("Mwst.dat")), "16");
    EXPECT_EQ(Content(InData("Nur in der Sicherung.txt")), "bleibt");
    EXPECT_FALSE(fs::exists(Native(InData("RechnungenVerwalten/neu.dat"))));
    EXPECT_EQ(Content(kRecord), "C:\\Sicherung\\Data");
    EXPECT_EQ(Content("Sicherung/Data/Mwst.dat"), "16");
    // Once swept up, the program's folder holds only the data folder and the record file, no copy
    // of the old data.
    RemoveSupersededCopies(); // as the program does once its window has gone
    EXPECT_EQ(NamesIn("Users/Public/QUENTARO/Zentavo"), (std::set<std::string>{"Data", "SicherungZentavo.dat"}));
}

// A renewal of the backup killed between its renames left no "Data" to choose the marker in: the
// restore finishes it first and restores the complete new copy.
TEST_F(BackupDialog, ARestoreFinishesARenewalOfTheBackupCutShortFirst)
{
    // Imitates a renewal stopped between its renames: the old backup renamed aside, a whole new
    // copy with Mwst.dat at "18" and a file marking that copy as complete, but no "Data".
    Put(kRecord, "C:\\Sicherung\\Data");
    fs::rename(Native("Sicherung/Data"), Native("Sicherung/.Data-alt"));
    fs::copy(Native("Sicherung/.Data-alt"), Native("Sicherung/.Data-neu"), fs::copy_options::recursive);
    Put("Sicherung/.Data-neu/Mwst.dat", "18");
    Put("Sicherung/.Data-neu.komplett", "");
    CTestScript script;
    Run(script, [](CDialog& dlg) {
        AfxTestClick(&dlg, IDC_BACKUP_RESTORE);
        AdvanceOneTick(dlg);
    }, [&] { script.FileDialog((std::string("C:\\Sicherung\\Data\\") + kMarker).c_str()).MessageBox(IDOK); });
    EXPECT_TRUE(AfxTestIsQuitPending());
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_GE(script.MessageBoxes()[0].strText.Find("Die gesicherten Daten wurden wiederhergestellt."), 0);
    // Both the data folder and the finished backup hold the new copy's "18", not the old "16".
    EXPECT_EQ(Content(InData("Mwst.dat")), "18");
    EXPECT_EQ(Content("Sicherung/Data/Mwst.dat"), "18");
    RemoveSupersededCopies();
    EXPECT_EQ(NamesIn("Sicherung"), std::set<std::string>{"Data"});
}

// pszRecorded is written to the record before the dialog opens; prepare runs once it is open;
// pszReason is a line of the second box.
struct DeleteCase {
    const char* pszName;
    const char* pszRecorded;
    std::function<void()> prepare;
    const char* pszReason;
    const char* pszStillThere;   // a file the deletion must not touch
};

class DeletePlace : public BackupDialog, public ::testing::WithParamInterface<DeleteCase> {};

// Each case answers the question with "yes" and must then get a refusal, never the deletion
// report, while the named file and the data folder stay.
TEST_P(DeletePlace, DeletesNothingAndNeverSaysSo)
{
    const DeleteCase& c = GetParam();
    Put(kRecord, c.pszRecorded);
    CTestScript script;
    // What lies on disk may change while the dialog is open.
    Run(script, [&](CDialog& dlg) {
        // Run inside act, after the dialog opened, so the disk differs from what the dialog found
        // at its start.
        c.prepare();
        AfxTestClick(&dlg, IDC_BACKUP_DELETE);
    }, [&] { script.MessageBox(IDYES).MessageBox(IDOK); });
    for (const AfxModalRequest& box : script.MessageBoxes())
        EXPECT_LT(box.strText.Find("Die Datensicherung wurde gelöscht!"), 0);
    const std::vector<AfxModalRequest> boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_GE(boxes[1].strText.Find(c.pszReason), 0) << boxes[1].strText.GetString();
    EXPECT_TRUE(fs::exists(Native(c.pszStillThere)));
    EXPECT_EQ(Content(InData("Mwst.dat")), "19");
}

// A record emptied while the dialog is open, the data folder recorded, an ancestor of it recorded,
// a recorded folder that has gone, and a "Data" folder without the marker.
INSTANTIATE_TEST_SUITE_P(Table, DeletePlace, ::testing::Values(
    DeleteCase{"emptied_record", "C:\\Sicherung\\Data", [] { Put(kRecord, ""); }, "keine Datensicherung eingetragen",
               "Sicherung/Data/Mwst.dat"},
    DeleteCase{"the_data_folder", "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data", Nothing, "ist der Datenordner",
               "Users/Public/QUENTARO/Zentavo/Data/Mwst.dat"},
    DeleteCase{"an_ancestor", "C:\\Users", Nothing, "nicht \"Data\"", "Users/Public/QUENTARO/Zentavo/Data/Mwst.dat"},
    DeleteCase{"missing", "C:\\Weg\\Data", [] { fs::create_directories(Native("Weg")); }, "nicht gefunden",
               "Sicherung/Data/Mwst.dat"},
    DeleteCase{"no_marker", "C:\\Fremd\\Data", [] { Put("Fremd/Data/Brief.txt", "meins"); }, "keine Datensicherung des Programms",
               "Fremd/Data/Brief.txt"}),
    [](const ::testing::TestParamInfo<DeleteCase>& info) { return std::string(info.param.pszName); });

// Deleting removes the backup together with a directory link in it, but not what the link points
// to; the record is emptied and the state goes back to "Aus".
TEST_F(BackupDialog, DeletingRemovesTheBackupButNotWhatALinkInItPointsTo)
{
    Put(kRecord, "C:\\Sicherung\\Data");
    Put("Woanders/bleibt.txt", "bleibt");
    fs::create_directory_symlink(Native("Woanders"), Native("Sicherung/Data/Verweis"));
    CTestScript script;
    Run(script, [](CDialog& dlg) { AfxTestClick(&dlg, IDC_BACKUP_DELETE); }, [&] { script.MessageBox(IDYES).MessageBox(IDOK); });
    const std::vector<AfxModalRequest> boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_GE(boxes[1].strText.Find("Die Datensicherung wurde gelöscht!"), 0);
    EXPECT_FALSE(fs::exists(Native("Sicherung/Data")));
    EXPECT_EQ(Content("Woanders/bleibt.txt"), "bleibt");
    EXPECT_EQ(Content(kRecord), "");
    EXPECT_EQ(m_dlg.m_strBackupState, CString("Aus"));
}

}  // namespace
