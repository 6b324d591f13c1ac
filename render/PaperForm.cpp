/*
 * Holds what the printed pages share. It defines the two paper font sets, switches the mapping
 * mode between 0.1 mm for text and 0.01 inch for bitmaps, works out the copy number and
 * second-page state from the global page counters, and draws the copy label and the paper logo.
 */
#include "render/PaperForm.h"

#include "render/InvoiceForm.h"
#include "shell/base/VaroState.h"

namespace zentavo {

const FormFontSpecs kPaperInvoiceFonts = {{
    {-62, 900, VARIABLE_PITCH | FF_SWISS, "Times New Roman"},
    {-42, 900, VARIABLE_PITCH | FF_SWISS, "Times New Roman"},
    {-40, 100, VARIABLE_PITCH | FF_SWISS, "Times New Roman"},
    {-38, 100, VARIABLE_PITCH | FF_SWISS, "Times New Roman"},
    {-92, 900, VARIABLE_PITCH | FF_SWISS, "Times New Roman"},
    {0, 0, 0, nullptr},
    {-42, 800, VARIABLE_PITCH | FF_SWISS, "Times New Roman"},
}};

const FormFontSpecs kPaperLetterFonts = {{
    {-62, 900, VARIABLE_PITCH | FF_SWISS, "Times New Roman"},
    {0, 0, 0, nullptr},
    {-42, 100, VARIABLE_PITCH | FF_SWISS, "Times New Roman"},
    {0, 0, 0, nullptr},
    {-92, 900, VARIABLE_PITCH | FF_SWISS, "Times New Roman"},
    {-95, 900, VARIABLE_PITCH | FF_SWISS, "Arial"},
    {-42, 800, VARIABLE_PITCH | FF_SWISS, "Times New Roman"},
}};

void UsePaperTextUnits(CDC* pDC)
{
    pDC->SetMapMode(MM_LOMETRIC);
}

void UsePaperBitmapUnits(CDC* pDC)
{
    pDC->SetMapMode(MM_LOENGLISH);
}

// The single-page counter is checked first. For example, single counter 3 gives copy 2. Double
// counter 4 or 5 gives copy 2 (integer halving), and 2 or 3 gives copy 1.
int PrintedCopy()
{
    if (g_nPrintPageSingle >= 2)
        return g_nPrintPageSingle - 1;
    if (g_nPrintPageDouble >= 2)
        return g_nPrintPageDouble / 2;
    return 0;
}

BOOL PrintingSecondPage()
{
    // Double counter 3 is copy 1's second page, and 5 is copy 2's second page.
    return g_nPrintPageDouble >= 3 && g_nPrintPageDouble % 2 == 1;
}

void DrawCopyLabel(CDC* pDC, CFormFonts& fonts)
{
    fonts.Use(FormFont::CopyLabel, kFormRed);
    pDC->SetTextAlign(kAlignRightBaseline);
    // In 0.1 mm units with y upward, this is 195 mm from the left and 280 mm down the sheet.
    pDC->TextOut(1950, -2800, g_strCopyLabel);
}

void DrawPaperLogo(InvoiceForm& form, CDC* pDC)
{
    if (g_strShowLogo != "Ein")
        return;
    // The logo is positioned in 0.01-inch units, so the mode is switched before DrawLogoAt. A
    // caller that draws text afterwards has to switch back.
    UsePaperBitmapUnits(pDC);
    DrawLogoAt(form, pDC, form.m_ptLogoPrint);
}

}  // namespace zentavo
