// The invoice counters' files (Rechnungsnummer1.dat, Rechnungsnummer2.dat and
// Basis-Rechnungsnummer.dat) and the range of the numbers an invoice can get.
#pragma once

#include "platform/afx.h"

#include <vector>

namespace zentavo {

// Invoice numbers run from 1 to this; the counters hold 0 before the first invoice.
constexpr long kHighestInvoiceNumber = 2147483646;

enum class StoredCounter {
    Number,    // the file holds a number the counter can have
    Missing,   // there is no file
    Damaged,   // it is there, but it holds no such number or cannot be read
};

// A counter file is read as a number from 0 to kHighestInvoiceNumber, followed at most by a text
// without digits ("12 Rechnungen" is 12). A missing file, or a damaged one (no such number, a
// negative or a larger one, a second number, a NUL byte, a file that cannot be read), keeps the
// value: the caller tells the user of a damaged one rather than count on from 0.
StoredCounter ReadInvoiceCounter(LPCTSTR pszPath, int& rValue);
StoredCounter ReadInvoiceCounter(LPCTSTR pszPath, long& rValue);
// The counter file's text, its lines each ended by "\n", read as above: blanks and a plus sign may
// stand before the number, a minus sign never ("-0" is damage too). FALSE keeps the value.
BOOL ReadCounterText(const CString& strText, long& rValue);

// The files of the counters a new invoice's number comes from (Rechnungsnummer1.dat,
// Basis-Rechnungsnummer.dat) that are damaged: no number is drawn from them until the user sets
// the numbers anew.
std::vector<CString> DamagedNumberingFiles(const CString& strBasePath);
// The message naming such a file, with what follows from it.
CString DamagedCounterText(const CString& strPath, LPCTSTR pszConsequence);

}  // namespace zentavo
