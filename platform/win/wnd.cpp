/*
 * Maps each window object onto a Qt widget through an AfxWndState looked up by its handle.
 * CreateWindowFrom builds that state, sets m_hWnd and sends WM_CREATE. Messages pass from
 * WindowProc to OnWndMsg, which routes commands and notifications to OnCmdMsg and other messages
 * to the message map, with DefWindowProc for whatever is left. Destruction runs through
 * DestroyTree and ends in OnNcDestroy, which clears m_hWnd, releases the state and calls
 * PostNcDestroy. Geometry, visibility and enabled state are read from the widget, or from its
 * shell for a top-level window, and written back the same way.
 */
#include "platform/win/wnd.h"
#include "platform/win/wndimpl_p.h"
#include "platform/win/wndqueue_p.h"
#include "platform/win/wndinput_p.h"
#include "platform/win/wndactive_p.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/win/afxctlbridge_p.h"
#include "platform/win/menuimpl_p.h"
#include "platform/win/afxiconbridge_p.h"
#include "platform/win/app.h"
#include "platform/sys/afxpublishedwindows_p.h"
#include "platform/gdi/afxgdi.h"
#include "platform/gdi/afxgdibridge_p.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

namespace {

// This is the window whose control notifications OnCommand and OnNotify swallow while it is set;
// null means none.
HWND s_hWndNotifyLockout = nullptr;

QWidget* TopWidget(const AfxWndState* pState)
{
    // A top-level window's geometry, visibility and enabled state live on its shell, the widget's
    // window(), while a child uses its own widget.
    return pState->bIsTopLevel() ? pState->pWidget->window() : pState->pWidget.data();
}

BOOL CreateWindowFrom(CWnd* pWnd, CREATESTRUCT& cs, QWidget* pWidget)
{
    AfxInstallInputFilter();
    HWND hWnd = AfxCreateWindowState(pWnd, cs, pWidget);
    // m_hWnd is set before WM_CREATE so that the create handler can already use the window.
    pWnd->m_hWnd = hWnd;
    AfxWndState* pState = AfxStateOf(hWnd);
    if (pState->bIsTopLevel())
        AfxApplyTopLevelState(pState);
    // A create handler that returns -1 refuses the window, which is then destroyed, and creation
    // fails.
    if (AfxCallWndProc(pWnd, hWnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        pWnd->DestroyWindow();   // may delete pWnd
        return FALSE;
    }
    // The state is looked up again because a create handler may have destroyed the window.
    if (!(pState = AfxStateOf(hWnd)))
        return FALSE;
    // A child is shown or hidden directly. A visible top-level window goes through ShowWindow so
    // that maximising, minimising and activation take effect.
    if (!pState->bIsTopLevel())
        pState->pWidget->setVisible((cs.style & WS_VISIBLE) != 0);
    else if (cs.style & WS_VISIBLE)
        pWnd->ShowWindow((cs.style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : (cs.style & WS_MINIMIZE) ? SW_SHOWMINIMIZED : SW_SHOW);
    return TRUE;
}

// Win32 destroys owned windows first, then sends WM_DESTROY to the window and its children
// (parents before children), and WM_NCDESTROY last.
void DestroyTree(HWND hWnd)
{
    AfxWndState* pState = AfxStateOf(hWnd);
    // bDestroying stops a second pass, for example when a WM_DESTROY handler calls DestroyWindow
    // again.
    if (!pState || pState->bDestroying)
        return;
    pState->bDestroying = TRUE;
    CWnd* pWnd = pState->pWnd;
    if (pState->bPublished) {
        AfxWithdrawTopLevelWindow(hWnd);
        pState->bPublished = FALSE;
    }
    // The window is hidden before WM_DESTROY, so it is no longer seen while its handlers tear it
    // down.
    if (pState->pWidget)
        TopWidget(pState)->hide();
    AfxCallWndProc(pWnd, hWnd, WM_DESTROY, 0, 0);
    // Children are destroyed after the parent's WM_DESTROY, so each child gets its WM_NCDESTROY
    // before the parent does.
    for (HWND hChild : AfxChildWindows(hWnd))
        DestroyTree(hChild);
    AfxKillWindowTimers(hWnd);
    // A handler may already have released the state, so WM_NCDESTROY is sent only while it still
    // exists.
    if (AfxStateOf(hWnd))
        AfxCallWndProc(pWnd, hWnd, WM_NCDESTROY, 0, 0);
}

void MapPoint(const CWnd* pWnd, LPPOINT lpPoint, bool bToScreen)
{
    QWidget* pWidget = AfxWidgetOf(pWnd);
    // Without a widget the point is left unchanged.
    if (!pWidget)
        return;
    QPoint p(lpPoint->x, lpPoint->y);
    p = bToScreen ? pWidget->mapToGlobal(p) : pWidget->mapFromGlobal(p);
    *lpPoint = POINT{p.x(), p.y()};
}

} // namespace

void AfxResizeShell(const AfxWndState* pState, QWidget* pShell, const QSize& size)
{
    // Only a WS_THICKFRAME shell may be resized by the user; any other gets a fixed size.
    if (pState->dwStyle & WS_THICKFRAME)
        pShell->resize(size);
    else
        pShell->setFixedSize(size);
}

// Returns the previous window so that a caller can restore it, which lets lockouts nest.
HWND AfxSetNotifyLockout(HWND hWnd)
{
    HWND hOld = s_hWndNotifyLockout;
    s_hWndNotifyLockout = hWnd;
    return hOld;
}

void AfxApplyTopLevelState(AfxWndState* pState)
{
    if (!pState->pWidget || pState->bDestroying)
        return;
    QWidget* pShell = pState->pWidget->window();
    pShell->setWindowTitle(AfxToQString(pState->strText));
    // The state pointer is passed as the window's handle, together with the title and whether the
    // shell is minimised.
    AfxPublishTopLevelWindow(reinterpret_cast<HWND>(pState), pState->strText, pShell->isMinimized());
    pState->bPublished = TRUE;
}

BOOL AfxCreateWindowWithWidget(CWnd* pWnd, CREATESTRUCT& cs, QWidget* pWidget)
{
    return CreateWindowFrom(pWnd, cs, pWidget);
}

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    // DestroyTree ends in OnNcDestroy, which clears m_hWnd, so a window that is already destroyed
    // is not destroyed twice.
    if (m_hWnd)
        DestroyWindow();
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    AfxWndState* pState = AfxStateOf(hWnd);
    // Returns null for a handle that has no state.
    return pState ? pState->pWnd : nullptr;
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    // WS_CHILD is always added, and the creation context travels as the create parameter.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    // The rectangle becomes a position and a size, and the control id travels in the menu-handle
    // slot, as in Win32.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(UINT_PTR(nID)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    // The fields follow CREATESTRUCT's order, which lists cy before cx and y before x.
    CREATESTRUCT cs{lpParam, nullptr, nIDorHMenu, hWndParent, nHeight, nWidth, y, x,
                    LONG(dwStyle), lpszWindowName, lpszClassName, dwExStyle};
    // A refusal still calls PostNcDestroy, so a window that frees itself there is freed even
    // though it was never created.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    return CreateWindowFrom(this, cs, nullptr);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    // Returns FALSE only when the window has no state.
    if (!AfxStateOf(m_hWnd))
        return FALSE;
    DestroyTree(m_hWnd);
    return TRUE;
}

void CWnd::OnNcDestroy()
{
    // The end of the main window is the end of the program.
    if (CWinApp* pApp = AfxGetApp(); pApp && pApp->m_pMainWnd == this) {
        PostQuitMessage(0);
        pApp->m_pMainWnd = nullptr;
    }
    // m_hWnd is cleared before the state is released. PostNcDestroy runs last because it may
    // delete this object, after which no member may be touched.
    HWND hWnd = m_hWnd;
    m_hWnd = nullptr;
    AfxFreeSystemMenu(hWnd);
    AfxReleaseWindowState(hWnd);
    PostNcDestroy();
}

void CWnd::PostNcDestroy() {}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep)
{
    // bDeep recurses only into children that have a window object; other children get the message
    // but their descendants do not.
    for (HWND hChild : AfxChildWindows(m_hWnd)) {
        ::SendMessage(hChild, message, wParam, lParam);
        if (bDeep)
            if (CWnd* pChild = FromHandle(hChild))
                pChild->SendMessageToDescendants(message, wParam, lParam, TRUE);
    }
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    // Whatever OnWndMsg does not handle falls to DefWindowProc, and that result is returned.
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // A handled command returns 1, and a handled notification returns whatever its handler stored.
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        LRESULT lResult = 0;
        if (!OnNotify(wParam, lParam, &lResult))
            return FALSE;
        *pResult = lResult;
        return TRUE;
    }
    // Other messages are matched on the message alone; the entry reads its arguments from call and
    // leaves its result in call.lResult.
    const AFX_MSGMAP_ENTRY* pEntry = FindMessageEntry(message, 0, 0);
    if (!pEntry)
        return FALSE;
    AFX_MSG_CALL call{message, wParam, lParam, nullptr, 0};
    pEntry->pfn(this, call);
    *pResult = call.lResult;
    return TRUE;
}

