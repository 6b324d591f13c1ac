// The archive folder's files as the invoice management deletes and renews them: silently, without
// confirmation and permanently, through the shell's file operation.
#pragma once

#include "platform/afx.h"

namespace zentavo {

// Deletes the record file at the path; FALSE when there was none.
BOOL DeleteArchiveRecord(const CString& strPath);
// Deletes the archive folder with everything in it and lays it out again from the installed
// template (its placeholder file). Without a usable template the folder is made empty, so the
// records of later printed invoices have their place.
void ResetArchiveFolder(const CString& strBasePath);

}  // namespace zentavo
