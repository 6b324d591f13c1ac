/*
 * Wires up the application object. The constructor registers images and resources, and
 * InitApplication runs start-up housekeeping in the first instance only. InitInstance then
 * prepares common controls, COM/OLE and the registry profile, and builds the single-document
 * frame, document and view before showing the window maximized. The guard result is kept in
 * m_guard, so later callers of SingleInstanceGuard read the same outcome.
 */
#include "customerdb/OrvadaApp.h"

#include "customerdb/AboutDlg.h"
#include "customerdb/MainFrm.h"
#include "customerdb/OrvadaDoc.h"
#include "customerdb/OrvadaView.h"
#include "resources/orvada/OrvadaResources.h"
#include "resources/orvada/images.h"
#include "resources/orvada/resource.h"
#include "suite/ChangeJournal.h"
#include "suite/InstallLayout.h"

namespace orvada {

BEGIN_MESSAGE_MAP(COrvadaApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, &COrvadaApp::OnAppAbout)
END_MESSAGE_MAP()

COrvadaApp::COrvadaApp()
{
    // The application title is string 57344, which the framework loads before InitInstance.
    RegisterOrvadaImages();
    RegisterOrvadaResources();
}

BOOL COrvadaApp::InitApplication()
{
    CString strMessage;
    // Only the instance that wins the guard lays out the installation and finishes a journaled
    // change, so a second start cannot touch files the first one is using.
    if (SingleInstanceGuard(strMessage) == InstanceGuard::First) {
        LayOutInstallationAtStart();
        FinishJournaledChangeAtStart();
    }
    return CWinApp::InitApplication();
}

BOOL COrvadaApp::InitInstance()
{
    INITCOMMONCONTROLSEX initCtrls;
    initCtrls.dwSize = sizeof(initCtrls);
    initCtrls.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&initCtrls);

    CWinApp::InitInstance();

    // COM is initialised on this thread before the OLE initialisation; a failed OLE start ends the
    // program with a message.
    CoInitialize(NULL);
    if (!AfxOleInit()) {
        AfxMessageBox(IDP_OLE_INIT_FAILED);
        return FALSE;
    }
    AfxEnableControlContainer();

    SetRegistryKey("QUENTARO Zentavo-Orvada");
    // Zero keeps no recent-file list.
    LoadStdProfileSettings(0);

    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(COrvadaDoc), RUNTIME_CLASS(CMainFrame),
                                          RUNTIME_CLASS(COrvadaView)));

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    // This creates the document, frame and view; m_pMainWnd is only set after it succeeds, which
    // is why the show calls come after this return.
    if (!ProcessShellCommand(cmdInfo))
        return FALSE;

    m_pMainWnd->ShowWindow(SW_SHOWMAXIMIZED);
    m_pMainWnd->UpdateWindow();
    return TRUE;
}

InstanceGuard COrvadaApp::SingleInstanceGuard(CString& strMessage)
{
    // Held for the whole process: the kernel lets it go with it.
    const InstanceGuard guard = TakeStartGuard(kOrvadaGuardName, m_guard);
    // The message is copied out of the stored guard, so a caller sees the same text however often
    // it asks.
    strMessage = m_guard.strMessage;
    return guard;
}

void COrvadaApp::OnAppAbout()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

}  // namespace orvada
