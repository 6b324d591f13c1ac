// The print job of the forms: the refusal of a form without data, the page plan of the copies, and
// the page renderer of each printed page.
#pragma once

#include "platform/afx.h"

namespace zentavo {

struct InvoiceForm;

// The plan into the print info, or FALSE after the refusal in a box of the owner's.
BOOL PlanFormPrintJob(const InvoiceForm& form, CWnd& owner, CPrintInfo* pInfo);
// One page of the plan, after the per-page step of the framework.
void PrintFormPage(InvoiceForm& form, CDC* pDC);

}  // namespace zentavo
