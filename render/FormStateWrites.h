// What the forms write into the program's state while they draw, on screen and on paper alike:
// each write in one place, so that a printed page leaves the state as a painted one does.
#pragma once

#include "platform/afx.h"

namespace zentavo {

struct InvoiceForm;

// A letterhead without a mobile number or e-mail address shows no "Mobil:" or "E - Mail:" line:
// the form's line is emptied while the number or address is "".
void BlankMissingContactLines(InvoiceForm& form);
// Page 1 of the invoice being written carries its date of issue in g_strInvoiceDate: today's, or,
// once this run stored the record of its number, that record's date (a reprint is the invoice as
// it was issued, after midnight too).
void SetInvoiceDateOfIssue();
// A reminder letter carries today's date: the form's m_strReminderDate.
void SetReminderDateToday(InvoiceForm& form);
// Page 2 of the invoice being written: g_nInvoiceNumber read anew from Rechnungsnummer1.dat (a
// missing or empty file keeps it), and g_strPage2Header "Seite 2 / Rechnungsnummer: %d" of it.
void BuildPage2Header();
// Page 2 of an archived invoice: g_strPage2Header "Seite 2 / %s" of the record's number line.
void BuildArchivedPage2Header();
// The VAT and gross-total labels of g_nTaxIdOption and g_dVatRate with a decimal comma; another
// option leaves both as they are.
void RebuildTotalsLabels();
// m_sizeLogo: the logo's width and negated height, the extent that hangs it down from its corner.
void TakeLogoSize(InvoiceForm& form);

}  // namespace zentavo
