// An entry of the invoice lists as the name of a record in the archive folder. The lists are text
// files anyone can edit, so an entry becomes a path only when it names one file of that folder.
#pragma once

#include "platform/afx.h"

// The record path of the entry, <archive folder>\<entry>.dat, when the entry is no longer than
// the longest record name the program gives, holds no path separator, no ".." component, no
// wildcard and no NUL (single dots, as in the dates, are fine) and the path lies in the archive
// folder; FALSE otherwise. An entry too long is refused before anything looks at it.
BOOL ArchiveRecordPathOfEntry(const CString& strBasePath, const CString& strEntry, CString& rPath);
