// The message flow a test waits on: what is pending delivered, and the quit a program posts.
#pragma once

#include "platform/core/afxtypes.h"

// Delivers what is pending: Qt events, posted messages and the timers that are due on the clock.
void AfxTestPumpMessages();
// A quit has been posted and not yet used up by the application's message loop.
BOOL AfxTestIsQuitPending(int* pnExitCode = nullptr);
// Forgets a posted quit, so that the loops of the next program the test starts run.
void AfxTestResetQuit();
