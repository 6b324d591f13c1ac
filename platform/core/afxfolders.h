// Where two folders lie on disk relative to each other, whatever their spelling: Windows or POSIX
// paths, mapped drives, case-insensitive lookup and symbolic links all come to the real folder;
// whether a path is an entry of a folder itself; whether two paths lie on one file system; and, for
// a program run as root, whose folders a path passes.
#pragma once

#include "platform/core/afxstr.h"
#include "platform/core/afxtypes.h"

enum class AfxFolderRelation {
    Apart,      // neither lies in the other
    Same,       // one folder ("C:\..." and its "Z:\..." spelling, a link to it, another case)
    Inside,     // the first lies inside the second
    Contains,   // the second lies inside the first
};

// Compares the real folders; the parts of a path that do not exist yet keep their spelling and
// are compared without regard to case, as Windows would once they were made.
AfxFolderRelation AfxCompareFolders(LPCSTR pszFolder, LPCSTR pszOther);

// Whether the path is an entry of the folder as it is named (after the path's own links): a folder
// that is a link holds no entry of its own, and a path that links out of the folder is none of it.
BOOL AfxIsEntryOfFolder(LPCSTR pszPath, LPCSTR pszFolder);

// Whether the two paths lie on one file system (one device); a path that does not exist yet lies
// where its nearest existing folder does.
BOOL AfxOnSameFileSystem(LPCSTR pszPath, LPCSTR pszOther);

// Run as root, the first folder on the way to pszPath (as named, then with its links resolved) that
// another account owns, in the Windows shape, with that account's name in *pstrOwner; empty when
// every folder there is root's, or when the program does not run as root. What root made there
// the account could not change, and the account could put a link in the place of anything root writes.
CString AfxFolderOfAnotherAccount(LPCSTR pszPath, CString* pstrOwner);
