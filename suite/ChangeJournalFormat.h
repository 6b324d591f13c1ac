// The bytes of the change journal: a head, then for each file its name below the data folder, what
// it held before (a digest, or "-" for a file that was not there) and its new bytes, or that it goes,
// then the count of files and a check sum over all of it. Earlier builds' versions are read too:
// version 1 knows no former state, version 2 no file that goes.
#pragma once

#include "platform/afx.h"

#include <vector>

// A file of a journal: its name below the data folder, its new bytes (none where it goes), and what
// it held before (kAbsent or a digest; empty in a version 1 journal, which does not know it).
struct JournaledFile {
    CString strName;
    CString strBytes;
    CString strBefore;
    bool bRemoved = false;
};

struct ChangeJournalContent {
    bool bKnowsFormerState = true; // version 2 on
    std::vector<JournaledFile> files;
};

// Byte for byte, a NUL byte too.
bool SameBytes(const CString& a, const CString& b);

// What a journal records of a file that was there with the bytes, or not there at all.
CString FormerStateOf(BOOL bExisted, const CString& strOldBytes);

// Folders and a file below the data folder, none of them empty, "." or "..", none a temporary, and
// nothing a path could leave the folder by: a damaged journal never names a file elsewhere.
bool IsNameBelowDataFolder(const CString& strName);

// The journal of the files (version 3).
CString ChangeJournalText(const std::vector<JournaledFile>& files);

// The files of a complete journal; false for one that is cut short, damaged anywhere, or names a
// file outside the data folder.
bool ParseChangeJournal(const CString& strBytes, ChangeJournalContent& rJournal);
