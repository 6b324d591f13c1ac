// A change that writes or removes several files of the data folder, made as one, as a database
// writes a transaction: the journal (each file's name below the data folder, what it held before and
// its new bytes or that it goes, then a check sum) goes into the data folder first, flushed; then the
// files; then the journal goes. Every start rolls a complete journal forward and drops a damaged one, so that after a kill
// each change is wholly there or wholly absent. A journal whose files hold neither what they held
// before nor their new bytes was overtaken (an older build that knows no journal wrote them since):
// it is dropped and the files are kept. The journal bears the name of a save's hidden temporary: no
// listing, copy or backup ever sees it. Its own lock (suite/ChangeJournalLock.h) keeps every
// program from replaying or removing a journal whose change another one is making.
#pragma once

#include "platform/afx.h"

#include <vector>

// One file of a change: its path (below the data folder) and its new content, or that it goes.
struct ChangedFile {
    CString strPath;
    CString strBytes;
    BOOL bRemoved = FALSE;
};

struct FileChangeFailure {
    CString strPath;       // the file that could not be written
    CString strReason;     // the framework's message, naming the file
    BOOL bRestored = TRUE; // every file holds its old content; else the next start completes the change
    // A change cut short earlier could not be completed, so this one was not begun; strPath and
    // strReason are that change's, and the reason says so.
    BOOL bEarlierChangeUnfinished = FALSE;
};

// The journal's name in the data folder.
extern const char kChangeJournalName[];
// The name earlier builds gave it, still read. The previous release reads only that one and drops a
// journal there that it cannot parse, so this build's journals, which it cannot, go by the other.
extern const char kEarlierChangeJournalName[];

// The journal of a change of the files, named below the data folder ("RechnungenVerwalten\<name>.dat"),
// written against what they hold now.
CString ChangeJournalBytes(const CString& strBasePath, const std::vector<ChangedFile>& files);

// Writes and removes the files (a file named twice gets its last change) as one change, after
// finishing one left behind (when that cannot be, nothing of this one is written); a file that goes
// and is not there is no failure. FALSE when a file could not be written or removed, or could not be
// read to be put back: then every file holds its old content again, unless rFailure.bRestored is
// FALSE, when the journal stays for the next start to complete the change.
BOOL SaveFilesAsOneChange(const CString& strBasePath, const std::vector<ChangedFile>& files, FileChangeFailure& rFailure);

// Rolls a complete journal in the data folder forward and removes it; a damaged or overtaken one is
// removed. One whose change another program is making is left to it. FALSE when the journal is there
// but cannot be read, or a file of a complete one could not be read or written: the journal then
// stays for another try, and pFailure (when given) names the file and why. An earlier build's
// journal over a file whose time cannot be told from the journal's is not replayed: it is removed
// where pstrUndecided is given, which gets that file, and else left for the start to tell.
BOOL FinishJournaledChange(const CString& strBasePath, FileChangeFailure* pFailure = NULL, CString* pstrUndecided = NULL);

// At a program's start: completes a change cut short, or tells the user that it could not be, or that
// an earlier build's was dropped.
void FinishJournaledChangeAtStart();
