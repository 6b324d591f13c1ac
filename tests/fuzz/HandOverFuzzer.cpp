// Any bytes as Name.dat: the address read from it, handed over again, reads as the same address,
// and the written file has its four lines.
#include "FuzzFiles.h"
#include "suite/HandOverFile.h"
#include "suite/SuiteFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const CString strBasePath = kSuiteBasePath;
    const CString strPath = SuiteFilePath(strBasePath, SuiteFile::HandOverAddress);
    MakeFuzzFolders(strPath.Left(strPath.ReverseFind('\\')));
    PutFuzzFile(strPath, pData, nSize);

    CString strLast = "vorher", strFirst = "vorher", strStreet = "vorher", strTown = "vorher";
    if (!ReadHandOverFile(strBasePath, strLast, strFirst, strStreet, strTown)) {
        // Nothing handed over: the fields stay as they were.
        FUZZ_EXPECT(nSize == 0);
        FUZZ_EXPECT(strLast == "vorher" && strFirst == "vorher" && strStreet == "vorher" && strTown == "vorher");
        return 0;
    }
    CString strError;
    FUZZ_EXPECT(WriteHandOverFile(strBasePath, strLast, strFirst, strStreet, strTown, strError));
    const CString strWritten = FuzzFileBytes(strPath);
    FUZZ_EXPECT(FuzzCount(strWritten, "\n") == 4);

    // A field's lone CR counts as a line break, which the hand-over turns into a blank.
    for (CString* pField : {&strLast, &strFirst, &strStreet, &strTown})
        pField->Replace('\r', ' ');

    CString strLast2, strFirst2, strStreet2, strTown2;
    FUZZ_EXPECT(ReadHandOverFile(strBasePath, strLast2, strFirst2, strStreet2, strTown2));
    FUZZ_EXPECT(FuzzSame(strLast2, strLast) && FuzzSame(strFirst2, strFirst) && FuzzSame(strStreet2, strStreet) &&
                FuzzSame(strTown2, strTown));

    EmptyHandOverFiles(strBasePath);
    FUZZ_EXPECT(FuzzFileBytes(strPath).IsEmpty());
    return 0;
}
