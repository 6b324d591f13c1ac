// The invoice counters' files (Rechnungsnummer1.dat, Rechnungsnummer2.dat and
// Basis-Rechnungsnummer.dat) and the range of the numbers an invoice can get.
#pragma once

#include "platform/afx.h"

namespace zentavo {

// Invoice numbers run from 1 to this; the counters hold 0 before the first invoice.
constexpr long kHighestInvoiceNumber = 2147483646;

// A counter file is read as a number from 0 to kHighestInvoiceNumber; a missing file, or one that
// holds no such number (text, a negative or a larger number), keeps the value.
void ReadInvoiceCounter(LPCTSTR pszPath, int& rValue);
void ReadInvoiceCounter(LPCTSTR pszPath, long& rValue);

}  // namespace zentavo
