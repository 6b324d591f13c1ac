#include "money/VatRateText.h"

namespace zentavo {

namespace {

// The rate in the trimmed text, whose decimal sign is chDecimal; FALSE when it holds no such rate.
// Zeros after the last decimal change no value, so "19,00" and "7,50" are rates as "19" and "7,5" are.
BOOL ReadRateText(const CString& strText, char chDecimal, Decimal& rRate)
{
    CString strRate = strText;
    strRate.Trim();
    int nDigits = 0;
    int nSeparators = 0;
    for (int i = 0; i < strRate.GetLength(); ++i) {
        const char ch = strRate[i];
        if (ch >= '0' && ch <= '9')
            ++nDigits;
        else if (ch == chDecimal)
            ++nSeparators;
        else
            return FALSE;
    }
    if (nDigits == 0 || nSeparators > 1)
        return FALSE;
    Decimal rate;
    if (ReadDecimal(DecimalCommaToPoint(strRate), rate) != NumberForm::Plain || rate > Decimal(100) ||
        rate.Rounded(1) != rate)
        return FALSE;
    rRate = rate;
    return TRUE;
}

}  // namespace

BOOL IsVatRateText(const CString& strText)
{
    Decimal rate;
    return ReadRateText(strText, ',', rate);
}

StoredVatRate ReadStoredVatRate(const CString& strText, Decimal& rRate)
{
    CString strRate = strText;
    if (strRate.Trim().IsEmpty())
        return StoredVatRate::Empty;
    return ReadRateText(strText, '.', rRate) ? StoredVatRate::Rate : StoredVatRate::Damaged;
}

}  // namespace zentavo
