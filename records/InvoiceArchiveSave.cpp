/*
 * Saves one archive record together with the invoice lists naming it, as a single CFileChange
 * committed only at the end. The new record bytes are queued first. Each list holding strReplaced
 * is queued without it, and the open list also gains the new name unless some list already holds
 * that name. If no list carries the name yet and the open list was not rewritten, the name is
 * appended to it. The replaced record is queued for removal, and Save reports the outcome in
 * rFailure.
 */
#include "records/InvoiceArchiveSave.h"

#include "records/InvoiceListFile.h"
#include "suite/LineFile.h"

#include <algorithm>
#include <vector>

namespace zentavo {

namespace {

// The list's entries without the name; FALSE when it holds none of it, or cannot be read.
BOOL EntriesWithout(const CString& strBasePath, SuiteFile list, const CString& strName, std::vector<CString>& rEntries)
{
    if (strName.IsEmpty() || !ReadInvoiceList(strBasePath, list, rEntries))
        return FALSE;
    // std::remove drops every copy of the name, duplicates included.
    const auto removed = std::remove(rEntries.begin(), rEntries.end(), strName);
    if (removed == rEntries.end())
        return FALSE;
    rEntries.erase(removed, rEntries.end());
    return TRUE;
}

}  // namespace

BOOL SaveListedArchiveRecord(const CString& strBasePath, const CString& strName, const InvoiceArchiveRecord& record,
                             FileChangeFailure& rFailure, const CString& strReplaced)
{
    CFileChange change(strBasePath);
    change.Add(InvoiceArchiveRecordPath(strBasePath, strName), InvoiceArchiveRecordBytes(record));
    const CString strOpenPath = SuiteFilePath(strBasePath, SuiteFile::OpenInvoices);
    const BOOL bListed = AnyInvoiceListHolds(strBasePath, strName);
    BOOL bOpenListWritten = FALSE;
    for (SuiteFile list : InvoiceListFiles()) {
        std::vector<CString> entries;
        // With strReplaced empty, every list is skipped here, and a new name is added below.
        if (!EntriesWithout(strBasePath, list, strReplaced, entries))
            continue;
        if (list == SuiteFile::OpenInvoices && !bListed)
            entries.push_back(strName);
        bOpenListWritten = bOpenListWritten || list == SuiteFile::OpenInvoices;
        change.Add(SuiteFilePath(strBasePath, list), LineFileBytes(entries));
    }
    if (!bListed && !bOpenListWritten) {
        CString strBytes;
        if (!InvoiceListWithEntryAdded(strBasePath, SuiteFile::OpenInvoices, strName, strBytes, rFailure.strReason)) {
            rFailure.strPath = strOpenPath;
            // The failure comes before anything is saved, so every file is still as it was.
            rFailure.bRestored = TRUE;
            return FALSE;
        }
        change.Add(strOpenPath, strBytes);
    }
    if (!strReplaced.IsEmpty())
        change.Remove(InvoiceArchiveRecordPath(strBasePath, strReplaced));
    return change.Save(rFailure);
}

}  // namespace zentavo
