// The Win32 file functions the programs call, over mapped paths; failures set GetLastError.
#pragma once

#include "platform/core/afxtypes.h"

#define INVALID_FILE_ATTRIBUTES ((DWORD)-1)
#define FILE_ATTRIBUTE_READONLY 0x00000001
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_NORMAL 0x00000080

// FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_READONLY or FILE_ATTRIBUTE_NORMAL; INVALID_FILE_ATTRIBUTES when missing.
DWORD GetFileAttributesA(LPCSTR lpFileName);
BOOL CreateDirectoryA(LPCSTR lpPathName, LPSECURITY_ATTRIBUTES lpSecurityAttributes);
BOOL DeleteFileA(LPCSTR lpFileName);
// The Windows shape of this program's file; the count of bytes copied, cut to nSize - 1.
DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize);

#define GetFileAttributes GetFileAttributesA
#define CreateDirectory CreateDirectoryA
#define DeleteFile DeleteFileA
#define GetModuleFileName GetModuleFileNameA

// The Win32 error code of an errno value.
DWORD AfxWin32ErrorOfErrno(int nErrno);
