/*
 * Thin test-facing wrappers that pass straight through to the platform's message pump and quit
 * state.
 */
#include "platform/test/afxtestloop.h"

#include "platform/win/afxwinbridge_p.h"
#include "platform/win/wndqueue_p.h"

void AfxTestPumpMessages()
{
    AfxPumpMessages();
}

BOOL AfxTestIsQuitPending(int* pnExitCode)
{
    return AfxIsQuitPending(pnExitCode);
}

void AfxTestResetQuit()
{
    AfxResetQuit();
}
