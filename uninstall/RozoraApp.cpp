#include "uninstall/RozoraApp.h"

#include "resources/rozora/RozoraResources.h"
#include "uninstall/RozoraDlg.h"

namespace rozora {

// Nothing sends the help command, so the map routes none.
BEGIN_MESSAGE_MAP(CRozoraApp, CWinApp)
END_MESSAGE_MAP()

CRozoraApp::CRozoraApp()
{
    RegisterRozoraResources();
}

CRozoraApp::~CRozoraApp() = default;

BOOL CRozoraApp::InitInstance()
{
    INITCOMMONCONTROLSEX initCtrls;
    initCtrls.dwSize = sizeof(initCtrls);
    initCtrls.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&initCtrls);

    CWinApp::InitInstance();

    // Nothing is stored under the key: no recent-file list, no profile value.
    SetRegistryKey("Vom lokalen Anwendungs-Assistenten generierte Anwendungen");

    CRozoraDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();

    // The dialog has done the work; no message loop follows.
    return FALSE;
}

// The exit code tells the uninstall script what became of the archive.
int CRozoraApp::ExitInstance()
{
    CWinApp::ExitInstance();
    return g_archiveOutcome;
}

}  // namespace rozora
