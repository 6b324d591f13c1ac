// The single-instance guard of Zentavo and of Orvada: the program's named mutex in this user's
// runtime folder and, under the same name, a lock in the data folder, which every account sharing
// that folder sees. So one data folder has at most one running Zentavo and one Orvada, whoever runs
// them; the kernel lets both go when the process ends, however it ends. The guard is the door:
// a program takes it before it lays out, renews, rolls forward or writes anything there.
#pragma once

#include "platform/afx.h"

enum class InstanceGuard {
    First,               // both held: no other such program runs here
    RunningForThisUser,  // the user's own runtime folder names a running one
    RunningOnDataFolder, // one runs on the data folder for another account or another session
    Unusable,            // a guard cannot be made or taken; the program must not go on as the first
    ForeignFolder,       // run as root where another account owns a folder: nothing may change there
};

struct SingleInstance {
    HANDLE hRuntime = NULL;
    HANDLE hDataFolder = NULL;
};

// The guard as a program's start takes it, once, for its view to tell.
struct StartGuard {
    bool bTaken = false;
    InstanceGuard outcome = InstanceGuard::Unusable;
    CString strMessage; // for Unusable and ForeignFolder, for the user
    SingleInstance held;
};

// The guards' names: Zentavo's and Orvada's.
extern const char kZentavoGuardName[];
extern const char kOrvadaGuardName[];

// The Part's words to a second instance, and the caption of every refused start.
extern const char kAlreadyRunningText[];
extern const char kProgramStartCaption[];

// Takes both guards of pszName for the data folder under strBasePath. Unusable: strMessage says
// which file or folder stands in the way and why, for the user.
InstanceGuard TakeSingleInstance(LPCSTR pszName, const CString& strBasePath, SingleInstance& held, CString& strMessage);
// Lets both go, for a new start while this process still ends.
void ReleaseSingleInstance(SingleInstance& held);

// As root, the refusal of a start under strBasePath where another account owns a folder on the way
// to the data folder's archive (a user's HOME kept by sudo -E, a shared drive root), naming the
// folder and its owner; empty where root may work, and for every other account.
CString ForeignFolderRefusal(const CString& strBasePath);

// A program's first step: its guards of pszName on the data folder under the suite's base path,
// taken before anything there is laid out, renewed or rolled forward. Refused as root in another
// account's folders (ForeignFolder), before anything is made. At a first start only the folders
// the data folder's lock file needs are made; where a restore cut short left no data folder, the
// copy that is to become it is locked (the lock goes with it). Once taken, the outcome stays.
InstanceGuard TakeStartGuard(LPCSTR pszName, StartGuard& guard);

// The guard Zentavo's start takes for its whole run; a restore moves its data-folder lock onto the
// copy it swaps in.
StartGuard& ProgramStartGuard();

// pszName's lock in strFolder alone, as the guard takes it in the data folder, whoever holds it
// there: a restore keeps every Orvada off the data while it works, and takes Zentavo's lock in the
// copy it swaps in, so that the data folder is never without it. First: hTaken holds it;
// RunningOnDataFolder: another process holds it; Unusable: strCause says why, for the user.
InstanceGuard TakeFolderGuard(LPCSTR pszName, const CString& strFolder, HANDLE& hTaken, CString& strCause);
