// The settings commands of the running program: what the letterhead and layout command writes
// after OK and keeps after Cancel, the stored logo position, the copies, a restore after which
// the program ends without writing into the restored data, the exit after a refused one, and the
// calculator.
#include "ZentavoFixture.h"
#include "platform/test/emptydesktop.h"

#include "resources/zentavo/resource.h"

#include "platform/gdi/afxrecorddc.h"
#include "platform/test/afxtestinput.h"
#include "platform/test/driveroot.h"

#include "tests/settings/FailureSweep.h"
#include "tests/suite/DriveRootFiles.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

using namespace zentavo;

namespace fs = std::filesystem;

namespace {

// Every file below the folder with its content.
std::map<std::string, std::string> FilesBelow(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().string()] = ReadFile(entry.path().string());
    return files;
}

// The journal's lock file, which the first change of several files makes and leaves for the next,
// holds no data.
std::map<std::string, std::string> DataFolderFiles()
{
    std::map<std::string, std::string> files = FilesBelow(DataFile(""));
    files.erase(DataFile(".~Aenderungsjournal.lock.zsave"));
    return files;
}

// A backup of the data folder as it is now, recorded as the place of the exit backup.
std::string PutBackupOfTheDataFolder()
{
    const std::string backup = AfxTestDriveRoot() + "/Sicherung/Data/";
    fs::create_directories(backup);
    fs::copy(DataFile(""), backup, fs::copy_options::recursive);
    WriteFile(backup + "Rechnungsnummer1.dat", "17");
    WriteFile(InstallFile("SicherungZentavo.dat"), "C:\\Sicherung\\Data");
    return backup;
}

class SettingsCommands : public ZentavoTest {};

TEST_F(SettingsCommands, LayoutOkWritesTheSettingsAndTheLetterheadLines)
{
    CTestScript script;
    AnswerWelcomeBox(script);
    ASSERT_NE(Start(), nullptr);
    g_nFormMode = 1;
    const std::string thanksBefore = ReadFile(DataFile("DankeEinkauf.dat"));
    script.Dialog(IDD_LAYOUT, [](CDialog& dlg) {
        FillLetterhead(dlg);
        AfxTestClick(&dlg, IDOK);
    });
    Command(ID_LAYOUT_DLG);
    EXPECT_EQ(ReadFile(DataFile("Mwst.dat")), "7.5");
    EXPECT_DOUBLE_EQ(g_dVatRate, 7.5);
    EXPECT_EQ(ReadFile(DataFile("Adresse1Vorname.dat")), "Holz Huber");
    EXPECT_EQ(ReadFile(DataFile("Adresse1Handy.dat")), "0170 555");
    EXPECT_EQ(ReadFile(DataFile("Kontonummer.dat")), "DE02120300000000202051");
    EXPECT_EQ(ReadFile(DataFile("Steuernummer.dat")), "86/123/45678");
    EXPECT_EQ(ReadFile(DataFile("Kopfzeile.dat")), "Holz aus der Region");
    EXPECT_EQ(ReadFile(DataFile("OptionLayout.dat")), "1");
    EXPECT_EQ(ReadFile(DataFile("DankeEinkauf.dat")), thanksBefore == "Ein" ? "Aus" : "Ein");
    EXPECT_EQ(m_pView->m_form.m_nLayout, 1);
    EXPECT_EQ(m_pView->m_form.m_strCompanyPhoneLine, CString("Telefon:  07071 1234"));
    EXPECT_EQ(m_pView->m_form.m_strBicLine, CString("BIC:  BYLADEM1001 "));
    EXPECT_EQ(g_strTaxLine, CString("Steuernummer: 86/123/45678"));
    EXPECT_EQ(g_strHeaderLineShown, CString("Holz aus der Region"));
}

// The invoice drawn next, on a fresh installation without a mobile number or an e-mail address,
// shows the ones the dialog's OK has just stored.
TEST_F(SettingsCommands, LayoutOkShowsTheNewMobileAndEmailLinesOnTheNextInvoice)
{
    CTestScript script;
    AnswerWelcomeBox(script);
    ASSERT_NE(Start(), nullptr);
    g_nFormMode = 1;
    script.Dialog(IDD_LAYOUT, [](CDialog& dlg) {
        FillLetterhead(dlg);
        dlg.SetDlgItemText(IDC_LAYOUT_COMPANY_EMAIL, "info@holz-huber.example");
        AfxTestClick(&dlg, IDOK);
    });
    Command(ID_LAYOUT_DLG);
    CRecordingDC dc(AFX_DEVICE_DESC::Screen(1000, 1000));
    m_pView->OnPrepareDC(&dc);
    m_pView->OnDraw(&dc);
    std::vector<CString> texts;
    for (const AFX_DC_CALL& call : dc.GetCalls())
        texts.push_back(call.strText);
    for (const char* pszLine : {"Mobil:  0170 555", "E - Mail:  info@holz-huber.example"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), CString(pszLine)), texts.end()) << pszLine;
}

