/*
 * Decides whether Rozora may delete the archive and, when it may, keeps the data folder's program
 * locks held. Take returns the first refusal it meets: the foreign-folder check, a lock it cannot
 * create, a lock already held elsewhere, and last an installation still using the archive. Handles
 * stay in m_hLocks until the destructor closes them, so the caller keeps the guard alive while
 * deleting.
 */
#include "uninstall/CleanUpGuard.h"

#include "suite/FileErrorText.h"
#include "suite/InstallLayout.h"
#include "suite/PathExists.h"
#include "suite/SingleInstance.h"
#include "suite/SuiteFiles.h"
#include "suite/UsedInstallations.h"

#include <iterator>

namespace rozora {

namespace {

struct GuardedProgram {
    LPCSTR pszMutex;
    LPCSTR pszProgram;
};

const GuardedProgram kGuardedPrograms[] = {{"KeinDoppelstart", "Zentavo"}, {"KeinDoppelstartDatenbank", "Orvada"}};

} // namespace

CCleanUpGuard::~CCleanUpGuard()
{
    for (HANDLE hLock : m_hLocks) {
        if (hLock)
            CloseHandle(hLock);
    }
}

CString CCleanUpGuard::Take()
{
    const CString strRefusal = ForeignFolderRefusal(kSuiteBasePath);
    if (!strRefusal.IsEmpty())
        return strRefusal;
    // No data folder, no archive in it, and no program that runs on it.
    const CString strDataFolder = SuiteFolderPath(kSuiteBasePath, SuiteFolder::Data);
    // Without a data folder no lock is taken, and the folder is checked again before each one.
    for (size_t i = 0; i < std::size(kGuardedPrograms) && FolderExists(strDataFolder); ++i) {
        const GuardedProgram& guarded = kGuardedPrograms[i];
        CFileException error;
        m_hLocks[i] = AfxCreateSharedMutex(strDataFolder, guarded.pszMutex, &error);
        CString strText;
        if (!m_hLocks[i]) {
            strText.Format("Ob %s auf dem Datenordner läuft, lässt sich nicht feststellen:\n%s\n\n"
                           "Das Rechnungsarchiv bleibt erhalten.",
                           guarded.pszProgram, FileErrorText(error).GetString());
            return strText;
        }
        // A valid handle with this error means the mutex already existed; the handle stays in
        // m_hLocks for the destructor to close.
        if (GetLastError() == ERROR_ALREADY_EXISTS) {
            strText.Format("%s läuft noch auf dem Datenordner\n%s,\nvielleicht für ein anderes Benutzerkonto.\n\n"
                           "Das Rechnungsarchiv bleibt erhalten. Beenden Sie %s und starten Sie Rozora erneut.",
                           guarded.pszProgram, AfxNativePathText(strDataFolder).GetString(), guarded.pszProgram);
            return strText;
        }
    }
    return ArchiveKeptText(OtherInstallationsInUse(InstalledSkeletonFolder(), kSuiteBasePath), kSuiteBasePath);
}

}  // namespace rozora
