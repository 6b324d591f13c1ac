// Whether a file or folder is there, as the backup's steps ask before each copy.
#pragma once

#include "platform/afx.h"

inline bool PathExists(const CString& strPath)
{
    return GetFileAttributesA(strPath) != INVALID_FILE_ATTRIBUTES;
}
