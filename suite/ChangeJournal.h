// A change that writes several files of the data folder, written as one, as a database writes a
// transaction: the journal (each file's name below the data folder and its new bytes, then a check
// sum) goes into the data folder first, flushed; then the files; then the journal goes. Every start
// rolls a complete journal forward and drops a damaged one, so that after a kill each change is
// wholly there or wholly absent. The journal bears the name of a save's hidden temporary: no listing,
// copy or backup ever sees it.
#pragma once

#include "platform/afx.h"

#include <vector>

// One file of a change: its path (below the data folder) and its new content.
struct ChangedFile {
    CString strPath;
    CString strBytes;
};

struct FileChangeFailure {
    CString strPath;       // the file that could not be written
    CString strReason;     // the framework's message, naming the file
    BOOL bRestored = TRUE; // every file holds its old content; else the next start completes the change
};

// The journal's name in the data folder.
extern const char kChangeJournalName[];

// The journal of the files, named below the data folder ("RechnungenVerwalten\<name>.dat").
CString ChangeJournalBytes(const std::vector<ChangedFile>& files);

// Writes the files (a file named twice gets its last bytes) as one change, after finishing one left
// behind. FALSE when a file could not be written, or could not be read to be put back: then every
// file holds its old content again, unless rFailure.bRestored is FALSE, when the journal stays for
// the next start to complete the change.
BOOL SaveFilesAsOneChange(const CString& strBasePath, const std::vector<ChangedFile>& files, FileChangeFailure& rFailure);

// Rolls a complete journal in the data folder forward and removes it; a damaged one is removed. FALSE
// when a file of a complete one could not be written: the journal then stays for another try.
BOOL FinishJournaledChange(const CString& strBasePath);
