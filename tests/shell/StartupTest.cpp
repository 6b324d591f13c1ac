// Zentavo's start: the settings files created, kept or required, the values loaded, the date,
// and a second instance as a process of its own.
#include "ZentavoFixture.h"

#include "shell/MainFrm.h"
#include "shell/ProgramStateReset.h"
#include "shell/Varo.h"
#include "shell/WillkommenDlg.h"
#include "suite/ChangeJournal.h"
#include "platform/test/afxtestloop.h"

#include "platform/test/driveroot.h"
#include "platform/test/filecontent.h"
#include "platform/test/launches.h"
#include "platform/test/runtimefolder.h"
#include "resources/zentavo/resource.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zentavo;

namespace fs = std::filesystem;

// Declared here so that posix_spawn can hand the child this process's environment, which carries
// the variables StartSecondInstance sets just before the spawn.
extern char** environ;

namespace {

class Startup : public ZentavoTest {};

// Start returns the view or null, so the null check comes first; the caption, the visibility, the
// 24 toolbar buttons and the active view's type are then all read from the live main window.
TEST_F(Startup, MainWindowIsCaptionedWithTheDocumentName)
{
    CTestScript script;
    AnswerWelcomeBox(script);
    ASSERT_NE(Start(), nullptr);
    CWnd* pMainWnd = theApp.m_pMainWnd;
    CString strCaption;
    pMainWnd->GetWindowText(strCaption);
    EXPECT_EQ(strCaption, CString("Zentavo - Bereit"));
    EXPECT_TRUE(pMainWnd->IsWindowVisible());
    // The static_cast assumes that the main window is a CMainFrame; the dynamic_cast two lines
    // down checks only the view's type, not the frame's.
    auto* pFrame = static_cast<CMainFrame*>(pMainWnd);
    EXPECT_EQ(pFrame->m_wndToolBar.GetCount(), 24);
    EXPECT_NE(dynamic_cast<CVaroView*>(pFrame->GetActiveView()), nullptr);
}

// One settings file is deleted before the start, along with the exact text the start must leave in
// it.
struct CreatedCase {
    const char* pszFile;
    const char* pszContent;   // null: the file is not created
};

class StartupCreates : public ZentavoTest, public ::testing::WithParamInterface<CreatedCase> {};

TEST_P(StartupCreates, MissingSettingFilesAreCreatedOrLeftAbsent)
{
    const std::string path = DataFile(GetParam().pszFile);
    // std::remove's result is ignored, so a file that was never there counts as deleted.
    std::remove(path.c_str());
    CTestScript script;
    AnswerWelcomeBox(script);
    ASSERT_NE(Start(), nullptr);
    // A null content means the start must not create the file; otherwise the bytes must match
    // exactly, so KopieAnzahl.dat must hold "0" with no line end.
    if (GetParam().pszContent)
        EXPECT_EQ(ReadFile(path), GetParam().pszContent);
    else
        EXPECT_FALSE(FileExists(path));
}

// Most files come back empty, KopieAnzahl.dat as "0" and Update-Suche.dat as "1", while
// LogoKor.dat, OptionLayout.dat and RGB-Kopfzeile.dat stay absent.
INSTANTIATE_TEST_SUITE_P(Table, StartupCreates, ::testing::Values(
    CreatedCase{"KopieAnzahl.dat", "0"},
    CreatedCase{"RechnungenSpeichernJaNein.dat", ""},
    CreatedCase{"LogoAnzeigen.dat", ""},
    CreatedCase{"OhneAbzug.dat", ""},
    CreatedCase{"TinteSparen.dat", ""},
    CreatedCase{"Adresse1Vorname.dat", ""},
    CreatedCase{"Adresse1Fax.dat", ""},
    CreatedCase{"Kontonummer.dat", ""},
    CreatedCase{"Kopfzeile.dat", ""},
    CreatedCase{"LogoKor.dat", nullptr},
    CreatedCase{"OptionLayout.dat", nullptr},
    CreatedCase{"RGB-Kopfzeile.dat", nullptr},
    CreatedCase{"Update-Suche.dat", "1"},
    CreatedCase{"VersionInternet.dat", "XXX500XXX"}));

TEST_F(Startup, LoadsTheSettingsIntoTheInvoiceState)
{
    // The first line pair is the screen position and the second the print position, each written y
    // first: "400", "-30" becomes CPoint(-30, 400), and "500", "-50" becomes CPoint(-50, 500).
    WriteFile(DataFile("LogoKor.dat"), "400\r\n-30\r\n500\r\n-50\r\n");
    WriteFile(DataFile("KopieAnzahl.dat"), "2");
    WriteFile(DataFile("Adresse1Vorname.dat"), "Holzbau Krämer");
    WriteFile(DataFile("Adresse1Telefon.dat"), "0711 1234");
    // An empty mobile number must give an empty line with no "Handy" label, unlike the phone line
    // below.
    WriteFile(DataFile("Adresse1Handy.dat"), "");
    WriteFile(DataFile("BankName.dat"), "Volksbank");
    WriteFile(DataFile("Bankleitzahl.dat"), "GENODEF1");
    WriteFile(DataFile("Kontonummer.dat"), "DE12 3456");
    WriteFile(DataFile("Mwst.dat"), "7.5");
    // Only the second of the three lines is checked: 20 must land in m_nHeaderGreen.
    WriteFile(DataFile("RGB-Kopfzeile.dat"), "10\r\n20\r\n30\r\n");
    // With a backup path in the install folder's file, the test expects g_strBackupState to be
    // "Ein".
    WriteFile(InstallFile("SicherungZentavo.dat"), "Z:\\media\\usb\\Data");
    CTestScript script;
    AnswerWelcomeBox(script);
    CVaroView* pView = Start();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->m_form.m_ptLogoScreen, CPoint(-30, 400));
    EXPECT_EQ(pView->m_form.m_ptLogoPrint, CPoint(-50, 500));
    EXPECT_EQ(pView->m_form.m_nCopies, 2);
    EXPECT_EQ(pView->m_form.m_strCompanyNameLine, CString("Holzbau Krämer"));
    // The form lines are composed, not copied: the phone gets "Telefon:  " in front, and BIC and
    // IBAN each get a label with two spaces and a trailing space.
    EXPECT_EQ(pView->m_form.m_strCompanyPhoneLine, CString("Telefon:  0711 1234"));
    EXPECT_EQ(pView->m_form.m_strCompanyMobileLine, CString());
    EXPECT_EQ(pView->m_form.m_strBankNameLine, CString("Volksbank"));
    EXPECT_EQ(pView->m_form.m_strBicLine, CString("BIC:  GENODEF1 "));
    EXPECT_EQ(pView->m_form.m_strIbanLine, CString("IBAN:  DE12 3456 "));
    EXPECT_EQ(g_dVatRate, 7.5);
    EXPECT_EQ(pView->m_form.m_nHeaderGreen, 20);
    EXPECT_EQ(g_strBackupState, CString("Ein"));
    EXPECT_EQ(g_strSoundSetting, CString("Ein"));
    EXPECT_EQ(g_strBasePath, CString("C:\\Users\\Public"));
    EXPECT_EQ(g_nFormMode, 1);
    EXPECT_EQ(pView->m_form.m_nShownPage, 1);
    EXPECT_EQ(g_strWelcomeShown, CString("Aus"));
    // The invoice date is today's date from the wall clock in dd.mm.yyyy form, so this check
    // follows the clock the fixture uses.
    EXPECT_EQ(g_strInvoiceDate, CTime(AfxClockWallTime()).Format("%d.%m.%Y"));
    EXPECT_EQ(pView->m_form.m_dibLogo.GetDimensions(), CSize(200, 100));
    // A posted quit would mean the start had ended the program even though the window came up.
    EXPECT_FALSE(QuitPosted());
}

