#include "records/InvoiceListSave.h"

#include "suite/LineFile.h"

namespace zentavo {

BOOL SaveInvoiceListsAsOneChange(const CString& strBasePath, const std::vector<InvoiceListContent>& lists,
                                 FileChangeFailure& rFailure)
{
    CFileChange change(strBasePath);
    for (const InvoiceListContent& content : lists) {
        const CString strPath = SuiteFilePath(strBasePath, content.list);
        const CString strBytes = LineFileBytes(content.entries);
        // A list whose file holds its entries already is not written.
        if (!FileHoldsBytes(strPath, strBytes))
            change.Add(strPath, strBytes);
    }
    return change.Save(rFailure);
}

}  // namespace zentavo
