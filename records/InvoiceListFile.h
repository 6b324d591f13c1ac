// InvoiceListFile: one of the six invoice lists in the data folder, one entry (normally an
// InvoiceArchiveName) per line, each ended by CR LF, the top of the list first. Every line is an
// entry, an empty one too; an empty file is an empty list.
#pragma once

#include "platform/afx.h"
#include "suite/SuiteFiles.h"

#include <span>
#include <vector>

namespace zentavo {

// The six lists in list order: open, paid, payment reminder, 1st, 2nd and last dunning letter.
std::span<const SuiteFile> InvoiceListFiles();

// Every entry up to the end of the file, each without its line end. FALSE when the file cannot be
// opened.
BOOL ReadInvoiceList(const CString& strBasePath, SuiteFile list, std::vector<CString>& rEntries);
// Creates or replaces the list with the entries. FALSE, with the framework's reason in strError,
// when it could not be written whole; the old list then stays as it was.
BOOL WriteInvoiceList(const CString& strBasePath, SuiteFile list, const std::vector<CString>& entries,
                      CString& strError);
// The list's bytes with the entry added at its end (the entry alone for a missing list), as its file
// is to hold them. FALSE, with the framework's reason, when the list is there but cannot be read.
BOOL InvoiceListWithEntryAdded(const CString& strBasePath, SuiteFile list, const CString& strEntry, CString& rBytes,
                               CString& strError);
// Whether the entry stands in any of the six lists; a list that cannot be read holds nothing.
BOOL AnyInvoiceListHolds(const CString& strBasePath, const CString& strEntry);

}  // namespace zentavo
