/*
 * Implements the frame window. LoadFrame or Create makes the window, and OnCreate takes the
 * CCreateContext from the creation parameters to build a view as the first pane. The frame keeps
 * one active view, which gets commands first in OnCmdMsg, supplies the document used for the title
 * and for closing, and is laid out below the docked control bars in RecalcLayout.
 * InitialUpdateFrame picks a view with the AFX_IDW_PANE_FIRST id when none is active, sends the
 * initial update, then shows and titles the frame. Menu, accelerators and icon come from resources
 * sharing one id, and accelerator keys are matched in PreTranslateMessage and sent as WM_COMMAND.
 */
#include "platform/win/frame.h"
#include "platform/afx.h"
#include "platform/win/docview.h"
#include "platform/win/app.h"
#include "platform/win/menu.h"
#include "platform/win/wndimpl_p.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_INITMENUPOPUP()
    {WM_IDLEUPDATECMDUI, 0, 0, 0,
     AFX_MSG_THUNK(call.lResult = pThis->OnIdleUpdateCmdUI(call.wParam, call.lParam))},
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, &CFrameWnd::OnBarCheck)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, &CFrameWnd::OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, &CFrameWnd::OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateControlBarMenu)
END_MESSAGE_MAP()

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

namespace {

// Bit 0x8000 of GetKeyState is set while the key is held down, which is what accelerator matching
// needs rather than the toggle state.
bool IsKeyDown(int nVirtKey)
{
    return (GetKeyState(nVirtKey) & 0x8000) != 0;
}

} // namespace

// Skips iSubString separators, starting each search one past the previous hit. For "A\nB\nC" and
// part 1, the first Find gives 1, the start becomes 2, the next separator is at 3, so the result
// is Mid(2, 1) = "B". Part 3 finds no third separator, so rString is emptied and FALSE returned.
// The last part runs to the end of the string, and a negative index gives part 0.
BOOL AfxExtractSubString(CString& rString, LPCTSTR lpszFullString, int iSubString, TCHAR chSep)
{
    CString full(lpszFullString);
    int iStart = 0;
    for (int i = 0; i < iSubString; ++i) {
        iStart = full.Find(chSep, iStart);
        if (iStart < 0) {
            rString.Empty();
            return FALSE;
        }
        ++iStart;
    }
    int iEnd = full.Find(chSep, iStart);
    rString = iEnd < 0 ? full.Mid(iStart) : full.Mid(iStart, iEnd - iStart);
    return TRUE;
}

CFrameWnd::CFrameWnd() = default;

// Only the menu loaded by LoadFrame or Create is owned here; the frame does not delete the views,
// the bars or the accelerator table.
CFrameWnd::~CFrameWnd()
{
    delete m_pMenuBar;
}

// The caption is part 0 of the resource string (the text before its first newline). The menu is
// loaded before the window so a failed creation can drop it, but it is attached only after
// CreateEx succeeds. A missing menu resource is not an error, and the window starts at
// rectDefault's position with a 0 x 0 size.
BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    CString strFull;
    AfxLoadStringText(nIDResource, strFull);
    AfxExtractSubString(m_strTitle, strFull, 0);
    m_nIDHelp = nIDResource;
    m_pAccel = AfxFindAcceleratorResource(nIDResource, &m_nAccel);
    auto* pMenu = new CMenu;
    if (!pMenu->LoadMenu(nIDResource)) {
        delete pMenu;
        pMenu = nullptr;
    }
    if (!CreateEx(0, NULL, m_strTitle, dwDefaultStyle, rectDefault.left, rectDefault.top, 0, 0,
                  pParentWnd ? pParentWnd->m_hWnd : nullptr, nullptr, pContext)) {
        delete pMenu;
        return FALSE;
    }
    if (pMenu) {
        m_pMenuBar = pMenu;
        SetMenu(pMenu);
    }
    // The frame's icon is the icon resource of the same id, as the framework registers it.
    if (HICON hIcon = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource))) {
        // One icon serves as both the large and the small icon.
        SetIcon(hIcon, TRUE);
        SetIcon(hIcon, FALSE);
    }
    return TRUE;
}

