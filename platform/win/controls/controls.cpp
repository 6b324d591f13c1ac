/*
 * Each control wrapper here turns an MFC-style call into a control message through
 * AfxControlMessage and casts the returned LRESULT to the type the caller expects.
 * AfxCreateControlObject chooses the window object class for a template's control kind. The
 * CString overload of GetLBText first asks for the item's length so it can size the buffer before
 * the control fills it.
 */
#include "platform/win/controls/button.h"
#include "platform/win/controls/combobox.h"
#include "platform/win/controls/datetime.h"
#include "platform/win/controls/listctrl.h"
#include "platform/win/controls/monthcal.h"
#include "platform/win/controls/progress.h"
#include "platform/win/controls/spinbutton.h"
#include "platform/win/controls/edit.h"
#include "platform/win/controls/static.h"

#include "platform/win/afxctlbridge_p.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/win/icon.h"

#include "platform/win/controls/ctlfactory_p.h"

#include <QWidget>

// Runtime class information for these three classes, each with CWnd as its base.
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)

int CButton::GetCheck() const { return int(AfxControlMessage(this, BM_GETCHECK)); }
void CButton::SetCheck(int nCheck) { AfxControlMessage(this, BM_SETCHECK, WPARAM(nCheck)); }
// Control-specific styles sit in the low 16 bits of the style. For example, 0x50010003 & 0xFFFF
// gives 0x0003.
UINT CButton::GetButtonStyle() const { return UINT(GetStyle() & 0xFFFF); }
// BM_SETIMAGE carries the image type in wParam and the handle in lParam. The control's answer is
// returned cast to the handle type.
HICON CButton::SetIcon(HICON hIcon) { return (HICON)AfxControlMessage(this, BM_SETIMAGE, IMAGE_ICON, (LPARAM)hIcon); }
HBITMAP CButton::SetBitmap(HBITMAP hBitmap) { return (HBITMAP)AfxControlMessage(this, BM_SETIMAGE, IMAGE_BITMAP, (LPARAM)hBitmap); }
void CButton::Click() { AfxControlMessage(this, BM_CLICK); }

HBITMAP CStatic::SetBitmap(HBITMAP hBitmap) { return (HBITMAP)AfxControlMessage(this, STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)hBitmap); }
HBITMAP CStatic::GetBitmap() const { return (HBITMAP)AfxControlMessage(this, STM_GETIMAGE, IMAGE_BITMAP); }
// STM_SETICON takes the icon in wParam, unlike the STM_SETIMAGE calls above, which put the image
// type there.
HICON CStatic::SetIcon(HICON hIcon) { return (HICON)AfxControlMessage(this, STM_SETICON, (WPARAM)hIcon); }

int CComboBox::GetCount() const { return int(AfxControlMessage(this, CB_GETCOUNT)); }
int CComboBox::GetCurSel() const { return int(AfxControlMessage(this, CB_GETCURSEL)); }
int CComboBox::SetCurSel(int nSelect) { return int(AfxControlMessage(this, CB_SETCURSEL, WPARAM(nSelect))); }
int CComboBox::AddString(LPCTSTR lpszString) { return int(AfxControlMessage(this, CB_ADDSTRING, 0, (LPARAM)lpszString)); }
void CComboBox::ResetContent() { AfxControlMessage(this, CB_RESETCONTENT); }
// The control writes into the caller's buffer. The CString overload below sizes that buffer from
// GetLBTextLen.
int CComboBox::GetLBText(int nIndex, LPTSTR lpszText) const { return int(AfxControlMessage(this, CB_GETLBTEXT, WPARAM(nIndex), (LPARAM)lpszText)); }
int CComboBox::GetLBTextLen(int nIndex) const { return int(AfxControlMessage(this, CB_GETLBTEXTLEN, WPARAM(nIndex))); }
int CComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const { return int(AfxControlMessage(this, CB_FINDSTRING, WPARAM(nStartAfter), (LPARAM)lpszString)); }
int CComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const { return int(AfxControlMessage(this, CB_FINDSTRINGEXACT, WPARAM(nIndexStart), (LPARAM)lpszFind)); }
int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString) { return int(AfxControlMessage(this, CB_SELECTSTRING, WPARAM(nStartAfter), (LPARAM)lpszString)); }

void CComboBox::GetLBText(int nIndex, CString& rString) const
{
    // A negative length, as for an index past the last item, leaves rString empty and sends no
    // CB_GETLBTEXT.
    const int length = GetLBTextLen(nIndex);
    if (length < 0) {
        rString.Empty();
        return;
    }
    // GetBuffer(length) reserves length characters plus the terminator. ReleaseBuffer(length) then
    // sets the length directly instead of scanning for the terminator.
    GetLBText(nIndex, rString.GetBuffer(length));
    rString.ReleaseBuffer(length);
}


// Returns one new window object per control kind, owned by the caller.
std::unique_ptr<CWnd> AfxCreateControlObject(AfxControlClass kind)
{
    switch (kind) {
    case AfxControlClass::Edit: return std::make_unique<CEdit>();
    case AfxControlClass::Button: return std::make_unique<CButton>();
    case AfxControlClass::Static: return std::make_unique<CStatic>();
    case AfxControlClass::ComboBox: return std::make_unique<CComboBox>();
    case AfxControlClass::MonthCalendar: return std::make_unique<CMonthCalCtrl>();
    case AfxControlClass::DateTimePicker: return std::make_unique<CDateTimeCtrl>();
    case AfxControlClass::ListView: return std::make_unique<CListCtrl>();
    case AfxControlClass::Progress: return std::make_unique<CProgressCtrl>();
    case AfxControlClass::UpDown: return std::make_unique<CSpinButtonCtrl>();
    }
    // A kind not listed above still gets a plain CWnd, so every control has a window object.
    return std::make_unique<CWnd>();
}
