// Named mutexes shared by the suite's processes, and the handle calls that go with them.
#pragma once

#include "platform/core/afxtypes.h"

struct SECURITY_ATTRIBUTES;
typedef SECURITY_ATTRIBUTES* LPSECURITY_ATTRIBUTES;

// A name another process (or another handle of this one) already holds gives a handle and
// GetLastError() == ERROR_ALREADY_EXISTS, as on Windows; the first holder gets ERROR_SUCCESS.
// The hold ends with CloseHandle or with the process, however it ends.
HANDLE CreateMutexA(LPSECURITY_ATTRIBUTES lpMutexAttributes, BOOL bInitialOwner, LPCSTR lpName);
#define CreateMutex CreateMutexA
BOOL CloseHandle(HANDLE hObject);
