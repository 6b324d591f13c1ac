// Any text as an invoice counter: a number is taken only from 0 to the highest invoice number, with
// no minus sign before it and no digit after it, and its own text reads back as the same number;
// anything else keeps the value. The same bytes as a counter file give such a number or none.
#include "FuzzFiles.h"
#include "settings/InvoiceCounter.h"

#include <cctype>
#include <cstdlib>

using namespace zentavo;

namespace {

constexpr long kSentinel = 4711;

void CheckTakenNumber(const CString& strText, long nValue)
{
    FUZZ_EXPECT(nValue >= 0 && nValue <= kHighestInvoiceNumber);
    const char* pszText = strText;
    while (std::isspace(static_cast<unsigned char>(*pszText)))
        ++pszText;
    FUZZ_EXPECT(*pszText != '-');
    FUZZ_EXPECT(std::strtol(pszText, nullptr, 10) == nValue);
    CString strOwn;
    strOwn.Format("%ld", nValue);
    long nAgain = kSentinel;
    FUZZ_EXPECT(ReadCounterText(strOwn, nAgain) && nAgain == nValue);
    long nSigned = kSentinel;
    FUZZ_EXPECT(ReadCounterText("+" + strOwn, nSigned) && nSigned == nValue);
    long nNegative = kSentinel;
    FUZZ_EXPECT(!ReadCounterText("-" + strOwn, nNegative) && nNegative == kSentinel);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const CString strText(reinterpret_cast<const char*>(pData), int(nSize));
    long nValue = kSentinel;
    if (ReadCounterText(strText, nValue))
        CheckTakenNumber(strText, nValue);
    else
        FUZZ_EXPECT(nValue == kSentinel);

    // As a counter file: a number in range, or damage that keeps the value.
    PutFuzzFile(kFuzzInputPath, pData, nSize);
    long nStored = kSentinel;
    if (ReadInvoiceCounter(kFuzzInputPath, nStored) == StoredCounter::Number)
        FUZZ_EXPECT(nStored >= 0 && nStored <= kHighestInvoiceNumber);
    else
        FUZZ_EXPECT(nStored == kSentinel);
    return 0;
}
