// Any bytes as a settings file, read by every kind of reader: what a reader takes from it, written
// back, reads as the same value; a file that holds no value keeps the value in memory.
#include "FuzzFiles.h"
#include "settings/SettingFiles.h"

#include <algorithm>
#include <iterator>

using namespace zentavo;

namespace {

// The start value of the numeric targets, so a read that stores nothing shows through in the
// comparisons.
constexpr int kSentinel = -4711;

void CheckString()
{
    CString strValue = "vorher";
    // Reading a string setting has to succeed on any bytes, and the value it yields holds no line
    // feed.
    FUZZ_EXPECT(ReadSettingString(kFuzzInputPath, strValue, MissingFile::Keep));
    FUZZ_EXPECT(FuzzCount(strValue, "\n") == 0);
    WriteSettingString(kFuzzOutputPath, strValue);
    // The written file must hold exactly the value's bytes, with nothing added.
    FUZZ_EXPECT(FuzzSame(FuzzFileBytes(kFuzzOutputPath), strValue));
    CString strAgain = "vorher";
    FUZZ_EXPECT(ReadSettingString(kFuzzOutputPath, strAgain, MissingFile::Keep));
    FUZZ_EXPECT(FuzzSame(strAgain, strValue));
}

void CheckNumbers()
{
    int nValue = kSentinel;
    ReadSettingInt(kFuzzInputPath, nValue, MissingFile::Keep);
    long nLong = kSentinel;
    ReadSettingLong(kFuzzInputPath, nLong, MissingFile::Keep);
    // The int and long readers must agree wherever the long fits in an int.
    if (nLong >= INT_MIN && nLong <= INT_MAX)
        FUZZ_EXPECT(nValue == int(nLong));
    WriteSettingInt(kFuzzOutputPath, nLong);
    // The read-back starts from a value different from the sentinel, so a second read that stores
    // nothing cannot match by chance.
    long nAgain = kSentinel + 1;
    ReadSettingLong(kFuzzOutputPath, nAgain, MissingFile::Keep);
    FUZZ_EXPECT(nAgain == nLong);

    int values[5];
    // Slots the input does not fill still hold the sentinel; they are written and must come back
    // as the sentinel.
    std::fill(std::begin(values), std::end(values), kSentinel);
    ReadSettingInts(kFuzzInputPath, values, 5, MissingFile::Keep);
    WriteSettingInts(kFuzzOutputPath, values, 5);
    // These start at zero, so a slot the second read leaves untouched differs from its sentinel.
    int again[5] = {};
    ReadSettingInts(kFuzzOutputPath, again, 5, MissingFile::Keep);
    FUZZ_EXPECT(std::equal(std::begin(values), std::end(values), std::begin(again)));
}

void CheckRate()
{
    const Decimal kept = 42;
    Decimal rate = kept;
    ReadSettingRate(kFuzzInputPath, rate, MissingFile::Keep);
    // Whether the rate was read or the 42 was kept, it must lie within 0 to 100.
    FUZZ_EXPECT(rate >= Decimal(0) && rate <= Decimal(100));
    WriteSettingString(kFuzzOutputPath, rate.Format(0));
    // The read-back starts at 43, not 42, so a read that keeps the old value fails the comparison.
    Decimal again = 43;
    ReadSettingRate(kFuzzOutputPath, again, MissingFile::Keep);
    FUZZ_EXPECT(again == rate);

    double dRate = 42.0;
    ReadSettingRate(kFuzzInputPath, dRate, MissingFile::Keep);
    // The double overload must keep the same range.
    FUZZ_EXPECT(dRate >= 0.0 && dRate <= 100.0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    // The input is written once, and all three checks read it; each check overwrites the one
    // output file in turn.
    PutFuzzFile(kFuzzInputPath, pData, nSize);
    CheckString();
    CheckNumbers();
    CheckRate();
    return 0;
}
