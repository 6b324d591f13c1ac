// An entry of the invoice lists as the name of a record in the archive folder. The lists are text
// files anyone can edit, so an entry becomes a path only when it names one file of that folder.
#pragma once

#include "platform/afx.h"

// The record path of the entry, <archive folder>\<entry>.dat, when the entry holds no path
// separator, no ".." component, no wildcard and no NUL (single dots, as in the dates, are fine)
// and the path lies in the archive folder; FALSE otherwise.
BOOL ArchiveRecordPathOfEntry(const CString& strBasePath, const CString& strEntry, CString& rPath);
