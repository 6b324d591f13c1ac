// The VAT rate as the layout dialog takes it and Mwst.dat keeps it: a plain decimal from 0 to 100
// with at most one decimal, as every German rate has, so the rate the form shows with one decimal
// is the rate the invoice is computed with.
#pragma once

#include "money/Money.h"
#include "platform/afx.h"

namespace zentavo {

// TRUE for the dialog's text of a rate: digits with at most one comma (blanks around them allowed),
// from 0 to 100, whose value has at most one decimal ("19,00" is 19); an empty text is no rate and
// FALSE.
BOOL IsVatRateText(const CString& strText);

// What Mwst.dat holds: the dialog's text with a point in place of the comma.
enum class StoredVatRate {
    Empty,     // nothing but white space: the invoice has no VAT
    Rate,      // a rate as IsVatRateText takes it
    Damaged,   // anything else
};
StoredVatRate ReadStoredVatRate(const CString& strText, Decimal& rRate);

}  // namespace zentavo
