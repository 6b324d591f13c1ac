/*
 * Converts between time_t, broken-down local time, SYSTEMTIME and OLE DATE values for CTime and
 * COleDateTime. CTime keeps seconds since 1970 and breaks them down with localtime_r on every
 * getter call, so its fields follow the process time zone. COleDateTime keeps a DATE and splits it
 * with its own proleptic Gregorian arithmetic in Broken, with no time zone. Both format through
 * FormatBrokenDown (strftime in the C locale). Both read the current time from AfxClockWallTime.
 */
#include "platform/core/afxtime.h"

#include "platform/core/afxclock.h"

#include <locale.h>

#include <cmath>
#include <vector>

namespace {

const long long kOleEpochDays = -25569; // 30 December 1899, counted from 1 January 1970
const double kMinDate = -657434.0;      // 1 January 100
const double kMaxDate = 2958465.999995; // 31 December 9999, 23:59:59

// Days since 1 January 1970 of a proleptic Gregorian date.
long long DaysFromCivil(long long y, unsigned m, unsigned d)
{
    // Moving January and February into the previous year puts the leap day at the end of a
    // March-based year, so the day-of-year formula needs no leap test. DaysFromCivil(1970, 1, 1)
    // traces to doe 135080 in era 4 and returns 0.
    y -= m <= 2;
    // Floor division, so a negative year rounds its era down rather than toward zero.
    long long era = (y >= 0 ? y : y - 399) / 400;
    unsigned yoe = unsigned(y - era * 400);
    unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + (long long)doe - 719468;
}

// The inverse of DaysFromCivil: 0 gives 1970-01-01 and -25569 gives 1899-12-30.
void CivilFromDays(long long z, int& y, int& m, int& d)
{
    z += 719468;
    long long era = (z >= 0 ? z : z - 146096) / 146097;
    unsigned doe = unsigned(z - era * 146097);
    unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    unsigned mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int((long long)yoe + era * 400 + (m <= 2));
}

int DaysInMonth(int y, int m)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The Gregorian leap rule. m must be 1..12, since kDays is indexed without a check.
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[m - 1];
}

CString FormatBrokenDown(const struct tm& t, LPCTSTR pszFormat)
{
    // Created once and reused, so formatting never depends on the process locale.
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    if (!pszFormat || !*pszFormat)
        return CString();
    // Tries buffers of 128, 512, 2048, 8192 and 32768 bytes. strftime returns 0 both for a buffer
    // that is too small and for an expansion with no characters, so the latter costs all five
    // tries and comes back empty.
    for (size_t size = 128; size <= 65536; size *= 4) {
        std::vector<char> buffer(size);
        size_t n = strftime_l(buffer.data(), size, pszFormat, &t, cLocale);
        if (n > 0)
            return CString(buffer.data(), int(n));
    }
    return CString();
}

struct tm BrokenDownLocal(time_t time)
{
    struct tm t {};
    // If the conversion fails, t stays zeroed.
    localtime_r(&time, &t);
    return t;
}

SYSTEMTIME SystemTimeOf(const struct tm& t)
{
    // The field order follows SYSTEMTIME, so tm_wday (0 = Sunday) lands in wDayOfWeek.
    // Milliseconds are always 0.
    return SYSTEMTIME{WORD(t.tm_year + 1900), WORD(t.tm_mon + 1), WORD(t.tm_wday), WORD(t.tm_mday),
                      WORD(t.tm_hour), WORD(t.tm_min), WORD(t.tm_sec), 0};
}

} // namespace

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST)
{
    struct tm t {};
    t.tm_year = nYear - 1900;
    t.tm_mon = nMonth - 1;
    t.tm_mday = nDay;
    t.tm_hour = nHour;
    t.tm_min = nMin;
    t.tm_sec = nSec;
    // A -1 asks mktime to determine summer time. mktime normalises out-of-range fields, so 31
    // April becomes 1 May, and its -1 on failure is stored as the time.
    t.tm_isdst = nDST < 0 ? -1 : nDST;
    m_time = mktime(&t);
}

CTime::CTime(const SYSTEMTIME& st, int nDST) : CTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, nDST)
{
}

CTime CTime::GetCurrentTime()
{
    return CTime(AfxClockWallTime());
}

struct tm CTime::Local() const
{
    // Each getter converts again, so reading several fields makes several conversions under the
    // zone in force at each call.
    return BrokenDownLocal(m_time);
}

int CTime::GetYear() const { return Local().tm_year + 1900; }
int CTime::GetMonth() const { return Local().tm_mon + 1; }
int CTime::GetDay() const { return Local().tm_mday; }
int CTime::GetHour() const { return Local().tm_hour; }
int CTime::GetMinute() const { return Local().tm_min; }
int CTime::GetSecond() const { return Local().tm_sec; }
int CTime::GetDayOfWeek() const { return Local().tm_wday + 1; }

BOOL CTime::GetAsSystemTime(SYSTEMTIME& st) const
{
    struct tm t = Local();
    st = SystemTimeOf(t);
    return TRUE;
}

CString CTime::Format(LPCTSTR pszFormat) const
{
    return FormatBrokenDown(Local(), pszFormat);
}

