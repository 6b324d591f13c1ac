/*
 * Keeps the one application object and the program's arguments in file statics. AfxWinMain stores
 * argv, fills the app's exe name, command line, instance handle and any missing name, then calls
 * InitApplication, InitInstance, and Run or ExitInstance. Run drives the layer's loop and hooks
 * idle work to the dispatcher's aboutToBlock signal. Parsed shell commands open documents through
 * the first registered template.
 */
#include "platform/win/app.h"
#include "platform/win/docview.h"
#include "platform/win/wndqueue_p.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/win/appmru_p.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QFileInfo>

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
    ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, &CWinApp::OnUpdateRecentFileMenu)
    {WM_COMMAND, CN_COMMAND, ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST,
     AFX_MSG_THUNK(call.lResult = pThis->OnOpenRecentFile(UINT(call.wParam)))},
END_MESSAGE_MAP()

namespace {

// Set by each CWinApp constructor, and cleared by a destructor only while it still points at that
// object.
CWinApp* s_pApp = nullptr;
std::vector<CString> s_args;

// Joins the arguments after the program with single spaces and no quoting, so {"prog", "a b", "c"}
// gives "a b c".
CString ArgumentsAsCommandLine()
{
    CString line;
    for (size_t i = 1; i < s_args.size(); ++i) {
        if (i > 1)
            line += ' ';
        line += s_args[i];
    }
    return line;
}

} // namespace

CWinApp* AfxGetApp()
{
    return s_pApp;
}

CWnd* AfxGetMainWnd()
{
    return s_pApp ? s_pApp->GetMainWnd() : nullptr;
}

// The handle is the application object's own address, set in AfxWinMain; it is null before then.
HINSTANCE AfxGetInstanceHandle()
{
    return s_pApp ? s_pApp->m_hInstance : nullptr;
}

HINSTANCE AfxGetResourceHandle()
{
    return AfxGetInstanceHandle();
}

LPCTSTR AfxGetAppName()
{
    return s_pApp && s_pApp->m_pszAppName ? s_pApp->m_pszAppName : "";
}

BOOL CWinThread::InitInstance()
{
    return FALSE;
}

int CWinThread::ExitInstance()
{
    // The exit code is the quit message's wParam, which Run stores before calling this.
    return int(m_msgCur.wParam);
}

int CWinThread::Run()
{
    // Idle work runs whenever the application's own loop has nothing left to do.
    QMetaObject::Connection idle;
    if (QAbstractEventDispatcher* pDispatcher = QAbstractEventDispatcher::instance())
        idle = QObject::connect(pDispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] {
            // Only the outermost loop does idle work, and none once a quit is pending; OnIdle runs
            // with rising counts until it returns FALSE.
            if (AfxLoopDepth() != 1 || AfxIsQuitPending())
                return;
            for (LONG lCount = 0; OnIdle(lCount); ++lCount) {
            }
        });
    AfxRunLoop(this);
    QObject::disconnect(idle);
    int nExitCode = 0;
    // Takes the code the quit was asked with and resets the quit state; the code reaches
    // ExitInstance through m_msgCur.
    AfxIsQuitPending(&nExitCode);
    AfxResetQuit();
    m_msgCur = MSG{nullptr, WM_QUIT, WPARAM(nExitCode), 0, 0, POINT{0, 0}};
    return ExitInstance();
}

BOOL CWinThread::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL CWinThread::OnIdle(LONG lCount)
{
    // A count of 0 or less sends the idle command-UI update to a visible main window and to all
    // its descendants.
    if (lCount <= 0) {
        CWnd* pMainWnd = m_pMainWnd;
        if (pMainWnd && pMainWnd->m_hWnd && pMainWnd->IsWindowVisible()) {
            pMainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
            pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
        }
    }
    // FALSE for every count of 0 or more, so Run's idle loop makes one pass each time the loop is
    // about to block.
    return lCount < 0;
}

CWinApp::CWinApp(LPCTSTR lpszAppName)
{
    if (lpszAppName) {
        m_strAppName = lpszAppName;
        m_pszAppName = m_strAppName;
    }
    s_pApp = this;
}

CWinApp::~CWinApp()
{
    // The application owns every template given to AddDocTemplate.
    for (CDocTemplate* pTemplate : m_templates)
        delete pTemplate;
    if (s_pApp == this)
        s_pApp = nullptr;
}

BOOL CWinApp::InitApplication()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList();
    return CWinThread::ExitInstance();
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    return CWinThread::OnIdle(lCount);
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    m_strRegistryKey = lpszRegistryKey ? lpszRegistryKey : "";
    m_pszRegistryKey = m_strRegistryKey;
    m_strProfileName = AfxGetAppName();
    m_pszProfileName = m_strProfileName;
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    if (nMaxMRU == 0)
        return;
    // With no registry key the exe name stands in, and with no profile name the application name.
    // The list is read at once and written back by ExitInstance.
    CString strKey = m_strRegistryKey.IsEmpty() ? CString(m_pszExeName ? m_pszExeName : "") : m_strRegistryKey;
    CString strProfile = m_strProfileName.IsEmpty() ? CString(AfxGetAppName()) : m_strProfileName;
    m_pRecentFileList = std::make_unique<CRecentFileList>(strKey, strProfile, int(nMaxMRU));
    m_pRecentFileList->ReadList();
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (m_pRecentFileList)
        m_pRecentFileList->Add(lpszPathName);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (m_pRecentFileList)
        m_pRecentFileList->UpdateMenu(pCmdUI);
    else
        pCmdUI->Enable(FALSE);
}

