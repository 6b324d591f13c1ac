// Any bytes as one of the invoice lists: its entries written back read as the same entries, and an
// entry added at its end is one more entry, whatever the last line ended with.
#include "FuzzFiles.h"
#include "records/InvoiceListFile.h"

using namespace zentavo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const CString strBasePath = kSuiteBasePath;
    const SuiteFile list = InvoiceListFiles().front();
    const CString strPath = SuiteFilePath(strBasePath, list);
    MakeFuzzFolders(strPath.Left(strPath.ReverseFind('\\')));
    PutFuzzFile(strPath, pData, nSize);

    std::vector<CString> entries;
    FUZZ_EXPECT(ReadInvoiceList(strBasePath, list, entries));
    for (const CString& strEntry : entries)
        FUZZ_EXPECT(FuzzCount(strEntry, "\n") == 0);

    CString strBytes, strError;
    const CString strAdded = "Datum 01.02.2026  -  Rechnungsnummer 7";
    FUZZ_EXPECT(InvoiceListWithEntryAdded(strBasePath, list, strAdded, strBytes, strError));
    PutFuzzFile(strPath, reinterpret_cast<const uint8_t*>(strBytes.GetString()), size_t(strBytes.GetLength()));
    std::vector<CString> appended;
    FUZZ_EXPECT(ReadInvoiceList(strBasePath, list, appended));
    std::vector<CString> expected = entries;
    expected.push_back(strAdded);
    FUZZ_EXPECT(FuzzSame(appended, expected));
    FUZZ_EXPECT(AnyInvoiceListHolds(strBasePath, strAdded));

    FUZZ_EXPECT(WriteInvoiceList(strBasePath, list, entries, strError));
    std::vector<CString> again;
    FUZZ_EXPECT(ReadInvoiceList(strBasePath, list, again));
    FUZZ_EXPECT(FuzzSame(again, entries));
    return 0;
}
