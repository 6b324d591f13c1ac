// The platform's demonstration program: a document frame with menu, accelerators and tool bar,
// and a dialog from a template. It uses only what application code uses.
#include "platform/afx.h"

#include <vector>

namespace {

// Resource and command ids for the tables below. IDR_MAINFRAME keys the frame's string, menu,
// accelerators, tool bar and bitmap alike, so the document template finds all of them from one id.
enum : UINT {
    IDR_MAINFRAME = 128,
    IDD_DEMO = 130,
    ID_DEMO_DIALOG = 32771,
    ID_DEMO_GREETING = 32772,
    IDC_NAME = 1001,
    IDC_NOTE = 1002,
    IDC_UNIT = 1003,
    IDC_COPY = 1004,
};

// A command's entry holds its status prompt before the newline and its tool tip after it. The
// IDR_MAINFRAME entry is the template's newline-separated field list, here giving the window title
// and the new-document name and leaving the rest empty.
const AFX_STRING_ENTRY kStrings[] = {
    {IDR_MAINFRAME, "Plattform\n\nPlattform\n\n\n"},
    {AFX_IDS_APP_TITLE, "Plattform - Vorführung"},
    {ID_FILE_NEW, "Neues Dokument\nNeu"},
    {ID_DEMO_DIALOG, "Öffnet den Testdialog\nTestdialog"},
    {ID_DEMO_GREETING, "Zeigt eine Meldung\nMeldung"},
    {ID_APP_EXIT, "Beendet das Programm\nBeenden"},
};

// MF_POPUP opens a submenu filled by the entries that follow, MF_END on an item closes that
// submenu, and MF_END on a popup marks the last top-level entry.
const AFX_MENU_ITEM_RESOURCE kMenu[] = {
    {MF_POPUP, 0, "&Datei"},
    {MF_STRING, ID_FILE_NEW, "&Neu\tStrg+N"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING | MF_END, ID_APP_EXIT, "&Beenden"},
    {MF_POPUP, 0, "&Test"},
    {MF_STRING, ID_DEMO_DIALOG, "&Dialog...\tStrg+D"},
    {MF_STRING | MF_END, ID_DEMO_GREETING, "&Meldung"},
    {MF_POPUP | MF_END, 0, "&Ansicht"},
    {MF_STRING | MF_END, ID_VIEW_TOOLBAR, "&Symbolleiste"},
};

const ACCEL kAccel[] = {
    {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
    {FVIRTKEY | FCONTROL, 'D', ID_DEMO_DIALOG},
};

// The separator takes no image, so the three remaining buttons use the three squares of the image
// strip in turn.
const UINT kButtons[] = {ID_FILE_NEW, ID_SEPARATOR, ID_DEMO_DIALOG, ID_DEMO_GREETING};

// The list ends at the null entry; with CBS_SORT the combo box shows it sorted, not in this order.
const char* const kUnits[] = {"Stück", "kg", "Liter", "m²", nullptr};

// Position and size are in dialog units. The combo box's height of 80 includes its drop-down list,
// and its last field supplies its items.
const AFX_DLGITEMTEMPLATE kDemoItems[] = {
    {AfxControlClass::Static, UINT(IDC_STATIC), "&Name:", SS_LEFT | WS_VISIBLE, 0, 7, 9, 40, 8},
    {AfxControlClass::Edit, IDC_NAME, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE, 0, 50, 7, 120, 14},
    {AfxControlClass::Static, UINT(IDC_STATIC), "&Einheit:", SS_LEFT | WS_VISIBLE, 0, 7, 27, 40, 8},
    {AfxControlClass::ComboBox, IDC_UNIT, nullptr, CBS_DROPDOWN | CBS_SORT | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE, 0,
     50, 25, 60, 80, 0, kUnits},
    {AfxControlClass::Button, IDC_COPY, "&Kopie drucken", BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE, 0, 120, 27, 70, 10},
    {AfxControlClass::Button, UINT(IDC_STATIC), "Notiz", BS_GROUPBOX | WS_VISIBLE, 0, 7, 44, 186, 50},
    {AfxControlClass::Edit, IDC_NOTE, "Zwei Zeilen Text, die umbrechen, wenn sie nicht passen.",
     ES_MULTILINE | ES_WANTRETURN | WS_BORDER | WS_TABSTOP | WS_VISIBLE, 0, 14, 56, 172, 30},
    {AfxControlClass::Button, IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, 89, 101, 50, 14},
    {AfxControlClass::Button, IDCANCEL, "Abbrechen", BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, 143, 101, 50, 14},
};

const AFX_DLGTEMPLATE kDialogs[] = {
    {IDD_DEMO, "Testdialog", DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 200, 122, 8, 0,
     FALSE, "MS Shell Dlg", kDemoItems, AFX_COUNTOF(kDemoItems)},
};

// The tool bar's image strip: three 16 x 15 squares in the colours of the three buttons.
std::vector<BYTE> MakeToolBarBitmap()
{
    // Three 16-pixel squares give a width of 48, and each 24-bit row is rounded up to a multiple
    // of four bytes: 48 * 3 + 3 = 147, masked to 144.
    const int cx = 48, cy = 15, nStride = (cx * 3 + 3) & ~3;
    const COLORREF colours[] = {RGB(0, 120, 215), RGB(16, 124, 16), RGB(202, 80, 16)};
    // The size is both headers plus the pixels, 14 + 40 + 144 * 15 = 2214 bytes, and the pixels
    // start right after the headers.
    BITMAPFILEHEADER file{0x4D42, DWORD(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + nStride * cy), 0, 0,
                          DWORD(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER))};
    // A positive height stores rows bottom-up, so y = 0 below is the image's bottom row.
    BITMAPINFOHEADER info{sizeof(BITMAPINFOHEADER), cx, cy, 1, 24, BI_RGB, DWORD(nStride * cy), 0, 0, 0, 0};
    std::vector<BYTE> bytes(file.bfSize, 0);
    std::memcpy(bytes.data(), &file, sizeof(file));
    std::memcpy(bytes.data() + sizeof(file), &info, sizeof(info));
    BYTE* pBits = bytes.data() + file.bfOffBits;
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x) {
            // This draws a two-pixel grey frame in each square: columns 0-1 and 14-15 of every
            // 16-wide slot, and rows 0-1 and 13-14. That leaves a 12 x 11 coloured core.
            bool bBorder = x % 16 < 2 || x % 16 > 13 || y < 2 || y > 12;
            // x / 16 picks the square: x = 20 gives index 1, the green one.
            COLORREF c = bBorder ? RGB(192, 192, 192) : colours[x / 16];
            BYTE* p = pBits + y * nStride + x * 3;
            p[0] = GetBValue(c);
            p[1] = GetGValue(c);
            p[2] = GetRValue(c);
        }
    return bytes;
}