// The dialog shows what a damaged file holds, but the form keeps computing without VAT, as the
// start told the user it would. A rate file that is there but cannot be read is no rate either,
// and the layout dialog, the one place to type a rate, opens with the rate empty to mend it.
struct DamagedRateCase {
    const char* pszName;
    std::function<void()> damage;
    const char* pszShown;
};

class DamagedRateFile : public SettingsCommands, public ::testing::WithParamInterface<DamagedRateCase> {};

TEST_P(DamagedRateFile, IsNoRateWhileTheLayoutDialogShowsWhatItHolds)
{
    GetParam().damage();
    CTestScript script;
    AnswerWelcomeBox(script);
    script.MessageBox(IDOK);
    ASSERT_NE(Start(), nullptr);
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].strCaption, CString("Mehrwertsteuer..."));
    EXPECT_EQ(g_dVatRate, 0.0);
    g_dVatRate = 7;
    CString strShown = "nicht geöffnet";
    script.Dialog(IDD_LAYOUT, [&](CDialog& dlg) {
        dlg.GetDlgItemText(IDC_LAYOUT_VAT_RATE, strShown);
        AfxTestClick(&dlg, IDCANCEL);
    });
    Command(ID_LAYOUT_DLG);
    EXPECT_EQ(strShown, CString(GetParam().pszShown));
    EXPECT_EQ(g_dVatRate, 0.0);
    EXPECT_EQ(script.MessageBoxes().size(), 1u);
}

DamagedRateCase Unreadable(const char* pszName, FileDamage damage)
{
    return {pszName, [damage] { PutDamageInPlaceOf(DataFile("Mwst.dat"), damage); }, ""};
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedRateFile, ::testing::Values(
    DamagedRateCase{"holding_no_rate", [] { WriteFile(DataFile("Mwst.dat"), "19.555"); }, "19,555"},
    Unreadable("fifo", FileDamage::Fifo), Unreadable("folder", FileDamage::Folder),
    Unreadable("read_error", FileDamage::ReadError), Unreadable("far_too_large", FileDamage::FarTooLarge)),
    [](const ::testing::TestParamInfo<DamagedRateCase>& info) { return std::string(info.param.pszName); });

TEST_F(SettingsCommands, LayoutCancelWritesNothing)
{
    CTestScript script;
    AnswerWelcomeBox(script);
    ASSERT_NE(Start(), nullptr);
    const std::map<std::string, std::string> before = DataFolderFiles();
    script.Dialog(IDD_LAYOUT, [](CDialog& dlg) {
        FillLetterhead(dlg);
        AfxTestClick(&dlg, IDCANCEL);
    });
    Command(ID_LAYOUT_DLG);
    EXPECT_EQ(DataFolderFiles(), before);
}

struct LogoCase {
    const char* pszName;
    std::function<void(CDialog&)> act;   // ends the dialog
    int nMessages;                       // what the buttons tell on the way
    const char* pszStored;               // LogoKor.dat afterwards
    bool bDiskFull = false;              // the save fails: it is reported and the logo stays
};

class LogoPositionCommand : public ZentavoTest, public ::testing::WithParamInterface<LogoCase> {};

void Step(CDialog& dlg, const char* pszStep)
{
    dlg.SetDlgItemText(IDC_LOGO_STEP, pszStep);
}

