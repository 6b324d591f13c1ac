/*
 * Runs the backup dialog: choosing a place and copying the data folder there, restoring the data
 * folder from a backup, and dropping the recorded place. It shares state with the rest of the
 * program through globals. g_bAutoBackupActive drives the buttons and the green frame,
 * g_strBackupSourcePath and g_strBackupTargetPath carry the paths, and g_strBackupAction with
 * g_nBackupTimerTicks tells OnTimer which report to show on the first tick of a one-second timer.
 * Every path passes the BackupPlace checks, and any interrupted swap at its place is finished,
 * before anything is copied or deleted. A restore also keeps the customer database program off the
 * data folder with a lock, swaps in a whole copy that holds this program's guard, hands that guard
 * to the start guard, and ends the program.
 */
#include "settings/DatensicherungDlg.h"

#include "settings/BackupPlace.h"
#include "settings/DialogPaint.h"
#include "settings/SettingFiles.h"
#include "shell/base/VaroState.h"
#include "suite/BackupContents.h"
#include "suite/ChangeJournal.h"
#include "suite/DataFolderSwap.h"
#include "suite/PathExists.h"
#include "suite/ShellOperation.h"
#include "suite/SingleInstance.h"
#include "resources/zentavo/resource.h"

#include <utility>

namespace zentavo {

namespace {

// The only timer this dialog sets; OnTimer passes any other id on to CDialog.
constexpr UINT_PTR kReportTimer = 3;
constexpr UINT kReportPeriodMs = 1000;
// Handed to PaintControlFrame, which draws green around the make-backup button while a backup is
// active.
constexpr int kActiveFrame = 6;

const char kNoBackupTitle[] = "Keine Datensicherung vorhanden...";
const char kMakeBackupText[] = "Automatische Sicherung auf Festplatte ( Intern oder Extern ) erstellen";
const char kBackupActiveText[] = "Automatische Datensicherung ist aktiv";
// g_strBackupAction holds one of these two from a finished copy until its report, and is empty
// otherwise.
const char kActionBackup[] = "DatensicherungFestplatte";
const char kActionRestore[] = "SicherungWiederherstellen";

CString WithoutLastPart(const CString& strPath)
{
    // Only backslashes count here: "E:\S\Data\x.sic" gives "E:\S\Data", and a path without one
    // gives "".
    const int nSeparator = strPath.ReverseFind('\\');
    return nSeparator < 0 ? CString() : strPath.Left(nSeparator);
}

// The place a backup goes to: "<parent>\Data" beside, never in or above, the data folder, never
// inside another backup, and an existing "Data" there only when it is a backup of this program.
BackupPlaceCheck CheckBackupTarget(const CString& strTarget, const CString& strDataFolder, CString& rParent)
{
    // The order matters. The place is judged first, then no marker may lie above the parent, then
    // an interrupted swap at the parent is finished, and only then is an existing "Data" looked
    // at. A fresh place without "Data" fits, while an existing one must hold the marker, so a
    // foreign folder named "Data" is not copied over.
    BackupPlaceCheck check = CheckBackupPlace(strTarget, strDataFolder, rParent);
    if (check == BackupPlaceCheck::Fit)
        check = CheckOutsideBackups(rParent);
    if (check != BackupPlaceCheck::Fit)
        return check;
    FinishInterruptedSwap(rParent);
    return PathExists(rParent + "\\Data") ? CheckBackupMarker(rParent) : BackupPlaceCheck::Fit;
}

// What the user is told to do about a refused place.
LPCTSTR BackupTargetAdvice(BackupPlaceCheck check)
{
    // Any check without its own advice gets the general request to choose another place.
    switch (check) {
    case BackupPlaceCheck::IsDataFolder:
        return "\nDer vorgeschlagene Ordner ist der Datenordner selbst. Wählen Sie einen\n"
               "anderen Ort, am besten auf einer zweiten Festplatte oder einem USB-Stick,\n"
               "und behalten Sie den Namen \"Data\" bei.\n";
    case BackupPlaceCheck::NotNamedData: return "\nBehalten Sie im Feld Dateiname den Namen \"Data\" bei.\n";
    case BackupPlaceCheck::NoBackupMarker:
        return "\nDer vorhandene Ordner \"Data\" wird nicht überschrieben.\n"
               "Wählen Sie einen anderen Ort.\n";
    default: return "\nWählen Sie einen anderen Ort.\n";
    }
}

// A folder's lock, held for the rest of a block unless handed on.
class HeldLock {
public:
    HeldLock() = default;
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    ~HeldLock()
    {
        if (m_hLock)
            CloseHandle(m_hLock);
    }
    // A reference is returned so TakeFolderGuard can write the new handle straight into the
    // holder.
    HANDLE& Handle() { return m_hLock; }
    // Returns the handle and leaves NULL behind, so the destructor no longer closes it and the new
    // owner must.
    HANDLE HandOn() { return std::exchange(m_hLock, HANDLE(NULL)); }

private:
    HANDLE m_hLock = NULL;
};

// Keeps every Orvada off the data folder until the restore has swapped it: "" with its lock held
// in lock, else why the restore is refused. This user's Orvada shows by its window; another
// account's, or one of another session, only by that lock.
CString KeepCustomerProgramOff(const CString& strDataFolder, HeldLock& lock)
{
    const CString strRunning = "Die Daten wurden nicht wiederhergestellt.\n"
                               "\n"
                               "Die Kundendatenbank (Orvada) ist geöffnet und arbeitet mit den Daten.\n";
    // The window search only finds the customer program in this user's session; the folder guard
    // below also covers other accounts and sessions.
    if (FindWindowA(NULL, kCustomerProgramWindowTitle))
        return strRunning + "Schließen Sie die Kundendatenbank und versuchen Sie es noch einmal.\n";
    CString strCause;
    // First means no one else holds the guard and lock now holds it; the caller keeps lock alive
    // until the swap is done. Any result other than the two named ones means the guard file could
    // not be used, and strCause is added to the refusal.
    switch (TakeFolderGuard(kOrvadaGuardName, strDataFolder, lock.Handle(), strCause)) {
    case InstanceGuard::First: return "";
    case InstanceGuard::RunningOnDataFolder:
        return strRunning + "Sie läuft vielleicht für ein anderes Benutzerkonto oder in einer anderen Sitzung. "
                            "Beenden Sie sie dort und versuchen Sie es noch einmal.\n";
    default:
        return "Die Daten wurden nicht wiederhergestellt.\n"
               "\n"
               "Ob die Kundendatenbank (Orvada) mit den Daten arbeitet, ist nicht festzustellen: "
               "Ihre Sperrdatei im Datenordner ist nicht nutzbar.\n"
               + strCause + "\n";
    }
}

}  // namespace

IMPLEMENT_DYNAMIC(CDatensicherungDlg, CDialog)

BEGIN_MESSAGE_MAP(CDatensicherungDlg, CDialog)
    ON_BN_CLICKED(IDC_BACKUP_MAKE, &CDatensicherungDlg::OnMakeBackup)
    ON_BN_CLICKED(IDC_BACKUP_RESTORE, &CDatensicherungDlg::OnRestore)
    ON_BN_CLICKED(IDC_BACKUP_DELETE, &CDatensicherungDlg::OnDeleteBackupPlace)
    ON_WM_TIMER()
    ON_WM_PAINT()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CDatensicherungDlg::CDatensicherungDlg() : CDialog(IDD_BACKUP) {}

CDatensicherungDlg::~CDatensicherungDlg() = default;

void CDatensicherungDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BACKUP_MAKE, m_btnBackup);
    DDX_Control(pDX, IDC_BACKUP_RESTORE, m_btnRestore);
}

