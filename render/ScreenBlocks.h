// The form blocks of the screen renderer, one per form; each gets the DC in form units with
// background, sheet and side panel drawn and the side panel's pen selected.
#pragma once

#include "platform/afx.h"

namespace zentavo {

class CVaroView;

void DrawInvoicePage1(CVaroView& view, CDC* pDC);
void DrawInvoicePage2(CVaroView& view, CDC* pDC);
void DrawArchivedInvoicePage1(CVaroView& view, CDC* pDC);
void DrawArchivedInvoicePage2(CVaroView& view, CDC* pDC);
void DrawReminderLetter(CVaroView& view, CDC* pDC);
void DrawManagementForm(CVaroView& view, CDC* pDC);

}  // namespace zentavo