// Unlike LoadFrame, the title comes straight from lpszWindowName, and a menu is loaded only when
// lpszMenuName is an integer resource id. A string name is ignored, and a failed menu load still
// returns TRUE with the window created.
BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCTSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext)
{
    m_strTitle = lpszWindowName ? lpszWindowName : "";
    if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                  rect.right - rect.left, rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                  nullptr, pContext))
        return FALSE;
    if (lpszMenuName && IS_INTRESOURCE(lpszMenuName)) {
        auto* pMenu = new CMenu;
        if (pMenu->LoadMenu(UINT(reinterpret_cast<UINT_PTR>(lpszMenuName)))) {
            m_pMenuBar = pMenu;
            SetMenu(pMenu);
        } else {
            delete pMenu;
        }
    }
    return TRUE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // As the framework does on every current Windows: a frame that adds to its title puts the document first.
    if (cs.style & FWS_ADDTOTITLE)
        cs.style |= FWS_PREFIXTITLE;
    return TRUE;
}

// The CCreateContext passed to CreateEx arrives here as lpCreateParams; returning -1 when the
// client cannot be built makes the window's creation fail.
int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    auto* pContext = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    return OnCreateClient(lpcs, pContext) ? 0 : -1;
}

// Without a context or a view class the frame gets no view, and creation still succeeds.
BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (pContext && pContext->m_pNewViewClass)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

// The view class must be dynamically creatable and derive from CWnd; any other object is deleted
// and null returned. The view fills the current client area and gets nID as its child id, which
// InitialUpdateFrame later looks for when choosing the active view.
CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    CObject* pObject = pContext->m_pNewViewClass->CreateObject();
    auto* pView = dynamic_cast<CWnd*>(pObject);
    if (!pView) {
        delete pObject;
        return nullptr;
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    if (!pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_BORDER, rcClient, this, nID, pContext))
        return nullptr;   // the view deleted itself on its way out
    return pView;
}

// Frames live on the heap and go with their window, so no pointer to the frame may be used once
// DestroyWindow has run.
void CFrameWnd::PostNcDestroy()
{
    delete this;
}

// A document whose SaveModified returns FALSE cancels the close. A frame that has no document, or
// is not the application's main window, just destroys its own window.
void CFrameWnd::OnClose()
{
    CDocument* pDocument = GetActiveDocument();
    CWinApp* pApp = AfxGetApp();
    if (pDocument && !pDocument->SaveModified())
        return;
    // The main frame closes its document, which destroys the frame and with it the view.
    if (pDocument && pApp && pApp->m_pMainWnd == this) {
        pDocument->OnCloseDocument();
        return;
    }
    DestroyWindow();
}

// The list holds only pointers; clearing it leaves the bars themselves to their owners.
void CFrameWnd::OnDestroy()
{
    m_bars.clear();
    CWnd::OnDestroy();
}

