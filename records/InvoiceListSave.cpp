#include "records/InvoiceListSave.h"

#include <algorithm>

namespace {

BOOL Holds(const std::vector<CString>& entries, const CString& strEntry)
{
    return std::find(entries.begin(), entries.end(), strEntry) != entries.end();
}

}  // namespace

std::vector<InvoiceListContent> InvoiceListSavingSteps(const CString& strBasePath,
                                                       const std::vector<InvoiceListContent>& lists)
{
    std::vector<InvoiceListContent> gaining, settling;
    for (const InvoiceListContent& content : lists) {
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
