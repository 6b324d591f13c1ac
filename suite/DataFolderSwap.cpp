#include "suite/DataFolderSwap.h"

#include "suite/CopyCheck.h"
#include "suite/PathExists.h"
#include "suite/ShellOperation.h"
#include "suite/SuiteFiles.h"

#include <algorithm>
#include <functional>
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

// What stands at one of the swap's names, for the message that names it; "" when the swap may use it.
CString UnfitEntryText(const CString& strPath, AfxEntryKind kind, BOOL bAnyOwner)
{
    AfxEntryStatus status;
    if (!AfxGetEntryStatus(strPath, status))
        return "";
    CString strWhat;
    CString strToDo = "Entfernen Sie es und versuchen Sie es noch einmal.";
    if (status.kind == AfxEntryKind::Link) {
        strWhat = "ist eine Verknüpfung. Ihr wird nicht gefolgt, und sie bleibt, wie sie ist.";
        strToDo = "Entfernen Sie die Verknüpfung und versuchen Sie es noch einmal.";
    } else if (status.kind != kind) {
        strWhat = kind == AfxEntryKind::Folder ? "ist kein Ordner und bleibt, wie es ist." : "ist keine Datei und bleibt, wie es ist.";
    } else if (!status.bOwn && !bAnyOwner) {
        strWhat.Format("gehört dem Benutzerkonto \"%s\" und bleibt, wie es ist.", status.strOwner.GetString());
        strToDo.Format("Entfernen Sie es als \"%s\" (oder als root) und versuchen Sie es noch einmal. "
                       "Damit keine solchen Reste entstehen, arbeiten alle Konten, die sich diesen Ort teilen, "
                       "mit der umask 002 (oder 007), wie es die Anleitung für einen gemeinsamen Datenordner beschreibt.",
                       status.strOwner.GetString());
    } else {
        return "";
    }
    CString strText;
    strText.Format("Die Daten wurden nicht kopiert:\n\"%s\"\n%s\n\n%s", strPath.GetString(), strWhat.GetString(),
                   strToDo.GetString());
    return strText;
}

// The swap looks at its names as they are, a link not followed: a link there (whoever made it) is
// never followed or moved, and a hidden name of another account is left as it is, so that nothing of
// the shop's data moves into a folder another account chose and no copy another account left is
// taken for the backup. "Data" is the shop's, whichever account renewed it last: it may be another
// account's, at a place several share, but must be a real folder. "" when all may be used.
CString UnfitSwapEntry(const SwapPlaces& places)
{
    struct Entry {
        const CString& strPath;
        AfxEntryKind kind;
        BOOL bAnyOwner;
    };
    const Entry entries[] = {
        {places.strBackup, AfxEntryKind::Folder, TRUE},
        {places.strNewCopy, AfxEntryKind::Folder, FALSE},
        {places.strNewCopyComplete, AfxEntryKind::File, FALSE},
        {places.strOldCopy, AfxEntryKind::Folder, FALSE},
        {places.strSuperseded, AfxEntryKind::Folder, FALSE},
    };
    for (const Entry& entry : entries) {
        const CString strText = UnfitEntryText(entry.strPath, entry.kind, entry.bAnyOwner);
        if (!strText.IsEmpty())
            return strText;
    }
    return "";
}

// Whether a real entry of the kind stands at the path, a link not followed; of the running user's
// unless bAnyOwner.
bool IsReal(const CString& strPath, AfxEntryKind kind, BOOL bAnyOwner)
{
    AfxEntryStatus status;
    return AfxGetEntryStatus(strPath, status) && status.kind == kind && (bAnyOwner || status.bOwn);
}

bool IsMissing(const CString& strPath)
{
    AfxEntryStatus status;
    return !AfxGetEntryStatus(strPath, status);
}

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

