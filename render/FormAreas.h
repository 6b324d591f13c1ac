// Where the texts of a form may go, in the form's own units (left, top, right, bottom; y grows
// upward). A text that does not fit its area is narrowed until it fits, so it is read whole and
// stays out of the next column and off the frames; only one that would need less than about 60 %
// of its width is cut at the area's edge. The letters' paragraphs keep to the sheet and the side
// panel's texts to the panel. Screen and paper each describe their page with one of these.
#pragma once

#include "platform/afx.h"

#include <vector>

namespace zentavo {

struct FormAreas {
    RECT rectSheet;           // header line, page-2 header, a letter's contact and bank blocks
    RECT rectAddress;         // the customer's address, left of the date box
    RECT rectDateBox;         // date, number and tax lines
    RECT rectQuantity;        // the table's columns, each ending where the next one starts
    RECT rectUnitPrice;
    RECT rectDescription;     // ends left of the line prices, which have room for the largest
    RECT rectLinePrice;
    RECT rectFootLeft;        // totals labels, contact and bank blocks of an invoice
    RECT rectTotalsAmounts;   // right of them, room for the largest gross amount
    RECT rectLetterAmounts;   // a letter's amounts and due date, right of their labels
    RECT rectSidePanel;       // the status panel's values
};

// The screen's form units: the sheet from x -500 to 200, the side panel from 205 to 500.
extern const FormAreas kScreenFormAreas;
// Paper in 0.1 mm from the top-left corner of the printable area: an A4 sheet's width less the
// printer's margins, 2000 units on the usual 5 mm; paper has no side panel.
extern const FormAreas kPaperFormAreas;

// The text at (x, y) in the DC's alignment, narrowed to fit the area; the DC's font and clipping
// are as they were afterwards.
void TextInArea(CDC* pDC, const RECT& rectArea, int x, int y, const CString& strText);
// The text at (x, y) as it is, cut where it leaves the area, as the letterhead's line is cut at
// the edge of the sheet.
void TextCutAtArea(CDC* pDC, const RECT& rectArea, int x, int y, const CString& strText);

// The room a text takes at (x, y) in the DC's font and alignment, as an area is given.
RECT TextBox(CDC* pDC, int x, int y, const CString& strText);
// The area, ending a blank's width left of each taken box on the row of a text at (x, y) in the
// DC's font and alignment, so that the text is narrowed and cut before it reaches them.
RECT AreaLeftOfTaken(CDC* pDC, const RECT& rectArea, int x, int y, const CString& strText,
                     const std::vector<RECT>& taken);

}  // namespace zentavo
