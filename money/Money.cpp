/*
 * Decimal keeps a value as an unsigned digit count, a decimal scale and a sign, so 12.5 is digits
 * 125 at scale 1. The readers take typed text with a comma or point into a Decimal, allowing 12
 * integer digits and 18 digits in all. Money keeps whole cents. It forms line totals and
 * percentages through 128-bit intermediates, rounding half away from zero, and prints with a comma
 * and the euro sign.
 */
#include "money/Money.h"

#include "suite/FileBytes.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace zentavo {

namespace {

using Wide = unsigned __int128;

// 18 digits fit in unsigned long long, since 10^18 is below 1.8 × 10^19.
constexpr int kMaxDigits = 18;
constexpr int kMaxIntegerDigits = 12;

// 10^n for n from 0 to 38.
Wide PowerOfTen(int n)
{
    // 10^38 is still below 2^128 (about 3.4 × 10^38), which is why n is allowed up to 38.
    Wide value = 1;
    while (n-- > 0)
        value *= 10;
    return value;
}

// The quotient rounded half away from zero (the numbers are magnitudes).
Wide DivideRounded(Wide nDividend, Wide nDivisor)
{
    // Rounds up when the remainder is at least half the divisor: 25/10 gives 3 and 24/10 gives 2.
    // Comparing the remainder with divisor minus remainder avoids doubling it, which could
    // overflow.
    const Wide nQuotient = nDividend / nDivisor;
    const Wide nRemainder = nDividend % nDivisor;
    return nRemainder >= nDivisor - nRemainder ? nQuotient + 1 : nQuotient;
}

// Fills the buffer from its end. The do-while makes 0 come out as "0". 48 bytes hold the 39 digits
// of the largest 128-bit value.
CString Digits(Wide nValue)
{
    char buffer[48];
    char* p = buffer + sizeof(buffer);
    *--p = '\0';
    do {
        *--p = char('0' + int(nValue % 10));
        nValue /= 10;
    } while (nValue != 0);
    return CString(p);
}

BOOL IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

BOOL IsSpace(char ch)
{
    return std::isspace(static_cast<unsigned char>(ch)) != 0;
}

// pszWord must be lower case. A shorter psz stops at its terminating zero, because that never
// equals a letter.
BOOL StartsWithNoCase(const char* psz, const char* pszWord)
{
    for (; *pszWord; ++psz, ++pszWord) {
        if (std::tolower(static_cast<unsigned char>(*psz)) != *pszWord)
            return FALSE;
    }
    return TRUE;
}

// What strtod would read beyond plain digits: "inf", "nan", a hexadecimal number.
BOOL StartsForeignNumber(const char* p)
{
    if (StartsWithNoCase(p, "inf") || StartsWithNoCase(p, "nan"))
        return TRUE;
    // Accepts forms like "0x1" or "0x.8", which have a hexadecimal digit right after the prefix.
    return p[0] == '0' && (p[1] == 'x' || p[1] == 'X') &&
           (std::isxdigit(static_cast<unsigned char>(p[2])) ||
            (p[2] == '.' && std::isxdigit(static_cast<unsigned char>(p[3]))));
}

// An exponent as strtod would take it: "e" or "E", an optional sign and a digit.
BOOL StartsExponent(const char* p)
{
    if (*p != 'e' && *p != 'E')
        return FALSE;
    ++p;
    if (*p == '+' || *p == '-')
        ++p;
    return IsDigit(*p);
}

// Where the number of an invoice line's quantity or price lies, after white space and a sign:
// its digits with every comma and point between and after them.
struct LineNumber {
    int nStart = 0;
    int nEnd = 0;
    int nCommas = 0;
    int nPoints = 0;
};

// The sign is skipped only once. The scan stops at the first character that is not a digit, comma
// or point.
LineNumber FindLineNumber(const CString& strText)
{
    LineNumber number;
    const int nLength = strText.GetLength();
    int i = 0;
    while (i < nLength && IsSpace(strText[i]))
        ++i;
    if (i < nLength && (strText[i] == '+' || strText[i] == '-'))
        ++i;
    number.nStart = i;
    for (; i < nLength; ++i) {
        const char ch = strText[i];
        if (ch == ',')
            ++number.nCommas;
        else if (ch == '.')
            ++number.nPoints;
        else if (!IsDigit(ch))
            break;
    }
    number.nEnd = i;
    return number;
}

}  // namespace

