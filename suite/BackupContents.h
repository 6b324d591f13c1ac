// What a backup must hold before a restore gives the data folder up for it: the customer database
// (one Orvada can open: an SQLite database that passes its quick check and holds the customer table),
// the six invoice lists and every record they name. The other files a data folder holds are laid
// out by the next start where missing, so a backup of an older installation that lacks them serves.
#pragma once

#include "platform/afx.h"

// One line per file "<backup>\..." that is missing or, for the database, cannot be used and, for
// a list, cannot be read, with what is wrong in brackets; "" when the backup holds all of them.
CString MissingFromBackup(const CString& strBackupFolder);
