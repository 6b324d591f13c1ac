// The place of the data folder's backup copy, as SicherungZentavo.dat records it ("<folder>\Data"),
// checked before anything is written there. The exit backup and the backup dialog share these;
// the copy itself is suite/DataFolderSwap.h.
#pragma once

#include "platform/afx.h"

namespace zentavo {

enum class BackupPlaceCheck {
    Fit,
    TooLong,             // longer than a Windows path (260 characters): not looked at
    NotFullPath,         // no drive or root to start from, such as a bare "Data"
    NotNamedData,        // the recorded path does not end in a folder named "Data"
    IsDataFolder,        // it is the live data folder itself
    InsideDataFolder,    // it lies inside the live data folder
    ContainsDataFolder,  // the live data folder lies inside it
    DriveMissing,        // its drive is not there
    PlaceMissing,        // the folder that should hold it is not there (a medium not plugged in)
    NoBackupMarker,      // the recorded folder does not hold "Datensicherung wiederherstellen.sic"
    InsideBackup,        // a folder above it holds that marker: it would lie inside another backup
};

// Judges the recorded path as a place, without touching it: compares real folders after the drive
// mapping, case-insensitive lookup and symbolic links, so "C:\..." and its "Z:\..." spelling are
// the same place. rParentFolder: the folder that holds the backup's "Data", without a trailing
// backslash. Whether a backup lies there is CheckBackupMarker's question.
BackupPlaceCheck CheckBackupPlace(const CString& strRecordedPath, const CString& strDataFolder, CString& rParentFolder);
// Fit when "<parent>\Data" holds the program's backup marker, else NoBackupMarker. An interrupted
// renewal is to be finished first (FinishInterruptedSwap).
BackupPlaceCheck CheckBackupMarker(const CString& strParentFolder);
// The place a choice in the folder chooser stands for. The chooser opens a folder whose name is
// chosen, so choosing an earlier backup "...\Data" hands back "...\Data\Data": the earlier backup
// is the place then. Any other choice stands for itself.
CString BackupPlaceOfChoice(const CString& strChosen);
// Finishes a renewal of the backup at the recorded place that was cut short (FinishInterruptedSwap),
// so that the place holds its "Data" for a restore; a place that does not fit is left alone.
void FinishInterruptedBackupRenewal(const CString& strRecordedPath, const CString& strDataFolder);
// InsideBackup when strParentFolder or a folder above it holds the backup marker, else Fit.
BackupPlaceCheck CheckOutsideBackups(const CString& strParentFolder);
// Why the place is refused, in German; "" for Fit.
CString BackupPlaceReason(BackupPlaceCheck check);
// A German refusal: the lead, the path, the reason, then pszAdvice (ended by "\n" or "").
CString BackupPlaceRefusal(LPCTSTR pszLead, BackupPlaceCheck check, const CString& strPath, LPCTSTR pszAdvice);
// The exit backup's German explanation of a refusal.
CString BackupPlaceMessage(BackupPlaceCheck check, const CString& strRecordedPath);

}  // namespace zentavo