CString DecimalPointToComma(const CString& strText)
{
    CString strShown = strText;
    strShown.Replace('.', ',');
    return strShown;
}

CString DecimalCommaToPoint(const CString& strText)
{
    CString strStored = strText;
    strStored.Replace(',', '.');
    return strStored;
}

// Negating through 0ULL avoids overflowing signed int, so INT_MIN also gives its magnitude.
Decimal::Decimal(int nValue)
    : m_nDigits(nValue < 0 ? 0ULL - static_cast<unsigned long long>(nValue) : static_cast<unsigned long long>(nValue)),
      m_bNegative(nValue < 0)
{
}

Decimal Decimal::Rounded(int nDecimals) const
{
    // Nothing is cut when the value has no more decimals than asked for.
    if (m_nScale <= nDecimals)
        return *this;
    Decimal rounded;
    // 12.345 (12345 at scale 3) rounded to 2 decimals: 12345/10 gives 1235, which is 12.35.
    rounded.m_nDigits = static_cast<unsigned long long>(DivideRounded(m_nDigits, PowerOfTen(m_nScale - nDecimals)));
    rounded.m_nScale = nDecimals;
    // Trailing zeros are dropped: 1.995 rounds to 200 at scale 2 and becomes 2 at scale 0.
    while (rounded.m_nScale > 0 && rounded.m_nDigits % 10 == 0) {
        rounded.m_nDigits /= 10;
        --rounded.m_nScale;
    }
    // A negative value that rounds to zero, such as -0.001, comes out as plain zero.
    rounded.m_bNegative = m_bNegative && rounded.m_nDigits != 0;
    return rounded;
}

BOOL Decimal::HasReadableText() const
{
    // True when the integer part has at most 12 digits, matching the reader's limit.
    return m_nDigits / PowerOfTen(m_nScale) < PowerOfTen(kMaxIntegerDigits);
}

