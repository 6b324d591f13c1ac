// The invoice's elements as screen and paper both draw them, each form in its own places: table
// head, customer address, rows, prices, totals with their texts and blocks, rules, row bars,
// header line and page-2 header.
#pragma once

#include "render/FormAreas.h"
#include "render/FormDrawing.h"

#include <functional>

namespace zentavo {

struct InvoiceForm;

constexpr int kRowsPerPage = 12;

// Where one form puts the invoice's elements, in its own units.
struct InvoiceFormLayout {
    const FormAreas* pAreas;
    UINT nTextAlign;                 // of the texts that are not right-aligned
    int xHead[4];                    // "Menge", "Preis pro Einheit", "Bezeichnung", "Preis (Netto)"
    int xQuantity;
    int xUnitPrice;                  // right/baseline
    int xDescription;
    int xLinePrice;                  // right/baseline
    int nRowPitch;
    int nSecondLineDrop;             // a description's second line below its first
    int nPriceDrop;                  // the prices' baseline below the row's first line
    int xAddress;
    int yAddress[3];
    int xFootLeft;                   // totals labels, contact and bank blocks
    int yTotalsLabels[3];
    FormFont blockFont;
    int yContact[7];                 // "Kontakt:", then its six lines
    int yBank[4];                    // "Bankverbindung:", then its three lines
    int xFootRight;                  // amounts and option texts, right/baseline
    int yAmounts[3];                 // net, VAT and gross amount
    int nAmountsWithPrices;          // how many of them the body font draws with the prices
    int yDeliveryDate;
    int yNoDeduction;
    int yThanks;
    int yTransferNote[2];
    int xRuleFrom;
    int xRuleTo;
    int yTotalsRules[4];
    int xRowBar;
    UINT nIDRowBar;                  // grey, and framed white with ink saving
    UINT nIDRowBarInkSaving;
};

extern const InvoiceFormLayout kScreenInvoiceLayout;   // form units
extern const InvoiceFormLayout kPaperInvoiceLayout;    // 0.1 mm, row bars 0.01 inch

// At least one of the slots' first description lines is not "".
BOOL AnyDescLine1(const InvoiceForm& form, int nFirstSlot, int nLastSlot);

void DrawTableHead(CDC* pDC, CFormFonts& fonts, const InvoiceFormLayout& layout, int y);
// The customer's three lines, body font, in the alignment set.
void DrawCustomerAddress(const InvoiceForm& form, CDC* pDC, CFormFonts& fonts, const InvoiceFormLayout& layout);

// Which texts of a row are drawn; k is the row on its page, 0 to 11.
struct RowTexts {
    BOOL bDescription = TRUE;
    BOOL bSecondLine = TRUE;
    BOOL bQuantity = TRUE;
};
// Description lines and quantities of a page's rows in the layout's alignment: line 1 and
// quantity at yFirstRow less a row pitch per row, line 2 lower.
void DrawRowTexts(const InvoiceForm& form, CDC* pDC, CFormFonts& fonts, const InvoiceFormLayout& layout, int nFirstSlot,
                  int yFirstRow, const std::function<RowTexts(int k)>& rowTexts);

// What a page draws of the foot below its rows.
struct InvoiceFoot {
    BOOL bTotals;         // totals labels, bank block, amounts and option texts
    BOOL bContactBlock;   // with the totals
};
// From the totals labels to the option texts, with the rows' prices right/baseline between them.
void DrawPricesAndTotals(InvoiceForm& form, CDC* pDC, CFormFonts& fonts, const InvoiceFormLayout& layout,
                         int nFirstSlot, int yFirstRow, InvoiceFoot foot);

// The double rule above the net amount and the rule above the gross amount, stock black pen.
void DrawTotalsRules(CDC* pDC, const InvoiceFormLayout& layout);
// Layout "Linien": the rule at pY[k] for each row k that ruleUnder says has one.
void DrawRowRules(const InvoiceForm& form, CDC* pDC, const InvoiceFormLayout& layout, const int* pY, int nRows,
                  const std::function<BOOL(int k)>& ruleUnder);
// Layout "Balken": a row bar at pY[k] behind each row whose first description line is not "".
void DrawRowBars(const InvoiceForm& form, CDC* pDC, const InvoiceFormLayout& layout, int nFirstSlot, const int* pY);

// g_strHeaderLineShown in the header colour, left/baseline, as it is and cut at the sheet's edge.
void DrawHeaderLine(const InvoiceForm& form, CDC* pDC, CFormFonts& fonts, const FormAreas& areas, int x, int y);
// g_strPage2Header at the top of page 2, head font.
void DrawPage2Header(CDC* pDC, CFormFonts& fonts, const FormAreas& areas, int x, int y);

}  // namespace zentavo
