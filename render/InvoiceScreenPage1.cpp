// The invoice being written, page 1: letterhead, address, date box, rows 1 to 12, and the
// totals with their texts when the invoice ends with row 8.
#include "render/EntryReads.h"
#include "render/FormStateWrites.h"
#include "render/InvoiceScreenParts.h"
#include "render/LineSlotsInUse.h"
#include "render/ScreenBlocks.h"
#include "render/ScreenRefresh.h"
#include "render/InvoiceForm.h"
#include "shell/base/VaroState.h"
#include "resources/zentavo/resource.h"

namespace zentavo {

namespace {

// The date box places for this form. Under tax option 2 both the date line (290) and the number
// line (267) are drawn, because the count is 2.
const DateBoxPlaces kInvoiceDateBox = {{298, 278, 258}, {290, 267}, 2};
// Bars for rows 1 to 12, each 45 units below the last, from 120 down to -375. DrawRowBars is given
// start row 0.
constexpr int kScreenPage1RowBarsY[] = {120, 75, 30, -15, -60, -105, -150, -195, -240, -285, -330, -375};
constexpr int kScreenPage1RowRulesY[] = {115, 71, 27, -20, -64, -110, -154, -198, -242, -286, -330};

void RefreshForPage1(InvoiceForm& form)
{
    // Only for address choice 0 is the invoice number read and g_strInvoiceNumberLine rebuilt; for
    // any other choice the line keeps its earlier text.
    ReadSaveInvoicesForPaint();
    if (form.m_dlgLayout.m_nAddressChoice == 0) {
        ReadInvoiceNumberForPaint();
        g_strInvoiceNumberLine.Format("Rechnungsnummer: %d", g_nInvoiceNumber);
    }
    RefreshTaxSettings(form);
}

} // namespace

void DrawInvoicePage1(InvoiceForm& form, CDC* pDC)
{
    const InvoiceFormLayout& layout = kScreenInvoiceLayout;
    DrawRowBars(form, pDC, layout, 0, kScreenPage1RowBarsY);
    DrawInkBitmap(pDC, IDB_DATE_BOX, IDB_DATE_BOX_INK_SAVING, -95, 235);
    DrawInkBitmap(pDC, IDB_TABLE_HEAD_BAR, IDB_TABLE_HEAD_BAR_INK_SAVING, -490, 170);
    if (g_strInvoicePrinted == "OK")
        DrawLabelBitmap(pDC, IDB_PRINTED_STAMP, -430, 375);
    // This runs before the font block so that DrawDateBoxLines prints the number line this refresh
    // just built.
    RefreshForPage1(form);
    SetInvoiceDateOfIssue();

    // Totals go on page 1 only when no slot from 8 to 23 is in use. For example, a price in slot 9
    // (row 10) makes this FALSE, and the totals move to page 2.
    const BOOL bTotalsHere = !SlotsEightToTwentyThreeInUse(form);
    const BOOL bLastRowsDescribed = AnyDescLine1(form, 8, 11);
    {
        CFormFonts fonts(pDC);
        fonts.Use(FormFont::Title);
        pDC->TextOut(-470, 250, "RECHNUNG");
        DrawFormCaption(pDC, fonts, "Formular: Rechnung - Drucken", FALSE);
        DrawInvoiceWorkflowGuide(pDC, fonts);
        DrawStatusPanel(form, pDC, fonts);
        DrawTableHead(pDC, fonts, layout, 205);
        DrawCustomerAddress(form, pDC, fonts, layout);
        DrawDateBoxLines(pDC, fonts, form.m_dlgLayout.m_nTaxIdOption, kInvoiceDateBox);
        // Rows 1 to 8 (k below 8) always get their descriptions. Rows 9 to 12 get theirs only when
        // bLastRowsDescribed holds. A second print line is asked for only on a row that is
        // described.
        DrawRowTexts(form, pDC, fonts, layout, 0, 155, [&](int k) {
            const BOOL bDescribed = k < 8 || bLastRowsDescribed;
            return RowTexts{bDescribed, bDescribed && HasSecondPrintLine(form, k), TRUE};
        });
        DrawPricesAndTotals(form, pDC, fonts, layout, 0, 155,
                            InvoiceFoot{bTotalsHere, form.m_dlgLayout.m_nAddressChoice == 0});
        DrawHeaderLine(form, pDC, fonts, kScreenFormAreas, -480, 445);
    }
    // The totals rules go with the totals, so they are drawn only on the page that carries them.
    if (bTotalsHere)
        DrawTotalsRules(pDC, layout);
    // Of the 11 rule positions, a rule is drawn only under a row whose first description line is
    // not empty.
    DrawRowRules(form, pDC, layout, kScreenPage1RowRulesY, 11, [&](int k) { return form.m_strDescLine1[k] != ""; });
    DrawLogo(form, pDC);
}

}  // namespace zentavo