CString Decimal::Format(int nMinDecimals) const
{
    const int nDecimals = m_nScale > nMinDecimals ? m_nScale : nMinDecimals;
    const Wide nScaled = Wide(m_nDigits) * PowerOfTen(nDecimals - m_nScale);
    const Wide nUnit = PowerOfTen(nDecimals);
    CString strText = m_bNegative ? "-" : "";
    strText += Digits(nScaled / nUnit);
    if (nDecimals > 0) {
        // For 1.05, nScaled is 105 and nUnit is 100. The fraction 100 + 5 prints as "105", and
        // cutting its first digit leaves "05".
        const CString strFraction = Digits(nUnit + nScaled % nUnit);   // a leading 1 keeps the zeros
        strText += '.';
        strText += strFraction.Mid(1);
    }
    return strText;
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const
{
    // A difference in sign decides at once. This holds because the readers and Rounded never
    // produce a negative zero.
    if (m_bNegative != other.m_bNegative)
        return m_bNegative ? std::strong_ordering::less : std::strong_ordering::greater;
    // Both values are brought to the larger scale first: 1.5 and 1.25 are compared as 150 and 125.
    const int nScale = m_nScale > other.m_nScale ? m_nScale : other.m_nScale;
    const Wide nThis = Wide(m_nDigits) * PowerOfTen(nScale - m_nScale);
    const Wide nOther = Wide(other.m_nDigits) * PowerOfTen(nScale - other.m_nScale);
    // For two negative values the magnitudes compare the other way round.
    return m_bNegative ? nOther <=> nThis : nThis <=> nOther;
}

NumberForm ReadDecimal(LPCTSTR pszText, Decimal& rValue)
{
    // rValue is zero on every early return.
    rValue = Decimal();
    const char* p = pszText;
    while (IsSpace(*p))
        ++p;
    const bool bNegative = *p == '-';
    if (*p == '+' || *p == '-')
        ++p;
    // inf, nan and hexadecimal numbers are refused before any digit is read.
    if (StartsForeignNumber(p))
        return NumberForm::Unusable;

    const char* pInteger = p;
    while (IsDigit(*p))
        ++p;
    const char* pIntegerEnd = p;
    const char* pFraction = p;
    const char* pFractionEnd = p;
    // Only a point counts as the decimal sign here; ReadTypedDecimal turns commas into points
    // beforehand.
    if (*p == '.') {
        pFraction = ++p;
        while (IsDigit(*p))
            ++p;
        pFractionEnd = p;
    }
    // Text with no digit before or after the point, such as "" or ".", is None and not Unusable.
    if (pIntegerEnd == pInteger && pFractionEnd == pFraction)
        return NumberForm::None;
    // An exponent such as "1e5" is refused. Any other text after the number is not examined here.
    if (StartsExponent(p))
        return NumberForm::Unusable;

    // Leading integer zeros and trailing fraction zeros do not count toward the limits: "007.500"
    // gives integer "7", fraction "5" and scale 1.
    while (pInteger < pIntegerEnd && *pInteger == '0')
        ++pInteger;
    while (pFractionEnd > pFraction && pFractionEnd[-1] == '0')
        --pFractionEnd;
    const int nIntegerDigits = int(pIntegerEnd - pInteger);
    const int nScale = int(pFractionEnd - pFraction);
    if (nIntegerDigits > kMaxIntegerDigits || nScale > kMaxDigits)
        return NumberForm::Unusable;

    std::string strDigits(pInteger, pIntegerEnd);
    strDigits.append(pFraction, pFractionEnd);
    // The joined digits lose their leading zeros, so "0.05" becomes "5" and the limit of 18 counts
    // significant digits only.
    strDigits.erase(0, std::min(strDigits.find_first_not_of('0'), strDigits.size()));
    if (strDigits.size() > size_t(kMaxDigits))
        return NumberForm::Unusable;
    unsigned long long nDigits = 0;
    for (char ch : strDigits)
        nDigits = nDigits * 10 + unsigned(ch - '0');
    rValue.m_nDigits = nDigits;
    rValue.m_nScale = nScale;
    rValue.m_bNegative = bNegative && nDigits != 0;
    return NumberForm::Plain;
}

NumberForm ReadTypedDecimal(const CString& strText, Decimal& rValue)
{
    return ReadDecimal(DecimalCommaToPoint(strText), rValue);
}

NumberForm ReadLineAmount(const CString& strText, Decimal& rValue)
{
    rValue = Decimal();
    const char* const pBegin = strText.GetString();
    const char* const pEnd = pBegin + strText.GetLength();
    const LineNumber number = FindLineNumber(strText);
    // More than one comma or point in all, or a digit after the number, is refused: "1,5,0" and
    // "12 3" are both Unusable.
    if (number.nCommas + number.nPoints > 1 || std::any_of(pBegin + number.nEnd, pEnd, IsDigit))
        return NumberForm::Unusable;
    const NumberForm form = ReadTypedDecimal(strText, rValue);
    // None is kept only for blank text; a word such as "abc" is Unusable.
    if (form == NumberForm::None && !std::all_of(pBegin, pEnd, IsSpace))
        return NumberForm::Unusable;
    return form;
}

const char kAmountFormHint[] = "Bitte nur Ziffern und ein Komma eingeben,\n"
                               "höchstens 18 Ziffern, davon 12 vor dem Komma.\n"  // display text
                               "Beispiel: 99,99";

CString PickedUnitPrice(const CString& strListPrice)
{
    // With a comma or a second point beside it, the price is refused already.
    const LineNumber number = FindLineNumber(strListPrice);
    if (number.nPoints != 1 || number.nCommas != 0)
        return strListPrice;
    CString strStored = strListPrice;
    strStored.Insert(strListPrice.Find('.', number.nStart), '.');
    return strStored;
}

NumberForm ReadUnitPrice(const CString& strText, Decimal& rPrice)
{
    const NumberForm form = ReadLineAmount(strText, rPrice);
    // Rounding comes first, so the readability check sees the price as it will be used.
    rPrice = rPrice.Rounded(kUnitPriceDecimals);
    // 999999999999,99995 rounds to a price that no text of it could hold.
    if (!rPrice.HasReadableText()) {
        // A refused price becomes zero, like every other refused reading.
        rPrice = Decimal();
        return NumberForm::Unusable;
    }
    return form;
}

Money Money::FromCents(long long nCents)
{
    Money amount;
    amount.m_nCents = nCents;
    return amount;
}

Money Money::Product(const Decimal& quantity, const Decimal& unitPrice)
{
    // Below 10^36 from 18 digits each; the scales add up to 36 at most.
    const Wide nDigits = Wide(quantity.m_nDigits) * unitPrice.m_nDigits;
    const int nScale = quantity.m_nScale + unitPrice.m_nScale;
    // Quantity 1.5 (15 at scale 1) times price 2.345 (2345 at scale 3) is 35175 at scale 4.
    // Divided by 100 with rounding, that is 352 cents, or 3,52.
    const Wide nCents = nScale <= 2 ? nDigits * PowerOfTen(2 - nScale) : DivideRounded(nDigits, PowerOfTen(nScale - 2));
    Money amount;
    // The sign is negative exactly when one factor is negative; a zero product stays zero either
    // way.
    amount.m_nCents = quantity.m_bNegative != unitPrice.m_bNegative ? -__int128(nCents) : __int128(nCents);
    return amount;
}

Money Money::RoundedToCents(const Decimal& amount)
{
    // Multiplying by Decimal(1), at scale 0, only rounds the amount to cents.
    return Product(amount, 1);
}

Money Money::PercentOf(const Decimal& rate) const
{
    // cents × digits / 10^(scale + 2), split at the divisor so no product passes 128 bits.
    const Wide nCents = m_nCents < 0 ? Wide(-m_nCents) : Wide(m_nCents);
    const Wide nDivisor = PowerOfTen(rate.m_nScale + 2);
    const Wide nRest = nCents % nDivisor * rate.m_nDigits;
    // 12345 cents at a rate of 19: the divisor is 100 and the rest is 45 × 19 = 855, which rounds
    // to 9. Adding 123 × 19 = 2337 gives 2346 cents, or 23,46.
    const Wide nShare = nCents / nDivisor * rate.m_nDigits + DivideRounded(nRest, nDivisor);
    Money amount;
    amount.m_nCents = (m_nCents < 0) != rate.m_bNegative ? -__int128(nShare) : __int128(nShare);
    return amount;
}

Money Money::operator+(const Money& other) const
{
    Money sum;
    sum.m_nCents = m_nCents + other.m_nCents;
    return sum;
}

Money& Money::operator+=(const Money& other)
{
    m_nCents += other.m_nCents;
    return *this;
}

BOOL Money::Exceeds(const Money& limit) const
{
    // Only the limit's magnitude counts, so the bound applies to negative and positive amounts
    // alike.
    const __int128 nLimit = limit.m_nCents < 0 ? -limit.m_nCents : limit.m_nCents;
    return m_nCents > nLimit || m_nCents < -nLimit;
}

std::strong_ordering Money::operator<=>(const Money& other) const
{
    return m_nCents < other.m_nCents   ? std::strong_ordering::less
           : m_nCents > other.m_nCents ? std::strong_ordering::greater
                                       : std::strong_ordering::equal;
}

CString Money::AmountText() const
{
    const Wide nCents = m_nCents < 0 ? Wide(-m_nCents) : Wide(m_nCents);
    CString strText = m_nCents < 0 ? "-" : "";
    strText += Digits(nCents / 100);
    strText += ',';
    // Adding 100 keeps two decimal digits: 5 cents prints as "105", which is cut to "05"; -1234
    // cents gives "-12,34".
    strText += Digits(100 + nCents % 100).Mid(1);
    return strText;
}

CString Money::Text() const
{
    return AmountText() + ' ' + kEuroSign;
}

Money MaxLineTotal()
{
    // 99999999999 cents is 999.999.999,99, the largest line total allowed.
    return Money::FromCents(99999999999LL);
}

}  // namespace zentavo
