// Named mutexes shared by the suite's processes, and the handle calls that go with them.
#pragma once

#include "platform/core/afxexcept.h"
#include "platform/core/afxtypes.h"

struct SECURITY_ATTRIBUTES;
typedef SECURITY_ATTRIBUTES* LPSECURITY_ATTRIBUTES;

// A name another process (or another handle of this one) already holds gives a handle and
// GetLastError() == ERROR_ALREADY_EXISTS, as on Windows; the first holder gets ERROR_SUCCESS.
// The hold ends with CloseHandle or with the process, however it ends. NULL when the mutex cannot
// be made: its lock file cannot be opened, or the file system refuses the lock (which is never
// taken for a holder elsewhere).
HANDLE CreateMutexA(LPSECURITY_ATTRIBUTES lpMutexAttributes, BOOL bInitialOwner, LPCSTR lpName);
#define CreateMutex CreateMutexA
BOOL CloseHandle(HANDLE hObject);

// The same kind of mutex held in a folder that several accounts share: a hidden lock file there
// (".~<name>.lock.zsave", which finders and copies pass over), so that every account whose programs
// use the folder sees it, whatever its runtime folder. The lock file is never made or opened through
// a link in its place, nor through another account's link on the way to it, and its owner lets every
// account read it. NULL when the lock file cannot be made, opened or locked, with GetLastError() and
// the file and the cause in *pError (lockViolation, with the system's error, where the file system
// refuses the lock).
HANDLE AfxCreateSharedMutex(LPCTSTR lpszFolder, LPCSTR lpName, CFileException* pError = NULL);
// Why CreateMutexA cannot make a mutex: TRUE with the runtime folder that cannot be used and the
// cause in *pError (a folder that is a link, another account's or open to others is refused); FALSE
// when a runtime folder can be used.
BOOL AfxGetRuntimeFolderError(CFileException* pError);
// Why the last CreateMutexA that gave NULL failed at its lock file in the runtime folder (it could
// not be opened, or the file system refused the lock): TRUE with the file and the cause in *pError;
// FALSE when it did not fail there.
BOOL AfxGetMutexLockFileError(CFileException* pError);
