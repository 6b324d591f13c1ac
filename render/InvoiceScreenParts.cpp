#include "render/InvoiceScreenParts.h"

#include "render/FormAreas.h"
#include "render/FormStateWrites.h"
#include "shell/VaroView.h"
#include "zentavo/resource.h"

namespace {

constexpr int kTotalsY[] = {-205, -224, -252};
constexpr int kAmountsY[] = {-219, -238, -266};

void DrawTotalsLabels(CDC* pDC, CFormFonts& fonts)
{
    RebuildTotalsLabels();
    if (g_nTaxIdOption < 0 || g_nTaxIdOption > 2)
        return;
    fonts.Use(FormFont::Body);
    const CString labels[] = {g_nTaxIdOption == 1 ? "Betrag ohne Umsatzsteuer:" : "Betrag ohne Mehrwertsteuer:",
                              g_strVatLabel, g_strGrossTotalLabel};
    TextColumn(pDC, -480, kTotalsY, labels, 3, &kScreenFormAreas.rectFootLeft);
}

void DrawOptionTexts(CDC* pDC)
{
    if (g_strShowDeliveryDate == "Ein")
        pDC->TextOut(175, -420, "Rechnungsdatum ist Lieferdatum.");
    if (g_strShowNoDeduction == "Ein")
        pDC->TextOut(175, -300, "ohne Abzüge");
    if (g_strShowThanks == "Ein")
        pDC->TextOut(175, -385, "Wir bedanken uns für Ihren Einkauf.");
    if (g_strShowTransferNote == "Ein") {
        pDC->TextOut(175, -355, "Bitte überweisen Sie den Rechnungsbetrag mit Angabe der");
        pDC->TextOut(175, -370, "Rechnungsnummer auf das unten angegebene Konto.");
    }
}

void HorizontalRule(CDC* pDC, int y)
{
    pDC->MoveTo(-490, y);
    pDC->LineTo(185, y);
}

} // namespace

BOOL RowsNineToTwelveEmpty(const CVaroView& view)
{
    for (int i = 8; i < 12; ++i) {
        if (view.m_strDescLine1[i] != "" || view.m_strQtyUnit[i] != " " || view.m_strUnitPrice[i] != "")
            return FALSE;
    }
    return TRUE;
}

BOOL AnyDescLine1(const CVaroView& view, int nFirstSlot, int nLastSlot)
{
    for (int i = nFirstSlot; i <= nLastSlot; ++i) {
        if (view.m_strDescLine1[i] != "")
            return TRUE;
    }
    return FALSE;
}

void DrawFormCaption(CDC* pDC, CFormFonts& fonts, const CString& strCaption, BOOL bLayoutFixedNote)
{
    fonts.Use(FormFont::Panel, kFormCaptionColour);
    pDC->TextOut(220, 470, strCaption);
    if (bLayoutFixedNote)
        pDC->TextOut(220, 445, "(Layout nicht veränderbar)");
}

void DrawTableHead(CDC* pDC, CFormFonts& fonts, int y)
{
    fonts.Use(FormFont::Head);
    pDC->TextOut(-480, y, "Menge");
    pDC->TextOut(-385, y, "Preis pro Einheit");
    pDC->TextOut(-235, y, "Bezeichnung");
    pDC->TextOut(85, y, "Preis (Netto)");
}

void DrawCustomerAddress(const CVaroView& view, CDC* pDC, CFormFonts& fonts)
{
    fonts.Use(FormFont::Body);
    static const int kY[] = {355, 335, 315};
    const CString lines[] = {view.m_strCustomerName, view.m_strCustomerStreet, view.m_strCustomerTown};
    TextColumn(pDC, -430, kY, lines, 3, &kScreenFormAreas.rectAddress);
}

void DrawDateBoxLines(CDC* pDC, CFormFonts& fonts, int nTaxIdOption, const DateBoxPlaces& places)
{
    fonts.Use(FormFont::Body);
    CString strDateLine;
    strDateLine.Format("Datum: %s", (LPCTSTR)g_strInvoiceDate);
    const CString lines[] = {strDateLine, g_strInvoiceNumberLine, g_strTaxLine};
    const RECT* pArea = &kScreenFormAreas.rectDateBox;
    if (nTaxIdOption == 0 || nTaxIdOption == 1)
        TextColumn(pDC, -80, places.yWithTax, lines, 3, pArea);
    else if (nTaxIdOption == 2)
        TextColumn(pDC, -80, places.yWithoutTax, lines, places.nLinesWithoutTax, pArea);
}

