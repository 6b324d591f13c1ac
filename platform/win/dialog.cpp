/*
 * Builds CDialog windows from dialog templates on Qt widgets. CreateFromTemplate makes the frame
 * and one CWnd per template control, then places the frame. DoModal and the modeless Create then
 * send WM_INITDIALOG, show the window and focus the first tab stop. DoModal disables the owner
 * while the dialog runs and lets AfxAnswerModal supply a result before it falls back to
 * RunModalLoop. Afterwards it destroys the window and its controls, so each call starts fresh.
 * PreTranslateMessage gives Enter and Escape the dialog manager's meaning, and AfxTakeOverControl
 * hands a control's handle to a DDX_Control object.
 */
#include "platform/win/dialog.h"

#include "platform/core/afxmodalhook.h"
#include "platform/win/afxctlbridge_p.h"
#include "platform/win/afxdlgbridge_p.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/win/controls/ctlfactory_p.h"
#include "platform/win/wndactive_p.h"
#include "platform/win/wndimpl_p.h"
#include "platform/win/wndwidget_p.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
    ON_WM_CLOSE()
    AFX_ON_WM(WM_INITDIALOG, call.lResult = pThis->OnInitDialog())
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd)
{
    m_nIDHelp = nIDTemplate;
}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd) : m_pParentWnd(pParentWnd)
{
    m_lpszTemplateName = lpszTemplateName;
    // Only an integer resource name yields an ID here; a string name leaves m_nIDTemplate at 0.
    if (IS_INTRESOURCE(lpszTemplateName))
        m_nIDTemplate = LOWORD((ULONG_PTR)lpszTemplateName);
}

CDialog::~CDialog()
{
    // The window is destroyed before the control objects in m_controls are freed.
    if (m_hWnd)
        DestroyWindow();
    DestroyControls();
}

namespace {
// Asks the control's own procedure for its WM_GETDLGCODE flags directly. A null window, or one
// without a control procedure, gives 0, meaning it claims no special keys.
UINT DialogCodeOf(CWnd* pWnd)
{
    AfxControlProc* pProc = pWnd ? AfxControlProcOf(AfxWidgetOf(pWnd)) : nullptr;
    LRESULT code = 0;
    if (pProc && pProc->OnControlMessage(WM_GETDLGCODE, 0, 0, &code))
        return UINT(code);
    return 0;
}

// A modal dialog's owner: the given parent's top-level window, else the main window.
CWnd* OwnerOf(CWnd* pParentWnd)
{
    // Without an explicit parent the main window is used; a window object without a handle gives
    // no owner.
    CWnd* pOwner = pParentWnd ? pParentWnd : AfxGetMainWnd();
    return pOwner && pOwner->m_hWnd ? pOwner->GetTopLevelParent() : nullptr;
}

// A template at (0, 0) gives no place of its own: the framework centres such a dialog over its
// owner (the main window when it has none), or over the screen when that is hidden or minimised,
// and keeps it inside the screen's work area. DS_CENTER centres it on the screen.
QPoint PlaceOf(const AFX_DLGTEMPLATE& tmpl, CWnd* pOwner, const QSize& size, CSize baseUnits)
{
    QScreen* pScreen = QGuiApplication::primaryScreen();
    // Without a primary screen, the area is taken as 1920 by 1080 at the origin.
    const QRect area = pScreen ? pScreen->availableGeometry() : QRect(0, 0, 1920, 1080);
    const QPoint half(size.width() / 2, size.height() / 2);
    if (tmpl.dwStyle & DS_CENTER)
        return area.center() - half;
    if (tmpl.x == 0 && tmpl.y == 0) {
        CWnd* pCenter = pOwner ? pOwner : OwnerOf(nullptr);
        QRect over = area;
        if (pCenter && pCenter->IsWindowVisible() && !pCenter->IsIconic()) {
            CRect rect;
            pCenter->GetWindowRect(&rect);
            over = QRect(rect.left, rect.top, rect.Width(), rect.Height());
        }
        const QPoint place = over.center() - half;
        // std::max keeps clamp's upper bound from falling below its lower one when the dialog is
        // larger than the area. Example: area x 0..1919, width 400, owner centre at x 1900 gives
        // place 1700, which is clamped to 1920 - 400 = 1520.
        return QPoint(std::clamp(place.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())),
                      std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
    }
    // Any other position is in dialog units from the owner's client origin, or from the screen
    // origin when there is no owner.
    CRect offset = AfxDialogUnitsToPixels(tmpl.x, tmpl.y, 0, 0, baseUnits);
    CPoint origin(0, 0);
    if (pOwner)
        pOwner->ClientToScreen(&origin);
    return QPoint(origin.x + offset.left, origin.y + offset.top);
}
} // namespace

