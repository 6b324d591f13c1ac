/*
 * Dialog data exchange. UpdateData builds a CDataExchange and runs DoDataExchange, whose DDX_
 * calls either read each control into a member (save and validate) or write the member into the
 * control. Each DDX_ call first finds its control through PrepareCtrl or PrepareEditCtrl, which
 * record it so that Fail can give it the focus and select its text. Invalid input shows a message
 * box and calls Fail, whose AfxDataExchangeFailure unwinds to UpdateData, which then answers
 * FALSE. The file also holds CWnd's dialog-item text helpers and CException::ReportError.
 */
#include "platform/win/ddx.h"

#include "platform/core/afxexcept.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/win/controls/button.h"
#include "platform/win/controls/combobox.h"
#include "platform/win/dialog.h"
#include "platform/win/msgbox.h"
#include "platform/win/wndimpl_p.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace {
// The framework's German texts for input that is not a number.
const char kParseInt[] = "Geben Sie eine ganze Zahl ein.";
const char kParseUInt[] = "Geben Sie eine positive ganze Zahl ein.";
const char kParseReal[] = "Geben Sie eine Zahl ein.";

// Thrown by Fail(); UpdateData catches it.
struct AfxDataExchangeFailure {};

CString ControlText(CDataExchange* pDX, int nIDC)
{
    CString text;
    ::CWnd::FromHandle(pDX->PrepareEditCtrl(nIDC))->GetWindowText(text);
    return text;
}

// UpdateData(FALSE) leaves a control alone whose text is already right, so its caret stays.
void SetControlText(CDataExchange* pDX, int nIDC, const CString& text)
{
    CWnd* pCtrl = CWnd::FromHandle(pDX->PrepareEditCtrl(nIDC));
    CString current;
    pCtrl->GetWindowText(current);
    if (current != text)
        pCtrl->SetWindowText(text);
}

// As the framework parses: leading blanks, a sign, digits, trailing blanks; nothing else.
bool ParseInteger(const CString& text, long long& value, bool bUnsigned)
{
    // Leading blanks are skipped here so the unsigned check sees the sign. "+5" still parses and "
    // 12 " gives 12, but "12a" or an empty text fails.
    const char* p = text.GetString();
    while (*p == ' ' || *p == '\t')
        ++p;
    if (bUnsigned && *p == '-')
        return false;
    char* end = nullptr;
    errno = 0;
    const long long parsed = std::strtoll(p, &end, 10);
    // end == p means no digit was read; ERANGE means the number lies beyond long long.
    if (end == p || errno == ERANGE)
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0')
        return false;
    value = parsed;
    return true;
}

bool ParseDouble(const CString& text, double& value)
{
    const char* p = text.GetString();
    while (*p == ' ' || *p == '\t')
        ++p;
    char* end = nullptr;
    const double parsed = std::strtod(p, &end);
    // Takes whatever strtod reads, so "1e3" gives 1000; any trailing text other than blanks fails.
    if (end == p)
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0')
        return false;
    value = parsed;
    return true;
}

// The number must fit the member's Windows type (int and LONG have 32 bits there, long has more
// here); a bigger one is refused as text that is no number is.
template <typename T, typename Win32Type>
void ExchangeNumber(CDataExchange* pDX, int nIDC, T& value, const char* pszFormat, const char* pszError)
{
    if (pDX->m_bSaveAndValidate) {
        long long parsed = 0;
        const bool bUnsigned = std::is_unsigned_v<Win32Type>;
        // For an int member, "3000000000" parses but lies above the 32-bit maximum, so it fails
        // just as "abc" would.
        if (!ParseInteger(ControlText(pDX, nIDC), parsed, bUnsigned) ||
            parsed < (long long)std::numeric_limits<Win32Type>::min() ||
            parsed > (long long)std::numeric_limits<Win32Type>::max()) {
            AfxMessageBox(pszError);
            pDX->Fail();
        }
        // Fail always throws, so only a number that passed the checks is stored.
        value = T(parsed);
    } else {
        CString text;
        text.Format(pszFormat, value);
        SetControlText(pDX, nIDC, text);
    }
}
} // namespace

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    CWnd* pCtrl = m_pDlgWnd->GetDlgItem(nIDC);
    // A missing control ends the exchange through the same exception as invalid input.
    if (!pCtrl)
        throw AfxDataExchangeFailure{};
    m_idLastControl = pCtrl->m_hWnd;
    m_bEditLastControl = FALSE;
    return pCtrl->m_hWnd;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND hWnd = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return hWnd;
}

