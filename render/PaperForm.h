// What the printed pages share: the two metric units with the origin at the top-left corner of
// the printable area and y upward, the paper fonts of the invoice and of the letters, the copy
// label of copies 2 to 5 and the logo step on paper.
#pragma once

#include "render/FormDrawing.h"

namespace zentavo {

struct InvoiceForm;

// Character heights in 0.1 mm (negative: without internal leading).
extern const FormFontSpecs kPaperInvoiceFonts;
extern const FormFontSpecs kPaperLetterFonts;

// 0.1 mm for texts, lines and font heights.
void UsePaperTextUnits(CDC* pDC);
// 0.01 inch for label bitmaps (one pixel each) and the logo.
void UsePaperBitmapUnits(CDC* pDC);

// Which copy of the job this page belongs to, by the page counters: 1 to 5, 0 when no plan runs.
int PrintedCopy();
// The page is the second page of its copy (the two-page plan's odd counter values).
BOOL PrintingSecondPage();
// g_strCopyLabel in red, right-aligned on the baseline at the foot of the sheet.
void DrawCopyLabel(CDC* pDC, CFormFonts& fonts);

// The logo hanging from m_ptLogoPrint, one pixel per 0.01 inch, when it is to be shown; sets
// m_sizeLogo. Leaves 0.01-inch units in force.
void DrawPaperLogo(InvoiceForm& form, CDC* pDC);

}  // namespace zentavo