// Numbers beyond any int, or a corner on no sheet, are a damaged file: the logo is where it
// would be without one.
TEST_F(Startup, ALogoPositionOnNoSheetPutsTheLogoAtItsDefaultPlace)
{
    // All four values sit on one line: one is far beyond int, one is not a number, and 2147483648
    // is one past INT_MAX. The screen position must then fall back to (-40, 470) and the print
    // position to (550, -40).
    WriteFile(DataFile("LogoKor.dat"), "999999999999 -5 abc 2147483648");
    CTestScript script;
    AnswerWelcomeBox(script);
    CVaroView* pView = Start();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->m_form.m_ptLogoScreen, CPoint(-40, 470));
    EXPECT_EQ(pView->m_form.m_ptLogoPrint, CPoint(550, -40));
}

TEST_F(Startup, NewDocumentRunsOnlyTheLogoAndSoundAgain)
{
    CTestScript script;
    AnswerWelcomeBox(script);
    CVaroView* pView = Start();
    ASSERT_NE(pView, nullptr);
    // The copy count is changed only in memory; if it is still 5 after New, the settings were not
    // loaded again.
    pView->m_form.m_nCopies = 5;
    // Sound.dat is rewritten between the start and New, so "Aus" can only come from a second read.
    WriteFile(DataFile("Sound.dat"), "Aus");
    theApp.OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(pView->m_form.m_nCopies, 5);
    EXPECT_EQ(g_strSoundSetting, CString("Aus"));
    // Only the welcome box from the start should appear in the script.
    EXPECT_EQ(script.Seen().size(), 1u) << "no second welcome box";
}

