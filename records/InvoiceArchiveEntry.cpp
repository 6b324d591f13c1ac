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
    // Resolved as the file system finds it: a record that is a link to a file elsewhere is not one.
    if (AfxCompareFolders(strPath, SuiteFolderPath(strBasePath, SuiteFolder::Archive)) != AfxFolderRelation::Inside)
        return ArchiveEntryPath::LeadsOut;
    rPath = strPath;
    return ArchiveEntryPath::Record;
}

}  // namespace zentavo
