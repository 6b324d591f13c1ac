/*
 * Trims the text, lets through only digits and at most one comma, and then passes it through
 * DecimalCommaToPoint and ReadDecimal; the value counts only if it reads as Plain and is at most
 * 100.
 */
#include "settings/VatRateText.h"

#include "settings/Money.h"

BOOL IsVatRateText(const CString& strText)
{
    CString strRate = strText;
    strRate.Trim();
    int nDigits = 0;
    int nCommas = 0;
    for (int i = 0; i < strRate.GetLength(); ++i) {
        const char ch = strRate[i];
        if (ch >= '0' && ch <= '9')
            ++nDigits;
        else if (ch == ',')
            ++nCommas;
        else
            return FALSE;
    }
    // A lone "," has no digit and is refused here, and "1,2,3" fails on its second comma.
    if (nDigits == 0 || nCommas > 1)
        return FALSE;
    Decimal rate;
    return ReadDecimal(DecimalCommaToPoint(strRate), rate) == NumberForm::Plain && rate <= Decimal(100);
}