// Creates one widget and one CWnd per template item, in template order, sized from dialog units
// with the template's base units and font. An item whose window creation fails is skipped and the
// rest are still made.
void AfxCreateTemplateControls(CWnd* pParent, QWidget* pClient, const AFX_DLGTEMPLATE& tmpl,
                               std::vector<std::unique_ptr<CWnd>>& rControls)
{
    const CSize baseUnits = AfxGetTemplateBaseUnits(tmpl);
    const QFont font = AfxTemplateFont(tmpl);
    AfxInstallDialogColors(pClient);
    for (size_t i = 0; i < tmpl.nItems; ++i) {
        const AFX_DLGITEMTEMPLATE& item = tmpl.pItems[i];
        QWidget* pWidget = AfxCreateControlWidget(item, pClient);
        pWidget->setFont(font);
        CRect rect = AfxDialogUnitsToPixels(item.x, item.y, item.cx, item.cy, baseUnits);
        AfxFitControlRect(item, pWidget, rect);
        CREATESTRUCT ccs{};
        ccs.hwndParent = pParent->m_hWnd;
        // The control ID travels in hMenu, as Win32 does for child windows, and WS_CHILD is forced
        // on.
        ccs.hMenu = (HMENU)(UINT_PTR)item.nID;
        ccs.style = LONG(item.dwStyle | WS_CHILD);
        ccs.dwExStyle = item.dwExStyle;
        ccs.lpszName = item.pszText ? item.pszText : "";
        ccs.x = rect.left;
        ccs.y = rect.top;
        ccs.cx = rect.Width();
        ccs.cy = rect.Height();
        auto pControl = AfxCreateControlObject(item.kind);
        if (!AfxCreateWindowWithWidget(pControl.get(), ccs, pWidget))
            continue;
        rControls.push_back(std::move(pControl));
    }
}

BOOL CDialog::CreateFromTemplate(CWnd* pParentWnd, BOOL bModal)
{
    // Each creation reloads the template and resets the end flag, the result and the default
    // button, so a second DoModal starts clean.
    m_pTemplate = AfxFindDialogTemplate(m_nIDTemplate);
    if (!m_pTemplate)
        return FALSE;
    m_bEnded = FALSE;
    m_nResult = -1;
    m_nDefID = IDOK;
    const AFX_DLGTEMPLATE& tmpl = *m_pTemplate;
    const CSize baseUnits = AfxGetTemplateBaseUnits(tmpl);
    const QFont font = AfxTemplateFont(tmpl);
    const CRect client = AfxDialogUnitsToPixels(0, 0, tmpl.cx, tmpl.cy, baseUnits);

    // A modal dialog is owned by the parent's top-level window; a modeless one by the given parent
    // as it is.
    CWnd* pOwner = bModal ? OwnerOf(pParentWnd) : pParentWnd;
    CREATESTRUCT cs{};
    cs.hwndParent = pOwner ? pOwner->m_hWnd : nullptr;
    // WS_VISIBLE is removed so the window appears only after WM_INITDIALOG. WS_CHILD is removed
    // because the dialog is a top-level frame.
    cs.style = LONG(tmpl.dwStyle & ~WS_VISIBLE & ~WS_CHILD);
    cs.dwExStyle = tmpl.dwExStyle;
    cs.lpszName = tmpl.pszCaption ? tmpl.pszCaption : "";
    cs.cx = client.Width();
    cs.cy = client.Height();
    auto* pClient = new AfxWndWidget(nullptr);
    pClient->setFont(font);
    pClient->setFixedSize(client.Width(), client.Height());
    if (!AfxCreateWindowWithWidget(this, cs, pClient))
        return FALSE;
    AfxCreateTemplateControls(this, pClient, tmpl, m_controls);

    // The frame is placed by its outer size. expandedTo keeps that size at least as large as the
    // client before the window system has added decorations.
    const QSize frameSize = pClient->window()->frameGeometry().size().expandedTo(pClient->size());
    pClient->window()->move(PlaceOf(tmpl, pOwner, frameSize, baseUnits));
    return TRUE;
}

