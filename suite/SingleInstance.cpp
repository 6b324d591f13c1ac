/*
 * Keeps a second start of a program from running, with two named locks. The first is a mutex by
 * name for this user; the second is a shared lock file in the data folder that
 * TakeSingleInstanceIn takes only once the first is held. TakeStartGuard runs the checks once per
 * process into the static guard from ProgramStartGuard: first whether the archive folder belongs
 * to another account, then which folder to lock, then both locks. Failures come back as
 * InstanceGuard values with a message text, and ReleaseSingleInstance closes whatever handles are
 * held.
 */
#include "suite/SingleInstance.h"

#include "suite/DataFolderSwap.h"
#include "suite/FileErrorText.h"
#include "suite/InstallLayout.h"
#include "suite/PathExists.h"
#include "suite/SuiteFiles.h"

const char kZentavoGuardName[] = "KeinDoppelstart";
const char kOrvadaGuardName[] = "KeinDoppelstartDatenbank";

// Each line is padded with spaces to the same width.
const char kAlreadyRunningText[] = "Das Programm ist bereits geöffnet!     \n"
                                   "                                       \n"
                                   "Es kann nur eine Instanz des Programms \n"
                                   "ausgeführt werden.                     \n";
const char kProgramStartCaption[] = "Programmstart...";

namespace {

const char kRefusedStart[] = "\n\nDas Programm wird nicht gestartet.";

// A lock file that cannot be used, where it lies on disk and, for one in the data folder that
// could not be opened, when it may go: it holds nothing, and the next start makes it anew.
CString LockFileMessage(LPCSTR pszWhose, const CFileException& error, bool bRemovable)
{
    CString strText;
    strText.Format("%s\nist nicht nutzbar:\n%s\n\nSie liegt auf der Festplatte unter\n%s", pszWhose,
                   FileErrorText(error).GetString(), AfxNativePathText(error.m_strFileName).GetString());
    // No removal hint on a lock violation: there the file is held, not broken.
    if (bRemovable && error.m_cause != CFileException::lockViolation)
        strText += "\nIst sie vorhanden, darf sie entfernt werden, solange weder Zentavo noch Orvada\n"
                   "auf diesem Datenordner läuft, unter keinem Benutzerkonto.";
    return strText + kRefusedStart;
}

CString RuntimeFolderMessage()
{
    CFileException error;
    // The lock file's error is asked first. Only without one is the runtime folder's error used,
    // and with neither a plain line remains.
    if (AfxGetMutexLockFileError(&error))
        return LockFileMessage("Die Sperrdatei, die einen zweiten Start des Programms verhindert,", error, false);
    if (!AfxGetRuntimeFolderError(&error))
        return "Die Sperre gegen einen zweiten Start des Programms konnte nicht angelegt werden.";
    CString strText;
    strText.Format("Der Ordner %s, über den sich die Programme verständigen, ist nicht nutzbar:\n"
                   "%s\n\n"
                   "Er muss ein Ordner (keine Verknüpfung) Ihres Benutzerkontos sein,\n"
                   "den nur Sie lesen und beschreiben dürfen (Modus 0700).",
                   error.m_strFileName.GetString(), FileErrorText(error).GetString());
    return strText;
}

InstanceGuard TakeSingleInstanceIn(LPCSTR pszName, const CString& strDataFolder, SingleInstance& held, CString& strMessage)
{
    // Initial ownership is asked for. The handle is kept in held even when the mutex already
    // exists, so ReleaseSingleInstance must close it.
    held.hRuntime = CreateMutexA(NULL, TRUE, pszName);
    if (!held.hRuntime) {
        strMessage = RuntimeFolderMessage();
        return InstanceGuard::Unusable;
    }
    // The last error must be read right after CreateMutexA, before any other call can overwrite
    // it.
    if (GetLastError() == ERROR_ALREADY_EXISTS)
        return InstanceGuard::RunningForThisUser;
    CFileException error;
    held.hDataFolder = AfxCreateSharedMutex(strDataFolder, pszName, &error);
    if (!held.hDataFolder) {
        strMessage = LockFileMessage("Die Sperrdatei, die einen zweiten Start auf demselben Datenordner verhindert,", error, true);
        return InstanceGuard::Unusable;
    }
    // The same holds for the shared lock: an existing one means another start on this data folder.
    return GetLastError() == ERROR_ALREADY_EXISTS ? InstanceGuard::RunningOnDataFolder : InstanceGuard::First;
}

// The folder whose lock guards the data folder: the data folder; where a restore cut short between
// its two renames left none, the copy that finishing it renames into its place; at a first start
// the data folder, made with the folders above it. Empty, with the message, when it cannot be made.
CString FolderToLock(const CString& strBasePath, CString& strMessage)
{
    const CString strDataFolder = SuiteFolderPath(strBasePath, SuiteFolder::Data);
    // The data folder, the folder a cut-short restore renames into its place, and a newly made
    // data folder are tried in this order.
    if (FolderExists(strDataFolder))
        return strDataFolder;
    const CString strBecoming = FolderBecomingData(SuiteFolderPath(strBasePath, SuiteFolder::Install));
    if (!strBecoming.IsEmpty())
        return strBecoming;
    CString strReason;
    if (MakeFolderPath(strDataFolder, strReason))
        return strDataFolder;
    strMessage = "Der Datenordner, in dem die Sperrdatei gegen einen zweiten Start liegt,\n"
                 "konnte nicht angelegt werden:\n" + strReason + kRefusedStart;
    return CString();
}

} // namespace