TEST_F(Startup, HelpOpensTheInstalledHelpFileWithTheDesktopsOpener)
{
    CTestScript script;
    AnswerWelcomeBox(script);
    ASSERT_NE(Start(), nullptr);
    // A different base path shows that the help file is found through the install folder and not
    // through g_strBasePath.
    g_strBasePath = "C:\\Anderswo";
    CLaunchCapture launches;
    Command(ID_HELP_OPEN);
    ASSERT_EQ(launches.Launches().size(), 1u);
    const std::vector<std::string>& arguments = launches.Launches()[0].arguments;
    ASSERT_EQ(arguments.size(), 2u);
    EXPECT_EQ(arguments[0], "xdg-open");
    EXPECT_EQ(arguments[1], InstallFile("Hilfe.chm"));
    // The base path is set back to the value the other tests expect.
    g_strBasePath = "C:\\Users\\Public";
}

// pszName names the test, bWarned says whether one warning box must appear, and dRate is the rate
// expected afterwards.
struct RateFileCase {
    const char* pszName;
    const char* pszFile;
    bool bWarned;
    double dRate;
};

class StartupRateFile : public ZentavoTest, public ::testing::WithParamInterface<RateFileCase> {};

// Only a rate or an empty text is read in silence; the rate the form shows is the one it computes with.
TEST_P(StartupRateFile, ARateFileHoldingNoRateIsReported)
{
    const RateFileCase& c = GetParam();
    WriteFile(DataFile("Mwst.dat"), c.pszFile);
    // Zeroing first keeps a rate left over from an earlier test from passing as the expected 0.
    g_dVatRate = 0;
    CTestScript script;
    AnswerWelcomeBox(script);
    // The box is queued only when a warning is expected; an unexpected box finds no answer in the
    // script.
    if (c.bWarned)
        script.MessageBox(IDOK);
    ASSERT_NE(Start(), nullptr);
    const std::vector<AfxModalRequest> boxes = script.MessageBoxes();
    // An exact count, so a file read in silence must show no box at all.
    ASSERT_EQ(boxes.size(), c.bWarned ? 1u : 0u);
    if (c.bWarned) {
        EXPECT_EQ(boxes[0].strText, CString("Die Datei C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Mwst.dat\n"
                                            "enthält keinen gültigen Mehrwertsteuersatz.\n"
                                            "\n"
                                            "Die Rechnungen werden ohne Mehrwertsteuer berechnet,\n"
                                            "bis Sie den Satz unter \"Layout Rechnung ändern\" neu eingeben."));
        EXPECT_EQ(boxes[0].strCaption, CString("Mehrwertsteuer..."));
        // Only the icon bits are compared, so other style flags in nType may vary.
        EXPECT_EQ(boxes[0].nType & MB_ICONMASK, UINT(MB_ICONWARNING));
    }
    EXPECT_EQ(g_dVatRate, c.dRate);
    EXPECT_TRUE(theApp.m_pMainWnd->IsWindowVisible());
}

