/*
 * Answers time from the real clocks or from one process-wide manual clock, which AfxUseManualClock
 * starts at elapsed zero, AfxAdvanceManualClock moves forward and AfxUseRealClock clears.
 */
#include "platform/core/afxclock.h"

#include <chrono>

namespace {

struct ManualClock {
    bool active = false;
    time_t startWall = 0;
    int64_t elapsedMs = 0;
};

ManualClock& Manual()
{
    static ManualClock clock;
    return clock;
}

} // namespace

int64_t AfxClockMilliseconds()
{
    if (Manual().active)
        return Manual().elapsedMs;
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

time_t AfxClockWallTime()
{
    // Manual wall time moves in whole seconds of elapsed time: started at T and advanced 2500 ms,
    // it reads T + 2.
    if (Manual().active)
        return Manual().startWall + time_t(Manual().elapsedMs / 1000);
    return std::time(nullptr);
}

void AfxUseManualClock(time_t startWallTime)
{
    Manual() = ManualClock{true, startWallTime, 0};
}

void AfxUseRealClock()
{
    Manual() = ManualClock{};
}

BOOL AfxIsManualClock()
{
    return Manual().active;
}

void AfxAdvanceManualClock(int64_t milliseconds)
{
    // Steps of zero or less are ignored.
    if (Manual().active && milliseconds > 0)
        Manual().elapsedMs += milliseconds;
}
