// What a folder holds, with all its subfolders hold, in one walk of the file system: each entry's
// kind and a file's size, for comparing a copy with what it was copied from without reading a file.
#pragma once

#include "platform/core/afxtypes.h"

#include <map>
#include <string>

struct AfxTreeEntry {
    bool bFolder = false;
    ULONGLONG nSize = 0;   // a file's; 0 for a folder
    bool operator==(const AfxTreeEntry&) const = default;
};

// Each entry by its path below the folder listed, in Windows-1252 with "\" between the names.
using AfxFolderTree = std::map<std::string, AfxTreeEntry>;

// Adds every entry below the folder as "<pszPrefix><path below it>", links followed as a copy
// follows them; unfinished saves and entries that cannot be looked at (a link to nowhere) are left
// out. FALSE when the folder or one below it cannot be listed.
BOOL AfxListFolderTree(LPCTSTR pszFolder, LPCTSTR pszPrefix, AfxFolderTree& rTree);
