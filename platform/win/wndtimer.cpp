// Window timers on the program's clock: the real one wakes the loop, the manual one fires as it moves.
#include "platform/win/wndimpl_p.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/core/afxclock.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

struct Timer {
    HWND hWnd;
    UINT_PTR nIDEvent;
    UINT nElapse;
    int64_t nDueMs;
    TIMERPROC pfnTimer;   // called instead of sending WM_TIMER when set
};

std::vector<Timer>& Timers()
{
    static std::vector<Timer> timers;
    return timers;
}

void ScheduleWake();

// Fires the earliest due timer; false when none is due.
bool FireOneDueTimer()
{
    int64_t nNow = AfxClockMilliseconds();
    auto& timers = Timers();
    auto it = std::min_element(timers.begin(), timers.end(),
                               [](const Timer& a, const Timer& b) { return a.nDueMs < b.nDueMs; });
    if (it == timers.end() || it->nDueMs > nNow)
        return false;
    // The manual clock stands for time the program spent idle: each interval that passed fires.
    it->nDueMs = AfxIsManualClock() ? it->nDueMs + std::max<UINT>(it->nElapse, 1) : nNow + std::max<UINT>(it->nElapse, 1);
    MSG msg{it->hWnd, WM_TIMER, it->nIDEvent, 0, DWORD(nNow), POINT{0, 0}};
    if (TIMERPROC pfnTimer = it->pfnTimer)
        pfnTimer(msg.hwnd, WM_TIMER, msg.wParam, msg.time);
    else
        AfxDispatchQueuedMessage(msg);
    return true;
}

void FireDueTimers()
{
    while (FireOneDueTimer()) {
    }
    ScheduleWake();
}

QTimer* Waker()
{
    static QTimer* pWaker = [] {
        auto* pTimer = new QTimer(qApp);
        pTimer->setSingleShot(true);
        pTimer->setTimerType(Qt::PreciseTimer);
        QObject::connect(pTimer, &QTimer::timeout, pTimer, &FireDueTimers);
        return pTimer;
    }();
    return pWaker;
}

// Only the real clock needs waking; the manual one fires when the test driver pumps.
void ScheduleWake()
{
    if (Timers().empty() || AfxIsManualClock()) {
        Waker()->stop();
        return;
    }
    int64_t nNext = std::min_element(Timers().begin(), Timers().end(),
                                     [](const Timer& a, const Timer& b) { return a.nDueMs < b.nDueMs; })->nDueMs;
    Waker()->start(int(std::clamp<int64_t>(nNext - AfxClockMilliseconds(), 0, 0x7FFFFFFF)));
}

} // namespace

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer)
{
    if (!AfxStateOf(m_hWnd))
        return 0;
    KillTimer(nIDEvent);
    Timers().push_back(Timer{m_hWnd, nIDEvent, nElapse, AfxClockMilliseconds() + std::max<UINT>(nElapse, 1), lpfnTimer});
    ScheduleWake();
    return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    auto& timers = Timers();
    auto it = std::find_if(timers.begin(), timers.end(),
                           [&](const Timer& t) { return t.hWnd == m_hWnd && t.nIDEvent == nIDEvent; });
    if (it == timers.end())
        return FALSE;
    timers.erase(it);
    ScheduleWake();
    return TRUE;
}

void AfxKillWindowTimers(HWND hWnd)
{
    std::erase_if(Timers(), [hWnd](const Timer& t) { return t.hWnd == hWnd; });
    ScheduleWake();
}

void AfxPumpMessages()
{
    // Posted messages may set timers and timers may post messages: go on until both are quiet.
    do {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    } while (FireOneDueTimer());
    ScheduleWake();
}
