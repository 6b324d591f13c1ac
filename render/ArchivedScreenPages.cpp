// An archived invoice opened in the invoice management, pages 1 and 2: the header values as
// the record holds them, always the grey boxes, no row decoration.
#include "render/FormStateWrites.h"
#include "render/InvoiceScreenParts.h"
#include "render/LineSlotsInUse.h"
#include "render/ScreenBlocks.h"
#include "render/ScreenRefresh.h"
#include "settings/SettingFiles.h"
#include "render/InvoiceForm.h"
#include "shell/base/VaroState.h"
#include "resources/zentavo/resource.h"

namespace zentavo {

namespace {

// Line places for DrawDateBoxLines on the archived first page.
const DateBoxPlaces kArchivedDateBox = {{295, 275, 255}, {290, 265}, 2};

// The caption and the status panel are always drawn. The workflow guide appears only when the
// caller finds it due and printing has finished ("OK").
void DrawArchivedSidePanel(InvoiceForm& form, CDC* pDC, CFormFonts& fonts, BOOL bGuideDue)
{
    DrawFormCaption(pDC, fonts, "Formular: Rechnung - Verwalten", TRUE);
    if (bGuideDue && g_strPrintFinished == "OK") {
        // Three y positions for the three guide lines, drawn as one column.
        static const int kY[] = {400, 350, 300};
        const CString lines[] = {">> Daten wurden übernommen", ">> Rechnung Drucken", ">> Fertig"};
        DrawWorkflowGuide(pDC, fonts, kY, lines, 3);
    }
    DrawStatusPanel(form, pDC, fonts);
}

} // namespace

void DrawArchivedInvoicePage1(InvoiceForm& form, CDC* pDC)
{
    const InvoiceFormLayout& layout = kScreenInvoiceLayout;
    // The layout choice is read from the settings into the form on every paint of page 1.
    ReadSettingInt(g_strBasePath, SuiteFile::Layout, form.m_nLayout);
    DrawLabelBitmap(pDC, IDB_ARCHIVED_INVOICE_BADGE, -490, 255);
    DrawLabelBitmap(pDC, IDB_DATE_BOX, -95, 235);
    DrawLabelBitmap(pDC, IDB_TABLE_HEAD_BAR, -490, 170);
    if (g_strInvoicePrinted == "OK")
        DrawLabelBitmap(pDC, IDB_PRINTED_STAMP, -430, 375);

    // Totals go on page 1 only when slots 8 to 23 are all unused; otherwise page 2, which always
    // passes TRUE, carries them.
    const BOOL bTotalsHere = !SlotsEightToTwentyThreeInUse(form);
    // Rows 0 to 7 always show their texts. Rows 8 to 11 show descriptions only if one of them has
    // a first description line, and quantities only if one has a quantity unit.
    const BOOL bLastRowsDescribed = AnyDescLine1(form, 8, 11);
    BOOL bLastRowsQuantified = FALSE;
    for (int i = 8; i < 12; ++i)
        bLastRowsQuantified = bLastRowsQuantified || form.m_strQtyUnit[i] != "";
    {
        // The block scope destroys the fonts, restoring the DC's own font, before the rules and
        // the logo are drawn.
        CFormFonts fonts(pDC);
        fonts.Use(FormFont::Title);
        pDC->TextOut(-470, 250, "RECHNUNG");
        // Page 1 shows the guide for ink saving "Ein" or "Aus", page 2 only for "Ein".
        DrawArchivedSidePanel(form, pDC, fonts, g_strSaveInvoices == "Ein" || g_strSaveInvoices == "Aus");
        DrawTableHead(pDC, fonts, layout, 205);
        DrawCustomerAddress(form, pDC, fonts, layout);
        DrawDateBoxLines(pDC, fonts, form.m_dlgLayout.m_nTaxIdOption, kArchivedDateBox);
        // With no description in rows 8 to 11 and a quantity unit in row 10, row 9 gets {FALSE,
        // FALSE, TRUE} and row 3 gets {TRUE, TRUE, TRUE}.
        DrawRowTexts(form, pDC, fonts, layout, 0, 155, [&](int k) {
            const BOOL bDescribed = k < 8 || bLastRowsDescribed;
            return RowTexts{bDescribed, bDescribed, k < 8 || bLastRowsQuantified};
        });
        DrawPricesAndTotals(form, pDC, fonts, layout, 0, 155,
                            InvoiceFoot{bTotalsHere, form.m_dlgLayout.m_nAddressChoice == 0});
        DrawHeaderLine(form, pDC, fonts, kScreenFormAreas, -480, 445);
    }
    if (bTotalsHere)
        DrawTotalsRules(pDC, layout);
    DrawLogo(form, pDC);
}

void DrawArchivedInvoicePage2(InvoiceForm& form, CDC* pDC)
{
    const InvoiceFormLayout& layout = kScreenInvoiceLayout;
    // The table head bar and the column heads appear only if a row from 12 to 23 has a first
    // description line.
    const BOOL bPage2InUse = AnyDescLine1(form, 12, 23);
    if (bPage2InUse)
        DrawLabelBitmap(pDC, IDB_TABLE_HEAD_BAR, -490, 350);
    if (g_strInvoicePrinted == "OK")
        DrawLabelBitmap(pDC, IDB_PRINTED_STAMP, -430, 408);
    {
        CFormFonts fonts(pDC);
        DrawArchivedSidePanel(form, pDC, fonts, g_strSaveInvoices == "Ein");
        if (bPage2InUse)
            DrawTableHead(pDC, fonts, layout, 383);
        // The header text is built before DrawPage2Header paints it.
        BuildArchivedPage2Header();
        DrawPage2Header(pDC, fonts, kScreenFormAreas, -480, 480);
        // Every row from 12 on gets a default RowTexts{}, unlike page 1's per-row choice.
        DrawRowTexts(form, pDC, fonts, layout, 12, 335, [](int) { return RowTexts{}; });
        // The tax number is read before the totals that follow are drawn.
        ReadTaxNumberForPaint();
        DrawPricesAndTotals(form, pDC, fonts, layout, 12, 335, InvoiceFoot{TRUE, form.m_dlgLayout.m_nAddressChoice == 0});
    }
    // Page 2 always draws the totals rules, matching the TRUE passed in its InvoiceFoot.
    DrawTotalsRules(pDC, layout);
}

}  // namespace zentavo
