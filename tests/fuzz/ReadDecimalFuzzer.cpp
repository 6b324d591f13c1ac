// Any text as a number: a plain number read from it reads back from its own text as the same
// number, rounding it twice changes nothing, a rounded number reads back unless it carried past
// twelve digits before the point, and amounts of it never overflow unnoticed. As an invoice line's
// amount it reads back from its comma text, and a picked price whose point was doubled is refused.
#include "FuzzFiles.h"
#include "money/Money.h"
#include "suite/FileBytes.h"

#include <string>

using namespace zentavo;

namespace {

void CheckLineAmount(const CString& strText)
{
    Decimal amount = 7;
    if (ReadLineAmount(strText, amount) != NumberForm::Plain) {
        FUZZ_EXPECT(amount == Decimal());
    } else {
        Decimal again;
        FUZZ_EXPECT(ReadLineAmount(DecimalPointToComma(amount.Format(2)), again) == NumberForm::Plain);
        FUZZ_EXPECT(again == amount);
    }
    const CString strPicked = PickedUnitPrice(strText);
    if (strPicked != strText) {
        Decimal price;
        FUZZ_EXPECT(ReadUnitPrice(strPicked, price) == NumberForm::Unusable);
        FUZZ_EXPECT(ReadUnitPrice(DecimalCommaToPoint(DecimalPointToComma(strPicked)), price) == NumberForm::Unusable);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string text(reinterpret_cast<const char*>(pData), nSize);
    CheckLineAmount(CString(text.data(), int(nSize)));
    Decimal value = 7;
    const NumberForm form = ReadDecimal(text.c_str(), value);
    if (form != NumberForm::Plain) {
        FUZZ_EXPECT(value == Decimal());
        return 0;
    }
    for (int nMinDecimals = 0; nMinDecimals <= 4; ++nMinDecimals) {
        Decimal again;
        FUZZ_EXPECT(ReadDecimal(value.Format(nMinDecimals), again) == NumberForm::Plain);
        FUZZ_EXPECT(again == value);
    }
    Decimal typed;
    FUZZ_EXPECT(ReadTypedDecimal(DecimalPointToComma(value.Format(2)), typed) == NumberForm::Plain);
    FUZZ_EXPECT(typed == value);
    for (int nDecimals = 0; nDecimals <= 6; ++nDecimals) {
        const Decimal rounded = value.Rounded(nDecimals);
        FUZZ_EXPECT(rounded.Rounded(nDecimals) == rounded);
        Decimal back;
        if (rounded.HasReadableText())
            FUZZ_EXPECT(ReadDecimal(rounded.Format(0), back) == NumberForm::Plain && back == rounded);
        else
            FUZZ_EXPECT(ReadDecimal(rounded.Format(0), back) == NumberForm::Unusable);
    }
    // The amounts an invoice makes of it; the sanitizer watches their arithmetic.
    const Money line = Money::Product(value, value);
    const Money vat = line.PercentOf(value);
    const CString strGross = (line + vat).Text();
    FUZZ_EXPECT(strGross.Right(2) == CString(" ") + kEuroSign);
    FUZZ_EXPECT(Money::Product(value, Decimal(0)) == Money());
    return 0;
}