CString CDatensicherungDlg::DataFolder() const
{
    return SuiteFolderPath(m_strBasePath, SuiteFolder::Data);
}

CString CDatensicherungDlg::InstallFolder() const
{
    return SuiteFolderPath(m_strBasePath, SuiteFolder::Install);
}

CString CDatensicherungDlg::BackupPlaceFile() const
{
    return SuiteFilePath(m_strBasePath, SuiteFile::BackupPlace);
}

BOOL CDatensicherungDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The progress control starts hidden.
    GetDlgItem(IDC_BACKUP_PROGRESS)->ShowWindow(SW_HIDE);
    // The skip flag is cleared at each opening; within this file only a finished restore sets it.
    g_bSkipBackupOnExit = 0;
    CString strPlace;
    // An empty record means no backup, so the buttons and the title are set up for creating one;
    // otherwise the title shows the recorded place.
    ReadSettingString(BackupPlaceFile(), strPlace, MissingFile::MustExist);
    if (strPlace.IsEmpty())
        ShowNoBackup();
    else
        ShowBackupActive(strPlace);
    return TRUE;
}

void CDatensicherungDlg::ShowNoBackup()
{
    // ShowNoBackup also clears g_bAutoBackupActive, which OnPaint reads to decide on the green
    // frame.
    g_bAutoBackupActive = false;
    m_strBackupState = "Aus";
    m_btnBackup.EnableWindow(TRUE);
    m_btnBackup.SetWindowText(kMakeBackupText);
    m_btnRestore.EnableWindow(FALSE);
    GetDlgItem(IDC_BACKUP_DELETE)->EnableWindow(FALSE);
    SetWindowText(kNoBackupTitle);
}

