/*
 * Exchanges dates between date pickers or month calendars and CTime or COleDateTime members. All
 * four DDX routines go through one template that talks to the control with its own get and set
 * messages. Reading from a month calendar drops the time of day.
 */
#include "platform/win/ddx.h"

#include "platform/win/afxctlbridge_p.h"
#include "platform/win/controls/datetime.h"
#include "platform/win/controls/monthcal.h"

namespace {
// The control's date as SYSTEMTIME through its own messages, whatever object the dialog holds for it;
// nGet answers lGot when it gave a date.
template <typename T>
void ExchangeDate(CDataExchange* pDX, int nIDC, T& value, UINT nGet, LRESULT lGot, UINT nSet, bool bKeepTime)
{
    CWnd* pCtrl = CWnd::FromHandle(pDX->PrepareCtrl(nIDC));
    SYSTEMTIME st{};
    if (pDX->m_bSaveAndValidate) {
        // A control that reports no date leaves value as it was, and the exchange goes on without
        // calling Fail.
        if (AfxControlMessage(pCtrl, nGet, 0, (LPARAM)&st) != lGot)
            return;
        if (!bKeepTime)
            st.wHour = st.wMinute = st.wSecond = st.wMilliseconds = 0;
        value = T(st);
    } else if (value.GetAsSystemTime(st)) {
        AfxControlMessage(pCtrl, nSet, GDT_VALID, (LPARAM)&st);
    }
}
} // namespace

void DDX_DateTimeCtrl(CDataExchange* pDX, int nIDC, CTime& value)
{
    ExchangeDate(pDX, nIDC, value, DTM_GETSYSTEMTIME, GDT_VALID, DTM_SETSYSTEMTIME, true);
}

void DDX_DateTimeCtrl(CDataExchange* pDX, int nIDC, COleDateTime& value)
{
    ExchangeDate(pDX, nIDC, value, DTM_GETSYSTEMTIME, GDT_VALID, DTM_SETSYSTEMTIME, true);
}

void DDX_MonthCalCtrl(CDataExchange* pDX, int nIDC, CTime& value)
{
    ExchangeDate(pDX, nIDC, value, MCM_GETCURSEL, TRUE, MCM_SETCURSEL, false);
}

void DDX_MonthCalCtrl(CDataExchange* pDX, int nIDC, COleDateTime& value)
{
    ExchangeDate(pDX, nIDC, value, MCM_GETCURSEL, TRUE, MCM_SETCURSEL, false);
}