// "19.555" fails on the third decimal, "19,5" on the comma, "100.5" on being above 100 while "100"
// passes, and "19\r\n7" on its second line. An empty text and a blank line are silent at 0, and
// "7.5\r\n" is read as 7.5 despite the line end.
INSTANTIATE_TEST_SUITE_P(Table, StartupRateFile, ::testing::Values(
    RateFileCase{"random_bytes", "\x9c\x01zq\xff\r\n\x07\x80", true, 0.0},
    RateFileCase{"two_decimals", "19.555", true, 0.0},
    RateFileCase{"decimal_comma", "19,5", true, 0.0},
    RateFileCase{"with_percent_sign", "7.5 %", true, 0.0},
    RateFileCase{"above_100", "100.5", true, 0.0},
    RateFileCase{"rate_then_more", "19\r\n7", true, 0.0},
    RateFileCase{"empty", "", false, 0.0},
    RateFileCase{"blank_line", " \r\n", false, 0.0},
    RateFileCase{"one_decimal", "7.5\r\n", false, 7.5},
    RateFileCase{"hundred", "100", false, 100.0}),
    [](const ::testing::TestParamInfo<RateFileCase>& info) { return std::string(info.param.pszName); });

struct RequiredCase {
    const char* pszName;
    bool bInstallFolder;
    // bInstallFolder chooses between InstallFile and DataFile for the path.
    bool bWelcomeDone;   // the guard of the once-per-process steps was set before the failure
};

class StartupRequires : public ZentavoTest, public ::testing::WithParamInterface<RequiredCase> {};

TEST_P(StartupRequires, AMissingInstalledFileIsReportedAndEndsTheStart)
{
    const std::string path = GetParam().bInstallFolder ? InstallFile(GetParam().pszName) : DataFile(GetParam().pszName);
    std::remove(path.c_str());
    CTestScript script;
    AnswerWelcomeBox(script);
    script.MessageBox(IDOK);
    // Start still returns a view when the start is cut short by the missing file, so only the box
    // and the welcome state tell the cases apart.
    ASSERT_NE(Start(), nullptr);
    const std::vector<AfxModalRequest> boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_GE(boxes[0].strText.Find(GetParam().pszName), 0) << boxes[0].strText.GetString();
    // "Aus" appears only when the once-per-process guard was set before the file was found
    // missing.
    EXPECT_EQ(g_strWelcomeShown == "Aus", GetParam().bWelcomeDone);
}

// SicherungZentavo.dat fails before the guard is set, and Sound.dat after it.
INSTANTIATE_TEST_SUITE_P(Table, StartupRequires, ::testing::Values(
    RequiredCase{"SicherungZentavo.dat", true, false},
    RequiredCase{"Sound.dat", false, true}));

// Every file the start writes, with a folder of its name in its place, which no one (not even
// root) can write: the write fails in silence, and the start goes on to its end.
const char* const kStartWrites[] = {
    "Update-Suche.dat", "VersionInternet.dat", "KopieAnzahl.dat", "RechnungenSpeichernJaNein.dat",
    "LogoAnzeigen.dat", "RechnungLieferdatum.dat", "DankeEinkauf.dat", "Ueberweisen.dat", "OhneAbzug.dat",
    "TinteSparen.dat", "Adresse1Vorname.dat", "Adresse1Strasse.dat", "Adresse1Ort.dat", "Adresse1Telefon.dat",
    "Adresse1Handy.dat", "Adresse1Fax.dat", "BankName.dat", "Bankleitzahl.dat", "Kontonummer.dat", "Kopfzeile.dat",
};

