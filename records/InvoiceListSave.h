// Saving the six invoice lists after moves, as one change: an invoice stands in at least one list on
// disk at every step, even when the program is killed in between, and in exactly one when the save
// ends, done or put back.
#pragma once

#include "records/InvoiceListFile.h"
#include "settings/FileChange.h"

#include <vector>

// A list's new entries.
struct InvoiceListContent {
    SuiteFile list;
    std::vector<CString> entries;
};

// The writes that take the lists on file to the contents, in order: first each list that gains an
// entry, still holding the entries that leave it; then every other list, and each of those that
// lose an entry, as it should be. A list whose file holds its entries already, byte for byte, is not
// written.
std::vector<InvoiceListContent> InvoiceListSavingSteps(const CString& strBasePath,
                                                       const std::vector<InvoiceListContent>& lists);
// Writes the steps as one change. FALSE when one could not be written: then every list written
// before it holds its old entries again, unless rFailure.bRestored is FALSE, when an entry may stand
// in two lists (never in none).
BOOL SaveInvoiceListsAsOneChange(const CString& strBasePath, const std::vector<InvoiceListContent>& lists,
                                 FileChangeFailure& rFailure);