BOOL CWinApp::OnOpenRecentFile(UINT nID)
{
    if (!m_pRecentFileList)
        return FALSE;
    // IDs count from ID_FILE_MRU_FIRST, so the first entry is index 0. An ID past the list's end
    // gives FALSE.
    const size_t nIndex = nID - ID_FILE_MRU_FIRST;
    const std::vector<CString>& entries = m_pRecentFileList->Entries();
    if (nIndex >= entries.size())
        return FALSE;
    // Opening it puts it at the front again.
    OpenDocumentFile(CString(entries[nIndex]));
    return TRUE;
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    m_templates.push_back(pTemplate);
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    // Only the first registered template is used, whatever the file; with no templates the result
    // is null.
    return m_templates.empty() ? nullptr : m_templates.front()->OpenDocumentFile(lpszFileName);
}

void CWinApp::OnFileNew()
{
    if (!m_templates.empty())
        m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

void CCommandLineInfo::ParseParam(const char* pszParam, BOOL bFlag, BOOL)
{
    CString param(pszParam);
    if (!bFlag) {
        // A plain argument under FileNew or FilePrint becomes the file name, and FileNew turns
        // into FileOpen. Under FilePrintTo the first plain argument becomes the printer name. So
        // "a.doc" gives FileOpen with a.doc, and "/p a.doc" gives FilePrint with a.doc.
        if (m_nShellCommand == FileNew || m_nShellCommand == FilePrint) {
            if (m_nShellCommand == FileNew)
                m_nShellCommand = FileOpen;
            m_strFileName = param;
        } else if (m_nShellCommand == FilePrintTo && m_strPrinterName.IsEmpty()) {
            m_strPrinterName = param;
        }
        return;
    }
    if (param.CompareNoCase("pt") == 0)
        m_nShellCommand = FilePrintTo;
    else if (param.CompareNoCase("p") == 0)
        m_nShellCommand = FilePrint;
    else if (param.CompareNoCase("Unregister") == 0 || param.CompareNoCase("Unregserver") == 0)
        m_nShellCommand = AppUnregister;
    else if (param.CompareNoCase("Register") == 0 || param.CompareNoCase("Regserver") == 0)
        m_nShellCommand = AppRegister;
    else if (param.CompareNoCase("Embedding") == 0)
        m_bRunEmbedded = TRUE, m_bShowSplash = FALSE;
    else if (param.CompareNoCase("Automation") == 0)
        m_bRunAutomated = TRUE, m_bShowSplash = FALSE;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    for (size_t i = 1; i < s_args.size(); ++i) {
        const CString& arg = s_args[i];
        // An argument starting with '-' or '/' is a flag and is passed without that character, so
        // "/p" passes "p" with bFlag TRUE.
        BOOL bFlag = !arg.IsEmpty() && (arg[0] == '-' || arg[0] == '/');
        rCmdInfo.ParseParam(bFlag ? arg.GetString() + 1 : arg.GetString(), bFlag, i + 1 == s_args.size());
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr))
            OnFileNew();
        // An ID_FILE_NEW handler in the command map takes precedence over OnFileNew. Success needs
        // a main window to exist afterwards.
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    case CCommandLineInfo::AppRegister:
    case CCommandLineInfo::AppUnregister:
        // Nothing is registered with the desktop; the program ends as after the registration.
        return FALSE;
    default:
        return TRUE;
    }
}

BOOL AfxOleInit()
{
    return TRUE;
}

HRESULT CoInitialize(LPVOID)
{
    return S_OK;
}

void AfxEnableControlContainer() {}

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX*)
{
    return TRUE;
}

int AfxWinMain(int argc, char** argv)
{
    s_args.assign(argv, argv + argc);
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return -1;
    static CString s_strExeName;
    static CString s_strAppName;
    static CString s_strCmdLine;
    // The exe name is argv[0]'s file name without its last suffix, so /opt/x/prog.bin gives prog.
    s_strExeName = AfxFromQString(QFileInfo(QString::fromLocal8Bit(argc > 0 ? argv[0] : "")).completeBaseName());
    s_strCmdLine = ArgumentsAsCommandLine();
    pApp->m_pszExeName = s_strExeName;
    pApp->m_lpCmdLine = s_strCmdLine;
    pApp->m_hInstance = reinterpret_cast<HINSTANCE>(pApp);
    if (!pApp->m_pszAppName) {
        // A name given to the constructor wins; otherwise the AFX_IDS_APP_TITLE string is used,
        // and failing that the exe name.
        if (!AfxLoadStringText(AFX_IDS_APP_TITLE, s_strAppName))
            s_strAppName = s_strExeName;
        pApp->m_pszAppName = s_strAppName;
    }
    if (!pApp->InitApplication())
        return -1;
    // A failed InitInstance destroys any main window it made and ends with ExitInstance's code,
    // without running the loop.
    if (!pApp->InitInstance()) {
        if (pApp->m_pMainWnd)
            pApp->m_pMainWnd->DestroyWindow();
        return pApp->ExitInstance();
    }
    return pApp->Run();
}
