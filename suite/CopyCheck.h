// What a copy of a folder is checked by before it counts: the names, kinds and sizes it holds, as
// the file system lists them, against those of what it was copied from; no file is read for it.
#pragma once

#include "platform/afx.h"

#include <map>
#include <string>

struct ListedEntry {
    bool bFolder = false;
    ULONGLONG nSize = 0;   // a file's; 0 for a folder
    bool operator==(const ListedEntry&) const = default;
};

// Each entry by its path below the folder listed ("Notiz1.dat", "RechnungenVerwalten\a.dat").
using FolderListing = std::map<std::string, ListedEntry>;

// Adds what strPattern finds ("<folder>\*.*", or one entry's path), each folder with all it holds,
// under strPrefix.
void AddToListing(const CString& strPattern, const CString& strPrefix, FolderListing& listing);
// The path below the folder of the first entry that one listing holds and the other lacks or holds
// otherwise; "" when they agree.
CString FirstDifference(const FolderListing& a, const FolderListing& b);
// Whether the entry, a file or a folder with all it holds, reads to its end; for telling a copy
// that failed to read from one that failed to write.
BOOL ReadsWhole(const CString& strPath);
