// What a copy of a folder is checked by before it counts: the names, kinds and sizes it holds, as
// the file system lists them (AfxListFolderTree), against those of what it was copied from; no file
// is read for it.
#pragma once

#include "platform/afx.h"

// Adds the entry at strPath, a file or a folder with all it holds, under its name; FALSE when it or
// one below it cannot be looked at, is a link to a folder, or a folder in it cannot be listed or lies
// beyond the layer's walks (AfxListEntryTree).
BOOL AddEntryToListing(const CString& strPath, AfxFolderTree& listing);
// The path below the folder of the first entry that one listing holds and the other lacks or holds
// otherwise; "" when they agree.
CString FirstDifference(const AfxFolderTree& a, const AfxFolderTree& b);
// Whether the entry, a file or a folder with all it holds, can be listed as AddEntryToListing lists
// it and reads to its end; for telling a copy that failed to read from one that failed to write.
BOOL ReadsWhole(const CString& strPath);
