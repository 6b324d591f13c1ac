// The screen renderer: form units over the client area, background, sheet and side panel, then the
// one form block that the form mode and the shown page choose.
#pragma once

#include "platform/afx.h"

namespace zentavo {

struct InvoiceForm;

void PaintForm(InvoiceForm& form, CDC* pDC, const CRect& rectClient);

}  // namespace zentavo
