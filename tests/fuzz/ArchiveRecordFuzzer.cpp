// Any bytes as an invoice's archive record: what the reader makes of them, written and read again,
// is the same record, and the written file always has its 137 lines.
#include "FuzzFiles.h"
#include "records/InvoiceArchiveRecord.h"

using namespace zentavo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    PutFuzzFile(kFuzzInputPath, pData, nSize);
    InvoiceArchiveRecord read;
    FUZZ_EXPECT(ReadInvoiceArchiveRecord(kFuzzInputPath, read));
    CString strError;
    FUZZ_EXPECT(WriteInvoiceArchiveRecord(kFuzzOutputPath, read, strError));
    const CString strWritten = FuzzFileBytes(kFuzzOutputPath);

    FUZZ_EXPECT(FuzzCount(strWritten, "\r\n") >= kArchiveRecordLines);
    FUZZ_EXPECT(strWritten.Right(2) == "\r\n");

    InvoiceArchiveRecord again;
    FUZZ_EXPECT(ReadInvoiceArchiveRecord(kFuzzOutputPath, again));
    FUZZ_EXPECT(WriteInvoiceArchiveRecord(kFuzzOutputPath, again, strError));
    FUZZ_EXPECT(FuzzSame(FuzzFileBytes(kFuzzOutputPath), strWritten));
    return 0;
}
