// Any bytes as a product list: its rows written back read as the same rows, and a typeable price
// taken from a list price turns into a list price and back into itself.
#include "FuzzFiles.h"
#include "records/ProductListFile.h"
#include "suite/FileBytes.h"

#include <cstring>

using namespace zentavo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    PutFuzzFile(kFuzzInputPath, pData, nSize);
    std::vector<ProductRow> rows;
    FUZZ_EXPECT(ReadProductList(kFuzzInputPath, rows));

    CString strError;
    FUZZ_EXPECT(WriteProductList(kFuzzOutputPath, rows, strError));
    std::vector<ProductRow> again;
    FUZZ_EXPECT(ReadProductList(kFuzzOutputPath, again));
    FUZZ_EXPECT(again.size() == rows.size());
    for (size_t n = 0; n < rows.size(); ++n)
        FUZZ_EXPECT(FuzzSame({again[n].strText, again[n].strUnit, again[n].strPrice, again[n].strNote},
                             {rows[n].strText, rows[n].strUnit, rows[n].strPrice, rows[n].strNote}));

    for (const ProductRow& row : rows) {
        const CString strTyped = TypedPriceOfList(row.strPrice);
        // What can be typed: no NUL byte, no euro sign, no blank at the end.
        const bool bTypeable = std::strlen(strTyped) == size_t(strTyped.GetLength());
        if (bTypeable && strTyped.Find(kEuroSign) < 0 && strTyped.Right(1) != " ")
            FUZZ_EXPECT(TypedPriceOfList(ListPriceOfTyped(strTyped)) == strTyped);
    }
    return 0;
}
