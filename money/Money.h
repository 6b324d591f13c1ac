// The numbers of an invoice, exact: quantities, unit prices and VAT rates as decimals read from
// their text, amounts in whole cents rounded half away from zero, and the texts they are shown in.
#pragma once

#include "platform/afx.h"

#include <compare>

namespace zentavo {

// Files and the entry dialog's stores hold numbers with a decimal point, forms and fields show
// them with a decimal comma.
CString DecimalPointToComma(const CString& strText);
CString DecimalCommaToPoint(const CString& strText);

enum class NumberForm {
    None,       // no number at the start of the text
    Plain,      // digits with at most one decimal point
    Unusable,   // exponent, hexadecimal, nan or inf form, or more digits than a Decimal holds
};

// An exact decimal of at most 18 digits, 12 of them before the point.
class Decimal {
public:
    constexpr Decimal() = default;
    Decimal(int nValue);
    Decimal(double) = delete;   // a binary fraction is not the number its text said

    // Rounded half away from zero to at most nDecimals decimals; rounding up can carry into a
    // thirteenth digit before the point.
    Decimal Rounded(int nDecimals) const;
    // At most 12 digits before the point, so that its text reads back as the same number.
    BOOL HasReadableText() const;
    // With a decimal point and as many decimals as the number has, at least nMinDecimals:
    // "12.50", "0.125", "-3.00", "19".
    CString Format(int nMinDecimals) const;

    std::strong_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return (*this <=> other) == 0; }

private:
    friend class Money;
    friend NumberForm ReadDecimal(LPCTSTR pszText, Decimal& rValue);

    unsigned long long m_nDigits = 0;   // the value is m_nDigits / 10^m_nScale, no trailing zero decimals
    int m_nScale = 0;
    bool m_bNegative = false;
};

// The number at the start of the text, after white space and an optional sign; reading stops at
// the first character that cannot continue it ("12 Stück" is 12). A text in another form than
// Plain gives 0.
NumberForm ReadDecimal(LPCTSTR pszText, Decimal& rValue);
// The same with a decimal comma or point ("12,50 € " is 12.5).
NumberForm ReadTypedDecimal(const CString& strText, Decimal& rValue);

// A quantity or unit price of an invoice line as the entry dialog's stores hold it: typed or
// picked with a decimal comma, or with the point its count put in place of the comma. Read as
// ReadDecimal reads ("12 Stück" is 12), but never as the leading part of something else: a number
// with a second decimal sign ("1,234,56", "12.345,67 €"), one followed by a text holding a digit
// ("1 234,56", "1 000") and a text that begins with no number ("€5", "Stück") are Unusable. Only
// an empty or blank text is None.
NumberForm ReadLineAmount(const CString& strText, Decimal& rValue);
// What a message refusing such an amount asks for, after the line naming it.
extern const char kAmountFormHint[];
// A product-list price as the entry dialog's store takes it when it is picked. The list holds it
// as it was typed, with a decimal comma, so a point in its number is no decimal sign; as the store
// reads a lone point as one, that point is doubled there and the price stays refused ("1.234 € "
// is "1..234 € "). Any other price is taken as it is.
CString PickedUnitPrice(const CString& strListPrice);

// Unit prices count, and are shown, with at most four decimals.
constexpr int kUnitPriceDecimals = 4;
// A unit price as the entry dialog's stores hold it (see ReadLineAmount), rounded to those decimals.
NumberForm ReadUnitPrice(const CString& strText, Decimal& rPrice);

// An amount of whole cents.
class Money {
public:
    constexpr Money() = default;
    static Money FromCents(long long nCents);
    // Quantity × unit price to the cent, half away from zero.
    static Money Product(const Decimal& quantity, const Decimal& unitPrice);
    // An amount to the cent, half away from zero.
    static Money RoundedToCents(const Decimal& amount);
    // The amount × rate / 100 to the cent, half away from zero: the VAT of a net amount.
    Money PercentOf(const Decimal& rate) const;

    Money operator+(const Money& other) const;
    Money& operator+=(const Money& other);
    // Further from zero than limit is.
    BOOL Exceeds(const Money& limit) const;
    std::strong_ordering operator<=>(const Money& other) const;
    bool operator==(const Money& other) const { return m_nCents == other.m_nCents; }

    // "1234,50 €": the cents after a decimal comma, a blank and the euro sign, no grouping, a
    // minus sign before a negative amount and never before zero.
    CString Text() const;
    // The same without the blank and the euro sign: "1234,50".
    CString AmountText() const;

private:
    __int128 m_nCents = 0;
};

// The largest line total an invoice carries, 999.999.999,99 €; its text fits the price column.
Money MaxLineTotal();

}  // namespace zentavo
