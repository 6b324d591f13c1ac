// The program's clock: real time, or a manual clock that tests set and advance.
#pragma once

#include "platform/core/afxtypes.h"

#include <ctime>
#include <cstdint>

// Milliseconds on a monotonic scale (real, or the manual clock's).
int64_t AfxClockMilliseconds();
// Seconds since the epoch for CTime (real, or the manual clock's date and time).
time_t AfxClockWallTime();

// The manual clock stands still until advanced; the window layer fires timers as it moves.
void AfxUseManualClock(time_t startWallTime);
void AfxUseRealClock();
BOOL AfxIsManualClock();
void AfxAdvanceManualClock(int64_t milliseconds);
