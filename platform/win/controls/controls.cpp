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

IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)

int CButton::GetCheck() const { return int(AfxControlMessage(this, BM_GETCHECK)); }
void CButton::SetCheck(int nCheck) { AfxControlMessage(this, BM_SETCHECK, WPARAM(nCheck)); }
UINT CButton::GetState() const { return UINT(AfxControlMessage(this, BM_GETSTATE)); }
void CButton::SetButtonStyle(UINT nStyle, BOOL /*bRedraw*/) { AfxControlMessage(this, BM_SETSTYLE, WPARAM(nStyle)); }
UINT CButton::GetButtonStyle() const { return UINT(GetStyle() & 0xFFFF); }
HICON CButton::SetIcon(HICON hIcon) { return (HICON)AfxControlMessage(this, BM_SETIMAGE, IMAGE_ICON, (LPARAM)hIcon); }
HICON CButton::GetIcon() const { return (HICON)AfxControlMessage(this, BM_GETIMAGE, IMAGE_ICON); }
HBITMAP CButton::SetBitmap(HBITMAP hBitmap) { return (HBITMAP)AfxControlMessage(this, BM_SETIMAGE, IMAGE_BITMAP, (LPARAM)hBitmap); }
void CButton::Click() { AfxControlMessage(this, BM_CLICK); }

HBITMAP CStatic::SetBitmap(HBITMAP hBitmap) { return (HBITMAP)AfxControlMessage(this, STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)hBitmap); }
HBITMAP CStatic::GetBitmap() const { return (HBITMAP)AfxControlMessage(this, STM_GETIMAGE, IMAGE_BITMAP); }
HICON CStatic::SetIcon(HICON hIcon) { return (HICON)AfxControlMessage(this, STM_SETICON, (WPARAM)hIcon); }
HICON CStatic::GetIcon() const { return (HICON)AfxControlMessage(this, STM_GETICON); }

int CComboBox::GetCount() const { return int(AfxControlMessage(this, CB_GETCOUNT)); }
int CComboBox::GetCurSel() const { return int(AfxControlMessage(this, CB_GETCURSEL)); }
int CComboBox::SetCurSel(int nSelect) { return int(AfxControlMessage(this, CB_SETCURSEL, WPARAM(nSelect))); }
int CComboBox::AddString(LPCTSTR lpszString) { return int(AfxControlMessage(this, CB_ADDSTRING, 0, (LPARAM)lpszString)); }
int CComboBox::InsertString(int nIndex, LPCTSTR lpszString) { return int(AfxControlMessage(this, CB_INSERTSTRING, WPARAM(nIndex), (LPARAM)lpszString)); }
int CComboBox::DeleteString(UINT nIndex) { return int(AfxControlMessage(this, CB_DELETESTRING, WPARAM(nIndex))); }
void CComboBox::ResetContent() { AfxControlMessage(this, CB_RESETCONTENT); }
int CComboBox::GetLBText(int nIndex, LPTSTR lpszText) const { return int(AfxControlMessage(this, CB_GETLBTEXT, WPARAM(nIndex), (LPARAM)lpszText)); }
int CComboBox::GetLBTextLen(int nIndex) const { return int(AfxControlMessage(this, CB_GETLBTEXTLEN, WPARAM(nIndex))); }
int CComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const { return int(AfxControlMessage(this, CB_FINDSTRING, WPARAM(nStartAfter), (LPARAM)lpszString)); }
int CComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const { return int(AfxControlMessage(this, CB_FINDSTRINGEXACT, WPARAM(nIndexStart), (LPARAM)lpszFind)); }
int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString) { return int(AfxControlMessage(this, CB_SELECTSTRING, WPARAM(nStartAfter), (LPARAM)lpszString)); }
DWORD_PTR CComboBox::GetItemData(int nIndex) const { return DWORD_PTR(AfxControlMessage(this, CB_GETITEMDATA, WPARAM(nIndex))); }
int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData) { return int(AfxControlMessage(this, CB_SETITEMDATA, WPARAM(nIndex), LPARAM(dwItemData))); }
BOOL CComboBox::GetDroppedState() const { return BOOL(AfxControlMessage(this, CB_GETDROPPEDSTATE)); }
void CComboBox::ShowDropDown(BOOL bShowIt) { AfxControlMessage(this, CB_SHOWDROPDOWN, WPARAM(bShowIt)); }
BOOL CComboBox::LimitText(int nMaxChars) { return BOOL(AfxControlMessage(this, CB_LIMITTEXT, WPARAM(nMaxChars))); }
DWORD CComboBox::GetEditSel() const { return DWORD(AfxControlMessage(this, CB_GETEDITSEL)); }
BOOL CComboBox::SetEditSel(int nStartChar, int nEndChar) { return BOOL(AfxControlMessage(this, CB_SETEDITSEL, 0, MAKELPARAM(nStartChar, nEndChar))); }

void CComboBox::GetLBText(int nIndex, CString& rString) const
{
    const int length = GetLBTextLen(nIndex);
    if (length < 0) {
        rString.Empty();
        return;
    }
    GetLBText(nIndex, rString.GetBuffer(length));
    rString.ReleaseBuffer(length);
}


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
    return std::make_unique<CWnd>();
}
