// Saving the six invoice lists after moves as one change: after a failure, or a kill and the next
// start, every list holds its old entries or every list its new ones, so an invoice stands in
// exactly one list.
#pragma once

#include "records/InvoiceListFile.h"
#include "settings/FileChange.h"

#include <vector>

namespace zentavo {

// A list's new entries.
struct InvoiceListContent {
    SuiteFile list;
    std::vector<CString> entries;
};

// Writes the lists as one change. FALSE when one could not be written: then every list holds its
// old entries again, unless rFailure.bRestored is FALSE, when the next start completes the change.
BOOL SaveInvoiceListsAsOneChange(const CString& strBasePath, const std::vector<InvoiceListContent>& lists,
                                 FileChangeFailure& rFailure);

}  // namespace zentavo
