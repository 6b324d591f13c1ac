#include "win/controls/ctlfactory.h"

#include "win/afxwinbridge.h"
#include "win/wnd.h"

#include <QFrame>

namespace {
HWND g_hLockoutNotifyWindow = nullptr;
} // namespace

QWidget* AfxCreateControlWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent)
{
    switch (item.kind) {
    case AfxControlClass::Edit: return AfxCreateEditWidget(item, pParent);
    case AfxControlClass::Button: return AfxCreateButtonWidget(item, pParent);
    case AfxControlClass::Static: return AfxCreateStaticWidget(item, pParent);
    case AfxControlClass::ComboBox: return AfxCreateComboWidget(item, pParent);
    default: break;
    }
    // A class without a widget of its own yet takes its place as an empty frame.
    return new QFrame(pParent);
}

HWND AfxSetNotifyLockout(HWND hWnd)
{
    HWND previous = g_hLockoutNotifyWindow;
    g_hLockoutNotifyWindow = hWnd;
    return previous;
}

void AfxNotifyParent(QWidget* pControl, UINT nCode)
{
    CWnd* pWnd = AfxWndOfWidget(pControl);
    if (!pWnd || !pWnd->m_hWnd)
        return;
    CWnd* pParent = pWnd->GetParent();
    if (!pParent || !pParent->m_hWnd || pParent->m_hWnd == g_hLockoutNotifyWindow)
        return;
    pParent->SendMessage(WM_COMMAND, MAKEWPARAM(pWnd->GetDlgCtrlID(), nCode), (LPARAM)pWnd->m_hWnd);
}