void CDatensicherungDlg::ShowBackupActive(const CString& strPlace)
{
    g_bAutoBackupActive = true;
    m_strBackupState = "Ein";
    m_btnRestore.EnableWindow(TRUE);
    GetDlgItem(IDC_BACKUP_DELETE)->EnableWindow(TRUE);
    m_btnBackup.EnableWindow(FALSE);
    m_btnBackup.SetWindowText(kBackupActiveText);
    SetWindowText(strPlace);
}

void CDatensicherungDlg::OnPaint()
{
    CPaintDC dc(this);
    PaintDialogBackground(this, dc);
    // The frame is only drawn while the automatic backup is active.
    if (g_bAutoBackupActive)
        PaintControlFrame(this, dc, IDC_BACKUP_MAKE, kActiveFrame, RGB(0, 255, 0));
}

void CDatensicherungDlg::OnMakeBackup()
{
    // Delete and restore stay hidden while a place is being chosen; a refused place shows them
    // again.
    GetDlgItem(IDOK)->ShowWindow(SW_SHOW);
    GetDlgItem(IDC_BACKUP_DELETE)->ShowWindow(SW_HIDE);
    m_btnRestore.ShowWindow(SW_HIDE);
    g_strBackupSourcePath = DataFolder();
    g_strBackupTargetPath.Empty();
    // A save dialog starting at the data folder's own path, with a filter that matches no real
    // file, so the user names a folder. Accepting the proposed name unchanged names the data
    // folder itself, which the check refuses as IsDataFolder.
    CFileDialog dlg(FALSE, NULL, g_strBackupSourcePath, OFN_OVERWRITEPROMPT, " Nur Ordner (*.!!!)|*.!!!||", this);
    dlg.m_ofn.lpstrTitle = "Sicherungsort wählen...";
    if (dlg.DoModal() != IDOK)
        return;
    g_strBackupTargetPath = dlg.GetPathName();
    // A result without a drive colon ends the click without a message.
    if (g_strBackupTargetPath.Find(':') < 0)
        return;
    // Maps a chosen "...\Data\Data" onto the earlier backup, so it is renewed rather than nested.
    g_strBackupTargetPath = BackupPlaceOfChoice(g_strBackupTargetPath);
    CString strParent;
    const BackupPlaceCheck check = CheckBackupTarget(g_strBackupTargetPath, DataFolder(), strParent);
    if (check != BackupPlaceCheck::Fit) {
        MessageBox(BackupPlaceRefusal("Die Datensicherung wurde nicht angelegt.", check, g_strBackupTargetPath, BackupTargetAdvice(check)),
                   "Datensicherung...", MB_ICONWARNING | MB_OK);
        GetDlgItem(IDC_BACKUP_DELETE)->ShowWindow(SW_SHOW);
        m_btnRestore.ShowWindow(SW_SHOW);
        return;
    }
    // A place on the data folder's own disk goes with it when the system is set up anew.
    if (AfxOnSameFileSystem(g_strBackupTargetPath, DataFolder())
        && MessageBox("HINWEIS:                                  \n"
                      "Die Datensicherung auf Laufwerk C:        \n"
                      "wird nicht empfohlen!                     \n"
                      "Bei z.B. einer Systemwiederherstellung    \n"
                      "oder Neuinstallation des Betriebssystems, \n"
                      "würden Ihre Daten verloren gehen!         \n"
                      "                                          \n"
                      "Sichern Sie Ihre Daten am besten auf einer\n"
                      "zweiten internen oder externen Festplatte.\n"
                      "(siehe Hilfe zum Programm)                \n"
                      "                                          \n"
                      "Wollen Sie die Datensicherung wirklich    \n"
                      "auf Laufwerk C: anlegen?                  \n",
                      "Datensicherung...", MB_ICONINFORMATION | MB_YESNO) != IDYES) {
        UpdateData(TRUE);
        return;
    }
    // When the copy succeeds, the action and title are set, and the timer started in RunBackup
    // shows the report one second later.
    if (!RunBackup())
        return;
    g_strBackupAction = kActionBackup;
    SetWindowText(g_strBackupTargetPath);
}

