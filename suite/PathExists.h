// Whether a file or folder is there, as the suite's programs ask before they copy, wait or read.
#pragma once

#include "platform/afx.h"

inline bool PathExists(const CString& strPath)
{
    return GetFileAttributesA(strPath) != INVALID_FILE_ATTRIBUTES;
}

inline bool FolderExists(const CString& strPath)
{
    const DWORD dwAttributes = GetFileAttributesA(strPath);
    return dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY);
}
