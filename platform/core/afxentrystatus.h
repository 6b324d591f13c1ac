// What stands at a path itself, its link not followed: for a program that renames or removes names
// in a folder other accounts may write, where a link or a folder another account planted must be
// seen for what it is before anything is moved into it or taken from it.
#pragma once

#include "platform/core/afxstr.h"

enum class AfxEntryKind { Missing, Folder, File, Link, Other };

struct AfxEntryStatus {
    AfxEntryKind kind = AfxEntryKind::Missing;
    BOOL bOwn = FALSE;   // the running user's (root's for root)
    CString strOwner;    // the owner's account name, else its number
};

// FALSE, with the kind Missing, when nothing is there or the path cannot be looked at.
BOOL AfxGetEntryStatus(LPCTSTR lpszPath, AfxEntryStatus& status);
