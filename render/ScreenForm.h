// What every form block on screen shares beyond the forms' common drawing: the logo step at the
// screen's logo point, the status panel and the workflow guide. Positions are form units.
#pragma once

#include "render/FormDrawing.h"

namespace zentavo {

struct InvoiceForm;

// The logo hanging from m_ptLogoScreen when it is to be shown; sets m_sizeLogo.
void DrawLogo(InvoiceForm& form, CDC* pDC);

// Backup state, invoice saving and copies in blue on the side panel, in the alignment set.
void DrawStatusPanel(const InvoiceForm& form, CDC* pDC, CFormFonts& fonts);

// The guide's lines in blue at x 220; the flag that made it due is cleared.
void DrawWorkflowGuide(CDC* pDC, CFormFonts& fonts, const int* pY, const CString* pLines, int nCount);

}  // namespace zentavo
