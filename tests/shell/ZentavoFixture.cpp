/*
 * Shared helpers and fixtures for the shell tests: paths under the install folder of the test's
 * drive root, reading and writing files, a global environment that gives the run its own runtime
 * folder, and the real application object's start and close. ZentavoTest::SetUp sets the manual
 * clock, points the maker's address at a port where nothing answers, resets the program state and
 * lays out the skeleton. A test then queues its script answers and calls Start. TearDown closes a
 * program still open with its backup skipped, drains the quit that the close posts, and restores
 * the environment and clock. StartedZentavoTest does the start in SetUp, so its tests begin at the
 * main view.
 */
#include "ZentavoFixture.h"

#include "shell/MainFrm.h"
#include "shell/ProgramStateReset.h"
#include "shell/Varo.h"
#include "suite/InstallLayout.h"
#include "suite/SuiteFiles.h"
#include "resources/zentavo/resource.h"

#include "platform/test/afxtestinput.h"
#include "platform/test/afxtestloop.h"
#include "platform/test/driveroot.h"
#include "platform/test/runtimefolder.h"
#include "platform/test/filecontent.h"

#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

using namespace zentavo;

namespace fs = std::filesystem;

namespace {

// Ends with a slash, so DataFile and InstallFile append names directly.
std::string InstallFolder()
{
    return AfxTestDriveRoot() + "/Users/Public/QUENTARO/Zentavo/";
}

// A local port where nothing listens, so the update check fails at once.
const char kNobodyAnswers[] = "http://127.0.0.1:9";

// The program's named mutex belongs to this test run alone: a runtime folder of its own, which a
// second instance started by a test inherits.
class RuntimeFolderOfThisRun : public ::testing::Environment {
public:
    void SetUp() override
    {
        // A second instance started by a test finds this variable set and makes no folder, so it
        // keeps the one inherited from the run that started it.
        if (std::getenv("ZENTAVO_SECOND_INSTANCE_CHILD"))
            return;
        m_folder.emplace();
    }
    void TearDown() override { m_folder.reset(); }

private:
    std::optional<CTestRuntimeFolder> m_folder;
};

// Registered during static initialisation, before any test runs; gtest owns the environment from
// then on, and the variable exists only for this side effect.
[[maybe_unused]] ::testing::Environment* const g_pRuntimeFolder =
    ::testing::AddGlobalTestEnvironment(new RuntimeFolderOfThisRun);

}  // namespace

std::string DataFile(const std::string& name)
{
    return InstallFolder() + "Data/" + name;
}

std::string InstallFile(const std::string& name)
{
    return InstallFolder() + name;
}

std::string ReadFile(const std::string& path)
{
    return AfxTestFileContent(path);
}

void WriteFile(const std::string& path, const std::string& content)
{
    fs::create_directories(fs::path(path).parent_path());
    // Missing parent folders are created first, so a path not laid out yet can still be written;
    // the binary stream writes the content byte for byte and closes at the end of the statement.
    std::ofstream(path, std::ios::binary) << content;
}

bool FileExists(const std::string& path)
{
    return fs::exists(path);
}

void LayOutSkeleton()
{
    // ASSERT in a void helper returns only from this function, so a caller's SetUp carries on
    // after a failed layout unless it checks for the failure itself.
    ASSERT_TRUE(LayOutInstallation(ZENTAVO_SKELETON, kSuiteBasePath));
}

void AnswerWelcomeBox(CTestScript& script)
{
    script.Dialog(IDD_WELCOME, [](CDialog&) { AfxTestAdvanceClock(2000); });
}

void ZentavoTest::SetUp()
{
    AfxUseManualClock(1781000000);
    // Tests that want a server set the variable again after this SetUp, as UpdateChosen does.
    setenv("ZENTAVO_MAKER_WEB_ADDRESS", kNobodyAnswers, 1);
    ResetProgramState();
    LayOutSkeleton();
}

void ZentavoTest::TearDown()
{
    // A test that wants the shutdown's backup closes the program itself.
    if (m_pView) {
        // Close clears m_pView, so a test that already closed the program skips this branch and
        // keeps its own backup choice.
        g_bSkipBackupOnExit = 1;
        Close();
    }
    // The quit that the main window's end posts arrives with the next events; it belongs to this test.
    QCoreApplication::processEvents();
    // Cleared so that the next test's QuitPosted does not see this test's quit.
    AfxTestResetQuit();
    unsetenv("ZENTAVO_MAKER_WEB_ADDRESS");
    AfxUseRealClock();
}

