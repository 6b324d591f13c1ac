#include "suite/DataFolderSwap.h"

#include "suite/PathExists.h"
#include "suite/ShellOperation.h"
#include "suite/SuiteFiles.h"

#include <string>

namespace {

struct SwapPlaces {
    explicit SwapPlaces(const CString& strParent)
        : strBackup(strParent + "\\Data"),
          strNewCopy(strParent + "\\.Data-neu"),
          strNewCopyComplete(strParent + "\\.Data-neu.komplett"),
          strOldCopy(strParent + "\\.Data-alt")
    {
    }
    CString strBackup;
    CString strNewCopy;
    CString strNewCopyComplete;
    CString strOldCopy;
};

void DeleteSilently(const CString& strPath)
{
    if (PathExists(strPath))
        RunShellOperation(FO_DELETE, ShellListOf(strPath), CString(), FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI);
}

// The mark goes first, so that no copy begun later can pass for complete.
void DiscardNewCopy(const SwapPlaces& places)
{
    DeleteSilently(places.strNewCopyComplete);
    DeleteSilently(places.strNewCopy);
}

BOOL Rename(const CString& strFrom, const CString& strTo)
{
    try {
        CFile::Rename(strFrom, strTo);
        return TRUE;
    } catch (CFileException* pError) {
        pError->Delete();
        return FALSE;
    }
}

BOOL MarkComplete(const CString& strMarker)
{
    try {
        CFile file(strMarker, CFile::modeCreate | CFile::modeWrite);
        file.Close();
        return TRUE;
    } catch (CFileException* pError) {
        pError->Delete();
        return FALSE;
    }
}

// The old backup's entries but its archive folder, as a list for the shell; "" when there are none.
std::string EntriesWithoutArchive(const CString& strBackup)
{
    std::string list;
    CFileFind finder;
    BOOL bMore = finder.FindFile(strBackup + "\\*.*");
    while (bMore) {
        bMore = finder.FindNextFile();
        if (!finder.IsDots() && finder.GetFileName().CompareNoCase(kArchiveFolderName) != 0)
            AppendToShellList(list, finder.GetFilePath());
    }
    if (!list.empty())
        list.push_back('\0');
    return list;
}

BOOL BuildNewCopy(const CString& strSource, const SwapPlaces& places, BOOL bKeepOldEntries)
{
    if (!PathExists(strSource) || !CreateDirectoryA(places.strNewCopy, NULL))
        return FALSE;
    const std::string oldEntries = bKeepOldEntries ? EntriesWithoutArchive(places.strBackup) : std::string();
    if (!oldEntries.empty() && RunShellCopyIntoNewFolder(oldEntries, places.strNewCopy, FOF_SILENT | FOF_NOCONFIRMATION) != 0)
        return FALSE;
    if (RunShellCopyIntoNewFolder(ShellListOf(strSource + "\\*"), places.strNewCopy, FOF_NOCONFIRMATION) != 0)
        return FALSE;
    return MarkComplete(places.strNewCopyComplete);
}

// A complete new copy takes the place of "<parent>\Data", which goes only once it has one.
BOOL RenewFolder(const CString& strSource, const CString& strParentFolder, BOOL bKeepOldEntries)
{
    const SwapPlaces places(strParentFolder);
    // Leftovers of an earlier run.
    DiscardNewCopy(places);
    if (PathExists(places.strBackup))
        DeleteSilently(places.strOldCopy);
    if (!BuildNewCopy(strSource, places, bKeepOldEntries)) {
        DiscardNewCopy(places);
        return FALSE;
    }
    const BOOL bHadCopy = PathExists(places.strBackup);
    if (bHadCopy && !Rename(places.strBackup, places.strOldCopy)) {
        DiscardNewCopy(places);
        return FALSE;
    }
    if (!Rename(places.strNewCopy, places.strBackup)) {
        // Without its old copy back in place the complete new one must stay for the next run.
        if (!bHadCopy || Rename(places.strOldCopy, places.strBackup))
            DiscardNewCopy(places);
        return FALSE;
    }
    DeleteSilently(places.strNewCopyComplete);
    DeleteSilently(places.strOldCopy);
    return TRUE;
}

}  // namespace

BOOL FinishInterruptedSwap(const CString& strParentFolder)
{
    const SwapPlaces places(strParentFolder);
    if (PathExists(places.strBackup))
        return TRUE;
    if (PathExists(places.strNewCopy) && PathExists(places.strNewCopyComplete) && Rename(places.strNewCopy, places.strBackup)) {
        DeleteSilently(places.strNewCopyComplete);
        DeleteSilently(places.strOldCopy);
        return TRUE;
    }
    return PathExists(places.strOldCopy) && Rename(places.strOldCopy, places.strBackup);
}

void FinishInterruptedRestore(const CString& strInstallFolder)
{
    const SwapPlaces places(strInstallFolder);
    if (!FinishInterruptedSwap(strInstallFolder) || PathExists(places.strNewCopy))
        return;
    DeleteSilently(places.strNewCopyComplete);
    DeleteSilently(places.strOldCopy);
}

BOOL RefreshBackupCopy(const CString& strDataFolder, const CString& strParentFolder)
{
    return FinishInterruptedSwap(strParentFolder) && RenewFolder(strDataFolder, strParentFolder, TRUE);
}

BOOL ReplaceWithCopyOf(const CString& strSource, const CString& strParentFolder)
{
    FinishInterruptedSwap(strParentFolder);
    return RenewFolder(strSource, strParentFolder, FALSE);
}
