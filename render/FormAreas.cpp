#include "render/FormAreas.h"

#include <algorithm>

namespace zentavo {

namespace {

// Inside the sheet's and the side panel's frames.
constexpr LONG kTop = 488;
constexpr LONG kBottom = -488;

constexpr RECT Column(LONG nLeft, LONG nRight)
{
    return RECT{nLeft, kTop, nRight, kBottom};
}

// The printable area's top down to the sheet's length.
constexpr LONG kPaperTop = 0;
constexpr LONG kPaperBottom = -2970;

constexpr RECT PaperColumn(LONG nLeft, LONG nRight)
{
    return RECT{nLeft, kPaperTop, nRight, kPaperBottom};
}

}  // namespace

const FormAreas kScreenFormAreas = {
    .rectSheet = Column(-498, 198),
    .rectAddress = Column(-498, -100),
    .rectDateBox = Column(-95, 185),
    .rectQuantity = Column(-498, -385),       // up to the head "Preis pro Einheit"
    .rectUnitPrice = Column(-385, -250),      // right-aligned at -262
    .rectDescription = Column(-240, 40),      // from -235
    .rectLinePrice = Column(40, 198),         // right-aligned at 175
    .rectFootLeft = Column(-498, 20),
    .rectTotalsAmounts = Column(20, 198),     // right-aligned at 175
    .rectLetterAmounts = Column(-198, 198),   // right-aligned at -95, the labels end left of it
    .rectSidePanel = Column(206, 499),
};

const FormAreas kPaperFormAreas = {
    .rectSheet = PaperColumn(0, 2000),
    .rectAddress = PaperColumn(0, 1210),           // the date box starts at 4.8 inch
    .rectDateBox = PaperColumn(1220, 2000),
    .rectQuantity = PaperColumn(0, 450),           // up to the head "Preis pro Einheit"
    .rectUnitPrice = PaperColumn(450, 730),        // right-aligned at 715
    .rectDescription = PaperColumn(880, 1650),     // from 890
    .rectLinePrice = PaperColumn(1650, 2000),      // right-aligned at 1950
    .rectFootLeft = PaperColumn(0, 1600),
    .rectTotalsAmounts = PaperColumn(1600, 2000),  // right-aligned at 1950
    .rectLetterAmounts = PaperColumn(760, 2000),   // right-aligned at 1100, the labels end left of it
    .rectSidePanel = RECT{0, 0, 0, 0},
};

void TextInArea(CDC* pDC, const RECT& rectArea, int x, int y, const CString& strText)
{
    AfxTextOutInArea(pDC, &rectArea, x, y, strText);
}

void TextCutAtArea(CDC* pDC, const RECT& rectArea, int x, int y, const CString& strText)
{
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(&rectArea);
    pDC->TextOut(x, y, strText);
    pDC->RestoreDC(nSaved);
}

RECT TextBox(CDC* pDC, int x, int y, const CString& strText)
{
    TEXTMETRIC tm{};
    pDC->GetTextMetrics(&tm);
    const LONG cx = pDC->GetTextExtent(strText).cx;
    const UINT nAlign = pDC->GetTextAlign();
    LONG nLeft = x;
    if ((nAlign & TA_CENTER) == TA_CENTER)
        nLeft -= cx / 2;
    else if (nAlign & TA_RIGHT)
        nLeft -= cx;
    LONG nTop = y;
    if ((nAlign & TA_BASELINE) == TA_BASELINE)
        nTop += tm.tmAscent;
    else if (nAlign & TA_BOTTOM)
        nTop += tm.tmHeight;
    return RECT{nLeft, nTop, nLeft + cx, nTop - tm.tmHeight};
}

RECT AreaLeftOfTaken(CDC* pDC, const RECT& rectArea, int x, int y, const CString& strText,
                     const std::vector<RECT>& taken)
{
    if (taken.empty())
        return rectArea;
    const RECT box = TextBox(pDC, x, y, strText);
    const LONG nBlank = pDC->GetTextExtent(" ").cx;
    RECT area = rectArea;
    for (const RECT& other : taken) {
        const bool bSameRow = other.bottom < box.top && box.bottom < other.top;
        if (bSameRow && other.left > x)
            area.right = std::min(area.right, other.left - nBlank);
    }
    return area;
}

}  // namespace zentavo
