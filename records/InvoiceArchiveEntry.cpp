#include "records/InvoiceArchiveEntry.h"

#include "records/InvoiceArchiveRecord.h"
#include "suite/SuiteFiles.h"

namespace zentavo {

namespace {

BOOL EntryNamesOneFile(const CString& strEntry)
{
    if (strEntry == ".." || strEntry.GetLength() > LongestInvoiceArchiveName())
        return FALSE;
    for (int i = 0; i < strEntry.GetLength(); ++i) {
        switch (strEntry[i]) {
        case '\\':
        case '/':
        case '*':
        case '?':
        case '\0':
            return FALSE;
        default:
            break;
        }
    }
    return TRUE;
}

}  // namespace

ArchiveEntryPath ArchiveRecordPathOfEntry(const CString& strBasePath, const CString& strEntry, CString& rPath)
{
    if (!EntryNamesOneFile(strEntry))
        return ArchiveEntryPath::NoRecordName;
    const CString strPath = InvoiceArchiveRecordPath(strBasePath, strEntry);
    // Compared before links are followed: neither a record that links to a file elsewhere nor one
    // reached through an archive folder that is a link lies in the archive.
    if (!AfxIsEntryOfFolder(strPath, SuiteFolderPath(strBasePath, SuiteFolder::Archive)))
        return ArchiveEntryPath::LeadsOut;
    rPath = strPath;
    return ArchiveEntryPath::Record;
}

}  // namespace zentavo
