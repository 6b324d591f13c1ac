/*
 * Implements the document/view test program. Its document, frame, view and application each append
 * to the shared TestLog when a command or lifecycle step reaches them. RegisterTestResources
 * supplies the strings, menu, accelerators and tool bar under IDR_TESTFRAME. The frame's OnCreate
 * fails when the tool bar cannot be loaded, so the registration has to be in place before
 * InitInstance creates the frame. PreCreateWindow reads g_frameStyle at frame creation.
 * EndTestProgram destroys the main window, delivers what that posted and forgets the quit, so the
 * next test starts without either.
 */
#include "DocViewTestSupport.h"

#include <QBuffer>
#include <QImage>

#include <vector>

std::string& TestLog()
{
    // A single log shared by every object, built on first use; it is never cleared here.
    static std::string log;
    return log;
}

FrameStyle g_frameStyle = FrameStyle::StyleAfterBase;

IMPLEMENT_DYNCREATE(CTestDoc, CDocument)
BEGIN_MESSAGE_MAP(CTestDoc, CDocument)
    ON_COMMAND(ID_TEST_DOCCMD, &CTestDoc::OnDocCmd)
    ON_COMMAND(ID_TEST_VIEWCMD, &CTestDoc::OnViewCmdInDoc)
END_MESSAGE_MAP()

BOOL CTestDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    SetTitle("Bereit");
    return TRUE;
}

IMPLEMENT_DYNCREATE(CTestFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CTestFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_COMMAND(ID_TEST_FRAMECMD, &CTestFrame::OnFrameCmd)
    ON_COMMAND(ID_TEST_DISABLED, &CTestFrame::OnDisabled)
    ON_UPDATE_COMMAND_UI(ID_TEST_DISABLED, &CTestFrame::OnUpdateDisabled)
    ON_COMMAND(ID_TEST_CHECKED, &CTestFrame::OnChecked)
    ON_UPDATE_COMMAND_UI(ID_TEST_CHECKED, &CTestFrame::OnUpdateChecked)
END_MESSAGE_MAP()

BOOL CTestFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // StyleAfterBase replaces the base style with WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE.
    // NoAddToTitle leaves out FWS_ADDTOTITLE. BaseStyle keeps whatever the base set.
    if (g_frameStyle == FrameStyle::StyleAfterBase)
        cs.style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
    else if (g_frameStyle == FrameStyle::NoAddToTitle)
        cs.style = WS_OVERLAPPEDWINDOW;
    return TRUE;
}

int CTestFrame::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CFrameWnd::OnCreate(lpcs) == -1)
        return -1;
    // Returning -1 aborts frame creation, which makes the template's window creation fail.
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS) ||
        !m_wndToolBar.LoadToolBar(IDR_TESTFRAME))
        return -1;
    // Both the bar and the frame must allow docking before DockControlBar can place the bar.
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    return 0;
}

IMPLEMENT_DYNCREATE(CTestView, CScrollView)
BEGIN_MESSAGE_MAP(CTestView, CScrollView)
    ON_WM_DESTROY()
    ON_COMMAND(ID_TEST_VIEWCMD, &CTestView::OnViewCmd)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    ON_COMMAND(ID_TEST_APPCMD, &CTestApp::OnAppCmd)
    ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew)
END_MESSAGE_MAP()

BOOL CTestApp::InitInstance()
{
    AddDocTemplate(new CSingleDocTemplate(IDR_TESTFRAME, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestFrame),
                                          RUNTIME_CLASS(CTestView)));
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    // With no arguments this runs the ID_FILE_NEW command, which reaches CWinApp::OnFileNew only
    // through the message map entry above.
    return ProcessShellCommand(cmdInfo);
}

namespace {

// The frame string uses the newline-separated document string format. Each command string holds a
// status prompt, then a tool tip after the newline.
const AFX_STRING_ENTRY kStrings[] = {
    {IDR_TESTFRAME, "Zentavo\n\nZentavo\n\n\n"},
    {ID_TEST_VIEWCMD, "Ansicht-Befehl\nAnsicht"},
    {ID_TEST_DOCCMD, "Dokument-Befehl\nDokument"},
    {ID_TEST_NOHANDLER, "Ohne Behandlung\nNichts"},
};

// MF_END marks the last item of a level. "&Markiert" closes the "&Datei" popup, "&Ansicht" is the
// last top-level popup, and "&Symbolleiste" closes that popup.
const AFX_MENU_ITEM_RESOURCE kMenu[] = {
    {MF_POPUP, 0, "&Datei"},
    {MF_STRING, ID_TEST_VIEWCMD, "&Ansicht-Befehl\tStrg+N"},
    {MF_STRING, ID_TEST_NOHANDLER, "&Ohne Behandlung"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_TEST_DISABLED, "&Gesperrt\tStrg+G"},
    {MF_STRING | MF_END, ID_TEST_CHECKED, "&Markiert"},
    {MF_POPUP | MF_END, 0, "&Ansicht"},
    {MF_STRING | MF_END, ID_VIEW_TOOLBAR, "&Symbolleiste"},
};

const ACCEL kAccel[] = {
    {FVIRTKEY | FCONTROL, 'N', ID_TEST_VIEWCMD},
    {FVIRTKEY | FCONTROL, 'G', ID_TEST_DISABLED},
};

// The separator takes no image, so the three command buttons use the three 16-pixel images of the
// 48-pixel strip.
const UINT kButtons[] = {ID_TEST_VIEWCMD, ID_SEPARATOR, ID_TEST_DOCCMD, ID_TEST_NOHANDLER};

// A 3-image strip of 16 x 15 pixels as a BMP file: grey 192 with a black dot at each image's corner.
const std::vector<BYTE>& StripBitmap()
{
    static std::vector<BYTE> bytes = [] {
        QImage image(48, 15, QImage::Format_RGB32);
        image.fill(QColor(192, 192, 192));
        // Marks the first pixel of each image, at x = 0, 16 and 32.
        for (int x : {0, 16, 32})
            image.setPixel(x, 0, qRgb(0, 0, 0));
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        return std::vector<BYTE>(data.begin(), data.end());
    }();
    return bytes;
}

} // namespace

void RegisterTestResources()
{
    AfxSetStringTable(kStrings, AFX_COUNTOF(kStrings));
    AfxRegisterMenuResource(IDR_TESTFRAME, kMenu, AFX_COUNTOF(kMenu));
    AfxRegisterAcceleratorResource(IDR_TESTFRAME, kAccel, AFX_COUNTOF(kAccel));
    AfxRegisterToolBarResource(IDR_TESTFRAME, AFX_TOOLBAR_RESOURCE{16, 15, kButtons, AFX_COUNTOF(kButtons)});
    // The bitmap entry points into the static byte vector and is itself static, so the registered
    // data stays valid. The lambda runs once per process, while the tables above are registered
    // again on every call.
    static const bool bRegistered = [] {
        static AFX_RESOURCE_DATA bitmap{AfxResourceType::Bitmap, IDR_TESTFRAME, StripBitmap().data(),
                                        StripBitmap().size(), POINT{0, 0}};
        AfxRegisterResourceData(&bitmap, 1);
        return true;
    }();
    (void)bRegistered;
}

void EndTestProgram(CWinApp& app)
{
    if (app.m_pMainWnd)
        app.m_pMainWnd->DestroyWindow();
    // Delivers the messages the destruction posted before the quit state is reset.
    AfxPumpMessages();
    AfxResetQuit();
}
