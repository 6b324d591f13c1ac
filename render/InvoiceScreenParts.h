// What the invoice forms on screen draw beyond the invoice's elements: the form caption, the
// workflow guide and the date box lines.
#pragma once

#include "render/InvoiceFormParts.h"
#include "render/ScreenForm.h"

namespace zentavo {

struct InvoiceForm;

void DrawFormCaption(CDC* pDC, CFormFonts& fonts, const CString& strCaption, BOOL bLayoutFixedNote);
// The guide of the invoice being written, by g_strSaveInvoices, when a print job has just ended.
void DrawInvoiceWorkflowGuide(CDC* pDC, CFormFonts& fonts);

// Where a form puts its date, number and tax lines in the date box.
struct DateBoxPlaces {
    int yWithTax[3];        // tax options 0 and 1: date, number and tax line
    int yWithoutTax[2];     // tax option 2: date and number line
    int nLinesWithoutTax;   // how many of those two option 2 draws
};
void DrawDateBoxLines(CDC* pDC, CFormFonts& fonts, int nTaxIdOption, const DateBoxPlaces& places);

}  // namespace zentavo