void CDataExchange::Fail()
{
    // Outside save and validate there is no input to point at, so Fail throws at once.
    if (!m_bSaveAndValidate)
        throw AfxDataExchangeFailure{};
    if (CWnd* pCtrl = CWnd::FromHandle(m_idLastControl)) {
        pCtrl->SetFocus();
        if (m_bEditLastControl)
            pCtrl->SendMessage(EM_SETSEL, 0, -1);
    }
    throw AfxDataExchangeFailure{};
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    if (pDX->m_bSaveAndValidate)
        value = ControlText(pDX, nIDC);
    else
        SetControlText(pDX, nIDC, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    ExchangeNumber<int, int32_t>(pDX, nIDC, value, "%d", kParseInt);
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    ExchangeNumber<UINT, uint32_t>(pDX, nIDC, value, "%u", kParseUInt);
}

void DDX_Text(CDataExchange* pDX, int nIDC, long& value)
{
    ExchangeNumber<long, LONG>(pDX, nIDC, value, "%ld", kParseInt);
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    if (pDX->m_bSaveAndValidate) {
        if (!ParseDouble(ControlText(pDX, nIDC), value)) {
            AfxMessageBox(kParseReal);
            pDX->Fail();
        }
    } else {
        CString text;
        // Fifteen significant digits: 0.1 shows as "0.1" and 1.0/3 as "0.333333333333333".
        text.Format("%.15g", value);
        SetControlText(pDX, nIDC, text);
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = int(::SendMessage(hWnd, BM_GETCHECK, 0, 0));
    else
        ::SendMessage(hWnd, BM_SETCHECK, WPARAM(value), 0);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hFirst = pDX->PrepareCtrl(nIDC);
    // Stays -1 if no button in the group is checked; when several are checked, the last one wins.
    if (pDX->m_bSaveAndValidate)
        value = -1;
    // The group: the radio buttons from nIDC on, up to the next control with WS_GROUP.
    std::vector<HWND> siblings = AfxChildWindows(pDX->m_pDlgWnd->m_hWnd);
    auto it = std::find(siblings.begin(), siblings.end(), hFirst);
    int index = 0;
    for (; it != siblings.end(); ++it) {
        CWnd* pCtrl = CWnd::FromHandle(*it);
        // The starting button may carry WS_GROUP itself, so the check skips it; the next control
        // with WS_GROUP ends the group. Only radio buttons count, so with three radios whose
        // second is checked, saving gives 1.
        if (it != siblings.begin() && *it != hFirst && (pCtrl->GetStyle() & WS_GROUP))
            break;
        const UINT type = pCtrl->GetStyle() & BS_TYPEMASK;
        if (::SendMessage(*it, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON || type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON) {
            if (pDX->m_bSaveAndValidate) {
                if (::SendMessage(*it, BM_GETCHECK, 0, 0))
                    value = index;
            } else {
                ::SendMessage(*it, BM_SETCHECK, index == value, 0);
            }
            ++index;
        }
    }
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    CComboBox* pCombo = static_cast<CComboBox*>(CWnd::FromHandle(hWnd));
    if (pDX->m_bSaveAndValidate) {
        pCombo->GetWindowText(value);
        return;
    }
    // With no matching item in the list, the text is written into the combo box itself.
    if (pCombo->SelectString(-1, value) == CB_ERR)
        pCombo->SetWindowText(value);
}

void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    CComboBox* pCombo = static_cast<CComboBox*>(CWnd::FromHandle(hWnd));
    if (pDX->m_bSaveAndValidate) {
        pCombo->GetWindowText(value);
        return;
    }
    const int index = pCombo->FindStringExact(-1, value);
    if (index == CB_ERR)
        pCombo->SetWindowText(value);
    else
        pCombo->SetCurSel(index);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // A control that is already attached is left alone, so repeated exchanges attach it only once.
    if (rControl.m_hWnd)
        return;
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    AfxTakeOverControl(pDX->m_pDlgWnd, hWnd, rControl);
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    AfxWndState* pState = AfxChildWithId(m_hWnd, UINT(nID));
    return pState ? pState->pWnd : nullptr;
}

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString)
{
    if (CWnd* pCtrl = GetDlgItem(nID))
        pCtrl->SetWindowText(lpszString);
}

int CWnd::GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const
{
    CWnd* pCtrl = GetDlgItem(nID);
    return pCtrl ? pCtrl->GetWindowText(lpStr, nMaxCount) : 0;
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    // Emptied first, so a missing control gives an empty string and 0.
    rString.Empty();
    if (CWnd* pCtrl = GetDlgItem(nID))
        pCtrl->GetWindowText(rString);
    return rString.GetLength();
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    // The controls' notifications to this window are dropped while the exchange runs.
    HWND hOldLockout = AfxSetNotifyLockout(m_hWnd);
    BOOL bOK = FALSE;
    try {
        DoDataExchange(&dx);
        bOK = TRUE;
    } catch (const AfxDataExchangeFailure&) {
    } catch (CException* e) {
        // Any other CException reports itself and is deleted here, and UpdateData still answers
        // FALSE.
        e->ReportError();
        e->Delete();
    }
    AfxSetNotifyLockout(hOldLockout);
    return bOK;
}

int CException::ReportError(UINT nType, UINT nMessageID)
{
    char text[512] = "";
    CString message;
    // The exception's own message comes first, then the string resource nMessageID, then a fixed
    // text.
    if (GetErrorMessage(text, sizeof(text)) && text[0])
        message = text;
    else if (nMessageID)
        AfxLoadStringText(nMessageID, message);
    if (message.IsEmpty())
        message = "Keine Fehlermeldung verfügbar.";
    return AfxMessageBox(message, nType);
}