void RegisterResources()
{
    // The buffer is static, so the address and size handed to AfxRegisterResourceData stay valid
    // after this call returns. It is built only on the first call.
    static const std::vector<BYTE> toolBarBitmap = MakeToolBarBitmap();
    static const AFX_RESOURCE_DATA data[] = {
        {AfxResourceType::Bitmap, IDR_MAINFRAME, toolBarBitmap.data(), toolBarBitmap.size(), POINT{0, 0}},
    };
    AfxSetStringTable(kStrings, AFX_COUNTOF(kStrings));
    AfxRegisterMenuResource(IDR_MAINFRAME, kMenu, AFX_COUNTOF(kMenu));
    AfxRegisterAcceleratorResource(IDR_MAINFRAME, kAccel, AFX_COUNTOF(kAccel));
    // The images are 16 x 15 pixels, matching the squares of the bitmap registered under the same
    // id.
    AfxRegisterToolBarResource(IDR_MAINFRAME, AFX_TOOLBAR_RESOURCE{16, 15, kButtons, AFX_COUNTOF(kButtons)});
    AfxRegisterResourceData(data, AFX_COUNTOF(data));
    AfxRegisterDialogTemplates(kDialogs, AFX_COUNTOF(kDialogs));
}

class CDemoDoc : public CDocument {
    DECLARE_DYNCREATE(CDemoDoc)
public:
    BOOL OnNewDocument() override
    {
        if (!CDocument::OnNewDocument())
            return FALSE;
        SetTitle("Bereit");
        return TRUE;
    }
};
IMPLEMENT_DYNCREATE(CDemoDoc, CDocument)

class CDemoFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CDemoFrame)
protected:
    CToolBar m_wndToolBar;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        if (!CFrameWnd::PreCreateWindow(cs))
            return FALSE;
        // This replaces the style the base chose rather than adding to it. FWS_ADDTOTITLE puts the
        // document title ("Bereit") in the caption.
        cs.style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
        cs.cx = 760;
        cs.cy = 520;
        return TRUE;
    }
    // Returning -1 makes creation fail, so a tool bar that cannot be created or loaded stops the
    // frame from appearing.
    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        if (CFrameWnd::OnCreate(lpcs) == -1)
            return -1;
        if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS) ||
            !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
            return -1;
        EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&m_wndToolBar);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CDemoFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CDemoFrame, CFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

class CDemoView : public CView {
    DECLARE_DYNCREATE(CDemoView)
public:
    void OnDraw(CDC* pDC) override
    {
        pDC->SetBkMode(TRANSPARENT);
        pDC->TextOut(20, 20, "Plattform-Vorführung: Menü, Symbolleiste und Testdialog (Strg+D).");
    }
protected:
    afx_msg void OnDialog()
    {
        // The dialog is built from the IDD_DEMO template registered above. The DoModal result is
        // not used, so OK and Cancel both just close it.
        CDialog dlg(IDD_DEMO, this);
        dlg.DoModal();
    }
    afx_msg void OnGreeting()
    {
        MessageBox("Grüße aus der Plattform.\nZweite Zeile mit Leerzeichen   ", "Meldung", MB_OK | MB_ICONINFORMATION);
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CDemoView, CView)
BEGIN_MESSAGE_MAP(CDemoView, CView)
    ON_COMMAND(ID_DEMO_DIALOG, &CDemoView::OnDialog)
    ON_COMMAND(ID_DEMO_GREETING, &CDemoView::OnGreeting)
END_MESSAGE_MAP()

class CDemoApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        // Resources must be registered before the template is used, because the frame created by
        // ProcessShellCommand loads its tool bar by IDR_MAINFRAME.
        RegisterResources();
        AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CDemoDoc), RUNTIME_CLASS(CDemoFrame),
                                              RUNTIME_CLASS(CDemoView)));
        CCommandLineInfo cmdInfo;
        // With no arguments the parsed command is a new file, so ProcessShellCommand creates
        // document, frame and view and sets the m_pMainWnd used next.
        ParseCommandLine(cmdInfo);
        if (!ProcessShellCommand(cmdInfo))
            return FALSE;
        m_pMainWnd->ShowWindow(SW_SHOW);
        m_pMainWnd->UpdateWindow();
        return TRUE;
    }
protected:
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CDemoApp, CWinApp)
    ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew)
END_MESSAGE_MAP()

CDemoApp theApp;

} // namespace
