/*
 * Builds the Qt widget for a template control by dispatching on its kind to per-kind creators.
 * Also provides helpers through which those widgets reach their window objects: WM_COMMAND and
 * WM_NOTIFY to the parent, edits to the stored style bits, and fitting the template rectangle to
 * the created widget. Each helper finds the window object with AfxWndOfWidget. The notifiers do
 * nothing when the control or its parent has no window handle.
 */
#include "platform/win/controls/ctlfactory_p.h"

#include "platform/win/afxwinbridge_p.h"
#include "platform/win/wnd.h"
#include "platform/win/wndimpl_p.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>

QWidget* AfxCreateControlWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent)
{
    switch (item.kind) {
    case AfxControlClass::Edit: return AfxCreateEditWidget(item, pParent);
    case AfxControlClass::Button: return AfxCreateButtonWidget(item, pParent);
    case AfxControlClass::Static: return AfxCreateStaticWidget(item, pParent);
    case AfxControlClass::ComboBox: return AfxCreateComboWidget(item, pParent);
    case AfxControlClass::MonthCalendar: return AfxCreateMonthCalWidget(item, pParent);
    case AfxControlClass::DateTimePicker: return AfxCreateDateTimeWidget(item, pParent);
    case AfxControlClass::ListView: return AfxCreateListViewWidget(item, pParent);
    case AfxControlClass::Progress: return AfxCreateProgressWidget(item, pParent);
    case AfxControlClass::UpDown: return AfxCreateUpDownWidget(item, pParent);
    }
    // An unknown kind gets a bare frame, so the dialog still has a widget in that place.
    return new QFrame(pParent);
}

void AfxNotifyParent(QWidget* pControl, UINT nCode)
{
    CWnd* pWnd = AfxWndOfWidget(pControl);
    // A widget whose window object has no handle yet sends nothing.
    if (!pWnd || !pWnd->m_hWnd)
        return;
    CWnd* pParent = pWnd->GetParent();
    if (!pParent || !pParent->m_hWnd)
        return;
    // The control ID goes in the low word and the code in the high word. For example, ID 1001 with
    // code 1 gives wParam 0x000103E9. lParam is the control's handle.
    pParent->SendMessage(WM_COMMAND, MAKEWPARAM(pWnd->GetDlgCtrlID(), nCode), (LPARAM)pWnd->m_hWnd);
}

void AfxNotifyParent(QWidget* pControl, UINT nCode, NMHDR& rHeader)
{
    CWnd* pWnd = AfxWndOfWidget(pControl);
    CWnd* pParent = pWnd && pWnd->m_hWnd ? pWnd->GetParent() : nullptr;
    if (!pParent || !pParent->m_hWnd)
        return;
    // The header is filled here, so callers only fill the payload that follows it. wParam repeats
    // idFrom.
    rHeader.hwndFrom = pWnd->m_hWnd;
    rHeader.idFrom = UINT_PTR(pWnd->GetDlgCtrlID());
    rHeader.code = nCode;
    pParent->SendMessage(WM_NOTIFY, WPARAM(rHeader.idFrom), (LPARAM)&rHeader);
}

void AfxChangeControlStyle(QWidget* pControl, DWORD dwRemove, DWORD dwAdd)
{
    CWnd* pWnd = AfxWndOfWidget(pControl);
    // Only the stored style changes and no message is sent. A bit present in both masks ends up
    // set, because dwAdd is applied after dwRemove.
    if (AfxWndState* pState = pWnd ? AfxStateOf(pWnd->m_hWnd) : nullptr)
        pState->dwStyle = (pState->dwStyle & ~dwRemove) | dwAdd;
}

void AfxFitControlRect(const AFX_DLGITEMTEMPLATE& item, const QWidget* pWidget, CRect& rect)
{
    if (item.kind == AfxControlClass::ComboBox) {
        const int listHeight = rect.Height();
        // The closed box is one font line plus 8 pixels high. For example, with a 100-pixel
        // template and a 16-pixel font, the bottom moves to top + 24.
        rect.bottom = rect.top + pWidget->fontMetrics().height() + 8;
        if (auto* pCombo = qobject_cast<const QComboBox*>(pWidget)) {
            // The rest of the template height becomes list rows: (100 - 24) / 16 = 4. Both max(1,
            // ...) calls guard against a zero font height and keep at least one row.
            const int rows = (listHeight - rect.Height()) / std::max(1, pWidget->fontMetrics().height());
            const_cast<QComboBox*>(pCombo)->setMaxVisibleItems(std::max(1, rows));
        }
        return;
    }
    const UINT type = item.dwStyle & SS_TYPEMASK;
    // Image statics without SS_CENTERIMAGE take their pixmap's size from the top-left corner. A
    // static with no pixmap keeps the template rectangle.
    if (item.kind == AfxControlClass::Static && (type == SS_BITMAP || type == SS_ICON) && !(item.dwStyle & SS_CENTERIMAGE)) {
        auto* pLabel = qobject_cast<const QLabel*>(pWidget);
        if (pLabel && !pLabel->pixmap().isNull()) {
            rect.right = rect.left + pLabel->pixmap().width();
            rect.bottom = rect.top + pLabel->pixmap().height();
        }
    }
}
