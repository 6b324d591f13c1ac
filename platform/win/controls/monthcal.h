// CMonthCalCtrl: a month calendar with a single selected day.
#pragma once

#include "platform/core/afxtime.h"
#include "platform/win/wnd.h"
#include "platform/win/ctlstyles.h"

#define MCM_FIRST 0x1000
#define MCM_GETCURSEL (MCM_FIRST + 1)
#define MCM_SETCURSEL (MCM_FIRST + 2)

class CMonthCalCtrl : public CWnd {
    DECLARE_DYNAMIC(CMonthCalCtrl)
public:
    CMonthCalCtrl() = default;

    // The selected day; the time of day comes back as midnight, as the framework gives it.
    BOOL GetCurSel(COleDateTime& refDateTime) const;
    BOOL GetCurSel(CTime& refDateTime) const;
    BOOL GetCurSel(LPSYSTEMTIME pDateTime) const;
    // Selects the day and shows its month; the time of day is ignored. No notification.
    BOOL SetCurSel(const COleDateTime& refDateTime);
    BOOL SetCurSel(const CTime& refDateTime);
    BOOL SetCurSel(const LPSYSTEMTIME pDateTime);
};