InstanceGuard TakeSingleInstance(LPCSTR pszName, const CString& strBasePath, SingleInstance& held, CString& strMessage)
{
    return TakeSingleInstanceIn(pszName, SuiteFolderPath(strBasePath, SuiteFolder::Data), held, strMessage);
}

void ReleaseSingleInstance(SingleInstance& held)
{
    // Handles are set to NULL after closing, so a second release does nothing.
    for (HANDLE* pHandle : {&held.hRuntime, &held.hDataFolder}) {
        if (*pHandle)
            CloseHandle(*pHandle);
        *pHandle = NULL;
    }
}

CString ForeignFolderRefusal(const CString& strBasePath)
{
    CString strOwner;
    const CString strFolder = AfxFolderOfAnotherAccount(SuiteFolderPath(strBasePath, SuiteFolder::Archive), &strOwner);
    if (strFolder.IsEmpty())
        return CString();
    CString strText;
    strText.Format("Als root ändert das Programm nichts in einem Ordner\neines anderen Kontos:\n"
                   "%s gehört %s.\n\n"
                   "Starten Sie das Programm als dieses Konto,\noder als root ohne dessen Umgebung (sudo ohne -E).",
                   AfxNativePathText(strFolder).GetString(), strOwner.GetString());
    return strText;
}

InstanceGuard TakeStartGuard(LPCSTR pszName, StartGuard& guard)
{
    // The outcome of the first call is returned again without taking anything.
    if (guard.bTaken)
        return guard.outcome;
    guard.bTaken = true;
    // The foreign-folder check comes before FolderToLock, so no folder is made in another
    // account's tree.
    guard.strMessage = ForeignFolderRefusal(kSuiteBasePath);
    if (!guard.strMessage.IsEmpty())
        return guard.outcome = InstanceGuard::ForeignFolder;
    const CString strFolder = FolderToLock(kSuiteBasePath, guard.strMessage);
    if (strFolder.IsEmpty())
        return guard.outcome = InstanceGuard::Unusable;
    return guard.outcome = TakeSingleInstanceIn(pszName, strFolder, guard.held, guard.strMessage);
}

StartGuard& ProgramStartGuard()
{
    static StartGuard guard;
    return guard;
}

InstanceGuard TakeFolderGuard(LPCSTR pszName, const CString& strFolder, HANDLE& hTaken, CString& strCause)
{
    CFileException error;
    // Unlike TakeSingleInstanceIn, an existing lock is closed here at once. hTaken only receives a
    // handle for First.
    HANDLE hLock = AfxCreateSharedMutex(strFolder, pszName, &error);
    if (!hLock) {
        strCause = FileErrorText(error);
        return InstanceGuard::Unusable;
    }
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(hLock);
        return InstanceGuard::RunningOnDataFolder;
    }
    hTaken = hLock;
    return InstanceGuard::First;
}