namespace {

// The state a command would get from its update handler, without any control to show it.
class CTestCmdUI : public CCmdUI {
public:
    // Starts enabled, so a command whose update handler is missing or never calls Enable stays
    // allowed.
    BOOL m_bEnabled = TRUE;
    void Enable(BOOL bOn) override { m_bEnabled = bOn; m_bEnableChanged = TRUE; }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCTSTR) override {}
};

} // namespace

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT nID = LOWORD(wParam);
    int nCode = HIWORD(wParam);
    // An lParam of 0 marks a menu item or accelerator, while a control puts its own handle there,
    // as the tool bar's buttons do.
    if (lParam == 0) {
        // A menu item or accelerator: the command may have become disabled since it was shown.
        if (nID == 0)
            return FALSE;
        CTestCmdUI state;
        state.m_nID = nID;
        // The update handler runs as it would for a shown menu. A disabled result is swallowed by
        // returning TRUE, so the command never reaches its handler.
        OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
        if (!state.m_bEnabled)
            return TRUE;
        nCode = CN_COMMAND;
    } else if (s_hWndNotifyLockout == m_hWnd) {
        return TRUE;   // UpdateData is writing the controls
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    if (s_hWndNotifyLockout == m_hWnd)
        return TRUE;
    // notify carries the result pointer, so a handler can set the value that WM_NOTIFY returns.
    AFX_NOTIFY notify{pResult, pNMHDR};
    return OnCmdMsg(UINT(pNMHDR->idFrom), MAKELONG(pNMHDR->code, WM_NOTIFY), &notify, nullptr);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A control's own window procedure answers first, whatever object holds its handle.
    if (AfxControlProc* pProc = AfxControlProcOf(AfxWidgetOf(this))) {
        LRESULT lResult = 0;
        if (pProc->OnControlMessage(message, wParam, lParam, &lResult))
            return lResult;
    }
    // A window with no state answers every message that reaches this point with 0.
    AfxWndState* pState = AfxStateOf(m_hWnd);
    if (!pState)
        return 0;
    switch (message) {
    case WM_CLOSE:
        DestroyWindow();
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits of a system command are masked off, as Win32 requires, and unknown
        // commands do nothing.
        switch (wParam & 0xFFF0) {
        case SC_CLOSE:
            // Closing goes through WM_CLOSE so that the window's close handling still takes part;
            // it does nothing while the system close is disabled.
            if (AfxIsSystemCloseEnabled(m_hWnd))
                SendMessage(WM_CLOSE);
            return 0;
        case SC_MINIMIZE:
            ShowWindow(SW_MINIMIZE);
            return 0;
        case SC_MAXIMIZE:
            ShowWindow(SW_SHOWMAXIMIZED);
            return 0;
        case SC_RESTORE:
            ShowWindow(SW_RESTORE);
            return 0;
        default:
            return 0;
        }
    case WM_SETTEXT:
        // A null text is stored as empty. A top-level window shows the text as its title, and a
        // child repaints.
        pState->strText = reinterpret_cast<LPCSTR>(lParam) ? reinterpret_cast<LPCSTR>(lParam) : "";
        if (pState->bIsTopLevel())
            AfxApplyTopLevelState(pState);
        else
            pState->pWidget->update();
        return TRUE;
    case WM_GETTEXTLENGTH:
        return pState->strText.GetLength();
    case WM_GETTEXT: {
        int nMax = int(wParam);
        auto* pszBuffer = reinterpret_cast<LPSTR>(lParam);
        // nMax is the caller's buffer size, and a null buffer copies nothing and returns 0.
        return pszBuffer ? AfxCopyText(pState->strText, pszBuffer, nMax) : 0;
    }
    case WM_SETICON: {
        // A nonzero wParam selects the big icon slot, and the icon that slot held before is
        // returned.
        HICON hOld = wParam ? pState->hIconBig : pState->hIconSmall;
        (wParam ? pState->hIconBig : pState->hIconSmall) = reinterpret_cast<HICON>(lParam);
        // The caption and the task bar show the big icon, or the small one while there is no big one.
        if (HICON hShown = pState->hIconBig ? pState->hIconBig : pState->hIconSmall; hShown && pState->bIsTopLevel() && pState->pWidget)
            pState->pWidget->window()->setWindowIcon(QIcon(AfxPixmapOfIcon(hShown)));
        return reinterpret_cast<LRESULT>(hOld);
    }
    case WM_SETFONT:
        pState->hFont = reinterpret_cast<HFONT>(wParam);
        // A null font resets the widget to the default QFont.
        if (pState->pWidget)
            pState->pWidget->setFont(pState->hFont ? AfxQFontOfFont(pState->hFont) : QFont());
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(pState->hFont);
    case WM_RBUTTONUP: {
        // The right-button release becomes WM_CONTEXTMENU with screen coordinates and the window's
        // own handle in wParam.
        POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(&pt);
        SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hWnd), MAKELPARAM(pt.x, pt.y));
        return 0;
    }
    case WM_CONTEXTMENU:
        // A child passes the request to its parent.
        if (!pState->bIsTopLevel() && pState->hWndParent)
            return ::SendMessage(pState->hWndParent, message, wParam, lParam);
        // A top-level window ends the chain with 0, so it receives the requests that none of its
        // descendants handled.
        return 0;
    default:
        return 0;
    }
}