TEST_P(LogoPositionCommand, StoresScreenAndPaperPosition)
{
    const LogoCase& c = GetParam();
    CTestScript script;
    AnswerWelcomeBox(script);
    ASSERT_NE(Start(), nullptr);
    WriteFile(DataFile("LogoKor.dat"), "450\r\n-80\r\n-40\r\n510\r\n");
    script.Dialog(IDD_LOGO_POSITION, c.act);
    for (int i = 0; i < c.nMessages; ++i)
        script.MessageBox(IDOK);
    FailingAt(c.bDiskFull ? 1 : 0, true, [&] { Command(ID_LOGO_POSITION_DLG); });
    EXPECT_EQ(ReadFile(DataFile("LogoKor.dat")), c.pszStored);
    if (c.bDiskFull) {
        ASSERT_FALSE(script.MessageBoxes().empty());
        EXPECT_EQ(script.MessageBoxes().back().strText.Find("Die Position des Logos konnte nicht gespeichert werden!"), 0);
        EXPECT_NE(script.MessageBoxes().back().strText.Find("LogoKor.dat"), -1);
        EXPECT_EQ(m_pView->m_form.m_ptLogoScreen, CPoint(-80, 450));
        EXPECT_EQ(m_pView->m_form.m_ptLogoPrint, CPoint(510, -40));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LogoPositionCommand, ::testing::Values(
    LogoCase{"moved_left", [](CDialog& d) { Step(d, "20"); AfxTestClick(&d, IDC_LOGO_LEFT); AfxTestClick(&d, IDOK); }, 0,
             "450\r\n-100\r\n-40\r\n490\r\n"},
    LogoCase{"reset", [](CDialog& d) { AfxTestClick(&d, IDC_LOGO_RESET); AfxTestClick(&d, IDOK); }, 1, "470\r\n-40\r\n-40\r\n550\r\n"},
    LogoCase{"moved_after_reset", [](CDialog& d) { AfxTestClick(&d, IDC_LOGO_RESET); AfxTestClick(&d, IDC_LOGO_UP); AfxTestClick(&d, IDOK); }, 1,
             "435\r\n-20\r\n-55\r\n570\r\n"},
    LogoCase{"cancelled", [](CDialog& d) { AfxTestClick(&d, IDC_LOGO_RESET); AfxTestClick(&d, IDCANCEL); }, 1,
             "450\r\n-80\r\n-40\r\n510\r\n"},
    LogoCase{"disk_full", [](CDialog& d) { Step(d, "20"); AfxTestClick(&d, IDC_LOGO_LEFT); AfxTestClick(&d, IDOK); }, 1,
             "450\r\n-80\r\n-40\r\n510\r\n", true}),
    [](const ::testing::TestParamInfo<LogoCase>& info) { return std::string(info.param.pszName); });

TEST_F(SettingsCommands, CopiesAreStoredAfterOkOnly)
{
    CTestScript script;
    AnswerWelcomeBox(script);
    ASSERT_NE(Start(), nullptr);
    WriteFile(DataFile("KopieAnzahl.dat"), "2");
    script.Dialog(IDD_COPIES, [](CDialog& dlg) {
        AfxTestClick(&dlg, IDC_COPIES_MORE);
        AfxTestClick(&dlg, IDCANCEL);
    });
    Command(ID_COPIES_DLG);
    EXPECT_EQ(ReadFile(DataFile("KopieAnzahl.dat")), "2");
    EXPECT_EQ(m_pView->m_form.m_nCopies, 2);
    script.Dialog(IDD_COPIES, [](CDialog& dlg) {
        AfxTestClick(&dlg, IDC_COPIES_MORE);
        AfxTestClick(&dlg, IDOK);
    });
    Command(ID_COPIES_DLG);
    EXPECT_EQ(ReadFile(DataFile("KopieAnzahl.dat")), "3");
    EXPECT_EQ(m_pView->m_form.m_nCopies, 3);
}

// A choice the view saves after the dialog's OK: the copies and the sound.
struct ChoiceCase {
    const char* pszName;
    UINT nDialog;
    UINT nCommand;
    const char* pszFile;
    const char* pszOld;
    const char* pszNew;
    std::function<void(CDialog&)> choose;   // pszNew, then OK
    int nShownID;                           // where the dialog opened again shows the choice
    const char* pszHeadline;
    std::function<CString(CVaroView&)> inUse;          // what the program uses
    std::function<void(CVaroView&, const char*)> use;
};

class ChoiceNotSaved : public SettingsCommands, public ::testing::WithParamInterface<ChoiceCase> {};

// OK with the disk failing at each step of saving the choice, once or from then on: the user is
// told, the dialog opens again with the choice, and the file and what the program uses stay as they were.
TEST_P(ChoiceNotSaved, IsOfferedAgainAndChangesNothing)
{
    const ChoiceCase& c = GetParam();
    {
        CTestScript script;
        AnswerWelcomeBox(script);
        ASSERT_NE(Start(), nullptr);
    }
    WriteFile(DataFile(c.pszFile), c.pszOld);
    long nPoints = 0;
    {
        CTestScript script;
        script.Dialog(c.nDialog, c.choose);
        // The view saves the choice once the dialog has ended.
        nPoints = FailurePointsOf([&] { Command(c.nCommand); });
        ASSERT_EQ(ReadFile(DataFile(c.pszFile)), c.pszNew);
    }
    ASSERT_GT(nPoints, 0);
    for (long nAt = 1; nAt <= nPoints; ++nAt) {
        for (bool bPersistent : {false, true}) {
            const std::string where = "failing at " + std::to_string(nAt) + (bPersistent ? "+" : "");
            WriteFile(DataFile(c.pszFile), c.pszOld);
            c.use(*m_pView, c.pszOld);
            CTestScript script;
            script.Dialog(c.nDialog, c.choose);
            script.MessageBox(IDOK);
            CString strShownAgain;
            script.Dialog(c.nDialog, [&](CDialog& dlg) {
                dlg.GetDlgItemText(c.nShownID, strShownAgain);
                AfxTestClick(&dlg, IDCANCEL);
            });
            FailingAt(nAt, bPersistent, [&] { Command(c.nCommand); });
            EXPECT_EQ(strShownAgain, CString(c.pszNew)) << where;
            ASSERT_EQ(script.MessageBoxes().size(), 1u) << where;
            EXPECT_EQ(script.MessageBoxes()[0].strText.Find(c.pszHeadline), 0) << where;
            EXPECT_NE(script.MessageBoxes()[0].strText.Find(c.pszFile), -1) << where;
            EXPECT_EQ(ReadFile(DataFile(c.pszFile)), c.pszOld) << where;
            EXPECT_EQ(c.inUse(*m_pView), CString(c.pszOld)) << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ChoiceNotSaved, ::testing::Values(
    ChoiceCase{"copies", IDD_COPIES, ID_COPIES_DLG, "KopieAnzahl.dat", "2", "3",
               [](CDialog& d) { AfxTestClick(&d, IDC_COPIES_MORE); AfxTestClick(&d, IDOK); }, IDC_COPIES_COUNT,
               "Die Anzahl der Ausdrucke konnte nicht gespeichert werden!",
               [](CVaroView& view) { CString strCopies; strCopies.Format("%d", view.m_form.m_nCopies); return strCopies; },
               [](CVaroView& view, const char* pszCopies) { view.m_form.m_nCopies = std::atoi(pszCopies); }},
    ChoiceCase{"sound", IDD_SOUND, ID_SOUND_DLG, "Sound.dat", "Ein", "Aus",
               [](CDialog& d) { AfxTestSelectComboItem(&d, IDC_SOUND_CHOICE, 0); AfxTestClick(&d, IDOK); }, IDC_SOUND_CHOICE,
               "Die Sound-Einstellung konnte nicht gespeichert werden!", [](CVaroView&) { return g_strSoundSetting; },
               [](CVaroView&, const char* pszSound) { g_strSoundSetting = pszSound; }}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.pszName); });

// A layout OK whose save fails changes no file and nothing the form shows.
TEST_F(SettingsCommands, LayoutOkThatCannotSaveChangesNothing)
{
    CTestScript script;
    AnswerWelcomeBox(script);
    ASSERT_NE(Start(), nullptr);
    const std::map<std::string, std::string> before = DataFolderFiles();
    const CString strHeaderShown = g_strHeaderLineShown;
    const CString strPhoneLine = m_pView->m_form.m_strCompanyPhoneLine;
    script.Dialog(IDD_LAYOUT, [](CDialog& dlg) {
        FillLetterhead(dlg);
        FailingAt(3, false, [&] { AfxTestClick(&dlg, IDOK); });
        AfxTestClick(&dlg, IDCANCEL);
    });
    script.MessageBox(IDOK);
    Command(ID_LAYOUT_DLG);
    ASSERT_FALSE(script.MessageBoxes().empty());
    EXPECT_EQ(script.MessageBoxes().back().strCaption, CString("Fehler: Datei Speichern"));
    EXPECT_EQ(DataFolderFiles(), before);
    EXPECT_EQ(g_strHeaderLineShown, strHeaderShown);
    EXPECT_EQ(m_pView->m_form.m_strCompanyPhoneLine, strPhoneLine);
}

TEST_F(SettingsCommands, AfterARestoreTheProgramEndsWithoutWritingIntoTheRestoredData)
{
    const std::string backup = PutBackupOfTheDataFolder();
    CTestScript script;
    AnswerWelcomeBox(script);
    ASSERT_NE(Start(), nullptr);
    script.Dialog(IDD_BACKUP, [](CDialog& dlg) {
        AfxTestClick(&dlg, IDC_BACKUP_RESTORE);
        AfxTestAdvanceClock(1000);
        AfxTestClick(&dlg, IDOK);
    });
    script.FileDialog("C:\\Sicherung\\Data\\Datensicherung wiederherstellen.sic").MessageBox(IDOK);
    Command(ID_BACKUP_DLG);
    EXPECT_TRUE(QuitPosted());
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), "17");
    const std::map<std::string, std::string> backupBefore = FilesBelow(backup);
    // A number drawn and not printed would be given back at the end.
    g_nInvoiceNumber = 18;
    g_strNumberDrawnUnprinted = "Ja";
    g_strInvoicePrinted = "NO";
    Close();
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), "17");
    for (const auto& [path, content] : backupBefore)
        EXPECT_EQ(ReadFile(path), content) << path;
}