void DrawRowTexts(const CVaroView& view, CDC* pDC, CFormFonts& fonts, int nFirstSlot, int yFirstRow,
                  const std::function<RowTexts(int k)>& rowTexts)
{
    fonts.Use(FormFont::Body);
    RowTexts shown[kRowsPerPage];
    for (int k = 0; k < kRowsPerPage; ++k)
        shown[k] = rowTexts(k);
    const FormAreas& areas = kScreenFormAreas;
    for (int k = 0; k < kRowsPerPage; ++k) {
        if (shown[k].bDescription)
            TextInArea(pDC, areas.rectDescription, -235, yFirstRow - kRowPitch * k,
                       view.m_strDescLine1[nFirstSlot + k]);
    }
    for (int k = 0; k < kRowsPerPage; ++k) {
        if (shown[k].bSecondLine)
            TextInArea(pDC, areas.rectDescription, -235, yFirstRow - 15 - kRowPitch * k,
                       view.m_strDescLine2[nFirstSlot + k]);
    }
    for (int k = 0; k < kRowsPerPage; ++k) {
        if (shown[k].bQuantity)
            TextInArea(pDC, areas.rectQuantity, -480, yFirstRow - kRowPitch * k, view.m_strQtyUnit[nFirstSlot + k]);
    }
}

void DrawPricesAndTotals(CVaroView& view, CDC* pDC, CFormFonts& fonts, int nFirstSlot, int yFirstPrice,
                         BOOL bTotals)
{
    const FormAreas& areas = kScreenFormAreas;
    pDC->SetTextAlign(kAlignLeftTop);
    if (bTotals) {
        DrawTotalsLabels(pDC, fonts);
        if (view.m_dlgLayout.m_nAddressChoice == 0)
            DrawContactBlock(view, pDC, fonts, FormFont::Small, -480, -295, areas.rectFootLeft);
        DrawBankBlock(view, pDC, fonts, FormFont::Small, -480, -405, areas.rectFootLeft);
    }
    fonts.Use(FormFont::Body);
    pDC->SetTextAlign(kAlignRightBaseline);
    for (int k = 0; k < kRowsPerPage; ++k)
        TextInArea(pDC, areas.rectUnitPrice, -262, yFirstPrice - kRowPitch * k, view.m_strUnitPrice[nFirstSlot + k]);
    for (int k = 0; k < kRowsPerPage; ++k)
        TextInArea(pDC, areas.rectLinePrice, 175, yFirstPrice - kRowPitch * k, view.m_strLinePrice[nFirstSlot + k]);
    if (!bTotals)
        return;
    const CString amounts[] = {g_strNetTotal, g_strVatAmount, g_strGrossTotal};
    TextColumn(pDC, 175, kAmountsY, amounts, 3, &areas.rectTotalsAmounts);
    DrawOptionTexts(pDC);
}

void DrawTotalsRules(CDC* pDC)
{
    CGdiObject* pPrevious = pDC->SelectStockObject(BLACK_PEN);
    for (int y : {-198, -201, -245, -248})
        HorizontalRule(pDC, y);
    pDC->SelectObject(pPrevious);
}

void DrawRowRules(const CVaroView& view, CDC* pDC, int nFirstSlot, const int* pY, int nRows)
{
    if (view.m_nLayout != 0)
        return;
    CGdiObject* pPrevious = pDC->SelectStockObject(BLACK_PEN);
    for (int k = 0; k < nRows; ++k) {
        if (view.m_strDescLine1[nFirstSlot + k] != "")
            HorizontalRule(pDC, pY[k]);
    }
    pDC->SelectObject(pPrevious);
}

void DrawRowBars(const CVaroView& view, CDC* pDC, int nFirstSlot, int yFirstBar)
{
    if (view.m_nLayout != 1)
        return;
    for (int k = 0; k < kRowsPerPage; ++k) {
        if (view.m_strDescLine1[nFirstSlot + k] != "")
            DrawInkBitmap(pDC, IDB_ROW_BAR, IDB_ROW_BAR_INK_SAVING, -490, yFirstBar - kRowPitch * k);
    }
}

void DrawHeaderLine(const CVaroView& view, CDC* pDC, CFormFonts& fonts, int x)
{
    fonts.Use(FormFont::HeaderLine, HeaderLineColour(view));
    pDC->SetTextAlign(kAlignLeftBaseline);
    TextInArea(pDC, kScreenFormAreas.rectSheet, x, 445, g_strHeaderLineShown);
}

void DrawPage2Header(CDC* pDC, CFormFonts& fonts)
{
    fonts.Use(FormFont::Head);
    TextInArea(pDC, kScreenFormAreas.rectSheet, -480, 480, g_strPage2Header);
}

void DrawInvoiceWorkflowGuide(CDC* pDC, CFormFonts& fonts)
{
    if (g_strPrintFinished != "OK")
        return;
    static const int kY[] = {400, 350, 300, 250};
    if (g_strSaveInvoices == "Ein") {
        const CString lines[] = {">> Daten wurden übernommen", ">> Rechnung Drucken", ">> Rechnung Speichern",
                                 ">> Fertig"};
        DrawWorkflowGuide(pDC, fonts, kY, lines, 4);
    } else if (g_strSaveInvoices == "Aus") {
        const CString lines[] = {">> Daten wurden übernommen", ">> Rechnung Drucken", ">> Fertig"};
        DrawWorkflowGuide(pDC, fonts, kY, lines, 3);
    }
}