class StartupWriteFails : public ZentavoTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(StartupWriteFails, TheStartGoesOnAndTheMainWindowComes)
{
    const std::string blocked = GetParam();
    // A folder of the same name makes every open of that path for writing fail.
    std::filesystem::create_directory(DataFile(blocked));
    // The invoice-archive setting is read a second time, and that read requires the file.
    const bool bRequiredLater = blocked == "RechnungenSpeichernJaNein.dat";
    // Both globals are cleared so that the values checked below can only come from this start.
    g_dVatRate = 0;
    g_strSoundSetting.Empty();
    CTestScript script;
    AnswerWelcomeBox(script);
    if (bRequiredLater)
        script.MessageBox(IDOK);
    CVaroView* pView = Start();
    ASSERT_NE(pView, nullptr);
    EXPECT_TRUE(theApp.m_pMainWnd->IsWindowVisible());
    const std::vector<AfxModalRequest> boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), bRequiredLater ? 1u : 0u);
    if (bRequiredLater) {
        EXPECT_GE(boxes[0].strText.Find(blocked.c_str()), 0) << boxes[0].strText.GetString();
    }
    // The start counts itself in memory even when it cannot write the count to the file.
    EXPECT_EQ(g_nUpdateSearchCount, 1) << "memory holds the count the file could not take";
    EXPECT_EQ(g_dVatRate, 19.0);
    // When the archive setting is blocked, its second read ends the start before the welcome
    // state, the logo and the sound are set; every other blocked write leaves all three in place.
    EXPECT_EQ(g_strWelcomeShown == "Aus", !bRequiredLater);
    EXPECT_EQ(pView->m_form.m_dibLogo.GetDimensions() == CSize(200, 100), !bRequiredLater);
    EXPECT_EQ(g_strSoundSetting == "Ein", !bRequiredLater);
    EXPECT_TRUE(std::filesystem::is_directory(DataFile(blocked)));
    // Comparing with the std::string compares text, so only the blocked name is skipped; every
    // other file must still be written, which shows one failed write does not stop the ones after
    // it.
    for (const char* pszOther : kStartWrites) {
        if (pszOther != blocked) {
            EXPECT_TRUE(std::filesystem::is_regular_file(DataFile(pszOther))) << pszOther;
        }
    }
    EXPECT_FALSE(QuitPosted());
}

// gtest names allow only letters, digits and underscores, so "Update-Suche.dat" becomes
// "Update_Suche_dat".
INSTANTIATE_TEST_SUITE_P(Table, StartupWriteFails, ::testing::ValuesIn(kStartWrites),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
                             return name;
                         });

// How the first instance holds the start, as the second process meets it.
struct FirstInstance {
    const char* pszName;
    // False leaves no first instance holding a mutex, and the second's runtime folder is made mode
    // 0777.
    bool bRuntimeFolderUsable; // else the second's runtime folder is open to everyone
    // True means the first holds the mutex in the same runtime folder; false means it holds a
    // shared mutex on the data folder instead.
    bool bSameRuntimeFolder;   // else the first runs for another account, meeting its own elsewhere
};

// The three cases lead to "told", "told" and "refused" in that order.
const FirstInstance kFirstInstances[] = {
    {"ForThisUser", true, true},
    {"OnTheDataFolderForAnotherAccount", true, false},
    {"NoneButTheRuntimeFolderIsOpenToEveryone", false, false},
};