// The backup a restore was refused from is what the user wants back: the exit leaves it as it is,
// and says so.
TEST_F(SettingsCommands, AfterARefusedRestoreTheExitLeavesThatBackupAsItIs)
{
    const std::string backup = PutBackupOfTheDataFolder();
    fs::remove(backup + "Orvada.mdb");
    CTestScript script;
    AnswerWelcomeBox(script);
    ASSERT_NE(Start(), nullptr);
    script.Dialog(IDD_BACKUP, [](CDialog& dlg) {
        AfxTestClick(&dlg, IDC_BACKUP_RESTORE);
        AfxTestClick(&dlg, IDOK);
    });
    script.FileDialog("C:\\Sicherung\\Data\\Datensicherung wiederherstellen.sic").MessageBox(IDOK);
    Command(ID_BACKUP_DLG);
    EXPECT_FALSE(QuitPosted());
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_GE(script.MessageBoxes()[0].strText.Find("Orvada.mdb"), 0);
    const std::map<std::string, std::string> backupBefore = FilesBelow(backup);
    script.MessageBox(IDOK);
    Close();
    EXPECT_EQ(FilesBelow(backup), backupBefore);
    ASSERT_EQ(script.MessageBoxes().size(), 2u);
    EXPECT_EQ(script.MessageBoxes()[1].strText,
              CString("Die automatische Datensicherung wurde nicht ausgeführt, damit die Sicherung, "
                      "aus der die Daten nicht wiederhergestellt wurden, unverändert erhalten bleibt."));
}