// A minimised frame keeps its layout; the WM_SIZE of the next restore lays it out again.
void CFrameWnd::OnSize(UINT nType, int, int)
{
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

// bNotify is ignored: only the pointer changes, and a view that has a window takes the focus. No
// activation calls are made here.
void CFrameWnd::SetActiveView(CView* pViewNew, BOOL)
{
    m_pViewActive = pViewNew;
    if (pViewNew && pViewNew->m_hWnd)
        pViewNew->SetFocus();
}

CDocument* CFrameWnd::GetActiveDocument()
{
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

// -1 and SW_SHOWDEFAULT mean "choose": a visible frame is restored if minimised and shown
// otherwise, while a hidden one opens maximised when its created style had WS_MAXIMIZE and normal
// otherwise.
void CFrameWnd::ActivateFrame(int nCmdShow)
{
    if (nCmdShow == -1 || nCmdShow == SW_SHOWDEFAULT) {
        if (IsWindowVisible())
            nCmdShow = IsIconic() ? SW_RESTORE : SW_SHOW;
        else
            nCmdShow = (AfxStateOf(this)->dwStyle & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    }
    ShowWindow(nCmdShow);
    SetForegroundWindow();
}

// The active view must be known before WM_INITIALUPDATE reaches the descendants and before it is
// activated. The main window uses the application's m_nCmdShow once, then resets it to -1 so later
// frames choose their own show state. Without a window the frame is neither shown nor titled, and
// the document counts are not updated.
void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    // Each child view with the first-pane id becomes active in turn, so when there are several the
    // last one found wins.
    if (!m_pViewActive)
        for (HWND hChild : AfxChildWindows(m_hWnd))
            if (CView* pView = dynamic_cast<CView*>(CWnd::FromHandle(hChild)); pView && pView->GetDlgCtrlID() == AFX_IDW_PANE_FIRST)
                SetActiveView(pView, FALSE);
    if (bMakeVisible) {
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
        int nCmdShow = -1;
        if (CWinApp* pApp = AfxGetApp(); pApp && pApp->m_pMainWnd == this) {
            nCmdShow = pApp->m_nCmdShow;
            pApp->m_nCmdShow = -1;
        }
        if (!m_hWnd)
            return;
        ActivateFrame(nCmdShow);
        if (m_pViewActive)
            m_pViewActive->OnActivateView(TRUE, m_pViewActive, m_pViewActive);
    }
    if (pDoc)
        pDoc->UpdateFrameCounts();
    OnUpdateFrameTitle(TRUE);
}

// Only frames with FWS_ADDTOTITLE maintain their caption; bAddToTitle FALSE or no active document
// shows the bare title.
void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (!(GetStyle() & FWS_ADDTOTITLE))
        return;
    CDocument* pDocument = GetActiveDocument();
    UpdateFrameTitleForDocument(bAddToTitle && pDocument ? pDocument->GetTitle().GetString() : nullptr);
}

// With FWS_PREFIXTITLE the document comes first: document "Doc1" and title "App" give "Doc1 -
// App", otherwise "App - Doc1". The text is set only when it differs, since this runs on every
// idle pass through OnIdleUpdateCmdUI.
void CFrameWnd::UpdateFrameTitleForDocument(LPCTSTR lpszDocName)
{
    CString strText;
    if (GetStyle() & FWS_PREFIXTITLE) {
        if (lpszDocName)
            strText = CString(lpszDocName) + " - ";
        strText += m_strTitle;
    } else {
        strText = m_strTitle;
        if (lpszDocName)
            strText += CString(" - ") + lpszDocName;
    }
    CString strOld;
    GetWindowText(strOld);
    if (strOld != strText)
        SetWindowText(strText);
}

// Bars are stacked from the top in docking order, each spanning the full width at its own fixed
// height; hidden or windowless bars take no room. The active view gets the rest, with its height
// clamped at zero. With a 300-pixel client and bars of 24 and 20, the view sits at y 44 with
// height 256.
void CFrameWnd::RecalcLayout(BOOL)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    int y = 0;
    for (CControlBar* pBar : m_bars) {
        if (!pBar->m_hWnd || !(pBar->GetStyle() & WS_VISIBLE))
            continue;
        CSize size = pBar->CalcFixedLayout(TRUE, TRUE);
        pBar->MoveWindow(0, y, rcClient.Width(), size.cy);
        y += size.cy;
    }
    if (m_pViewActive && m_pViewActive->m_hWnd)
        m_pViewActive->MoveWindow(0, y, rcClient.Width(), std::max<int>(rcClient.Height() - y, 0));
}

// The style is only stored here; DockControlBar places bars at the top whatever it is.
void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle;
}

// A bar docked twice appears once in the list and keeps its first position; nDockBarID and lpRect
// are ignored.
void CFrameWnd::DockControlBar(CControlBar* pBar, UINT, LPCRECT)
{
    if (std::find(m_bars.begin(), m_bars.end(), pBar) == m_bars.end())
        m_bars.push_back(pBar);
    RecalcLayout();
}

