/*
 * Draws the screen form's side-panel caption, the lines of the date box and the workflow guide
 * that appears after a print job, using the screen form areas and the caller's fonts. Each part
 * picks its lines from the tax option or from global state strings.
 */
#include "render/InvoiceScreenParts.h"

#include "render/FormAreas.h"
#include "shell/base/VaroState.h"

namespace zentavo {

void DrawFormCaption(CDC* pDC, CFormFonts& fonts, const CString& strCaption, BOOL bLayoutFixedNote)
{
    const RECT& rectPanel = kScreenFormAreas.rectSidePanel;
    fonts.Use(FormFont::Panel, kFormCaptionColour);
    // The optional fixed-layout note sits 25 units below the caption, in the same panel area.
    TextInArea(pDC, rectPanel, 220, 470, strCaption);
    if (bLayoutFixedNote)
        TextInArea(pDC, rectPanel, 220, 445, "(Layout nicht veränderbar)");
}

void DrawDateBoxLines(CDC* pDC, CFormFonts& fonts, int nTaxIdOption, const DateBoxPlaces& places)
{
    fonts.Use(FormFont::Body);
    CString strDateLine;
    // The CString is cast to LPCTSTR because Format is variadic and needs a plain string pointer
    // for %s.
    strDateLine.Format("Datum: %s", (LPCTSTR)g_strInvoiceDate);
    const CString lines[] = {strDateLine, g_strInvoiceNumberLine, g_strTaxLine};
    const RECT& rectArea = kScreenFormAreas.rectDateBox;
    // Options 0 and 1 draw all three lines at yWithTax. Option 2 draws the first nLinesWithoutTax
    // lines at yWithoutTax: with 1 only the date, with 2 the date and the number. Any other option
    // draws nothing.
    if (nTaxIdOption == 0 || nTaxIdOption == 1)
        TextColumn(pDC, -80, places.yWithTax, lines, 3, rectArea);
    else if (nTaxIdOption == 2)
        TextColumn(pDC, -80, places.yWithoutTax, lines, places.nLinesWithoutTax, rectArea);
}

void DrawInvoiceWorkflowGuide(CDC* pDC, CFormFonts& fonts)
{
    if (g_strPrintFinished != "OK")
        return;
    static const int kY[] = {400, 350, 300, 250};
    // A save setting of "Ein" shows two steps while the printed invoice is unstored and four once
    // it is stored. "Aus" shows three. Any other value shows no guide. All cases share kY and use
    // only its first entries.
    if (g_strSaveInvoices == "Ein" && g_bPrintedInvoiceNotStored) {
        // Printed but not stored: the work is not done.
        const CString lines[] = {">> Daten wurden übernommen", ">> Rechnung Drucken"};
        DrawWorkflowGuide(pDC, fonts, kY, lines, 2);
    } else if (g_strSaveInvoices == "Ein") {
        const CString lines[] = {">> Daten wurden übernommen", ">> Rechnung Drucken", ">> Rechnung Speichern",
                                 ">> Fertig"};
        DrawWorkflowGuide(pDC, fonts, kY, lines, 4);
    } else if (g_strSaveInvoices == "Aus") {
        const CString lines[] = {">> Daten wurden übernommen", ">> Rechnung Drucken", ">> Fertig"};
        DrawWorkflowGuide(pDC, fonts, kY, lines, 3);
    }
}

}  // namespace zentavo
