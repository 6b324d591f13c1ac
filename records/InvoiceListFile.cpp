/*
 * Wraps the line-file helpers for the six invoice lists: each call turns a list's SuiteFile into
 * its path under the base folder and hands it on. kListFiles fixes the order that InvoiceListFiles
 * gives out and that AnyInvoiceListHolds searches.
 */
#include "records/InvoiceListFile.h"

#include "suite/LineFile.h"

#include <algorithm>

namespace zentavo {

namespace {

constexpr SuiteFile kListFiles[] = {
    SuiteFile::OpenInvoices,     SuiteFile::PaidInvoices,     SuiteFile::ReminderInvoices,
    SuiteFile::Dunning1Invoices, SuiteFile::Dunning2Invoices, SuiteFile::LastDunningInvoices,
};

}  // namespace

std::span<const SuiteFile> InvoiceListFiles()
{
    return kListFiles;
}

BOOL ReadInvoiceList(const CString& strBasePath, SuiteFile list, std::vector<CString>& rEntries)
{
    return ReadLineFile(SuiteFilePath(strBasePath, list), rEntries);
}

BOOL WriteInvoiceList(const CString& strBasePath, SuiteFile list, const std::vector<CString>& entries,
                      CString& strError)
{
    return WriteLineFile(SuiteFilePath(strBasePath, list), entries, strError);
}

BOOL InvoiceListWithEntryAdded(const CString& strBasePath, SuiteFile list, const CString& strEntry, CString& rBytes,
                               CString& strError)
{
    return LineFileWithLineAdded(SuiteFilePath(strBasePath, list), strEntry, rBytes, strError);
}

BOOL AnyInvoiceListHolds(const CString& strBasePath, const CString& strEntry)
{
    // any_of stops at the first list that holds the entry. If every list fails to read, the answer
    // is FALSE.
    return std::any_of(std::begin(kListFiles), std::end(kListFiles), [&](SuiteFile list) {
        std::vector<CString> entries;
        // A list counts only if it was read and one of its lines equals the entry in full. A line
        // "entry " with a trailing space does not match "entry".
        return ReadInvoiceList(strBasePath, list, entries) &&
               std::find(entries.begin(), entries.end(), strEntry) != entries.end();
    });
}

}  // namespace zentavo
