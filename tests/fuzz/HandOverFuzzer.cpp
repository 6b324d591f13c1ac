// Any bytes as Name.dat: the address read from it, handed over again, reads as the same address,
// and the written file has its four lines; byte-order marks before it are no part of it.
#include "FuzzFiles.h"
#include "suite/FileBytes.h"
#include "suite/HandOverFile.h"
#include "suite/SuiteFiles.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const CString strBasePath = kSuiteBasePath;
    const CString strPath = SuiteFilePath(strBasePath, SuiteFile::HandOverAddress);
    MakeFuzzFolders(strPath.Left(strPath.ReverseFind('\\')));
    PutFuzzFile(strPath, pData, nSize);

    CString strLast = "vorher", strFirst = "vorher", strStreet = "vorher", strTown = "vorher";
    if (!ReadHandOverFile(strBasePath, strLast, strFirst, strStreet, strTown)) {
        // Nothing handed over: the file holds nothing but byte-order marks, the fields stay as they were.
        const std::string_view bytes(reinterpret_cast<const char*>(pData), nSize);
        FUZZ_EXPECT(bytes.size() % 3 == 0);
        for (size_t i = 0; i < bytes.size(); i += 3)
            FUZZ_EXPECT(bytes.substr(i, 3) == std::string_view(kUtf8ByteOrderMark));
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
