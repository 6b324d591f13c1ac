// What Rozora asks before it deletes anything, and holds while it runs: as root it works only in
// root's folders; neither Zentavo nor Orvada runs on the data folder for any account (their locks
// there), and it holds those locks itself until it ends, so that neither starts meanwhile; and no
// other installation of the suite still uses the archive (Installationen.dat).
#pragma once

#include "platform/afx.h"

namespace rozora {

class CCleanUpGuard {
public:
    CCleanUpGuard() = default;
    ~CCleanUpGuard();
    CCleanUpGuard(const CCleanUpGuard&) = delete;
    CCleanUpGuard& operator=(const CCleanUpGuard&) = delete;

    // Empty when the archive may go, with the locks held; else why it stays, for the user.
    CString Take();

private:
    HANDLE m_hLocks[2] = {};
};

}  // namespace rozora