// What the second process is to meet: "told" (another runs), "refused" (its runtime folder),
// "foreign" (root in a folder of another account, which ZENTAVO_SECOND_INSTANCE_FOREIGN names).
void StartSecondInstance(const char* pszCase, const std::string& driveRoot)
{
    // /proc/self/exe runs this same binary again, and the filter limits the child to the
    // SecondInstanceChild test.
    std::string self = "/proc/self/exe", filter = "--gtest_filter=SecondInstanceChild.Run";
    char* argv[] = {self.data(), filter.data(), nullptr};
    // Both variables exist only for the spawn; they are removed right after it, before the
    // assertion, so that later tests in this process never see them.
    setenv("ZENTAVO_SECOND_INSTANCE_CHILD", pszCase, 1);
    setenv("ZENTAVO_SECOND_INSTANCE_DRIVE_ROOT", driveRoot.c_str(), 1);
    pid_t pid = 0;
    const int nSpawn = posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, environ);
    unsetenv("ZENTAVO_SECOND_INSTANCE_CHILD");
    unsetenv("ZENTAVO_SECOND_INSTANCE_DRIVE_ROOT");
    ASSERT_EQ(nSpawn, 0);
    int status = 0;
    // The child must exit normally with 0, which gtest gives only when all of the child's own
    // expectations held.
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The second instance is this test binary run again with only the child test selected, on the
// first's drive root, as the program starts: its application first, then its window.
TEST(SecondInstanceChild, Run)
{
    const char* pszCase = std::getenv("ZENTAVO_SECOND_INSTANCE_CHILD");
    // Without the variable this is an ordinary run of the suite, and the test does nothing.
    if (!pszCase)
        GTEST_SKIP() << "runs only as the second process";
    // The child works on the parent's drive root, so both see the same data and install folders.
    AfxSetDriveRoot(std::getenv("ZENTAVO_SECOND_INSTANCE_DRIVE_ROOT"));
    const std::string second(pszCase);
    const bool bTold = second == "told";
    ResetProgramState();
    // Any web address the program uses points at a local loopback port, so no request leaves the
    // machine.
    setenv("ZENTAVO_MAKER_WEB_ADDRESS", "http://127.0.0.1:9", 1);
    std::vector<AfxModalRequest> boxes;
    // Message boxes are answered; dialogs run for real and meet the pending quit.
    AfxSetModalHook([&](const AfxModalRequest& request, AfxModalAnswer& answer) {
        if (request.kind != AfxModalKind::MessageBox)
            return false;
        boxes.push_back(request);
        answer.nResult = IDOK;
        return true;
    });
    ASSERT_TRUE(theApp.InitApplication());
    ASSERT_TRUE(theApp.InitInstance());
    // The hook is removed before the assertions, so a failing assertion does not leave it
    // installed.
    AfxSetModalHook(nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].strCaption, CString("Programmstart..."));
    if (second == "refused") {
        // The text must name the runtime folder from ZENTAVO_RUNTIME_DIR in its Windows form.
        const CString strFolder = AfxWindowsPath(std::getenv("ZENTAVO_RUNTIME_DIR"));
        EXPECT_NE(boxes[0].strText.Find("Der Ordner " + strFolder + ", über den sich die Programme verständigen, ist nicht nutzbar"), -1)
            << boxes[0].strText.GetString();
    } else if (second == "foreign") {
        const CString strFolder(std::getenv("ZENTAVO_SECOND_INSTANCE_FOREIGN"));
        // A position of 0 means the text must begin with this sentence; 12345 is the owner
        // RootStart gives the folder.
        EXPECT_EQ(boxes[0].strText.Find("Als root ändert das Programm nichts in einem Ordner\neines anderen Kontos:\n" + strFolder
                                        + " gehört 12345.\n"),
                  0)
            << boxes[0].strText.GetString();
    } else {
        EXPECT_EQ(boxes[0].strText, CString("Das Programm ist bereits geöffnet!     \n"
                                            "                                       \n"
                                            "Es kann nur eine Instanz des Programms \n"
                                            "ausgeführt werden.                     \n"));
    }
    // Only a second instance that was told gets the information icon; a refusal gets the stop
    // icon.
    EXPECT_EQ(boxes[0].nType & (MB_ICONSTOP | MB_ICONINFORMATION), UINT(bTold ? MB_ICONINFORMATION : MB_ICONSTOP));
    // Pumping lets the posted quit arrive, and its exit code, 0 when told and 1 otherwise, must
    // match what Run returns.
    AfxTestPumpMessages();
    int nExitCode = -1;
    EXPECT_TRUE(AfxTestIsQuitPending(&nExitCode));
    EXPECT_EQ(nExitCode, bTold ? 0 : 1);
    EXPECT_EQ(theApp.Run(), bTold ? 0 : 1);
}

