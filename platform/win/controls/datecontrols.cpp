/*
 * MFC-style wrappers for the month calendar and the date/time picker. They send MCM_ and DTM_
 * messages carrying a SYSTEMTIME, with overloads that convert COleDateTime and CTime through a
 * SYSTEMTIME. The calendar's COleDateTime and CTime getters return the day at midnight, while the
 * picker's getters keep the time of day.
 */
#include "platform/win/controls/datetime.h"
#include "platform/win/controls/monthcal.h"

#include "platform/win/afxctlbridge_p.h"

IMPLEMENT_DYNAMIC(CMonthCalCtrl, CWnd)
IMPLEMENT_DYNAMIC(CDateTimeCtrl, CWnd)

namespace {
// Zeroes only the time fields; the date and wDayOfWeek are kept.
SYSTEMTIME MidnightOf(SYSTEMTIME st)
{
    st.wHour = st.wMinute = st.wSecond = st.wMilliseconds = 0;
    return st;
}
} // namespace

BOOL CMonthCalCtrl::GetCurSel(LPSYSTEMTIME pDateTime) const
{
    return BOOL(AfxControlMessage(this, MCM_GETCURSEL, 0, (LPARAM)pDateTime));
}

BOOL CMonthCalCtrl::GetCurSel(COleDateTime& refDateTime) const
{
    SYSTEMTIME st{};
    if (!GetCurSel(&st))
        return FALSE;
    // A selection read as 14:30 comes back as 00:00 of the same day.
    refDateTime = COleDateTime(MidnightOf(st));
    return TRUE;
}

BOOL CMonthCalCtrl::GetCurSel(CTime& refDateTime) const
{
    SYSTEMTIME st{};
    if (!GetCurSel(&st))
        return FALSE;
    refDateTime = CTime(MidnightOf(st));
    return TRUE;
}

BOOL CMonthCalCtrl::SetCurSel(const LPSYSTEMTIME pDateTime)
{
    return BOOL(AfxControlMessage(this, MCM_SETCURSEL, 0, (LPARAM)pDateTime));
}

BOOL CMonthCalCtrl::SetCurSel(const COleDateTime& refDateTime)
{
    SYSTEMTIME st{};
    // Thanks to the short-circuit, a failed conversion sends no message and returns FALSE.
    return refDateTime.GetAsSystemTime(st) && SetCurSel(&st);
}

BOOL CMonthCalCtrl::SetCurSel(const CTime& refDateTime)
{
    SYSTEMTIME st{};
    return refDateTime.GetAsSystemTime(st) && SetCurSel(&st);
}

DWORD CDateTimeCtrl::GetTime(LPSYSTEMTIME pTimeDest) const
{
    return DWORD(AfxControlMessage(this, DTM_GETSYSTEMTIME, 0, (LPARAM)pTimeDest));
}

BOOL CDateTimeCtrl::GetTime(COleDateTime& timeDest) const
{
    SYSTEMTIME st{};
    // GDT_NONE and GDT_ERROR both give FALSE and leave timeDest untouched.
    if (GetTime(&st) != GDT_VALID)
        return FALSE;
    timeDest = COleDateTime(st);
    return TRUE;
}

DWORD CDateTimeCtrl::GetTime(CTime& timeDest) const
{
    SYSTEMTIME st{};
    const DWORD result = GetTime(&st);
    // The raw code is returned, so callers can tell GDT_NONE from GDT_ERROR. timeDest changes only
    // on GDT_VALID.
    if (result == GDT_VALID)
        timeDest = CTime(st);
    return result;
}

BOOL CDateTimeCtrl::SetTime(LPSYSTEMTIME pTimeNew)
{
    // A null time would clear a DTS_SHOWNONE picker; ours always hold a date.
    if (!pTimeNew)
        return FALSE;
    // wParam GDT_VALID tells the control that lParam holds a time to show.
    return BOOL(AfxControlMessage(this, DTM_SETSYSTEMTIME, GDT_VALID, (LPARAM)pTimeNew));
}

BOOL CDateTimeCtrl::SetTime(const COleDateTime& timeNew)
{
    SYSTEMTIME st{};
    return timeNew.GetAsSystemTime(st) && SetTime(&st);
}

BOOL CDateTimeCtrl::SetTime(const CTime* pTimeNew)
{
    SYSTEMTIME st{};
    // A null pointer or a failed conversion returns FALSE without sending a message.
    return pTimeNew && pTimeNew->GetAsSystemTime(st) && SetTime(&st);
}