// A calculator that cannot start is reported with what was looked for; one that starts says nothing.
TEST_F(SettingsCommands, ACalculatorThatCannotStartIsReportedWithWhatWasLookedFor)
{
    struct Case {
        const char* pszConfigured;   // ZENTAVO_CALCULATOR; null: none
        const char* pszLookedFor;    // null: it starts
    };
    const Case cases[] = {
        {nullptr, "gnome-calculator, kcalc, galculator, mate-calc, qalculate-gtk, xcalc"},
        {"kein-rechner --klein", "kein-rechner --klein"},
        {"/bin/true --klein", nullptr},
    };
    CTestScript script;
    AnswerWelcomeBox(script);
    ASSERT_NE(Start(), nullptr);
    for (const Case& c : cases) {
        CEmptyDesktop desktop;
        if (c.pszConfigured)
            setenv("ZENTAVO_CALCULATOR", c.pszConfigured, 1);
        desktop.StartForReal("kein-rechner");
        desktop.StartForReal("true");
        const size_t nBefore = script.MessageBoxes().size();
        if (c.pszLookedFor)
            script.MessageBox(IDOK);
        Command(ID_CALCULATOR);
        const std::vector<AfxModalRequest> boxes = script.MessageBoxes();
        ASSERT_EQ(boxes.size(), nBefore + (c.pszLookedFor ? 1 : 0)) << (c.pszConfigured ? c.pszConfigured : "none");
        if (!c.pszLookedFor)
            continue;
        EXPECT_EQ(boxes.back().strCaption, CString("Rechner einschalten"));
        EXPECT_EQ(boxes.back().strText, CString("Der Rechner konnte nicht gestartet werden.\n"
                                                "\n"
                                                "Gesucht wurde nach: ") + c.pszLookedFor +
                                            "\n\n"
                                            "Bitte installieren Sie einen Rechner, zum Beispiel über die\n"
                                            "Softwareverwaltung Ihres Systems.");
    }
}

}  // namespace