BOOL CDatensicherungDlg::RunBackup()
{
    CString strParent;
    // The place is judged again, and any interrupted swap at it finished, just before the copy.
    if (CheckBackupTarget(g_strBackupTargetPath, DataFolder(), strParent) != BackupPlaceCheck::Fit)
        return FALSE;
    m_btnBackup.SetWindowText("Sicherung wird ausgeführt...  Bitte kurz warten.");
    m_btnBackup.EnableWindow(FALSE);
    // UpdateWindow paints the busy text now, before the blocking copy starts.
    m_btnBackup.UpdateWindow();
    // The place is recorded only for a whole copy.
    // A change cut short this run is completed first: the copy holds each change whole or not at all.
    const BOOL bCopied = FinishJournaledChange(g_strBasePath) && ReplaceWithCopyOf(g_strBackupSourcePath, strParent);
    // A copy whose place cannot be recorded also counts as failed, matching the message that no
    // place was entered.
    if (!bCopied || !TryWriteSettingString(BackupPlaceFile(), g_strBackupTargetPath)) {
        MessageBox("Die Datensicherung ist fehlgeschlagen.\n"
                   "\n"
                   "Es wurde kein Sicherungsort eingetragen. Eine frühere Sicherung\n"
                   "an diesem Ort und Ihre Daten bleiben unverändert erhalten.\n",
                   "Datensicherung...", MB_ICONWARNING | MB_OK);
        ShowNoBackup();
        GetDlgItem(IDC_BACKUP_DELETE)->ShowWindow(SW_SHOW);
        m_btnRestore.ShowWindow(SW_SHOW);
        return FALSE;
    }
    // The count starts at zero, so the first tick, one second later, shows the report.
    g_nBackupTimerTicks = 0;
    SetTimer(kReportTimer, kReportPeriodMs, NULL);
    g_bAutoBackupActive = true;
    m_strBackupState = "Ein";
    // Repaints right away, so the green frame appears now that the backup is active.
    Invalidate();
    UpdateWindow();
    return TRUE;
}

void CDatensicherungDlg::RefuseRestore(const CString& strMessage, const CString& strBackupFolder)
{
    // After a refusal the close and delete buttons return and the restore button gets its idle
    // text back.
    MessageBox(strMessage, "Datenwiederherstellung...", MB_ICONWARNING | MB_OK);
    GetDlgItem(IDOK)->ShowWindow(SW_SHOW);
    GetDlgItem(IDC_BACKUP_DELETE)->ShowWindow(SW_SHOW);
    m_btnRestore.SetWindowText("  Automatische Sicherung von Festplatte wiederherstellen");
    // The user wanted that backup back: the exit backup must not write over it.
    g_strRestoreTriedFrom = WithoutLastPart(strBackupFolder);
}

