/*
 * Finds the highest invoice number by reading two sources: the file titles in the archive folder
 * and the entries of every invoice list. Each name goes through ReadInvoiceArchiveName, and the
 * largest number it yields is kept.
 */
#include "records/IssuedInvoiceNumbers.h"

#include "records/InvoiceArchiveRecord.h"
#include "records/InvoiceListFile.h"

#include <algorithm>
#include <vector>

namespace zentavo {

namespace {

void TakeHigher(const CString& strName, long& rHighest)
{
    CString strDate;
    long nNumber = 0;
    // A name that does not parse leaves rHighest as it is. Since the search starts at 0, a
    // negative number never wins.
    if (ReadInvoiceArchiveName(strName, strDate, nNumber))
        rHighest = std::max(rHighest, nNumber);
}

}  // namespace

long HighestIssuedInvoiceNumber(const CString& strBasePath)
{
    long nHighest = 0;
    CFileFind finder;
    // The first file is available only after FindNextFile. The loop therefore calls it at the top
    // of each pass, so the last file is still handled when that call returns FALSE.
    for (BOOL bFound = finder.FindFile(InvoiceArchiveRecordPath(strBasePath, "*")); bFound;) {
        bFound = finder.FindNextFile();
        // Folders matched by the pattern are skipped.
        if (!finder.IsDirectory())
            TakeHigher(finder.GetFileTitle(), nHighest);
    }
    for (SuiteFile list : InvoiceListFiles()) {
        std::vector<CString> entries;
        ReadInvoiceList(strBasePath, list, entries);
        for (const CString& strEntry : entries)
            TakeHigher(strEntry, nHighest);
    }
    return nHighest;
}

}  // namespace zentavo
