// The form blocks of the screen renderer, one per form; each gets the DC in form units with
// background, sheet and side panel drawn and the side panel's pen selected.
#pragma once

#include "platform/afx.h"

namespace zentavo {

struct InvoiceForm;

void DrawInvoicePage1(InvoiceForm& form, CDC* pDC);
void DrawInvoicePage2(InvoiceForm& form, CDC* pDC);
void DrawArchivedInvoicePage1(InvoiceForm& form, CDC* pDC);
void DrawArchivedInvoicePage2(InvoiceForm& form, CDC* pDC);
void DrawReminderLetter(InvoiceForm& form, CDC* pDC);
void DrawManagementForm(InvoiceForm& form, CDC* pDC);

}  // namespace zentavo