void CDatensicherungDlg::OnRestore()
{
    // A renewal of the recorded backup cut short leaves no "Data" to choose the marker in.
    CString strPlace;
    // FinishInterruptedBackupRenewal does nothing with an empty record or with a place that does
    // not fit.
    ReadSettingString(BackupPlaceFile(), strPlace, MissingFile::MustExist);
    FinishInterruptedBackupRenewal(strPlace, DataFolder());
    CFileDialog dlg(TRUE, NULL, NULL, OFN_HIDEREADONLY, "Datensicherung (*.sic)|*.sic||", this);
    // Cancelling explains how to choose the marker and closes the whole dialog with IDOK.
    if (dlg.DoModal() != IDOK) {
        MessageBox("Die Datenwiederherstellung wurde abgebrochen.           \n"
                   "                                                        \n"
                   "Um eine Datensicherung wiederherzustellen, öffnen Sie   \n"
                   "den Ordner >>Data<< Ihrer Sicherung u. klicken Sie      \n"
                   "auf die Datei >>Datensicherung wiederherstellen<<       \n"
                   "     \n"
                   "Die Sicherung wird dann automatisch wiederhergestellt.  \n"
                   "Siehe Hilfe zum Programm -> Datensicherung.             \n",
                   "Abbruch - Datenwiederherstellung...", MB_ICONWARNING | MB_OK);
        g_bSkipBackupOnExit = 0;
        EndDialog(IDOK);
        return;
    }
    const CString strChosen = dlg.GetPathName();
    const CString strBackupFolder = WithoutLastPart(strChosen);
    // Nothing ends the dialog while a restore runs; a refusal shows "Schliessen" again, the report
    // after the swap too.
    GetDlgItem(IDOK)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_BACKUP_DELETE)->ShowWindow(SW_HIDE);
    m_btnRestore.SetWindowText("Sicherung wird wiederhergestellt...  Bitte kurz warten.");
    m_btnRestore.UpdateWindow();

    // Mid starts just after the folder's backslash, so it yields the chosen file's name, which
    // must be the marker's name ignoring case.
    if (strChosen.Mid(strBackupFolder.GetLength() + 1).CompareNoCase(SuiteFileName(SuiteFile::BackupMarker)) != 0) {
        RefuseRestore("Die Daten wurden nicht wiederhergestellt.\n"
                      "\n"
                      "Wählen Sie im Ordner >>Data<< Ihrer Sicherung\n"
                      "die Datei >>Datensicherung wiederherstellen<< aus.\n",
                      strBackupFolder);
        return;
    }
    CString strParent;
    // The backup folder is judged like any recorded place, so it can never be the data folder, lie
    // inside it, or contain it.
    const BackupPlaceCheck check = CheckBackupPlace(strBackupFolder, DataFolder(), strParent);
    if (check != BackupPlaceCheck::Fit) {
        RefuseRestore(BackupPlaceRefusal("Die Daten wurden nicht wiederhergestellt.", check, strBackupFolder,
                                         "\nWählen Sie im Ordner >>Data<< Ihrer Sicherung\n"
                                         "die Datei >>Datensicherung wiederherstellen<< aus.\n"),
                      strBackupFolder);
        return;
    }
    // Finishing a swap cut short at the backup's parent comes before the backup's contents are
    // examined.
    FinishInterruptedSwap(strParent);
    // This lock lives until OnRestore returns, and so covers the swap below.
    HeldLock orvadaLock;
    if (const CString strRefusal = KeepCustomerProgramOff(DataFolder(), orvadaLock); !strRefusal.IsEmpty()) {
        RefuseRestore(strRefusal, strBackupFolder);
        return;
    }
    // A non-empty answer lists what the backup lacks and is shown in the refusal.
    const CString strMissing = MissingFromBackup(strBackupFolder);
    if (!strMissing.IsEmpty()) {
        RefuseRestore("Die Daten wurden nicht wiederhergestellt.\n"
                      "\n"
                      "In der Sicherung fehlt, was ein Datenordner braucht:\n"
                      + strMissing
                      + "\nIhre bisherigen Daten und die Sicherung bleiben unverändert erhalten.\n",
                      strBackupFolder);
        return;
    }
    // The live data give way only to a whole copy, and go only after the swap. The copy holds this
    // program's guard before it takes their place, so that no moment lets a second Zentavo in.
    HeldLock newGuard;
    // The callback takes this program's folder guard on the new copy into newGuard and approves
    // the copy only when the guard comes back as First.
    const BOOL bRestored = ReplaceWithCopyOf(strBackupFolder, InstallFolder(), [&](const CString& strNewCopy) {
        CString strCause;
        return TakeFolderGuard(kZentavoGuardName, strNewCopy, newGuard.Handle(), strCause) == InstanceGuard::First;
    });
    if (!bRestored) {
        RefuseRestore("Die Daten wurden nicht wiederhergestellt.\n"
                      "\n"
                      "Die Sicherung konnte nicht vollständig kopiert werden.\n"
                      "Ihre bisherigen Daten und die Sicherung bleiben unverändert erhalten.\n",
                      strBackupFolder);
        return;
    }
    // The start guard's handle on the old data folder is closed and replaced by the new copy's
    // guard; HandOn empties newGuard, so the guard outlives this dialog.
    SingleInstance& held = ProgramStartGuard().held;
    if (held.hDataFolder)
        CloseHandle(held.hDataFolder);
    held.hDataFolder = newGuard.HandOn();
    g_bDataRestored = 1;
    g_strBackupAction = kActionRestore;
    // The folder the data came from, in its "...\Data" form, becomes the recorded place.
    TryWriteSettingString(BackupPlaceFile(), strBackupFolder);
    g_nBackupTimerTicks = 0;
    SetTimer(kReportTimer, kReportPeriodMs, NULL);
    SetWindowText(strBackupFolder);
    // The skip flag stays clear until the restore report sets it before the program quits.
    g_bSkipBackupOnExit = 0;
}

