// Any bytes as a change journal: the reader takes only a complete one, whose files all lie below the
// data folder and which, cut by its last byte, is none; one it takes, written again, reads as the same
// files, those that go too.
#include "FuzzFiles.h"
#include "suite/ChangeJournalFormat.h"

namespace {

bool SameFiles(const ChangeJournalContent& a, const ChangeJournalContent& b)
{
    if (a.files.size() != b.files.size())
        return false;
    for (size_t i = 0; i < a.files.size(); ++i) {
        const JournaledFile &fileA = a.files[i], &fileB = b.files[i];
        if (!FuzzSame(fileA.strName, fileB.strName) || !FuzzSame(fileA.strBytes, fileB.strBytes)
            || !FuzzSame(fileA.strBefore, fileB.strBefore) || fileA.bRemoved != fileB.bRemoved)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const CString strBytes(reinterpret_cast<const char*>(pData), int(nSize));
    ChangeJournalContent journal;
    if (!ParseChangeJournal(strBytes, journal))
        return 0;
    for (const JournaledFile& file : journal.files) {
        FUZZ_EXPECT(IsNameBelowDataFolder(file.strName));
        // A file that goes has no new bytes, and only a journal that knows what files held names one.
        FUZZ_EXPECT(!file.bRemoved || (file.strBytes.IsEmpty() && journal.bKnowsFormerState));
    }
    ChangeJournalContent cut;
    FUZZ_EXPECT(!ParseChangeJournal(strBytes.Left(strBytes.GetLength() - 1), cut));

    // An earlier build's journal knows no former state, which a journal of this build holds.
    if (!journal.bKnowsFormerState)
        return 0;
    ChangeJournalContent again;
    FUZZ_EXPECT(ParseChangeJournal(ChangeJournalText(journal.files), again));
    FUZZ_EXPECT(again.bKnowsFormerState && SameFiles(again, journal));
    return 0;
}
