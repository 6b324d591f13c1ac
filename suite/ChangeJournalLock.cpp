/*
 * Takes the data folder's change-journal lock by polling. Each try opens the shared mutex and
 * keeps it only when this call made it. Otherwise the handle is closed, and the loop sleeps and
 * tries again until the wait is used up; the destructor lets a held handle go.
 */
#include "suite/ChangeJournalLock.h"

#include "suite/SuiteFiles.h"

#include <cerrno>

namespace {

// The shared mutex's name; its file is ".~<name>.lock.zsave".
const char kLockName[] = "Aenderungsjournal";
const char kLockFileName[] = ".~Aenderungsjournal.lock.zsave";
constexpr DWORD kPollMilliseconds = 50;

} // namespace

ChangeJournalLock::~ChangeJournalLock()
{
    if (m_hLock)
        CloseHandle(m_hLock);
}

ChangeJournalLock::Outcome ChangeJournalLock::Take(const CString& strBasePath, DWORD dwWaitMilliseconds, CFileException& rError)
{
    const CString strFolder = SuiteFolderPath(strBasePath, SuiteFolder::Data);
    // dwWaited counts only the sleeps, not the time each try takes. With a wait of 120, tries run
    // at 0, 50, 100 and 150, and the fourth returns HeldElsewhere; a wait of 0 tries once.
    for (DWORD dwWaited = 0;; dwWaited += kPollMilliseconds) {
        m_hLock = AfxCreateSharedMutex(strFolder, kLockName, &rError);
        if (!m_hLock)
            return Unusable;
        // Read straight after the create, before another call can change the last error.
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            return Held;
        CloseHandle(m_hLock);
        m_hLock = NULL;
        if (dwWaited >= dwWaitMilliseconds) {
            rError.m_cause = CFileException::lockViolation;
            rError.m_lOsError = EWOULDBLOCK;
            rError.m_strFileName = strFolder + "\\" + kLockFileName;
            return HeldElsewhere;
        }
        Sleep(kPollMilliseconds);
    }
}
