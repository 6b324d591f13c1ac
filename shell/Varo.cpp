/*
 * Holds the application object. The constructor registers resources. InitApplication lays out the
 * installation and finishes a journaled change only when CVaroView::BeginSingleInstance returns
 * TRUE. InitInstance sets up common controls, OLE, the registry key, the recent-file list and the
 * single-document template, then carries out the command line. ExitInstance ends the
 * single-instance claim and removes superseded copies; the About command shows CAboutDlg modally.
 */
#include "shell/Varo.h"

#include "shell/AboutDlg.h"
#include "shell/MainFrm.h"
#include "shell/VaroDoc.h"
#include "shell/VaroView.h"
#include "suite/ChangeJournal.h"
#include "suite/DataFolderSwap.h"
#include "suite/InstallLayout.h"
#include "resources/zentavo/ZentavoResources.h"
#include "resources/zentavo/resource.h"

namespace zentavo {

BEGIN_MESSAGE_MAP(CVaroApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, &CVaroApp::OnAppAbout)
    ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, &CWinApp::OnFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

CVaroApp theApp;

CVaroApp::CVaroApp()
{
    // The application title is string 57344, which the framework loads before InitInstance.
    RegisterZentavoResources();
}

BOOL CVaroApp::InitApplication()
{
    if (CVaroView::BeginSingleInstance()) {
        LayOutInstallationAtStart();
        FinishJournaledChangeAtStart();
    }
    return CWinApp::InitApplication();
}

BOOL CVaroApp::InitInstance()
{
    INITCOMMONCONTROLSEX initCtrls{sizeof(INITCOMMONCONTROLSEX), 0};
    InitCommonControlsEx(&initCtrls);
    CWinApp::InitInstance();
    // Without OLE the program stops before any window exists.
    if (!AfxOleInit()) {
        AfxMessageBox(IDS_OLE_INIT_FAILED);
        return FALSE;
    }
    AfxEnableControlContainer();
    SetRegistryKey("QUENTARO-Zentavo");
    // Keeps up to four recent files in the file menu.
    LoadStdProfileSettings(4);
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CVaroDoc), RUNTIME_CLASS(CMainFrame),
                                          RUNTIME_CLASS(CVaroView)));
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    // A failed command-line action, such as a file that cannot be opened, returns FALSE here and
    // ends the program.
    if (!ProcessShellCommand(cmdInfo))
        return FALSE;
    // Shown maximised here as well, after PreCreateWindow already asked for WS_MAXIMIZE.
    m_pMainWnd->ShowWindow(SW_SHOWMAXIMIZED);
    m_pMainWnd->UpdateWindow();
    return TRUE;
}

int CVaroApp::ExitInstance()
{
    // The window has gone with the backup on disk; what the backup superseded nobody waits for,
    // and a new start meanwhile is welcome.
    CVaroView::EndSingleInstance();
    RemoveSupersededCopies();
    return CWinApp::ExitInstance();
}

void CVaroApp::OnAppAbout()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

}  // namespace zentavo