int CWnd::RunModalLoop(DWORD)
{
    // The result is -1 when the loop ends without EndModalLoop, and a loop that itself reports -1
    // gives -1 whatever was stored.
    m_nModalResult = -1;
    int nResult = AfxRunLoop(this);
    return nResult == -1 ? -1 : m_nModalResult;
}

BOOL CWnd::ContinueModal()
{
    return AfxIsLoopRunning(this);
}

void CWnd::EndModalLoop(int nResult)
{
    // The result is stored before the loop is told to end, so RunModalLoop can read it once
    // AfxRunLoop returns.
    m_nModalResult = nResult;
    AfxEndLoop(this, 0);
}

void CWnd::SetWindowText(LPCTSTR lpszString)
{
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpszString));
}

int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const
{
    return int(::SendMessage(m_hWnd, WM_GETTEXT, WPARAM(nMaxCount), reinterpret_cast<LPARAM>(lpszStringBuf)));
}

void CWnd::GetWindowText(CString& rString) const
{
    int nLength = GetWindowTextLength();
    CString text;
    // The buffer holds nLength characters and the count passed includes the terminator, so a text
    // of 4 characters is fetched with a count of 5.
    GetWindowText(text.GetBuffer(nLength), nLength + 1);
    text.ReleaseBuffer();
    rString = text;
}

