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

// Adds every entry below the folder as "<pszPrefix><path below it>", a link to a file as the file,
// as a copy copies it; unfinished saves and entries that cannot be looked at (a link to nowhere) are
// left out. One folder is open at a time, however deep the tree. FALSE when the folder or one below
// it cannot be listed, holds a link to a folder (which no walk follows), or lies deeper or is named by
// a longer path than the layer's walks go (256 levels, the system's longest path).
BOOL AfxListFolderTree(LPCTSTR pszFolder, LPCTSTR pszPrefix, AfxFolderTree& rTree);
// Adds the entry at pszPath itself under its name, a file or a folder with all it holds, as
// AfxListFolderTree lists; FALSE also when the entry is a link to a folder or it or one below it
// cannot be looked at.
BOOL AfxListEntryTree(LPCTSTR pszPath, AfxFolderTree& rTree);