CVaroView* ZentavoTest::Start()
{
    // EXPECT instead of ASSERT, so Start still returns and callers see a null view when no main
    // frame came up.
    EXPECT_TRUE(theApp.InitInstance());
    auto* pFrame = static_cast<CMainFrame*>(theApp.m_pMainWnd);
    m_pView = pFrame ? static_cast<CVaroView*>(pFrame->GetActiveView()) : nullptr;
    return m_pView;
}

void ZentavoTest::Close()
{
    // What the program does from the main window's end until its message loop has ended.
    if (theApp.m_pMainWnd) {
        theApp.m_pMainWnd->DestroyWindow();
        // Only when a main window exists; both pointers are cleared either way, so a second Close
        // or TearDown does nothing.
        theApp.ExitInstance();
    }
    theApp.m_pMainWnd = nullptr;
    m_pView = nullptr;
}

bool ZentavoTest::QuitPosted()
{
    // Events are processed first, so a quit that was posted but not yet delivered is counted.
    QCoreApplication::processEvents();
    return AfxTestIsQuitPending();
}

void StartedZentavoTest::SetUp()
{
    ZentavoTest::SetUp();
    // The welcome box's answer must be queued before Start, because Start runs that box's modal
    // loop.
    AnswerWelcomeBox(m_script);
    ASSERT_NE(Start(), nullptr);
    // Points into the view, so it is valid only until Close clears m_pView.
    m_pEntry = &m_pView->m_dlgManualEntry;
}

void ZentavoTest::Command(UINT nID)
{
    m_pView->OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr);
}

void ZentavoTest::TypeOneLineInvoice(CTestScript& script)
{
    // Each answer is queued before the command that opens its dialog; the notice is ended by
    // letting 1100 ms of the manual clock pass.
    script.Dialog(IDD_NEW_INVOICE_NOTICE, [](CDialog&) { AfxTestAdvanceClock(1100); });
    Command(ID_NEW_INVOICE);
    script.Dialog(IDD_MANUAL_ENTRY, [](CDialog& d) {
        AfxTestType(&d, IDC_ENTRY_LAST_NAME, "Berger");
        AfxTestType(&d, IDC_ENTRY_FIRST_NAME, "Anna");
        AfxTestType(&d, IDC_ENTRY_STREET, "Waldweg 3");
        AfxTestType(&d, IDC_ENTRY_TOWN, "72070 Tübingen");
        AfxTestType(&d, IDC_ENTRY_QTY_1, "2");
        AfxTestType(&d, IDC_ENTRY_UNIT_PRICE_1, "12,50");
        AfxTestType(&d, IDC_ENTRY_DESCRIPTION_1, "Hobelbank");
        AfxTestClick(&d, IDOK);
    });
    Command(ID_MANUAL_ENTRY);
}

void FillLetterhead(CDialog& dlg)
{
    const std::pair<int, const char*> fields[] = {
        {IDC_LAYOUT_COMPANY_NAME, "Holz Huber"},       {IDC_LAYOUT_COMPANY_STREET, "Sägeweg 1"},
        {IDC_LAYOUT_COMPANY_TOWN, "72070 Tübingen"},   {IDC_LAYOUT_COMPANY_PHONE, "07071 1234"},
        {IDC_LAYOUT_COMPANY_MOBILE, "0170 555"},       {IDC_LAYOUT_IBAN, "DE02120300000000202051"},
        {IDC_LAYOUT_BIC, "BYLADEM1001"},               {IDC_LAYOUT_BANK_NAME, "Kreissparkasse"},
        {IDC_LAYOUT_TAX_NUMBER, "86/123/45678"},       {IDC_LAYOUT_HEADER_LINE, "Holz aus der Region"},
        {IDC_LAYOUT_VAT_RATE, "7,5"},
    };
    // Text is set straight into the controls, and the two clicks then toggle their check boxes.
    for (const auto& [nID, pszText] : fields)
        dlg.SetDlgItemText(nID, pszText);
    AfxTestClick(&dlg, IDC_LAYOUT_BARS);
    AfxTestClick(&dlg, IDC_LAYOUT_SHOW_THANKS);
}
