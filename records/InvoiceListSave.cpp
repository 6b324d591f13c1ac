#include "records/InvoiceListSave.h"

#include <algorithm>

namespace {

BOOL Holds(const std::vector<CString>& entries, const CString& strEntry)
{
    return std::find(entries.begin(), entries.end(), strEntry) != entries.end();
}

// Whether the list's file holds the entries byte for byte as they would be written.
BOOL HoldsExactly(const CString& strBasePath, SuiteFile list, const std::vector<CString>& entries)
{
    CString strWritten;
    for (const CString& strEntry : entries)
        strWritten += strEntry + "\r\n";
    CFile file;
    if (!file.Open(SuiteFilePath(strBasePath, list), CFile::modeRead | CFile::shareDenyNone))
        return FALSE;
    try {
        if (file.GetLength() != ULONGLONG(strWritten.GetLength()))
            return FALSE;
        CString strOnFile;
        const UINT nRead = file.Read(strOnFile.GetBuffer(strWritten.GetLength() + 1), UINT(strWritten.GetLength()));
        strOnFile.ReleaseBuffer(int(nRead));
        return strOnFile == strWritten;
    } catch (CFileException* pError) {
        pError->Delete();
        return FALSE;
    }
}

}  // namespace

std::vector<InvoiceListContent> InvoiceListSavingSteps(const CString& strBasePath,
                                                       const std::vector<InvoiceListContent>& lists)
{
    std::vector<InvoiceListContent> gaining, settling;
    for (const InvoiceListContent& content : lists) {
        if (HoldsExactly(strBasePath, content.list, content.entries))
            continue;
        std::vector<CString> onFile;
        ReadInvoiceList(strBasePath, content.list, onFile);
        const BOOL bGains = std::any_of(content.entries.begin(), content.entries.end(),
                                        [&](const CString& strEntry) { return !Holds(onFile, strEntry); });
        InvoiceListContent kept = content;
        for (const CString& strEntry : onFile) {
            if (!Holds(content.entries, strEntry))
                kept.entries.push_back(strEntry);
        }
        const BOOL bLoses = kept.entries.size() > content.entries.size();
        if (bGains)
            gaining.push_back(kept);
        if (!bGains || bLoses)
            settling.push_back(content);
    }
    gaining.insert(gaining.end(), settling.begin(), settling.end());
    return gaining;
}

BOOL SaveInvoiceListsAsOneChange(const CString& strBasePath, const std::vector<InvoiceListContent>& lists,
                                 FileChangeFailure& rFailure)
{
    CFileChange change;
    for (const InvoiceListContent& step : InvoiceListSavingSteps(strBasePath, lists)) {
        change.Add(SuiteFilePath(strBasePath, step.list), [&strBasePath, step](CString& rReason) {
            return WriteInvoiceList(strBasePath, step.list, step.entries, rReason);
        });
    }
    return change.Save(rFailure);
}
