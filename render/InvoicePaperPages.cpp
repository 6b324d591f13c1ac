// The invoice on paper, page 1 and page 2, as it is being written (form mode 1) and as an
// archived invoice is printed again (form mode 0): the archived one keeps its date, has only the
// grey boxes and no row decoration, and always prints second description lines.
#include "render/EntryReads.h"
#include "render/FormStateWrites.h"
#include "render/InvoiceFormParts.h"
#include "render/LineSlotsInUse.h"
#include "render/PaperBlocks.h"
#include "render/PaperForm.h"
#include "render/InvoiceForm.h"
#include "shell/base/VaroState.h"
#include "resources/zentavo/resource.h"

namespace zentavo {

namespace {

constexpr int kPage1FirstRowY = -1085;
constexpr int kPage1RowBarsY[] = {-455, -506, -557, -608, -659, -711, -763, -814, -863, -915, -967, -1019};
constexpr int kPage1RowRulesY[] = {-1166, -1298, -1427, -1555, -1688, -1821, -1947, -2073, -2199, -2325, -2451};
constexpr int kPage2FirstRowY = -565;
constexpr int kPage2RowBarsY[] = {-251, -302, -353, -404, -455, -506, -557, -608, -659, -711, -763, -814};
constexpr int kPage2RowRulesY[] = {-638, -770, -902, -1034, -1166, -1298, -1427, -1555, -1688, -1821, -1947};

// "Datum: " and the date on one line, then the number line and, with a tax option 0 or 1, the
// tax line; another option draws none of them.
void DrawDateBoxLines(CDC* pDC, CFormFonts& fonts, int nTaxIdOption)
{
    const BOOL bTaxLine = nTaxIdOption == 0 || nTaxIdOption == 1;
    if (!bTaxLine && nTaxIdOption != 2)
        return;
    const RECT& rectArea = kPaperFormAreas.rectDateBox;
    const int yDate = bTaxLine ? -650 : -690;
    fonts.Use(FormFont::Body);
    pDC->TextOut(1300, yDate, "Datum: ");
    TextInArea(pDC, rectArea, 1430, yDate, g_strInvoiceDate);
    TextInArea(pDC, rectArea, 1300, yDate - 70, g_strInvoiceNumberLine);
    if (bTaxLine)
        TextInArea(pDC, rectArea, 1300, -790, g_strTaxLine);
}

// The gross amount stands apart from the other amounts, in the copy label's font.
void DrawGrossAmount(CDC* pDC, CFormFonts& fonts)
{
    fonts.Use(FormFont::CopyLabel);
    pDC->SetTextAlign(kAlignRightBaseline);
    TextInArea(pDC, kPaperFormAreas.rectTotalsAmounts, 1950, -2320, g_strGrossTotal);
}

void PrintPage1(InvoiceForm& form, CDC* pDC, BOOL bArchived)
{
    const InvoiceFormLayout& layout = kPaperInvoiceLayout;
    const BOOL bPage2 = SlotsEightToTwentyThreeInUse(form);
    if (bPage2)
        form.m_bPrintPage2Pending = 1;
    if (!bArchived)
        SetInvoiceDateOfIssue();

    UsePaperBitmapUnits(pDC);
    if (bArchived) {
        DrawLabelBitmap(pDC, IDB_PAPER_DATE_BOX, 480, -322);
        DrawLabelBitmap(pDC, IDB_PAPER_TABLE_HEAD_BAR, 10, -405);
    } else {
        DrawRowBars(form, pDC, layout, 0, kPage1RowBarsY);
        DrawInkBitmap(pDC, IDB_PAPER_DATE_BOX, IDB_PAPER_DATE_BOX_INK_SAVING, 480, -322);
        DrawInkBitmap(pDC, IDB_PAPER_TABLE_HEAD_BAR, IDB_PAPER_TABLE_HEAD_BAR_INK_SAVING, 10, -405);
    }

    UsePaperTextUnits(pDC);
    const BOOL bLastRowsDescribed = AnyDescLine1(form, 8, 11);
    {
        CFormFonts fonts(pDC, kPaperInvoiceFonts);
        pDC->SetTextAlign(kAlignLeftBaseline);
        fonts.Use(FormFont::Title);
        pDC->TextOut(80, -830, "RECHNUNG");
        DrawTableHead(pDC, fonts, layout, -970);
        DrawCustomerAddress(form, pDC, fonts, layout);
        DrawDateBoxLines(pDC, fonts, form.m_dlgLayout.m_nTaxIdOption);
        DrawRowTexts(form, pDC, fonts, layout, 0, kPage1FirstRowY, [&](int k) {
            const BOOL bSecondLine = (bArchived || HasSecondPrintLine(form, k)) && (k < 8 || bLastRowsDescribed);
            return RowTexts{TRUE, bSecondLine, TRUE};
        });
        DrawPricesAndTotals(form, pDC, fonts, layout, 0, kPage1FirstRowY,
                            InvoiceFoot{!bPage2, form.m_dlgLayout.m_nAddressChoice == 0});
        if (!bPage2)
            DrawGrossAmount(pDC, fonts);
        // A reprint of one page per copy carries no copy label.
        if (PrintedCopy() >= 2 && (!bArchived || g_nPrintPageDouble != 0))
            DrawCopyLabel(pDC, fonts);
        DrawHeaderLine(form, pDC, fonts, kPaperFormAreas, 80, -105);
    }
    if (!bPage2)
        DrawTotalsRules(pDC, layout);
    // The rule under row 8 would double the totals' rule when the totals follow it.
    if (!bArchived)
        DrawRowRules(form, pDC, layout, kPage1RowRulesY, 11,
                     [&](int k) { return form.m_strDescLine1[k] != "" && (k != 7 || bPage2); });
    DrawPaperLogo(form, pDC);
}

void PrintPage2(InvoiceForm& form, CDC* pDC, BOOL bArchived)
{
    const InvoiceFormLayout& layout = kPaperInvoiceLayout;
    form.m_bPrintPage2Pending = 0;
    const BOOL bTableHead = bArchived ? AnyDescLine1(form, 12, 23) : EntryPage2InUse(form);

    UsePaperBitmapUnits(pDC);
    if (bArchived) {
        if (bTableHead)
            DrawLabelBitmap(pDC, IDB_PAPER_TABLE_HEAD_BAR, 10, -195);
    } else {
        DrawRowBars(form, pDC, layout, 12, kPage2RowBarsY);
        if (bTableHead)
            DrawInkBitmap(pDC, IDB_PAPER_TABLE_HEAD_BAR, IDB_PAPER_TABLE_HEAD_BAR_INK_SAVING, 10, -195);
    }

    UsePaperTextUnits(pDC);
    {
        CFormFonts fonts(pDC, kPaperInvoiceFonts);
        pDC->SetTextAlign(kAlignLeftBaseline);
        fonts.Use(FormFont::Head);
        if (bTableHead)
            DrawTableHead(pDC, fonts, layout, -435);
        if (bArchived)
            BuildArchivedPage2Header();
        else
            BuildPage2Header();
        DrawPage2Header(pDC, fonts, kPaperFormAreas, 80, -120);
        DrawRowTexts(form, pDC, fonts, layout, 12, kPage2FirstRowY,
                     [&](int k) { return RowTexts{TRUE, bArchived || HasSecondPrintLine(form, 12 + k), TRUE}; });
        DrawPricesAndTotals(form, pDC, fonts, layout, 12, kPage2FirstRowY, InvoiceFoot{TRUE, TRUE});
        if (PrintedCopy() >= 2)
            DrawCopyLabel(pDC, fonts);
        DrawGrossAmount(pDC, fonts);
    }
    DrawTotalsRules(pDC, layout);
    // A rule under each row whose next row has a description; row 24 has none.
    if (!bArchived)
        DrawRowRules(form, pDC, layout, kPage2RowRulesY, 11, [&](int k) { return form.m_strDescLine1[13 + k] != ""; });
}

} // namespace

void PrintInvoicePage1(InvoiceForm& form, CDC* pDC)
{
    PrintPage1(form, pDC, FALSE);
}

void PrintInvoicePage2(InvoiceForm& form, CDC* pDC)
{
    PrintPage2(form, pDC, FALSE);
}

void PrintArchivedInvoicePage1(InvoiceForm& form, CDC* pDC)
{
    PrintPage1(form, pDC, TRUE);
}

void PrintArchivedInvoicePage2(InvoiceForm& form, CDC* pDC)
{
    PrintPage2(form, pDC, TRUE);
}

}  // namespace zentavo