int CWnd::GetWindowTextLength() const
{
    return int(::SendMessage(m_hWnd, WM_GETTEXTLENGTH, 0, 0));
}

// Client coordinates start at 0, 0, and a window without a widget reports an empty rectangle.
void CWnd::GetClientRect(LPRECT lpRect) const
{
    QWidget* pWidget = AfxWidgetOf(this);
    *lpRect = pWidget ? RECT{0, 0, pWidget->width(), pWidget->height()} : RECT{0, 0, 0, 0};
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    AfxWndState* pState = AfxStateOf(this);
    if (!pState || !pState->pWidget) {
        *lpRect = RECT{0, 0, 0, 0};
        return;
    }
    QWidget* pWidget = TopWidget(pState);
    // A top-level window reports its frame including decorations, and a child reports its widget's
    // screen position and size. Right and bottom lie one past the last pixel.
    QRect r = pState->bIsTopLevel() ? pWidget->frameGeometry()
                                    : QRect(pWidget->mapToGlobal(QPoint(0, 0)), pWidget->size());
    *lpRect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const
{
    MapPoint(this, lpPoint, false);
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    // A RECT is left, top, right, bottom, so &left and &right each address a POINT, and each is
    // mapped on its own.
    MapPoint(this, reinterpret_cast<LPPOINT>(&lpRect->left), false);
    MapPoint(this, reinterpret_cast<LPPOINT>(&lpRect->right), false);
}

void CWnd::ClientToScreen(LPPOINT lpPoint) const
{
    MapPoint(this, lpPoint, true);
}

void CWnd::ClientToScreen(LPRECT lpRect) const
{
    MapPoint(this, reinterpret_cast<LPPOINT>(&lpRect->left), true);
    MapPoint(this, reinterpret_cast<LPPOINT>(&lpRect->right), true);
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    AfxWndState* pState = AfxStateOf(this);
    if (!pState || !pState->pWidget)
        return;
    QWidget* pWidget = TopWidget(pState);
    if (pState->bIsTopLevel()) {
        pWidget->move(x, y);
        // Negative sizes become 0, and a top-level shell is moved first and then resized under
        // AfxResizeShell's thick-frame rule.
        AfxResizeShell(pState, pWidget, QSize(std::max(nWidth, 0), std::max(nHeight, 0)));
    } else {
        pWidget->setGeometry(x, y, std::max(nWidth, 0), std::max(nHeight, 0));
    }
    if (bRepaint)
        pWidget->update();
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

void AfxCentreWindow(QWidget* pWindow, const QWidget* pOwner)
{
    // Centres on the owner's frame while the owner's window is visible, otherwise on the primary
    // screen's work area. For example, a 400 by 300 frame in a 1920 by 1040 area at 0, 0 moves to
    // 760, 370.
    const QRect area = pOwner && pOwner->window()->isVisible() ? pOwner->window()->frameGeometry()
                                                                : QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = pWindow->frameGeometry();
    pWindow->move(area.left() + (area.width() - frame.width()) / 2, area.top() + (area.height() - frame.height()) / 2);
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    AfxWndState* pState = AfxStateOf(this);
    if (!pState || !pState->pWidget)
        return FALSE;
    QWidget* pWidget = TopWidget(pState);
    // isHidden reflects the window's own hide and not a hidden ancestor; the previous visibility
    // that is returned is based on it.
    BOOL bWasVisible = !pWidget->isHidden();
    // A program whose quit is posted is ending: it shows no new top-level window (a second
    // instance that quits from its start-up must not flash its frame).
    if (!bWasVisible && nCmdShow != SW_HIDE && pWidget->isWindow() && AfxIsQuitPosted())
        return FALSE;
    switch (nCmdShow) {
    case SW_HIDE:
        pWidget->hide();
        break;
    case SW_SHOWMAXIMIZED:
        // Without a window manager nothing would maximise it: it takes the work area itself.
        if (pWidget->isWindow() && pWidget->screen())
            pWidget->setGeometry(pWidget->screen()->availableGeometry());
        pWidget->showMaximized();
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        pWidget->showMinimized();
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        pWidget->showNormal();
        break;
    default:
        pWidget->show();
        break;
    }
    if (pState->bIsTopLevel()) {
        // As in Win32, a top-level window that is shown takes the keyboard, unless told not to.
        const bool bActivate = nCmdShow == SW_SHOWNORMAL || nCmdShow == SW_SHOW || nCmdShow == SW_SHOWMAXIMIZED ||
                               nCmdShow == SW_RESTORE || nCmdShow == SW_SHOWDEFAULT;
        if (bActivate && pWidget->isEnabled())
            AfxActivateWindow(pWidget);
        // The published state is refreshed after every show, so it records whether the shell is
        // now minimised.
        AfxApplyTopLevelState(pState);
    }
    return bWasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    QWidget* pWidget = AfxWidgetOf(this);
    return pWidget && pWidget->isVisible();
}

BOOL CWnd::IsIconic() const
{
    QWidget* pWidget = AfxWidgetOf(this);
    return pWidget && pWidget->window()->isMinimized();
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    AfxWndState* pState = AfxStateOf(this);
    if (!pState || !pState->pWidget)
        return FALSE;
    QWidget* pWidget = TopWidget(pState);
    // WA_ForceDisabled is set only by an explicit disable, not by a disabled ancestor. The result
    // is TRUE when the window was disabled before.
    BOOL bWasDisabled = pWidget->testAttribute(Qt::WA_ForceDisabled);
    // Win32 takes the focus from a window it disables, and the keys go to the active window; Qt
    // would hand the focus on to the next control, where Enter presses whatever button is there.
    // The window's own focus counts, also while another window has the keyboard or the window
    // system has not activated this one yet: Qt moves that focus on all the same.
    QWidget* pFocus = pWidget->window()->focusWidget();
    // A top-level window keeps its own focus; only a window inside it that holds the focus hands
    // it back to its shell.
    const bool bLosesFocus = !bEnable && pFocus && (pFocus == pWidget || pWidget->isAncestorOf(pFocus)) &&
                             pWidget->window() != pWidget;
    pWidget->setEnabled(bEnable != FALSE);
    if (bLosesFocus)
        pWidget->window()->setFocus(Qt::OtherFocusReason);
    return bWasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    AfxWndState* pState = AfxStateOf(this);
    return pState && pState->pWidget && !TopWidget(pState)->testAttribute(Qt::WA_ForceDisabled);
}

CWnd* CWnd::SetFocus()
{
    // The previous focus is returned, and a top-level window is activated before its widget takes
    // the focus.
    CWnd* pOld = GetFocus();
    if (AfxWndState* pState = AfxStateOf(this)) {
        if (pState->bIsTopLevel())
            AfxActivateWindow(pState->pWidget);
        pState->pWidget->setFocus(Qt::OtherFocusReason);
    }
    return pOld;
}

CWnd* CWnd::GetFocus()
{
    // Until the window system has activated a new modal dialog, the dialog's focus counts.
    QWidget* pKeyboard = AfxKeyboardWindow();
    // Qt's focus widget counts only while the keyboard window is the active one; otherwise that
    // window's own focus widget is used.
    QWidget* pFocus = pKeyboard == QApplication::activeWindow() ? QApplication::focusWidget() : nullptr;
    if (!pFocus && pKeyboard)
        pFocus = pKeyboard->focusWidget();
    // The focus may sit on a part of a control (the edit of a combo box): the control has it.
    for (; pFocus; pFocus = pFocus->parentWidget())
        if (CWnd* pWnd = AfxWndOfWidget(pFocus))
            return pWnd;
    return nullptr;
}

BOOL CWnd::SetForegroundWindow()
{
    QWidget* pWidget = AfxWidgetOf(this);
    if (!pWidget)
        return FALSE;
    pWidget->window()->raise();
    AfxActivateWindow(pWidget);
    return TRUE;
}

DWORD CWnd::GetStyle() const
{
    AfxWndState* pState = AfxStateOf(this);
    if (!pState || !pState->pWidget)
        return 0;
    QWidget* pWidget = TopWidget(pState);
    // The stored style's state bits are replaced by the widget's live state, so a hide, disable,
    // minimise or maximise made by any path shows here.
    DWORD dwStyle = pState->dwStyle & ~DWORD(WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE);
    if (!pWidget->isHidden())
        dwStyle |= WS_VISIBLE;
    if (pWidget->testAttribute(Qt::WA_ForceDisabled))
        dwStyle |= WS_DISABLED;
    if (pState->bIsTopLevel() && pWidget->isMinimized())
        dwStyle |= WS_MINIMIZE;
    if (pState->bIsTopLevel() && pWidget->isMaximized())
        dwStyle |= WS_MAXIMIZE;
    return dwStyle;
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    // A null font pointer sends a null font, which restores the widget's default font.
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? HFONT(*pFont) : nullptr), bRedraw);
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    return reinterpret_cast<HICON>(SendMessage(WM_SETICON, bBigIcon ? 1 : 0, reinterpret_cast<LPARAM>(hIcon)));
}