void CDatensicherungDlg::OnDeleteBackupPlace()
{
    const int nAnswer = MessageBox("Sie sind im Begriff Ihre Datensicherung zu löschen! \n"
                                   "Danach haben Sie keinen Zugriff mehr auf Ihre       \n"
                                   "bisher gesicherten Daten!                           \n"
                                   "                                                    \n"
                                   "Wollen Sie die Datensicherung wirklich löschen?     \n",
                                   "Datensicherung löschen", MB_ICONQUESTION | MB_YESNO);
    if (nAnswer != IDYES) {
        UpdateData(TRUE);
        return;
    }
    // DeleteBackup has already told the user why when it returns FALSE.
    if (!DeleteBackup())
        return;
    MessageBox("Die Datensicherung wurde gelöscht!                              \n"
               "                                                               \n"
               "Achtung: Die Datensicherung ist nicht mehr aktiv!              \n"
               "                                                               \n"
               "Sie können jetzt einen neuen Ort für die Datensicherung wählen.\n"
               "Wenn Sie einen neuen Sicherungsort gewählt haben,              \n"
               "wird die Datensicherung wieder aktiviert.                      \n"
               "                                                               \n"
               "Klicken Sie auf den Button < Automatische Sicherung... >       \n"
               "um einen neuen Speicherort zuwählen.",
               "Datensicherung", MB_ICONINFORMATION | MB_OK);
    ShowNoBackup();
    SetWindowText("Keine Datensicherung vorhanden");
    Invalidate();
    UpdateWindow();
}

BOOL CDatensicherungDlg::DeleteBackup()
{
    CString strPlace;
    ReadSettingString(BackupPlaceFile(), strPlace, MissingFile::MustExist);
    if (strPlace.IsEmpty()) {
        MessageBox("Es ist keine Datensicherung eingetragen; es wurde nichts gelöscht.\n", "Datensicherung löschen",
                   MB_ICONINFORMATION | MB_OK);
        ShowNoBackup();
        return FALSE;
    }
    CString strParent;
    // A place that fits must also still hold a "Data" with the marker; a missing "Data" counts as
    // PlaceMissing.
    BackupPlaceCheck check = CheckBackupPlace(strPlace, DataFolder(), strParent);
    if (check == BackupPlaceCheck::Fit) {
        FinishInterruptedSwap(strParent);
        check = PathExists(strParent + "\\Data") ? CheckBackupMarker(strParent) : BackupPlaceCheck::PlaceMissing;
    }
    if (check != BackupPlaceCheck::Fit) {
        // The folder is left alone; only the record goes, so that no exit backup goes there again.
        const BOOL bMissing = check == BackupPlaceCheck::PlaceMissing || check == BackupPlaceCheck::DriveMissing;
        MessageBox(BackupPlaceRefusal(bMissing ? "Die Datensicherung wurde nicht gefunden; es wurde nichts gelöscht."
                                               : "Die Datensicherung wurde nicht gelöscht.",
                                      check, strPlace,
                                      "\nDer Sicherungsort wurde ausgetragen: die automatische Datensicherung\n"
                                      "ist nicht mehr aktiv. Der Ordner selbst bleibt unverändert.\n"),
                   "Datensicherung löschen", MB_ICONWARNING | MB_OK);
        // The buttons switch to "no backup" only when clearing the record succeeds.
        if (TryWriteSettingString(BackupPlaceFile(), ""))
            ShowNoBackup();
        return FALSE;
    }
    // The shell removes a link inside the backup, never what it points to.
    const CString strBackup = strParent + "\\Data";
    // Deleting counts as failed when the shell reports an error, the folder is still there, or the
    // record cannot be cleared; in all these cases the dialog keeps showing the backup as active.
    if (DeleteQuietly(strBackup) != 0 || PathExists(strBackup) || !TryWriteSettingString(BackupPlaceFile(), "")) {
        MessageBox("Die Datensicherung konnte nicht vollständig gelöscht werden.\n", "Datensicherung löschen",
                   MB_ICONWARNING | MB_OK);
        return FALSE;
    }
    // Only the buttons are set here; OnDeleteBackupPlace then calls ShowNoBackup for the rest of
    // the state.
    m_btnBackup.EnableWindow(TRUE);
    m_btnBackup.SetWindowText(kMakeBackupText);
    m_btnRestore.SetWindowText("Automatische Sicherung von Festplatte ( Intern oder Extern ) wiederherstellen");
    return TRUE;
}

void CDatensicherungDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kReportTimer) {
        CDialog::OnTimer(nIDEvent);
        return;
    }
    ++g_nBackupTimerTicks;
    // The backup report runs on the first tick only. The restore report is called on every tick
    // and acts on the first; once a report has run, the cleared action and the zeroed count leave
    // later ticks nothing to do.
    if (g_strBackupAction == kActionBackup && g_nBackupTimerTicks == 1)
        ReportBackupDone();
    else if (g_strBackupAction == kActionRestore)
        ReportRestoreDone();
}

void CDatensicherungDlg::ReportBackupDone()
{
    m_btnRestore.ShowWindow(SW_SHOW);
    m_btnRestore.EnableWindow(TRUE);
    GetDlgItem(IDOK)->ShowWindow(SW_SHOW);
    GetDlgItem(IDC_BACKUP_DELETE)->ShowWindow(SW_SHOW);
    GetDlgItem(IDC_BACKUP_DELETE)->EnableWindow(TRUE);
    m_btnBackup.ShowWindow(SW_SHOW);
    m_btnBackup.EnableWindow(FALSE);
    m_btnBackup.SetWindowText(kBackupActiveText);
    // The action is cleared and the timer stopped before the modal box, so ticks arriving while it
    // is shown find no action to report.
    g_strBackupAction.Empty();
    KillTimer(kReportTimer);
    g_nBackupTimerTicks = 0;
    MessageBox("Die Datensicherung war erfolgreich!        \n"
               "                                           \n"
               "Der ausgewählte Sicherungsort (Pfad) wird  \n"
               "oben im Fenster angezeigt.                 \n"
               "                                           \n"
               "Automatische Datensicherung ist aktiv!     \n"
               "                                           \n"
               "Die Daten werden jedes mal beim schliessen \n"
               "der Anwendung gesichert.                   \n",
               "Datensicherung", MB_ICONINFORMATION | MB_OK);
}

// The program ends without writing into the restored data.
void CDatensicherungDlg::ReportRestoreDone()
{
    // Runs on every tick; only the first tick shows the report and ends the program.
    m_btnRestore.EnableWindow(FALSE);
    if (g_nBackupTimerTicks != 1)
        return;
    GetDlgItem(IDC_BACKUP_DELETE)->ShowWindow(SW_SHOW);
    GetDlgItem(IDOK)->ShowWindow(SW_SHOW);
    g_strBackupAction.Empty();
    KillTimer(kReportTimer);
    g_nBackupTimerTicks = 0;
    MessageBox("Die gesicherten Daten wurden wiederhergestellt. \n"
               "                                                \n"
               "Damit die wiederhergestellten Daten verwendet   \n"
               "werden können, wird das Programm jetzt beendet. \n"
               "                                                \n"
               "Starten Sie anschließend das Programm wieder.   \n",
               "Datensicherung", MB_ICONINFORMATION | MB_OK);
    m_btnRestore.ShowWindow(SW_SHOW);
    m_btnRestore.EnableWindow(FALSE);
    m_btnRestore.SetWindowText("Sicherung wurde wiederhergestellt");
    // PostQuitMessage ends the message loop after the flag is set, so the program closes without
    // its exit backup.
    g_bSkipBackupOnExit = 1;
    PostQuitMessage(0);
}

void CDatensicherungDlg::OnDestroy()
{
    // Stops the report timer so that no tick reaches the window after it is destroyed.
    KillTimer(kReportTimer);
    CDialog::OnDestroy();
}

}  // namespace zentavo
