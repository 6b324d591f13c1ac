// The invoice being written, page 2: rows 13 to 24 four rows higher than page 1's, and always
// the totals with their texts.
#include "render/EntryReads.h"
#include "render/FormStateWrites.h"
#include "render/InvoiceScreenParts.h"
#include "render/ScreenBlocks.h"
#include "render/ScreenRefresh.h"
#include "render/InvoiceForm.h"
#include "shell/base/VaroState.h"
#include "resources/zentavo/resource.h"

namespace zentavo {

namespace {

// Row 13's bar at 300 is page 1's first bar (120) plus four steps of 45. Twelve bars, for rows 13
// to 24.
constexpr int kScreenPage2RowBarsY[] = {300, 255, 210, 165, 120, 75, 30, -15, -60, -105, -150, -195};
// Twelve rules here, one for each row of the page. Page 1 has eleven.
constexpr int kScreenPage2RowRulesY[] = {293, 249, 205, 159, 115, 71, 27, -20, -64, -110, -154, -198};

} // namespace

void DrawInvoicePage2(InvoiceForm& form, CDC* pDC)
{
    const InvoiceFormLayout& layout = kScreenInvoiceLayout;
    // The page-2 test decides only the head bar and the table head. Rows, totals and rules are
    // drawn either way.
    const BOOL bPage2InUse = EntryPage2InUse(form);
    DrawRowBars(form, pDC, layout, 12, kScreenPage2RowBarsY);
    if (bPage2InUse)
        DrawInkBitmap(pDC, IDB_TABLE_HEAD_BAR, IDB_TABLE_HEAD_BAR_INK_SAVING, -490, 350);
    if (g_strInvoicePrinted == "OK")
        DrawLabelBitmap(pDC, IDB_PRINTED_STAMP, -430, 408);
    {
        CFormFonts fonts(pDC);
        DrawFormCaption(pDC, fonts, "Formular: Rechnung - Drucken", FALSE);
        DrawInvoiceWorkflowGuide(pDC, fonts);
        DrawStatusPanel(form, pDC, fonts);
        if (bPage2InUse)
            DrawTableHead(pDC, fonts, layout, 383);
        BuildPage2Header();
        DrawPage2Header(pDC, fonts, kScreenFormAreas, -480, 480);
        // k counts from 0 within the page, so the form's slot is 12 + k. Every row here is
        // described.
        DrawRowTexts(form, pDC, fonts, layout, 12, 335,
                     [&](int k) { return RowTexts{TRUE, HasSecondPrintLine(form, 12 + k), TRUE}; });
        // This page has no page-1 style refresh, so the tax settings are refreshed here, before
        // the totals are drawn.
        RefreshTaxSettings(form);
        DrawPricesAndTotals(form, pDC, fonts, layout, 12, 335, InvoiceFoot{TRUE, form.m_dlgLayout.m_nAddressChoice == 0});
    }
    // The totals are always on page 2, so their rules are drawn unconditionally.
    DrawTotalsRules(pDC, layout);
    DrawRowRules(form, pDC, layout, kScreenPage2RowRulesY, 12, [&](int k) { return form.m_strDescLine1[12 + k] != ""; });
}

}  // namespace zentavo
