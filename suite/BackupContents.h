// What a backup must hold before a restore gives the data folder up for it: the customer database,
// the six invoice lists and every record they name. The other files a data folder holds are laid
// out by the next start where missing, so a backup of an older installation that lacks them serves.
#pragma once

#include "platform/afx.h"

// One line per file "<backup>\..." that is missing or, for a list, cannot be read; "" when the
// backup holds all of them.
CString MissingFromBackup(const CString& strBackupFolder);
