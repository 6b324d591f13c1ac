// Laying out a new database file with one table of the shape the table rowset reads.
#pragma once

#include "platform/core/afxtypes.h"

// Creates the file (a missing folder is not created) with table pszTable: column 1 an integer key,
// the rows' order, then nTextColumns text columns. A table of that name already there is a failure.
HRESULT AfxCreateDatabaseTable(const char* pszPath, const char* pszTable, int nTextColumns);