void CDialog::DestroyControls()
{
    m_controls.clear();
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

INT_PTR CDialog::DoModal()
{
    // The owner is disabled before the dialog is made, as the framework does: disabling it later
    // would take the dialog's first focus away again, and Qt would hand the focus to a control
    // of its own choosing once the window system activates the dialog.
    CWnd* pOwner = OwnerOf(m_pParentWnd);
    const BOOL bOwnerEnabled = pOwner && pOwner->IsWindowEnabled();
    if (bOwnerEnabled)
        pOwner->EnableWindow(FALSE);
    const BOOL bCreated = CreateFromTemplate(m_pParentWnd, TRUE);
    if (bCreated) {
        // Qt passes a disabled owner on to the windows it owns; Win32 leaves them usable.
        if (bOwnerEnabled)
            EnableWindow(TRUE);
        RunModalDialog();
    }
    // The owner's handle is checked again because the owner may have been destroyed while the
    // dialog ran.
    if (bOwnerEnabled && pOwner->m_hWnd) {
        pOwner->EnableWindow(TRUE);
        // The owner takes the keyboard back before the dialog goes; the X server would leave it
        // with no window.
        if (m_hWnd && AfxKeyboardWindow() == AfxWidgetOf(this)->window())
            AfxActivateWindow(AfxWidgetOf(pOwner));
    }
    if (m_hWnd)
        DestroyWindow();
    DestroyControls();
    // -1 only when creation failed; otherwise the result that EndDialog or the loop left.
    return bCreated ? m_nResult : -1;
}

void CDialog::RunModalDialog()
{
    // A nonzero WM_INITDIALOG result asks for focus on the first tab stop. If OnInitDialog ended
    // the dialog or destroyed it, nothing is shown and m_nResult keeps what EndDialog set.
    const BOOL bFocusFirst = SendMessage(WM_INITDIALOG, 0, 0) != 0;
    if (m_bEnded || !m_hWnd)
        return;
    AfxModalRequest request{};
    request.kind = AfxModalKind::Dialog;
    request.nTemplateID = m_nIDTemplate;
    GetWindowText(request.strCaption);
    request.pObject = this;
    ShowWindow(SW_SHOW);
    if (bFocusFirst)
        FocusFirstTabStop();
    AfxModalAnswer answer;
    // With an answer from AfxAnswerModal no loop runs, and that answer ends the dialog unless it
    // has already ended.
    if (AfxAnswerModal(request, answer)) {
        if (!m_bEnded)
            EndDialog(answer.nResult);
        return;
    }
    // The loop's return value is the result only when the loop stopped without EndDialog.
    const int nLoop = RunModalLoop();
    if (!m_bEnded)
        m_nResult = nLoop;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    m_nIDTemplate = nIDTemplate;
    m_pParentWnd = pParentWnd;
    if (!CreateFromTemplate(pParentWnd, FALSE))
        return FALSE;
    const BOOL bFocusFirst = SendMessage(WM_INITDIALOG, 0, 0) != 0;
    // The dialog is shown only when the template itself had WS_VISIBLE, which CreateFromTemplate
    // removed from the window.
    if (m_hWnd && (m_pTemplate->dwStyle & WS_VISIBLE))
        ShowWindow(SW_SHOW);
    if (m_hWnd && bFocusFirst)
        FocusFirstTabStop();
    return m_hWnd != nullptr;
}

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    return IS_INTRESOURCE(lpszTemplateName) && Create(UINT(LOWORD((ULONG_PTR)lpszTemplateName)), pParentWnd);
}

