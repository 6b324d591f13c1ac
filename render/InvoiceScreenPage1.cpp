// The invoice being written, page 1: letterhead, address, date box, rows 1 to 12, and the
// totals with their texts when rows 9 to 12 are empty.
#include "render/EntryReads.h"
#include "render/FormStateWrites.h"
#include "render/InvoiceScreenParts.h"
#include "render/ScreenBlocks.h"
#include "render/ScreenRefresh.h"
#include "shell/VaroView.h"
#include "zentavo/resource.h"

namespace {

const DateBoxPlaces kDateBox = {{298, 278, 258}, {290, 267}, 2};
constexpr int kRowRulesY[] = {115, 71, 27, -20, -64, -110, -154, -198, -242, -286, -330};

void RefreshForPage1(CVaroView& view)
{
    ReadSaveInvoicesForPaint();
    if (view.m_dlgLayout.m_nAddressChoice == 0) {
        ReadInvoiceNumberForPaint();
        g_strInvoiceNumberLine.Format("Rechnungsnummer: %d", g_nInvoiceNumber);
    }
    RefreshTaxSettings(view);
}

} // namespace

void DrawInvoicePage1(CVaroView& view, CDC* pDC)
{
    SetInvoiceDateToday();
    DrawRowBars(view, pDC, 0, 120);
    DrawInkBitmap(pDC, IDB_DATE_BOX, IDB_DATE_BOX_INK_SAVING, -95, 235);
    DrawInkBitmap(pDC, IDB_TABLE_HEAD_BAR, IDB_TABLE_HEAD_BAR_INK_SAVING, -490, 170);
    if (g_strInvoicePrinted == "OK")
        DrawLabelBitmap(pDC, IDB_PRINTED_STAMP, -430, 375);
    RefreshForPage1(view);

    const BOOL bTotalsHere = RowsNineToTwelveEmpty(view);
    const BOOL bLastRowsDescribed = AnyDescLine1(view, 8, 11);
    {
        CFormFonts fonts(pDC);
        fonts.Use(FormFont::Title);
        pDC->TextOut(-470, 250, "RECHNUNG");
        DrawFormCaption(pDC, fonts, "Formular: Rechnung - Drucken", FALSE);
        DrawInvoiceWorkflowGuide(pDC, fonts);
        DrawStatusPanel(view, pDC, fonts);
        DrawTableHead(pDC, fonts, 205);
        DrawCustomerAddress(view, pDC, fonts);
        DrawDateBoxLines(pDC, fonts, view.m_dlgLayout.m_nTaxIdOption, kDateBox);
        DrawRowTexts(view, pDC, fonts, 0, 155, [&](int k) {
            const BOOL bDescribed = k < 8 || bLastRowsDescribed;
            return RowTexts{bDescribed, bDescribed && HasSecondPrintLine(view, k), TRUE};
        });
        DrawPricesAndTotals(view, pDC, fonts, 0, 140, bTotalsHere);
        DrawHeaderLine(view, pDC, fonts, -480);
    }
    if (bTotalsHere)
        DrawTotalsRules(pDC);
    DrawRowRules(view, pDC, 0, kRowRulesY, 11);
    DrawLogo(view, pDC);
}
