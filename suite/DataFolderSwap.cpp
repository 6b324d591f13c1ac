#include "suite/DataFolderSwap.h"

#include "suite/CopyCheck.h"
#include "suite/PathExists.h"
#include "suite/ShellOperation.h"
#include "suite/SuiteFiles.h"

#include <algorithm>
#include <vector>

namespace {

struct SwapPlaces {
    explicit SwapPlaces(const CString& strParent)
        : strBackup(strParent + "\\Data"),
          strNewCopy(strParent + "\\.Data-neu"),
          strNewCopyComplete(strParent + "\\.Data-neu.komplett"),
          strOldCopy(strParent + "\\.Data-alt"),
          strSuperseded(strParent + "\\.Data-weg")
    {
    }
    CString strBackup;
    CString strNewCopy;
    CString strNewCopyComplete;
    CString strOldCopy;
    CString strSuperseded;
};

// The folders of superseded copies that this process has yet to remove.
std::vector<CString>& PendingRemovals()
{
    static std::vector<CString> folders;
    return folders;
}

void RemoveLater(const SwapPlaces& places)
{
    std::vector<CString>& pending = PendingRemovals();
    if (std::find(pending.begin(), pending.end(), places.strSuperseded) == pending.end())
        pending.push_back(places.strSuperseded);
}

void DeleteSilently(const CString& strPath)
{
    if (PathExists(strPath))
        DeleteQuietly(strPath);
}

BOOL TryRename(const CString& strFrom, const CString& strTo)
{
    try {
        CFile::Rename(strFrom, strTo);
        return TRUE;
    } catch (CFileException* pError) {
        pError->Delete();
        return FALSE;
    }
}

// A rename that failed leaves the names as they were, also when it was done but not flushed.
BOOL Rename(const CString& strFrom, const CString& strTo)
{
    if (TryRename(strFrom, strTo))
        return TRUE;
    if (!PathExists(strFrom) && PathExists(strTo))
        TryRename(strTo, strFrom);
    return FALSE;
}

// A copy that is no backup any more goes into ".Data-weg" under a name of its own, in one flushed
// rename; nothing there is ever taken for a backup, so its removal may wait and may be cut short.
void Supersede(const CString& strCopy, const SwapPlaces& places)
{
    if (!PathExists(strCopy))
        return;
    CString strTo;
    if (FolderExists(places.strSuperseded) || CreateDirectoryA(places.strSuperseded, NULL)) {
        RemoveLater(places);
        for (int n = 1; strTo.IsEmpty() || PathExists(strTo); ++n)
            strTo.Format("%s\\%d", places.strSuperseded.GetString(), n);
    }
    // Where it cannot move, it goes at once.
    if (strTo.IsEmpty() || !Rename(strCopy, strTo))
        DeleteSilently(strCopy);
}

// The mark goes first (made durable by the flushed rename of its copy), so that no copy begun
// later can pass for complete.
void DiscardNewCopy(const SwapPlaces& places)
{
    DeleteSilently(places.strNewCopyComplete);
    Supersede(places.strNewCopy, places);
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

// The old backup's entries that the data folder lacks, but its archive folder, which is the data
// folder's alone. FALSE when the old backup cannot be listed: what it holds is unknown, and would
// be lost.
BOOL EntriesOnlyInBackup(const CString& strBackup, const CString& strSource, std::vector<CString>& entries)
{
    CFileFind finder;
    BOOL bMore = finder.FindFile(strBackup + "\\*.*");
    if (!bMore && GetLastError() == ERROR_ACCESS_DENIED)
        return FALSE;
    while (bMore) {
        bMore = finder.FindNextFile();
        if (!finder.IsDots() && finder.GetFileName().CompareNoCase(kArchiveFolderName) != 0
            && !PathExists(strSource + "\\" + finder.GetFileName()))
            entries.push_back(finder.GetFilePath());
    }
    return TRUE;
}

// The old backup's own entries into the new copy, one by one: one that cannot be read (named in
// rLeftOut) keeps none of the others and no new backup away. FALSE, with the shell's message, when
// one that reads could not be written.
BOOL KeepOldEntries(const CString& strSource, const SwapPlaces& places, AfxFolderTree& expected, CString& rLeftOut)
{
    std::vector<CString> entries;
    if (!EntriesOnlyInBackup(places.strBackup, strSource, entries))
        return FALSE;
    for (const CString& strEntry : entries) {
        if (!ReadsWhole(strEntry)) {
            rLeftOut += "\n" + strEntry;
            continue;
        }
        if (RunShellCopyIntoNewFolder(ShellListOf(strEntry), places.strNewCopy, FOF_SILENT | FOF_NOCONFIRMATION, FALSE) != 0
            || !AddEntryToListing(strEntry, expected))
            return FALSE;
    }
    return TRUE;
}

// A copy counts only when it holds what was copied into it, as the file system lists them.
BOOL HoldsWhatWasCopied(const CString& strSource, const SwapPlaces& places, AfxFolderTree& expected)
{
    AfxFolderTree copy;
    CString strText;
    if (!AfxListFolderTree(strSource, "", expected) || !AfxListFolderTree(places.strNewCopy, "", copy)) {
        strText.Format("Die Kopie wurde nicht übernommen:\nDer Ordner \"%s\" kann nicht vollständig gelesen werden.",
                       strSource.GetString());
    } else {
        const CString strDifference = FirstDifference(expected, copy);
        if (strDifference.IsEmpty())
            return TRUE;
        strText.Format("Die Kopie wurde nicht übernommen:\n\"%s\"\n"
                       "ist in ihr nicht so wie im Original (Name, Art oder Größe).",
                       (strSource + "\\" + strDifference).GetString());
    }
    AfxShellMessageBox(strText, MB_ICONWARNING | MB_OK);
    return FALSE;
}

// What the progress box of the data folder's copy says: a backup renewed, or a folder made anew.
CString ProgressText(const SwapPlaces& places, BOOL bKeepOldEntries)
{
    CString strText;
    strText.Format(bKeepOldEntries ? "Ihre Daten werden in \"%s\" gesichert." : "Die Daten werden nach \"%s\" kopiert.",
                   places.strBackup.GetString());
    return strText;
}

// Both copies into the new folder are flushed to disk at once, at the end of the second.
BOOL BuildNewCopy(const CString& strSource, const SwapPlaces& places, BOOL bKeepOldEntries, CString& rLeftOut)
{
    if (!PathExists(strSource) || !CreateDirectoryA(places.strNewCopy, NULL))
        return FALSE;
    AfxFolderTree expected;
    if (bKeepOldEntries && !KeepOldEntries(strSource, places, expected, rLeftOut))
        return FALSE;
    return RunShellCopyIntoNewFolder(ShellListOf(strSource + "\\*"), places.strNewCopy, FOF_NOCONFIRMATION, TRUE,
                                     ProgressText(places, bKeepOldEntries)) == 0
        && HoldsWhatWasCopied(strSource, places, expected);
}

// The new copy takes the place of "<parent>\Data" in one exchange of names where the file system
// has it: no moment is without a whole "Data". Otherwise the copy is marked complete, "Data" goes
// to ".Data-alt" and the copy takes its name: a start or restore that finds no "Data" finishes
// it. FALSE when a step failed: then the old copy is back in place if it can be, and the new one
// is kept unless it is.
BOOL SwapIn(const SwapPlaces& places)
{
    const BOOL bHadCopy = PathExists(places.strBackup);
    if (bHadCopy) {
        // An old copy beside a backup is a leftover; between the renames it is the backup.
        Supersede(places.strOldCopy, places);
        // Once exchanged, the old copy bears the new one's name: its mark must not go with it.
        DeleteSilently(places.strNewCopyComplete);
        const AfxExchange exchange = AfxExchangePaths(places.strNewCopy, places.strBackup);
        if (exchange == AfxExchange::Done)
            Supersede(places.strNewCopy, places);
        else if (exchange == AfxExchange::Failed)
            DiscardNewCopy(places);
        if (exchange != AfxExchange::Unsupported)
            return exchange == AfxExchange::Done;
    }
    if (!PathExists(places.strNewCopyComplete) && !MarkComplete(places.strNewCopyComplete)) {
        DiscardNewCopy(places);
        return FALSE;
    }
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
    Supersede(places.strOldCopy, places);
    return TRUE;
}

BOOL RenewFolder(const CString& strSource, const CString& strParentFolder, BOOL bKeepOldEntries)
{
    const SwapPlaces places(strParentFolder);
    // Leftovers of an earlier run; a removal cut short then ends after this one.
    DiscardNewCopy(places);
    if (FolderExists(places.strSuperseded))
        RemoveLater(places);
    CString strLeftOut;
    if (!BuildNewCopy(strSource, places, bKeepOldEntries, strLeftOut)) {
        DiscardNewCopy(places);
        return FALSE;
    }
    if (!SwapIn(places))
        return FALSE;
    if (!strLeftOut.IsEmpty())
        AfxShellMessageBox("Diese Einträge der bisherigen Sicherung konnten nicht gelesen werden\n"
                      "und fehlen in der neuen Sicherung:" + strLeftOut,
                      MB_ICONWARNING | MB_OK);
    return TRUE;
}

}  // namespace

BOOL FinishInterruptedSwap(const CString& strParentFolder)
{
    const SwapPlaces places(strParentFolder);
    // A complete new copy was meant to take the place, whether or not the older one still holds it.
    if (PathExists(places.strNewCopy) && PathExists(places.strNewCopyComplete) && SwapIn(places))
        return TRUE;
    if (PathExists(places.strBackup))
        return TRUE;
    return PathExists(places.strOldCopy) && Rename(places.strOldCopy, places.strBackup);
}

CString FolderBecomingData(const CString& strParentFolder)
{
    const SwapPlaces places(strParentFolder);
    if (PathExists(places.strBackup))
        return CString();
    if (PathExists(places.strNewCopy) && PathExists(places.strNewCopyComplete))
        return places.strNewCopy;
    return PathExists(places.strOldCopy) ? places.strOldCopy : CString();
}

void FinishInterruptedRestore(const CString& strInstallFolder)
{
    const SwapPlaces places(strInstallFolder);
    if (FinishInterruptedSwap(strInstallFolder) && !PathExists(places.strNewCopy)) {
        DeleteSilently(places.strNewCopyComplete);
        Supersede(places.strOldCopy, places);
    }
    // A removal cut short at the last exit ends now.
    DeleteSilently(places.strSuperseded);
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

void RemoveSupersededCopies()
{
    for (const CString& strFolder : PendingRemovals())
        DeleteSilently(strFolder);
    PendingRemovals().clear();
}
