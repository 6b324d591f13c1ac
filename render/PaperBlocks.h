// The page renderers of the printer, one per printed form; each gets the printer's DC after the
// per-page step and sets the paper units it draws in.
#pragma once

#include "platform/afx.h"

namespace zentavo {

class CVaroView;

void PrintInvoicePage1(CVaroView& view, CDC* pDC);
void PrintInvoicePage2(CVaroView& view, CDC* pDC);
void PrintArchivedInvoicePage1(CVaroView& view, CDC* pDC);
void PrintArchivedInvoicePage2(CVaroView& view, CDC* pDC);
void PrintReminderLetter(CVaroView& view, CDC* pDC);

}  // namespace zentavo