COleDateTime::COleDateTime(time_t timeSrc)
{
    struct tm t = BrokenDownLocal(timeSrc);
    // Uses the local breakdown, so the DATE carries no zone.
    SetDateTime(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}

COleDateTime::COleDateTime(const SYSTEMTIME& st)
{
    SetDateTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond);
}

COleDateTime::COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec)
{
    SetDateTime(nYear, nMonth, nDay, nHour, nMin, nSec);
}

COleDateTime COleDateTime::GetCurrentTime()
{
    return COleDateTime(AfxClockWallTime());
}

int COleDateTime::SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec)
{
    // Seconds may not be 60, and years must lie in 100..9999, the range Broken accepts back.
    bool ok = nYear >= 100 && nYear <= 9999 && nMonth >= 1 && nMonth <= 12 && nDay >= 1
        && nDay <= DaysInMonth(nYear, nMonth) && nHour >= 0 && nHour <= 23 && nMin >= 0 && nMin <= 59
        && nSec >= 0 && nSec <= 59;
    if (!ok) {
        // A rejected value is zeroed and marked invalid, and the getters then return -1.
        m_dt = 0;
        m_status = invalid;
        return 1;
    }
    // SetTime uses 1899-12-30, whose day count is 0, so a time alone is just the fraction: 12:00
    // gives 0.5.
    double days = double(DaysFromCivil(nYear, unsigned(nMonth), unsigned(nDay)) - kOleEpochDays);
    double fraction = (nHour * 3600 + nMin * 60 + nSec) / 86400.0;
    // Before the epoch the fraction still counts forward from midnight: -1.25 is 29.12.1899 06:00.
    m_dt = days >= 0 ? days + fraction : days - fraction;
    m_status = valid;
    return 0;
}

bool COleDateTime::Broken(struct tm& out) const
{
    // The negated range test also rejects NaN, because every comparison with NaN is false.
    if (m_status != valid || !(m_dt >= kMinDate && m_dt <= kMaxDate))
        return false;
    double day = std::trunc(m_dt);
    // Rounding to whole seconds can reach 86400. For example, 0.9999999 gives llround(86399.99) =
    // 86400, which the next lines carry to 00:00:00 of the following day.
    long long seconds = std::llround(std::fabs(m_dt - day) * 86400.0);
    long long calendarDay = (long long)day;
    if (seconds >= 86400) {
        seconds -= 86400;
        calendarDay += 1;
    }
    long long unixDay = calendarDay + kOleEpochDays;
    int y, m, d;
    CivilFromDays(unixDay, y, m, d);
    out = {};
    out.tm_year = y - 1900;
    out.tm_mon = m - 1;
    out.tm_mday = d;
    out.tm_hour = int(seconds / 3600);
    out.tm_min = int(seconds / 60 % 60);
    out.tm_sec = int(seconds % 60);
    // Adding 11 makes C++'s negative remainders positive. unixDay -1 gives (-1 + 11) % 7 = 3, a
    // Wednesday.
    out.tm_wday = int(((unixDay % 7) + 11) % 7); // 1 January 1970 was a Thursday
    // Counted from 0 for 1 January.
    out.tm_yday = int(unixDay - DaysFromCivil(y, 1, 1));
    out.tm_isdst = -1;
    return true;
}

// Each getter breaks the value down afresh and returns -1 when Broken fails.
int COleDateTime::GetYear() const { struct tm t; return Broken(t) ? t.tm_year + 1900 : AFX_OLE_DATETIME_ERROR; }
int COleDateTime::GetMonth() const { struct tm t; return Broken(t) ? t.tm_mon + 1 : AFX_OLE_DATETIME_ERROR; }
int COleDateTime::GetDay() const { struct tm t; return Broken(t) ? t.tm_mday : AFX_OLE_DATETIME_ERROR; }
int COleDateTime::GetHour() const { struct tm t; return Broken(t) ? t.tm_hour : AFX_OLE_DATETIME_ERROR; }
int COleDateTime::GetMinute() const { struct tm t; return Broken(t) ? t.tm_min : AFX_OLE_DATETIME_ERROR; }
int COleDateTime::GetSecond() const { struct tm t; return Broken(t) ? t.tm_sec : AFX_OLE_DATETIME_ERROR; }
int COleDateTime::GetDayOfWeek() const { struct tm t; return Broken(t) ? t.tm_wday + 1 : AFX_OLE_DATETIME_ERROR; }

BOOL COleDateTime::GetAsSystemTime(SYSTEMTIME& st) const
{
    struct tm t;
    if (!Broken(t))
        return FALSE;
    st = SystemTimeOf(t);
    return TRUE;
}

CString COleDateTime::Format(LPCTSTR pszFormat) const
{
    struct tm t;
    // An invalid or out-of-range value formats as empty.
    return Broken(t) ? FormatBrokenDown(t, pszFormat) : CString();
}

bool COleDateTime::operator<(const COleDateTime& other) const
{
    // On one forward scale: a negative DATE's fraction counts forward from its day.
    auto linear = [](double dt) { double day = std::trunc(dt); return day + std::fabs(dt - day); };
    // For instance, -1.25 (06:00) maps to -0.75 and -1.5 (12:00) maps to -0.5, so the earlier time
    // sorts first although its raw DATE is larger. Status is ignored here, unlike in operator==.
    return linear(m_dt) < linear(other.m_dt);
}