// While the first runs it may be in the middle of a change of several files, or of renewing the
// backup: the second lays out, renews and rolls forward nothing.
class SecondInstance : public ::testing::TestWithParam<FirstInstance> {};

TEST_P(SecondInstance, IsToldAndQuitsWhileTheFirstRuns)
{
    // In the child process this test is skipped, so the second instance is started only from the
    // parent.
    if (std::getenv("ZENTAVO_SECOND_INSTANCE_CHILD"))
        GTEST_SKIP();
    const FirstInstance& first = GetParam();
    LayOutSkeleton();
    // A journal of an unfinished change to two lists is written; the second instance must not roll
    // it forward, and the unchanged open list and journal show this.
    const CString strJournal = ChangeJournalBytes(kSuiteBasePath, {{"RechnungListenfeldOffeneRechnungen.dat", "Datum 01.02.2026  -  Rechnungsnummer 5\r\n"},
                                                                   {"RechnungListenfeldBezahlteRechnungen.dat", ""}});
    const std::string journal(strJournal.GetString(), size_t(strJournal.GetLength()));
    WriteFile(DataFile(kChangeJournalName), journal);
    const std::string openList = ReadFile(DataFile("RechnungListenfeldOffeneRechnungen.dat"));
    // Without the help file, a layout by the second instance would bring it back, which is checked
    // at the end.
    fs::remove(InstallFile("Hilfe.chm"));
    // A backup renewal of the first, between its two renames.
    const std::string backup = AfxTestDriveRoot() + "/Sicherung/";
    // The old and new folders exist, the new one is marked complete and there is no Data folder
    // yet; finishing the renewal would create backup/Data.
    WriteFile(backup + ".Data-alt/Datensicherung wiederherstellen.sic", "");
    WriteFile(backup + ".Data-neu/Datensicherung wiederherstellen.sic", "");
    WriteFile(backup + ".Data-neu.komplett", "");
    WriteFile(InstallFile("SicherungZentavo.dat"), "C:\\Sicherung\\Data");
    // Same folder: a named mutex taken at creation. Other account: a shared mutex on the data
    // folder. Otherwise nothing is held.
    HANDLE hFirst = first.bSameRuntimeFolder ? CreateMutexA(NULL, TRUE, "KeinDoppelstart")
                  : first.bRuntimeFolderUsable
                      ? AfxCreateSharedMutex(SuiteFolderPath(kSuiteBasePath, SuiteFolder::Data), "KeinDoppelstart")
                      : NULL;
    EXPECT_EQ(hFirst != NULL, first.bRuntimeFolderUsable);
    // The second's own runtime folder, given back with the variable when the test ends.
    std::optional<CTestRuntimeFolder> secondsRuntime;
    if (!first.bSameRuntimeFolder) {
        secondsRuntime.emplace();
        if (!first.bRuntimeFolderUsable) {
            // Mode 0777 makes the folder writable by everyone, which the second instance must
            // refuse.
            ASSERT_EQ(chmod(secondsRuntime->Path().c_str(), 0777), 0);
        }
    }
    StartSecondInstance(first.bRuntimeFolderUsable ? "told" : "refused", AfxTestDriveRoot());
    // The welcome box counted the start before its loop met the quit.
    EXPECT_EQ(ReadFile(DataFile("Update-Suche.dat")), "1");
    EXPECT_FALSE(FileExists(DataFile("VersionInternet.dat")));
    EXPECT_EQ(ReadFile(DataFile(kChangeJournalName)), journal);
    EXPECT_EQ(ReadFile(DataFile("RechnungListenfeldOffeneRechnungen.dat")), openList);
    EXPECT_FALSE(FileExists(InstallFile("Hilfe.chm")));
    EXPECT_FALSE(FileExists(backup + "Data"));
    EXPECT_TRUE(FileExists(backup + ".Data-neu.komplett"));
    if (hFirst)
        CloseHandle(hFirst);
}

