// The change journal's own lock: a hidden lock file beside the journal in the data folder
// (".~Aenderungsjournal.lock.zsave"), held with the kernel's lock, so that every program of every
// account on the folder sees it. A change of several files holds it from writing its journal to
// removing it, and a roll-forward while it reads and replays one: no program replays or removes a
// journal whose change another one is still making. The kernel lets it go when the process ends,
// however it ends.
#pragma once

#include "platform/afx.h"

class ChangeJournalLock {
public:
    enum Outcome {
        Held,
        HeldElsewhere, // another program holds it: its change is in flight
        Unusable,      // the lock file can neither be opened nor made
    };

    ChangeJournalLock() = default;
    ~ChangeJournalLock();
    ChangeJournalLock(const ChangeJournalLock&) = delete;
    ChangeJournalLock& operator=(const ChangeJournalLock&) = delete;

    // Takes the lock of the data folder under strBasePath, waiting up to dwWaitMilliseconds for
    // another program's change to end. Unless Held, rError names the lock file and why.
    Outcome Take(const CString& strBasePath, DWORD dwWaitMilliseconds, CFileException& rError);

private:
    HANDLE m_hLock = NULL;
};
