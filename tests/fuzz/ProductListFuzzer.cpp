// Any bytes as a product list: its rows written back read as the same rows, and a list price read
// from it turns into the typed price and back into itself when it came from a typed one.
#include "FuzzFiles.h"
#include "records/ProductListFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    PutFuzzFile(kFuzzInputPath, pData, nSize);
    std::vector<ProductRow> rows;
    FUZZ_EXPECT(ReadProductList(kFuzzInputPath, rows));

    CString strError;
    FUZZ_EXPECT(WriteProductList(kFuzzOutputPath, rows, strError));
    std::vector<ProductRow> again;
    FUZZ_EXPECT(ReadProductList(kFuzzOutputPath, again));
    FUZZ_EXPECT(again == rows);

    for (const ProductRow& row : rows) {
        const CString strTyped = TypedPriceOfList(row.strPrice);
        if (strTyped.Find("€") < 0 && strTyped.Right(1) != " ")
            FUZZ_EXPECT(TypedPriceOfList(ListPriceOfTyped(strTyped)) == strTyped);
    }
    return 0;
}