INSTANTIATE_TEST_SUITE_P(Table, SecondInstance, ::testing::ValuesIn(kFirstInstances),
                         [](const ::testing::TestParamInfo<FirstInstance>& info) { return std::string(info.param.pszName); });

// Root with a user's HOME (sudo -E keeps it), with or without the user's drive root and a change
// of the user's cut short: refused, naming the user's folder; nothing in it is made or changed.
class RootStart : public ::testing::TestWithParam<bool> {};

TEST_P(RootStart, InAnotherAccountsHomeIsRefusedAndChangesNothing)
{
    if (std::getenv("ZENTAVO_SECOND_INSTANCE_CHILD"))
        GTEST_SKIP();
    // Changing a file's owner to another account needs root, so the test is skipped for other
    // users.
    if (geteuid() != 0)
        GTEST_SKIP() << "only root gives a folder to another account here";
    const bool bUsersDriveRoot = GetParam();
    const fs::path home = fs::path(AfxTestDriveRoot()) / "anna";
    // The user's drive root lies inside that home, at the place the child is pointed to.
    const fs::path driveRoot = home / ".local/share/zentavo/drive_c";
    fs::create_directories(home);
    if (bUsersDriveRoot) {
        // The skeleton and a journal are laid out under the user's drive root, and then the test's
        // own drive root is set again.
        AfxSetDriveRoot(driveRoot.string());
        LayOutSkeleton();
        const CString strJournal = ChangeJournalBytes(kSuiteBasePath, {{"Notiz1.dat", "neu"}});
        WriteFile(DataFile(kChangeJournalName), std::string(strJournal.GetString(), size_t(strJournal.GetLength())));
        AfxSetDriveRoot(AfxTestDriveRoot());
    }
    std::map<std::string, std::string> before;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home)) {
        // The contents are captured before the owner changes; lchown changes the owner of links
        // themselves and not their targets.
        before[entry.path().string()] = AfxTestFileContent(entry.path());
        ASSERT_EQ(lchown(entry.path().c_str(), 12345, 12345), 0);
    }
    // The home folder itself also goes to 12345, which the child's message reports as its owner.
    ASSERT_EQ(chown(home.c_str(), 12345, 12345), 0);
    setenv("ZENTAVO_SECOND_INSTANCE_FOREIGN", home.c_str(), 1);
    // The child runs on the user's drive root, which exists only when the parameter is true.
    StartSecondInstance("foreign", driveRoot.string());
    unsetenv("ZENTAVO_SECOND_INSTANCE_FOREIGN");
    std::map<std::string, std::string> after;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home)) {
        after[entry.path().string()] = AfxTestFileContent(entry.path());
        struct stat st {};
        // Every entry must still belong to 12345, so the root start neither created nor took over
        // anything there.
        EXPECT_TRUE(lstat(entry.path().c_str(), &st) == 0 && st.st_uid == 12345) << entry.path();
    }
    // Equal maps mean that no entry was added, removed or changed in content.
    EXPECT_EQ(after, before);
}

// true names the case with the user's drive root and a journal laid out, false the case with only
// the home folder.
INSTANTIATE_TEST_SUITE_P(Table, RootStart, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return std::string(info.param ? "WithTheUsersDriveRoot" : "WithoutADriveRoot"); });

}  // namespace
