#include "records/InvoiceArchiveSave.h"

#include "records/InvoiceListFile.h"

namespace zentavo {

BOOL SaveListedArchiveRecord(const CString& strBasePath, const CString& strName, const InvoiceArchiveRecord& record,
                             FileChangeFailure& rFailure)
{
    CFileChange change(strBasePath);
    change.Add(InvoiceArchiveRecordPath(strBasePath, strName), InvoiceArchiveRecordBytes(record));
    if (!AnyInvoiceListHolds(strBasePath, strName)) {
        CString strBytes;
        if (!InvoiceListWithEntryAdded(strBasePath, SuiteFile::OpenInvoices, strName, strBytes, rFailure.strReason)) {
            rFailure.strPath = SuiteFilePath(strBasePath, SuiteFile::OpenInvoices);
            rFailure.bRestored = TRUE;
            return FALSE;
        }
        change.Add(SuiteFilePath(strBasePath, SuiteFile::OpenInvoices), strBytes);
    }
    return change.Save(rFailure);
}

}  // namespace zentavo
