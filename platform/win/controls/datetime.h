// CDateTimeCtrl: a date (or time) picker with a drop-down calendar that keeps the time of day.
#pragma once

#include "platform/core/afxtime.h"
#include "platform/win/wnd.h"
#include "platform/win/ctlstyles.h"

#define DTM_FIRST 0x1000
#define DTM_GETSYSTEMTIME (DTM_FIRST + 1)
#define DTM_SETSYSTEMTIME (DTM_FIRST + 2)

#define GDT_ERROR (-1)
#define GDT_VALID 0
#define GDT_NONE 1

// What DTN_DATETIMECHANGE carries.
struct NMDATETIMECHANGE {
    NMHDR nmhdr;
    DWORD dwFlags;     // GDT_VALID
    SYSTEMTIME st;
};
typedef NMDATETIMECHANGE* LPNMDATETIMECHANGE;

class CDateTimeCtrl : public CWnd {
    DECLARE_DYNAMIC(CDateTimeCtrl)
public:
    CDateTimeCtrl() = default;

    // Date and time of day as last set or picked (picking a day keeps the time of day).
    BOOL GetTime(COleDateTime& timeDest) const;
    DWORD GetTime(CTime& timeDest) const;
    DWORD GetTime(LPSYSTEMTIME pTimeDest) const;
    // No notification, as in Win32.
    BOOL SetTime(const COleDateTime& timeNew);
    BOOL SetTime(const CTime* pTimeNew);
    BOOL SetTime(LPSYSTEMTIME pTimeNew = NULL);
};
