#include "settings/BackupPlace.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

const char kBackupMarker[] = "Datensicherung wiederherstellen.sic";

CString WithoutTrailingSeparators(CString strPath)
{
    strPath.TrimRight("\\/");
    return strPath;
}

// The real folder behind a Windows or POSIX path; the parts that do not exist yet keep their spelling.
std::string RealFolder(const CString& strPath)
{
    std::error_code ec;
    std::filesystem::path real = std::filesystem::weakly_canonical(AfxNativePath(strPath), ec);
    std::string text = ec ? AfxNativePath(strPath) : real.string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

bool SameNoCase(const std::string& a, const std::string& b)
{
    return CString(a.c_str()).CompareNoCase(b.c_str()) == 0;
}

// folder lies strictly inside ancestor.
bool LiesInside(const std::string& folder, const std::string& ancestor)
{
    const std::string prefix = ancestor == "/" ? ancestor : ancestor + "/";
    return folder.size() > prefix.size() && SameNoCase(folder.substr(0, prefix.size()), prefix);
}

std::string DoubleZeroTerminated(const CString& strPath)
{
    std::string list(strPath.GetString());
    list.push_back('\0');
    list.push_back('\0');
    return list;
}

int ShellOperation(UINT wFunc, const CString& strFrom, const CString& strTo, FILEOP_FLAGS fFlags)
{
    const std::string from = DoubleZeroTerminated(strFrom);
    const std::string to = DoubleZeroTerminated(strTo);
    SHFILEOPSTRUCTA op{};
    op.wFunc = wFunc;
    op.pFrom = from.c_str();
    op.pTo = strTo.IsEmpty() ? nullptr : to.c_str();
    op.fFlags = fFlags;
    const int nResult = SHFileOperationA(&op);
    return nResult == 0 && op.fAnyOperationsAborted ? int(ERROR_CANCELLED) : nResult;
}

void DeleteFolderSilently(const CString& strFolder)
{
    if (GetFileAttributesA(strFolder) != INVALID_FILE_ATTRIBUTES)
        ShellOperation(FO_DELETE, strFolder, CString(), FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI);
}

BOOL RenameFolder(const CString& strFrom, const CString& strTo)
{
    try {
        CFile::Rename(strFrom, strTo);
        return TRUE;
    } catch (CFileException* pError) {
        pError->Delete();
        return FALSE;
    }
}

}  // namespace

BackupPlaceCheck CheckBackupPlace(const CString& strRecordedPath, const CString& strDataFolder, CString& rParentFolder)
{
    const CString strBackup = WithoutTrailingSeparators(strRecordedPath);
    const int nSeparator = std::max(strBackup.ReverseFind('\\'), strBackup.ReverseFind('/'));
    if (nSeparator <= 0 || strBackup.Mid(nSeparator + 1).CompareNoCase("Data") != 0)
        return BackupPlaceCheck::NotNamedData;
    rParentFolder = strBackup.Left(nSeparator);

    const std::string backup = RealFolder(strBackup);
    const std::string data = RealFolder(WithoutTrailingSeparators(strDataFolder));
    if (SameNoCase(backup, data))
        return BackupPlaceCheck::IsDataFolder;
    if (LiesInside(backup, data))
        return BackupPlaceCheck::InsideDataFolder;
    if (LiesInside(data, backup))
        return BackupPlaceCheck::ContainsDataFolder;
    if (GetFileAttributesA(strBackup + "\\" + kBackupMarker) == INVALID_FILE_ATTRIBUTES)
        return BackupPlaceCheck::NoBackupMarker;
    return BackupPlaceCheck::Fit;
}

CString BackupPlaceMessage(BackupPlaceCheck check, const CString& strRecordedPath)
{
    const char* pszReason = "";
    switch (check) {
    case BackupPlaceCheck::Fit: return CString();
    case BackupPlaceCheck::NotNamedData: pszReason = "Der Name des Sicherungsordners ist nicht \"Data\"."; break;
    case BackupPlaceCheck::IsDataFolder: pszReason = "Der Sicherungsordner ist der Datenordner des Programms."; break;
    case BackupPlaceCheck::InsideDataFolder: pszReason = "Der Sicherungsordner liegt im Datenordner des Programms."; break;
    case BackupPlaceCheck::ContainsDataFolder: pszReason = "Der Datenordner des Programms liegt im Sicherungsordner."; break;
    case BackupPlaceCheck::NoBackupMarker:
        pszReason = "Der Ordner enthält keine Datensicherung des Programms\n"
                    "(die Datei \"Datensicherung wiederherstellen.sic\" fehlt).";
        break;
    }
    CString strMessage;
    strMessage.Format("Die automatische Datensicherung wurde nicht ausgeführt.\n"
                      "\n"
                      "Sicherungsordner:\n"
                      "%s\n"
                      "\n"
                      "%s\n",
                      static_cast<LPCTSTR>(strRecordedPath), pszReason);
    return strMessage;
}

BOOL ReplaceBackupCopy(const CString& strDataFolder, const CString& strParentFolder)
{
    const CString strBackup = strParentFolder + "\\Data";
    const CString strNewCopy = strParentFolder + "\\.Data-neu";
    const CString strOldCopy = strParentFolder + "\\.Data-alt";
    DeleteFolderSilently(strNewCopy);
    DeleteFolderSilently(strOldCopy);
    if (ShellOperation(FO_COPY, strDataFolder, strNewCopy, FOF_NOCONFIRMATION) != 0) {
        DeleteFolderSilently(strNewCopy);
        return FALSE;
    }
    const BOOL bHadBackup = GetFileAttributesA(strBackup) != INVALID_FILE_ATTRIBUTES;
    if (bHadBackup && !RenameFolder(strBackup, strOldCopy)) {
        DeleteFolderSilently(strNewCopy);
        return FALSE;
    }
    if (!RenameFolder(strNewCopy, strBackup)) {
        if (bHadBackup)
            RenameFolder(strOldCopy, strBackup);
        DeleteFolderSilently(strNewCopy);
        return FALSE;
    }
    DeleteFolderSilently(strOldCopy);
    return TRUE;
}