// update schedules a paint and the erase flag is ignored, while UpdateWindow's repaint paints at
// once.
void CWnd::Invalidate(BOOL)
{
    if (QWidget* pWidget = AfxWidgetOf(this))
        pWidget->update();
}

void CWnd::UpdateWindow()
{
    if (QWidget* pWidget = AfxWidgetOf(this))
        pWidget->repaint();
}

CWnd* CWnd::GetParent() const
{
    AfxWndState* pState = AfxStateOf(this);
    // Returns null for a window without state and for one whose parent handle has no window
    // object.
    return pState ? FromHandle(pState->hWndParent) : nullptr;
}

CWnd* CWnd::GetTopLevelParent() const
{
    const CWnd* pWnd = this;
    // Climbs parent handles until it reaches a window marked top-level, so a top-level window
    // returns itself.
    for (AfxWndState* pState = AfxStateOf(pWnd); pState && !pState->bIsTopLevel(); pState = AfxStateOf(pWnd))
        pWnd = FromHandle(pState->hWndParent);
    return const_cast<CWnd*>(pWnd);
}

int CWnd::GetDlgCtrlID() const
{
    AfxWndState* pState = AfxStateOf(this);
    // Returns 0 for a window without state.
    return pState ? int(pState->nID) : 0;
}

// Each default handler passes the current message on to Default, and OnCreate and OnQueryDragIcon
// return its result.
int CWnd::OnCreate(LPCREATESTRUCT) { return int(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
HCURSOR CWnd::OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(Default()); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
// No brush of its own: the control keeps the framework's colours.
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT nCtlColor) { return AfxDefaultCtlColorBrush(nCtlColor); }
