// The record of a printed invoice saved with its line in the open-invoice list as one change: after
// a failure, or a kill and the next start, the record is stored and listed, or neither.
#pragma once

#include "records/InvoiceArchiveRecord.h"
#include "settings/FileChange.h"

namespace zentavo {

// Writes the record under its name and adds the name at the end of the open list, unless a list
// holds it already: an entry moved to another list, or kept from an earlier run, is not added
// twice; one deleted in the management dialog comes back. FALSE, with rFailure, when the change
// could not be saved (suite/ChangeJournal.h), or the open list is there but cannot be read.
// With strReplaced, the name of a record the invoice takes the place of (one of its number under
// another date), that record goes and its name leaves every list, in the same change; a list that
// cannot be read is left as it is.
BOOL SaveListedArchiveRecord(const CString& strBasePath, const CString& strName, const InvoiceArchiveRecord& record,
                             FileChangeFailure& rFailure, const CString& strReplaced = CString());

}  // namespace zentavo
