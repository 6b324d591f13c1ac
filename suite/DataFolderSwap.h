// A folder "<parent>\Data" (the backup copy, or the data folder at a restore) is renewed through
// two hidden folders beside it: the new copy ".Data-neu", marked complete by the file ".Data-neu.komplett" beside it (not in it, so that a
// restore never carries the mark into the data folder) once its last file is there, and the old
// copy ".Data-alt" while the two trade places. A program killed between the two renames leaves no
// "Data"; FinishInterruptedSwap puts one back before anything looks at the backup.
#pragma once

#include "platform/afx.h"

// Without "<parent>\Data": a complete new copy becomes it, otherwise the old copy goes back; an
// incomplete new copy is left for the next renewal to remove. TRUE when "<parent>\Data" exists
// afterwards.
BOOL FinishInterruptedSwap(const CString& strParentFolder);

// The same at a start, for the data folder "<install>\Data" that a restore renews: then the
// superseded copy and the mark of a swap that got as far as its second rename go too. A new copy
// whose swap never began stays for the next restore to remove.
void FinishInterruptedRestore(const CString& strInstallFolder);

// Renews "<parent>\Data" from the data folder: the new copy starts from the old backup without its
// archive folder (RechnungenVerwalten), and the data folder is copied over it, so a file that only
// the backup holds stays; it takes the old backup's place only once it is complete. FALSE when
// there is no backup to renew or a step failed; the backup and the data folder are then as they
// were. The shell shows the data folder's copy with its progress and its own error messages.
BOOL RefreshBackupCopy(const CString& strDataFolder, const CString& strParentFolder);

// Makes "<parent>\Data" a fresh copy of strSource alone, whether it existed or not: the backup at
// its first making, the data folder at a restore from the backup. FALSE when a step failed; the
// old "<parent>\Data", if any, and the source are then as they were.
BOOL ReplaceWithCopyOf(const CString& strSource, const CString& strParentFolder);
