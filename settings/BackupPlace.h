// The place of the data folder's backup copy, as SicherungZentavo.dat records it ("<folder>\Data"),
// checked before anything is written there, and the copy that replaces the backup only once it is
// complete. The exit backup and the backup dialog share these.
#pragma once

#include "platform/afx.h"

enum class BackupPlaceCheck {
    Fit,
    NotNamedData,        // the recorded path does not end in a folder named "Data"
    IsDataFolder,        // it is the live data folder itself
    InsideDataFolder,    // it lies inside the live data folder
    ContainsDataFolder,  // the live data folder lies inside it
    NoBackupMarker,      // the recorded folder does not hold "Datensicherung wiederherstellen.sic"
};

// Compares real folders: after the drive mapping, case-insensitive lookup and symbolic links, so
// "C:\..." and its "Z:\..." spelling are the same place. rParentFolder: the folder that holds the
// backup's "Data", without a trailing backslash.
BackupPlaceCheck CheckBackupPlace(const CString& strRecordedPath, const CString& strDataFolder, CString& rParentFolder);
// The German explanation of a refusal.
CString BackupPlaceMessage(BackupPlaceCheck check, const CString& strRecordedPath);

// Copies the data folder into a hidden folder beside the backup and swaps it in for
// "<parent>\Data" only when the copy succeeded; on failure the old backup and the live data stay
// as they were. The shell shows its progress and its own error messages.
BOOL ReplaceBackupCopy(const CString& strDataFolder, const CString& strParentFolder);
