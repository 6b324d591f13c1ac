// The page renderers of the printer, one per printed form; each gets the printer's DC after the
// per-page step and sets the paper units it draws in.
#pragma once

#include "platform/afx.h"

namespace zentavo {

struct InvoiceForm;

void PrintInvoicePage1(InvoiceForm& form, CDC* pDC);
void PrintInvoicePage2(InvoiceForm& form, CDC* pDC);
void PrintArchivedInvoicePage1(InvoiceForm& form, CDC* pDC);
void PrintArchivedInvoicePage2(InvoiceForm& form, CDC* pDC);
void PrintReminderLetter(InvoiceForm& form, CDC* pDC);

}  // namespace zentavo
