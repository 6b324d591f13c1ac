// An entry of the invoice lists as the name of a record in the archive folder. The lists are text
// files anyone can edit, so an entry becomes a path only when it names one file of that folder.
#pragma once

#include "platform/afx.h"

namespace zentavo {

enum class ArchiveEntryPath {
    Record,         // rPath is the record's
    NoRecordName,   // the entry is no name of a record
    LeadsOut,       // the entry's file lies outside the archive folder itself: it, or that folder, links elsewhere
};

// The record path of the entry, <archive folder>\<entry>.dat, when the entry is no longer than
// the longest record name the program gives, holds no path separator, no ".." component, no
// wildcard and no NUL (single dots, as in the dates, are fine) and the path lies in the archive
// folder itself (no link leads it elsewhere); rPath stays as it was otherwise. An entry too long
// is refused before anything looks at it.
ArchiveEntryPath ArchiveRecordPathOfEntry(const CString& strBasePath, const CString& strEntry, CString& rPath);

}  // namespace zentavo
