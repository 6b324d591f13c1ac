#include "suite/SingleInstance.h"

#include "suite/FileErrorText.h"
#include "suite/SuiteFiles.h"

const char kZentavoGuardName[] = "KeinDoppelstart";
const char kOrvadaGuardName[] = "KeinDoppelstartDatenbank";

const char kAlreadyRunningText[] = "Das Programm ist bereits geöffnet!     \n"
                                   "                                       \n"
                                   "Es kann nur eine Instanz des Programms \n"
                                   "ausgeführt werden.                     \n";
const char kProgramStartCaption[] = "Programmstart...";

namespace {

CString RuntimeFolderMessage()
{
    CFileException error;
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

CString DataFolderLockMessage(const CFileException& error)
{
    CString strText;
    strText.Format("Die Sperrdatei, die einen zweiten Start auf demselben Datenordner verhindert,\n"
                   "ist nicht nutzbar:\n"
                   "%s\n\n"
                   "Das Programm wird nicht gestartet.",
                   FileErrorText(error).GetString());
    return strText;
}

} // namespace

InstanceGuard TakeSingleInstance(LPCSTR pszName, const CString& strBasePath, SingleInstance& held, CString& strMessage)
{
    held.hRuntime = CreateMutexA(NULL, TRUE, pszName);
    if (!held.hRuntime) {
        strMessage = RuntimeFolderMessage();
        return InstanceGuard::Unusable;
    }
    if (GetLastError() == ERROR_ALREADY_EXISTS)
        return InstanceGuard::RunningForThisUser;
    CFileException error;
    held.hDataFolder = AfxCreateSharedMutex(SuiteFolderPath(strBasePath, SuiteFolder::Data), pszName, &error);
    if (!held.hDataFolder) {
        strMessage = DataFolderLockMessage(error);
        return InstanceGuard::Unusable;
    }
    return GetLastError() == ERROR_ALREADY_EXISTS ? InstanceGuard::RunningOnDataFolder : InstanceGuard::First;
}

void ReleaseSingleInstance(SingleInstance& held)
{
    for (HANDLE* pHandle : {&held.hRuntime, &held.hDataFolder}) {
        if (*pHandle)
            CloseHandle(*pHandle);
        *pHandle = NULL;
    }
}

SingleInstance& ProgramInstance()
{
    static SingleInstance held;
    return held;
}

InstanceGuard TakeFolderGuard(LPCSTR pszName, const CString& strFolder, HANDLE& hTaken, CString& strCause)
{
    CFileException error;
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
