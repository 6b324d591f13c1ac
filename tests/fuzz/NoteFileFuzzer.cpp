// Any bytes as a page of the notes: the text read from it is written byte for byte and reads back
// as itself.
#include "FuzzFiles.h"
#include "settings/NoteFile.h"

using namespace zentavo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    PutFuzzFile(kFuzzInputPath, pData, nSize);
    CString strText;
    ReadNoteFile(kFuzzInputPath, strText);
    WriteNoteFile(kFuzzOutputPath, strText);
    FUZZ_EXPECT(FuzzSame(FuzzFileBytes(kFuzzOutputPath), strText));
    CString strAgain;
    ReadNoteFile(kFuzzOutputPath, strAgain);
    FUZZ_EXPECT(FuzzSame(strAgain, strText));
    return 0;
}
