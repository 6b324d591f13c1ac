/*
 * Places the invoice's elements for screen and paper and draws them, so both forms go through the
 * same routines. A caller picks a layout, creates CFormFonts on the DC and calls these routines in
 * turn. Several of them select a font or text alignment and leave it selected for whatever is
 * drawn next. DrawPricesAndTotals measures the option texts before it draws the contact and bank
 * blocks beside them.
 */
#include "render/InvoiceFormParts.h"

#include "render/FormStateWrites.h"
#include "render/InvoiceForm.h"
#include "shell/base/VaroState.h"
#include "resources/zentavo/resource.h"

namespace zentavo {

// Screen placements, with texts aligned left/top. The prices, drawn right/baseline, sit nPriceDrop
// 15 units below their row's first line.
const InvoiceFormLayout kScreenInvoiceLayout = {
    .pAreas = &kScreenFormAreas,
    .nTextAlign = kAlignLeftTop,
    .xHead = {-480, -385, -235, 85},
    .xQuantity = -480,
    .xUnitPrice = -262,
    .xDescription = -235,
    .xLinePrice = 175,
    .nRowPitch = 45,
    .nSecondLineDrop = 15,
    .nPriceDrop = 15,
    .xAddress = -430,
    .yAddress = {355, 335, 315},
    .xFootLeft = -480,
    .yTotalsLabels = {-205, -224, -252},
    .blockFont = FormFont::Small,
    .yContact = {-295, -310, -325, -340, -355, -370, -385},
    .yBank = {-405, -420, -435, -450},
    .xFootRight = 175,
    .yAmounts = {-219, -238, -266},
    .nAmountsWithPrices = 3,
    .yDeliveryDate = -420,
    .yNoDeduction = -300,
    .yThanks = -385,
    .yTransferNote = {-355, -370},
    .xRuleFrom = -490,
    .xRuleTo = 185,
    .yTotalsRules = {-198, -201, -245, -248},
    .xRowBar = -490,
    .nIDRowBar = IDB_ROW_BAR,
    .nIDRowBarInkSaving = IDB_ROW_BAR_INK_SAVING,
};

// Paper placements, baseline-aligned, so the prices need no drop. Here y grows more negative down
// the sheet, with the totals labels at -2150 to -2320.
const InvoiceFormLayout kPaperInvoiceLayout = {
    .pAreas = &kPaperFormAreas,
    .nTextAlign = kAlignLeftBaseline,
    .xHead = {80, 450, 900, 1750},
    .xQuantity = 80,
    .xUnitPrice = 715,
    .xDescription = 890,
    .xLinePrice = 1950,
    .nRowPitch = 130,
    .nSecondLineDrop = 50,
    .nPriceDrop = 0,
    .xAddress = 210,
    .yAddress = {-460, -510, -560},
    .xFootLeft = 80,
    .yTotalsLabels = {-2150, -2220, -2320},
    .blockFont = FormFont::Small,
    .yContact = {-2410, -2450, -2490, -2530, -2570, -2610, -2650},
    .yBank = {-2700, -2740, -2780, -2820},
    .xFootRight = 1950,
    .yAmounts = {-2150, -2220, -2320},
    .nAmountsWithPrices = 2,   // the gross amount stands apart, in the copy label's font
    .yDeliveryDate = -2720,
    .yNoDeduction = -2390,
    .yThanks = -2550,
    .yTransferNote = {-2600, -2650},
    .xRuleFrom = 10,
    .xRuleTo = 2070,
    .yTotalsRules = {-2080, -2090, -2250, -2260},
    .xRowBar = 10,
    .nIDRowBar = IDB_PAPER_ROW_BAR,
    .nIDRowBarInkSaving = IDB_PAPER_ROW_BAR_INK_SAVING,
};

namespace {

void DrawTotalsLabels(CDC* pDC, CFormFonts& fonts, const InvoiceFormLayout& layout)
{
    // The labels are rebuilt before each draw from the current rate and option. An option outside
    // 0 to 2 keeps the old labels and draws none of them.
    RebuildTotalsLabels();
    if (g_nTaxIdOption < 0 || g_nTaxIdOption > 2)
        return;
    fonts.Use(FormFont::Body);
    // Uses the same option split as RebuildTotalsLabels: 1 names Umsatzsteuer, while 0 and 2 name
    // Mehrwertsteuer.
    const CString labels[] = {g_nTaxIdOption == 1 ? "Betrag ohne Umsatzsteuer:" : "Betrag ohne Mehrwertsteuer:",
                              g_strVatLabel, g_strGrossTotalLabel};
    TextColumn(pDC, layout.xFootLeft, layout.yTotalsLabels, labels, 3, layout.pAreas->rectFootLeft);
}

struct OptionText {
    int y;
    LPCTSTR pszText;
};

// The option texts switched on, each on its row at the foot's right.
std::vector<OptionText> ShownOptionTexts(const InvoiceFormLayout& layout)
{
    // The order is fixed, and each flag counts only when it is exactly "Ein". The transfer note
    // takes two rows, so there are at most five entries, and none when every flag is off.
    std::vector<OptionText> texts;
    if (g_strShowDeliveryDate == "Ein")
        texts.push_back({layout.yDeliveryDate, "Rechnungsdatum ist Lieferdatum."});
    if (g_strShowNoDeduction == "Ein")
        texts.push_back({layout.yNoDeduction, "ohne Abzüge"});
    if (g_strShowThanks == "Ein")
        texts.push_back({layout.yThanks, "Wir bedanken uns für Ihren Einkauf."});
    if (g_strShowTransferNote == "Ein") {
        texts.push_back({layout.yTransferNote[0], "Bitte überweisen Sie den Rechnungsbetrag mit Angabe der"});
        texts.push_back({layout.yTransferNote[1], "Rechnungsnummer auf das unten angegebene Konto."});
    }
    return texts;
}

void DrawOptionTexts(CDC* pDC, const InvoiceFormLayout& layout)
{
    // Drawn in the caller's font and alignment, which DrawPricesAndTotals sets to body and
    // right/baseline.
    for (const OptionText& text : ShownOptionTexts(layout))
        TextInArea(pDC, layout.pAreas->rectSheet, layout.xFootRight, text.y, text.pszText);
}

// Where the option texts will stand: the contact and bank lines end left of them.
std::vector<RECT> OptionTextBoxes(CDC* pDC, CFormFonts& fonts, const InvoiceFormLayout& layout)
{
    fonts.Use(FormFont::Body);
    // Measures in the same font and alignment that DrawOptionTexts draws in, so the boxes match
    // the drawn texts. The previous alignment is put back, but the body font stays selected.
    const UINT nAlign = pDC->SetTextAlign(kAlignRightBaseline);
    std::vector<RECT> boxes;
    for (const OptionText& text : ShownOptionTexts(layout))
        boxes.push_back(TextBox(pDC, layout.xFootRight, text.y, text.pszText));
    pDC->SetTextAlign(nAlign);
    return boxes;
}

void HorizontalRule(CDC* pDC, const InvoiceFormLayout& layout, int y)
{
    // Uses the DC's current pen and leaves the current position at the rule's right end.
    pDC->MoveTo(layout.xRuleFrom, y);
    pDC->LineTo(layout.xRuleTo, y);
}

} // namespace

BOOL AnyDescLine1(const InvoiceForm& form, int nFirstSlot, int nLastSlot)
{
    // The range is inclusive, and a first slot past the last returns FALSE.
    for (int i = nFirstSlot; i <= nLastSlot; ++i) {
        if (form.m_strDescLine1[i] != "")
            return TRUE;
    }
    return FALSE;
}

void DrawTableHead(CDC* pDC, CFormFonts& fonts, const InvoiceFormLayout& layout, int y)
{
    fonts.Use(FormFont::Head);
    pDC->TextOut(layout.xHead[0], y, "Menge");
    pDC->TextOut(layout.xHead[1], y, "Preis pro Einheit");
    pDC->TextOut(layout.xHead[2], y, "Bezeichnung");
    pDC->TextOut(layout.xHead[3], y, "Preis (Netto)");
}

void DrawCustomerAddress(const InvoiceForm& form, CDC* pDC, CFormFonts& fonts, const InvoiceFormLayout& layout)
{
    fonts.Use(FormFont::Body);
    const CString lines[] = {form.m_strCustomerName, form.m_strCustomerStreet, form.m_strCustomerTown};
    TextColumn(pDC, layout.xAddress, layout.yAddress, lines, 3, layout.pAreas->rectAddress);
}

void DrawRowTexts(const InvoiceForm& form, CDC* pDC, CFormFonts& fonts, const InvoiceFormLayout& layout, int nFirstSlot,
                  int yFirstRow, const std::function<RowTexts(int k)>& rowTexts)
{
    fonts.Use(FormFont::Body);
    pDC->SetTextAlign(layout.nTextAlign);
    // The callback runs once for every row before anything is drawn. First lines, second lines and
    // quantities are then drawn in three passes. nFirstSlot is 0 or 12, so the twelve slots stay
    // inside the arrays. On paper page 1 (yFirstRow -1085, pitch 130, drop 50), row 2's first line
    // stands at -1345 and its second at -1395.
    RowTexts shown[kRowsPerPage];
    for (int k = 0; k < kRowsPerPage; ++k)
        shown[k] = rowTexts(k);
    const FormAreas& areas = *layout.pAreas;
    for (int k = 0; k < kRowsPerPage; ++k) {
        if (shown[k].bDescription)
            TextInArea(pDC, areas.rectDescription, layout.xDescription, yFirstRow - layout.nRowPitch * k,
                       form.m_strDescLine1[nFirstSlot + k]);
    }
    for (int k = 0; k < kRowsPerPage; ++k) {
        if (shown[k].bSecondLine)
            TextInArea(pDC, areas.rectDescription, layout.xDescription,
                       yFirstRow - layout.nSecondLineDrop - layout.nRowPitch * k, form.m_strDescLine2[nFirstSlot + k]);
    }
    for (int k = 0; k < kRowsPerPage; ++k) {
        if (shown[k].bQuantity)
            TextInArea(pDC, areas.rectQuantity, layout.xQuantity, yFirstRow - layout.nRowPitch * k,
                       form.m_strQtyUnit[nFirstSlot + k]);
    }
}

void DrawPricesAndTotals(InvoiceForm& form, CDC* pDC, CFormFonts& fonts, const InvoiceFormLayout& layout,
                         int nFirstSlot, int yFirstRow, InvoiceFoot foot)
{
    const FormAreas& areas = *layout.pAreas;
    // The labels and blocks go out in the layout's alignment, which OptionTextBoxes restores after
    // measuring.
    pDC->SetTextAlign(layout.nTextAlign);
    if (foot.bTotals) {
        DrawTotalsLabels(pDC, fonts, layout);
        // Measured before the contact and bank blocks are drawn, so those blocks can stop short of
        // the option texts that are drawn later.
        const std::vector<RECT> optionBoxes = OptionTextBoxes(pDC, fonts, layout);
        if (foot.bContactBlock)
            DrawContactBlock(form, pDC, fonts, layout.blockFont, layout.xFootLeft, layout.yContact, areas.rectFootLeft,
                             optionBoxes);
        DrawBankBlock(form, pDC, fonts, layout.blockFont, layout.xFootLeft, layout.yBank, areas.rectFootLeft,
                      optionBoxes);
    }
    fonts.Use(FormFont::Body);
    pDC->SetTextAlign(kAlignRightBaseline);
    const int yFirstPrice = yFirstRow - layout.nPriceDrop;
    // Prices are drawn for all twelve rows, with no test for empty slots.
    for (int k = 0; k < kRowsPerPage; ++k)
        TextInArea(pDC, areas.rectUnitPrice, layout.xUnitPrice, yFirstPrice - layout.nRowPitch * k,
                   form.m_strUnitPrice[nFirstSlot + k]);
    for (int k = 0; k < kRowsPerPage; ++k)
        TextInArea(pDC, areas.rectLinePrice, layout.xLinePrice, yFirstPrice - layout.nRowPitch * k,
                   form.m_strLinePrice[nFirstSlot + k]);
    // Without totals, as on page 1 of a two-page invoice, only the rows' prices appear.
    if (!foot.bTotals)
        return;
    const CString amounts[] = {g_strNetTotal, g_strVatAmount, g_strGrossTotal};
    // Only the first nAmountsWithPrices amounts are passed: all three on screen, and on paper only
    // the net and VAT amounts.
    TextColumn(pDC, layout.xFootRight, layout.yAmounts, amounts, layout.nAmountsWithPrices, areas.rectTotalsAmounts);
    DrawOptionTexts(pDC, layout);
}

void DrawTotalsRules(CDC* pDC, const InvoiceFormLayout& layout)
{
    // The caller's pen is put back afterwards. The four y values come in close pairs, 3 units
    // apart on screen and 10 on paper.
    CGdiObject* pPrevious = pDC->SelectStockObject(BLACK_PEN);
    for (int y : layout.yTotalsRules)
        HorizontalRule(pDC, layout, y);
    pDC->SelectObject(pPrevious);
}

void DrawRowRules(const InvoiceForm& form, CDC* pDC, const InvoiceFormLayout& layout, const int* pY, int nRows,
                  const std::function<BOOL(int k)>& ruleUnder)
{
    // Runs only for layout 0. pY must hold nRows entries, and ruleUnder decides each row.
    if (form.m_nLayout != 0)
        return;
    CGdiObject* pPrevious = pDC->SelectStockObject(BLACK_PEN);
    for (int k = 0; k < nRows; ++k) {
        if (ruleUnder(k))
            HorizontalRule(pDC, layout, pY[k]);
    }
    pDC->SelectObject(pPrevious);
}

void DrawRowBars(const InvoiceForm& form, CDC* pDC, const InvoiceFormLayout& layout, int nFirstSlot, const int* pY)
{
    // Runs only for layout 1. pY needs twelve entries, one for each row of the page starting at
    // nFirstSlot.
    if (form.m_nLayout != 1)
        return;
    for (int k = 0; k < kRowsPerPage; ++k) {
        if (form.m_strDescLine1[nFirstSlot + k] != "")
            DrawInkBitmap(pDC, layout.nIDRowBar, layout.nIDRowBarInkSaving, layout.xRowBar, pY[k]);
    }
}

void DrawHeaderLine(const InvoiceForm& form, CDC* pDC, CFormFonts& fonts, const FormAreas& areas, int x, int y)
{
    // Selects the header font together with the form's header colour, then sets left/baseline
    // alignment and leaves it set.
    fonts.Use(FormFont::HeaderLine, HeaderLineColour(form));
    pDC->SetTextAlign(kAlignLeftBaseline);
    TextCutAtArea(pDC, areas.rectSheet, x, y, g_strHeaderLineShown);
}

void DrawPage2Header(CDC* pDC, CFormFonts& fonts, const FormAreas& areas, int x, int y)
{
    // Drawn in the DC's current alignment. g_strPage2Header must already be built, as
    // BuildPage2Header or BuildArchivedPage2Header do.
    fonts.Use(FormFont::Head);
    TextInArea(pDC, areas.rectSheet, x, y, g_strPage2Header);
}

}  // namespace zentavo
