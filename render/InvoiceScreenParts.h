// The elements the invoice forms on screen share: table head, address, date box lines, rows,
// totals with their texts and blocks, rules and bars, caption and header line.
#pragma once

#include "render/ScreenForm.h"

#include <functional>

class CVaroView;

// Page 1 shows slots 0 to 11, page 2 slots 12 to 23; rows stand 45 units apart.
constexpr int kRowPitch = 45;
constexpr int kRowsPerPage = 12;

// Slots 8 to 11 hold no description, quantity or unit price.
BOOL RowsNineToTwelveEmpty(const CVaroView& view);
// At least one of the slots' first description lines is not "".
BOOL AnyDescLine1(const CVaroView& view, int nFirstSlot, int nLastSlot);

void DrawFormCaption(CDC* pDC, CFormFonts& fonts, const CString& strCaption, BOOL bLayoutFixedNote);
// The guide of the invoice being written, by g_strSaveInvoices, when a print job has just ended.
void DrawInvoiceWorkflowGuide(CDC* pDC, CFormFonts& fonts);
void DrawTableHead(CDC* pDC, CFormFonts& fonts, int y);
void DrawCustomerAddress(const CVaroView& view, CDC* pDC, CFormFonts& fonts);

// Where a form puts its date, number and tax lines in the date box.
struct DateBoxPlaces {
    int yWithTax[3];        // tax options 0 and 1: date, number and tax line
    int yWithoutTax[2];     // tax option 2: date and number line
    int nLinesWithoutTax;   // how many of those two option 2 draws
};
void DrawDateBoxLines(CDC* pDC, CFormFonts& fonts, int nTaxIdOption, const DateBoxPlaces& places);

// Which texts of a row are drawn; k is the row on its page, 0 to 11.
struct RowTexts {
    BOOL bDescription = TRUE;
    BOOL bSecondLine = TRUE;
    BOOL bQuantity = TRUE;
};
// Description lines and quantities of a page's rows, left/top: line 1 and quantity at
// yFirstRow - 45k, line 2 fifteen units lower.
void DrawRowTexts(const CVaroView& view, CDC* pDC, CFormFonts& fonts, int nFirstSlot, int yFirstRow,
                  const std::function<RowTexts(int k)>& rowTexts);
// From the totals labels to the option texts, with the rows' prices right/baseline at
// yFirstPrice - 45k; bTotals also draws labels, blocks, amounts and texts.
void DrawPricesAndTotals(CVaroView& view, CDC* pDC, CFormFonts& fonts, int nFirstSlot, int yFirstPrice,
                         BOOL bTotals);

// The double rule above the net amount and the rule above the gross amount.
void DrawTotalsRules(CDC* pDC);
// Layout "Linien": a rule under each of the rows whose first description line is not "".
void DrawRowRules(const CVaroView& view, CDC* pDC, int nFirstSlot, const int* pY, int nRows);
// Layout "Balken": a row bar behind each row whose first description line is not "".
void DrawRowBars(const CVaroView& view, CDC* pDC, int nFirstSlot, int yFirstBar);

void DrawHeaderLine(const CVaroView& view, CDC* pDC, CFormFonts& fonts, int x);
// g_strPage2Header at the top of page 2.
void DrawPage2Header(CDC* pDC, CFormFonts& fonts);