// bDelay is ignored: the bar shows or hides at once, and the layout is redone.
void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL)
{
    pBar->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    RecalcLayout();
}

// Bars are matched by their child-window id, so a command whose id equals a bar's child id finds
// that bar.
CControlBar* CFrameWnd::GetControlBar(UINT nID)
{
    for (CControlBar* pBar : m_bars)
        if (pBar->m_hWnd && UINT(pBar->GetDlgCtrlID()) == nID)
            return pBar;
    return nullptr;
}

// Returns FALSE when no bar has this id, so ON_COMMAND_EX routing goes on to other handlers.
BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    CControlBar* pBar = GetControlBar(nID);
    if (!pBar)
        return FALSE;
    ShowControlBar(pBar, !(pBar->GetStyle() & WS_VISIBLE), FALSE);
    return TRUE;
}

// The menu item is checked while its bar is visible; without a bar the item is left to other
// handlers.
void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    if (CControlBar* pBar = GetControlBar(pCmdUI->m_nID)) {
        pCmdUI->SetCheck((pBar->GetStyle() & WS_VISIBLE) != 0);
        return;
    }
    pCmdUI->ContinueRouting();
}

// The title is refreshed on every idle pass, which keeps it in step with a renamed document.
LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    OnUpdateFrameTitle(TRUE);
    return 0;
}

// Each item of a pop-up that is opening gets a CCmdUI pass before it shows. System menus and a
// null menu are skipped, as are items whose id is 0.
void CFrameWnd::OnInitMenuPopup(CMenu* pPopup, UINT, BOOL bSysMenu)
{
    if (bSysMenu || !pPopup)
        return;
    CCmdUI state;
    state.m_pMenu = pPopup;
    state.m_nIndexMax = UINT(pPopup->GetMenuItemCount());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = pPopup->GetMenuItemID(int(state.m_nIndex));
        if (state.m_nID == 0)
            continue;   // a separator
        if (state.m_nID == UINT(-1)) {
            // A pop-up item follows the first command inside it, and is never disabled for want of a handler.
            state.m_pSubMenu = pPopup->GetSubMenu(int(state.m_nIndex));
            if (!state.m_pSubMenu || (state.m_nID = state.m_pSubMenu->GetMenuItemID(0)) == 0 || state.m_nID == UINT(-1))
                continue;
            state.DoUpdate(this, FALSE);
        } else {
            state.m_pSubMenu = nullptr;
            // Ids at or above 0xF000 are never disabled for lack of a handler, and with
            // m_bAutoMenuEnable FALSE none are.
            state.DoUpdate(this, m_bAutoMenuEnable && state.m_nID < 0xF000);
        }
    }
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The active view (and through it its document) first, then the frame, then the application.
    if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// Only key-down messages are matched against the table loaded by LoadFrame, and entries without
// FVIRTKEY are skipped. Ctrl, Shift and Alt must match exactly, so a Ctrl+S entry does not fire
// for Ctrl+Shift+S. The first match is sent as WM_COMMAND with 1 in the high word, the Win32
// marker of an accelerator, and the key message is consumed.
BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN)
        return FALSE;
    for (size_t i = 0; i < m_nAccel; ++i) {
        const ACCEL& accel = m_pAccel[i];
        if (!(accel.fVirt & FVIRTKEY) || accel.key != pMsg->wParam)
            continue;
        if (bool(accel.fVirt & FCONTROL) != IsKeyDown(VK_CONTROL) || bool(accel.fVirt & FSHIFT) != IsKeyDown(VK_SHIFT) ||
            bool(accel.fVirt & FALT) != IsKeyDown(VK_MENU))
            continue;
        SendMessage(WM_COMMAND, MAKEWPARAM(accel.cmd, 1), 0);
        return TRUE;
    }
    return FALSE;
}
