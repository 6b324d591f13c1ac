// The Win32 file functions the programs call, over mapped paths; failures set GetLastError.
#pragma once

#include "platform/core/afxtypes.h"

#define INVALID_FILE_ATTRIBUTES ((DWORD)-1)
#define FILE_ATTRIBUTE_READONLY 0x00000001
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_NORMAL 0x00000080

// FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_READONLY or FILE_ATTRIBUTE_NORMAL; INVALID_FILE_ATTRIBUTES when missing.
DWORD GetFileAttributesA(LPCSTR lpFileName);

// A time in 100-nanosecond steps since 1 January 1601 (UTC), as the file system gives it.
typedef struct _FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
} FILETIME, *LPFILETIME;

enum GET_FILEEX_INFO_LEVELS { GetFileExInfoStandard };

typedef struct _WIN32_FILE_ATTRIBUTE_DATA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime; // the last change of the file's state: Linux keeps no time of making
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
} WIN32_FILE_ATTRIBUTE_DATA, *LPWIN32_FILE_ATTRIBUTE_DATA;

// The attributes, times and size of a file or folder (lpFileInformation: a WIN32_FILE_ATTRIBUTE_DATA);
// FALSE with GetLastError when it is missing.
BOOL GetFileAttributesExA(LPCSTR lpFileName, GET_FILEEX_INFO_LEVELS fInfoLevelId, LPVOID lpFileInformation);
// -1, 0 or 1 as the first time is earlier than, the same as or later than the second.
LONG CompareFileTime(const FILETIME* lpFileTime1, const FILETIME* lpFileTime2);

BOOL CreateDirectoryA(LPCSTR lpPathName, LPSECURITY_ATTRIBUTES lpSecurityAttributes);
BOOL DeleteFileA(LPCSTR lpFileName);
// The Windows shape of this program's file; the count of bytes copied, cut to nSize - 1.
DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize);

#define GetFileAttributes GetFileAttributesA
#define GetFileAttributesEx GetFileAttributesExA
#define CreateDirectory CreateDirectoryA
#define DeleteFile DeleteFileA
#define GetModuleFileName GetModuleFileNameA

// The Win32 error code of an errno value.
DWORD AfxWin32ErrorOfErrno(int nErrno);