void CDialog::EndDialog(int nResult)
{
    // m_bEnded turns ContinueModal false, and it stops RunModalDialog from overwriting m_nResult
    // with the loop's return value.
    m_bEnded = TRUE;
    m_nResult = nResult;
    EndModalLoop(nResult);
}

BOOL CDialog::ContinueModal()
{
    return m_hWnd && !m_bEnded;
}

void CDialog::OnOK()
{
    // When validation fails the dialog stays open.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::OnClose()
{
    CancelLikeTheDialogManager();
}

void CDialog::CancelLikeTheDialogManager()
{
    CWnd* pCancel = GetDlgItem(IDCANCEL);
    // A disabled Cancel button blocks Escape and the close box. A dialog with no IDCANCEL control
    // still gets the command, with a null control handle.
    if (pCancel && !pCancel->IsWindowEnabled())
        return;
    SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), (LPARAM)(pCancel ? pCancel->m_hWnd : nullptr));
}

BOOL CDialog::HandleEnter(MSG* pMsg)
{
    CWnd* pFocus = CWnd::FromHandle(pMsg->hwnd);
    const UINT focusCode = DialogCodeOf(pFocus);
    // A control that wants all keys keeps Enter for itself.
    if (focusCode & DLGC_WANTALLKEYS)
        return FALSE;
    UINT nID = m_nDefID;
    // A focused push button is clicked instead of the default one: with the focus on Cancel, Enter
    // sends IDCANCEL.
    if (focusCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))
        nID = UINT(pFocus->GetDlgCtrlID());
    CWnd* pButton = GetDlgItem(int(nID));
    // Enter aimed at a disabled button is swallowed without a command.
    if (pButton && !pButton->IsWindowEnabled())
        return TRUE;
    SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)(pButton ? pButton->m_hWnd : nullptr));
    return TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (!m_hWnd || pMsg->message != WM_KEYDOWN)
        return FALSE;
    CWnd* pTarget = CWnd::FromHandle(pMsg->hwnd);
    // Only keys aimed at the dialog or at a window inside it are handled; keys for other top-level
    // windows pass on.
    if (!pTarget || (pTarget != this && pTarget->GetTopLevelParent() != this))
        return FALSE;
    switch (pMsg->wParam) {
    case VK_RETURN:
        return HandleEnter(pMsg);
    case VK_ESCAPE:
        CancelLikeTheDialogManager();
        return TRUE;
    default:
        return FALSE;
    }
}

void CDialog::FocusFirstTabStop() const
{
    if (!m_pTemplate)
        return;
    for (size_t i = 0; i < m_pTemplate->nItems; ++i) {
        CWnd* pCtrl = GetDlgItem(int(m_pTemplate->pItems[i].nID));
        if (pCtrl && (pCtrl->GetStyle() & WS_TABSTOP) && pCtrl->IsWindowEnabled() && pCtrl->IsWindowVisible()) {
            pCtrl->SetFocus();
            return;
        }
    }
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (pWndCtrl)
        pWndCtrl->SetFocus();
}

void AfxTakeOverControl(CWnd* pDlgWnd, HWND hWndCtrl, CWnd& rControl)
{
    // An unknown handle changes nothing.
    AfxWndState* pState = AfxStateOf(hWndCtrl);
    if (!pState)
        return;
    CWnd* pOld = pState->pWnd;
    pState->pWnd = &rControl;
    rControl.m_hWnd = hWndCtrl;
    // The previous object loses the handle. Erasing it from m_controls frees it only if the dialog
    // made it; an object outside the list is left alone.
    if (pOld && pOld != &rControl)
        pOld->m_hWnd = nullptr;
    if (auto* pDialog = dynamic_cast<CDialog*>(pDlgWnd))
        std::erase_if(pDialog->m_controls, [pOld](const std::unique_ptr<CWnd>& p) { return p.get() == pOld; });
}
