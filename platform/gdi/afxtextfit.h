// Text that keeps to its area: a text too wide for its room is narrowed, so it is read whole.
#pragma once

#include "platform/gdi/afxdc.h"

// The narrowest a text is set before it is cut, in percent of the selected font's own width.
constexpr int AFX_NARROWEST_TEXT_PERCENT = 60;

// TextOut at (x, y) in the DC's alignment, inside lpArea (logical units). A text that runs past
// the area's left or right edge is drawn with the selected font narrowed (a font of the same face
// and height with a smaller lfWidth) to the widest that fits; one that would need less than
// AFX_NARROWEST_TEXT_PERCENT of its width is drawn that narrow and cut at the area's edges. The
// area also clips it above and below. The DC's font and clipping are as they were afterwards.
BOOL AfxTextOutInArea(CDC* pDC, LPCRECT lpArea, int x, int y, const CString& str);
