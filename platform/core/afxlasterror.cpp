/*
 * One error code per thread, read and set by GetLastError and SetLastError.
 */
#include "platform/core/afxtypes.h"

namespace {
thread_local DWORD g_lastError = ERROR_SUCCESS;
}

DWORD GetLastError() { return g_lastError; }
void SetLastError(DWORD dwErrCode) { g_lastError = dwErrCode; }
