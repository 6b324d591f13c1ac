// A folder "<parent>\Data" (the backup copy, or the data folder at a restore) is renewed through
// hidden folders beside it: the new copy ".Data-neu", checked against what it was copied from
// (names, kinds and sizes) once its last file is on disk, then traded for "Data" in one exchange of
// names. Where the file system cannot exchange names, the copy is marked complete by the file
// ".Data-neu.komplett" beside it (not in it, so that a restore never carries the mark into the data
// folder) and the old copy goes to ".Data-alt" while the two trade places; each rename is on disk
// before the next step. A program killed between the two renames leaves no "Data", one killed before
// them a complete new copy beside the old "Data"; FinishInterruptedSwap finishes either before
// anything looks at the backup. What a swap superseded goes into ".Data-weg", which is never a
// backup and is removed after the program's window has gone (RemoveSupersededCopies), or later.
// Each name is used only when it is what the swap makes there: a link, or a hidden name of another
// account, is left as it is and named, and the renewal refuses. Only where no "Data" is left is a
// swap another account's program cut short finished with its real copies, which then hold the data.
#pragma once

#include "platform/afx.h"

#include <functional>

// A complete new copy becomes "<parent>\Data"; without one and without "Data" the old copy goes
// back; an incomplete new copy is left for the next renewal to remove. TRUE when "<parent>\Data"
// exists afterwards.
BOOL FinishInterruptedSwap(const CString& strParentFolder);

// The same at a start, for the data folder "<install>\Data" that a restore renews: then the
// superseded copies and the mark of a swap that got as far as its second rename go too. An
// incomplete new copy stays for the next restore to remove.
void FinishInterruptedRestore(const CString& strInstallFolder);

// Where "<parent>\Data" is missing, the copy that FinishInterruptedSwap would give its name: the
// complete new copy, else the old one (real folders of any account, never a link); empty when
// "Data" is there or neither is.
CString FolderBecomingData(const CString& strParentFolder);

// Renews "<parent>\Data" from the data folder: the new copy takes from the old backup only the
// entries the data folder lacks (never its archive folder, RechnungenVerwalten), so a file that only
// the backup holds stays; one of them that cannot be read is left out, and a message names it once
// the new copy is in place. It takes the old backup's place only once it is complete. FALSE when
// there is no backup to renew or a step failed; the backup and the data folder are then as they
// were. The shell shows the data folder's copy with its progress and its own error messages.
BOOL RefreshBackupCopy(const CString& strDataFolder, const CString& strParentFolder);

// Makes "<parent>\Data" a fresh copy of strSource alone, whether it existed or not: the backup at
// its first making, the data folder at a restore from the backup. FALSE when a step failed; the
// old "<parent>\Data", if any, and the source are then as they were.
BOOL ReplaceWithCopyOf(const CString& strSource, const CString& strParentFolder);
// The same, handing beforeSwap the complete copy just before it takes the place (a restore takes the
// data folder's lock in it); FALSE from it keeps the old "<parent>\Data".
BOOL ReplaceWithCopyOf(const CString& strSource, const CString& strParentFolder,
                       const std::function<BOOL(const CString& strNewCopy)>& beforeSwap);

// Removes what the swaps of this process superseded; the program calls it once its window has gone,
// so that nobody waits for it. Cut short, it is finished by the next renewal or start.
void RemoveSupersededCopies();