// Only the entry the swap expects goes, never a link or what it points to.
void DeleteSilently(const CString& strPath, AfxEntryKind kind, BOOL bAnyOwner)
{
    if (IsReal(strPath, kind, bAnyOwner))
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
// Only a real folder goes (another account's only where it held the place: bAnyOwner), and only
// into a ".Data-weg" of the user's own.
void Supersede(const CString& strCopy, const SwapPlaces& places, BOOL bAnyOwner)
{
    if (!IsReal(strCopy, AfxEntryKind::Folder, bAnyOwner))
        return;
    CString strTo;
    if (IsReal(places.strSuperseded, AfxEntryKind::Folder, FALSE)
        || (IsMissing(places.strSuperseded) && CreateDirectoryA(places.strSuperseded, NULL))) {
        RemoveLater(places);
        for (int n = 1; strTo.IsEmpty() || PathExists(strTo); ++n)
            strTo.Format("%s\\%d", places.strSuperseded.GetString(), n);
    }
    // Where it cannot move, it goes at once.
    if (strTo.IsEmpty() || !Rename(strCopy, strTo))
        DeleteSilently(strCopy, AfxEntryKind::Folder, bAnyOwner);
}

// The mark goes first (made durable by the flushed rename of its copy), so that no copy begun
// later can pass for complete.
void DiscardNewCopy(const SwapPlaces& places)
{
    DeleteSilently(places.strNewCopyComplete, AfxEntryKind::File, FALSE);
    Supersede(places.strNewCopy, places, FALSE);
}

bool HoldsCompleteCopy(const SwapPlaces& places)
{
    return IsReal(places.strNewCopy, AfxEntryKind::Folder, TRUE) && IsReal(places.strNewCopyComplete, AfxEntryKind::File, TRUE);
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
        Supersede(places.strOldCopy, places, FALSE);
        // Once exchanged, the old copy bears the new one's name: its mark must not go with it.
        DeleteSilently(places.strNewCopyComplete, AfxEntryKind::File, FALSE);
        const AfxExchange exchange = AfxExchangePaths(places.strNewCopy, places.strBackup);
        if (exchange == AfxExchange::Done)
            Supersede(places.strNewCopy, places, TRUE);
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
    DeleteSilently(places.strNewCopyComplete, AfxEntryKind::File, TRUE);
    Supersede(places.strOldCopy, places, TRUE);
    return TRUE;
}

BOOL RenewFolder(const CString& strSource, const CString& strParentFolder, BOOL bKeepOldEntries,
                 const std::function<BOOL(const CString&)>& beforeSwap)
{
    const SwapPlaces places(strParentFolder);
    if (const CString strUnfit = UnfitSwapEntry(places); !strUnfit.IsEmpty()) {
        AfxMessageBox(strUnfit, MB_ICONWARNING | MB_OK);
        return FALSE;
    }
    // Leftovers of an earlier run; a removal cut short then ends after this one.
    DiscardNewCopy(places);
    if (FolderExists(places.strSuperseded))
        RemoveLater(places);
    CString strLeftOut;
    if (!BuildNewCopy(strSource, places, bKeepOldEntries, strLeftOut) || (beforeSwap && !beforeSwap(places.strNewCopy))) {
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
    if (!IsMissing(places.strBackup)) {
        // A complete new copy was meant to take the place of the older one; nothing planted is
        // finished, the renewal names it.
        if (UnfitSwapEntry(places).IsEmpty() && HoldsCompleteCopy(places))
            SwapIn(places);
        return FolderExists(places.strBackup);
    }
    if (FolderBecomingData(strParentFolder) == places.strNewCopy && SwapIn(places))
        return TRUE;
    return IsReal(places.strOldCopy, AfxEntryKind::Folder, TRUE) && Rename(places.strOldCopy, places.strBackup);
}

CString FolderBecomingData(const CString& strParentFolder)
{
    const SwapPlaces places(strParentFolder);
    if (!IsMissing(places.strBackup))
        return CString();
    if (HoldsCompleteCopy(places))
        return places.strNewCopy;
    return IsReal(places.strOldCopy, AfxEntryKind::Folder, TRUE) ? places.strOldCopy : CString();
}

void FinishInterruptedRestore(const CString& strInstallFolder)
{
    const SwapPlaces places(strInstallFolder);
    const BOOL bFinished = FinishInterruptedSwap(strInstallFolder);
    // What a link or another account holds there stays; the next restore names it.
    if (!UnfitSwapEntry(places).IsEmpty())
        return;
    if (bFinished && IsMissing(places.strNewCopy)) {
        DeleteSilently(places.strNewCopyComplete, AfxEntryKind::File, FALSE);
        Supersede(places.strOldCopy, places, FALSE);
    }
    // A removal cut short at the last exit ends now.
    DeleteSilently(places.strSuperseded, AfxEntryKind::Folder, FALSE);
}

BOOL RefreshBackupCopy(const CString& strDataFolder, const CString& strParentFolder)
{
    return FinishInterruptedSwap(strParentFolder) && RenewFolder(strDataFolder, strParentFolder, TRUE, nullptr);
}

BOOL ReplaceWithCopyOf(const CString& strSource, const CString& strParentFolder)
{
    return ReplaceWithCopyOf(strSource, strParentFolder, nullptr);
}

BOOL ReplaceWithCopyOf(const CString& strSource, const CString& strParentFolder,
                       const std::function<BOOL(const CString&)>& beforeSwap)
{
    FinishInterruptedSwap(strParentFolder);
    return RenewFolder(strSource, strParentFolder, FALSE, beforeSwap);
}

void RemoveSupersededCopies()
{
    for (const CString& strFolder : PendingRemovals())
        DeleteSilently(strFolder, AfxEntryKind::Folder, FALSE);
    PendingRemovals().clear();
}
