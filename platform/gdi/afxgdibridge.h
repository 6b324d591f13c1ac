// The Qt side of GDI objects, for the layer's own sources only (application code never includes this).
#pragma once

#include "platform/core/afxtypes.h"

#include <QColor>
#include <QFont>
#include <QImage>

// A colour both ways.
inline QColor AfxQColorOf(COLORREF cr)
{
    return QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr));
}
inline COLORREF AfxColorRefOf(const QColor& color)
{
    return RGB(color.red(), color.green(), color.blue());
}

// A bitmap handle's pixels (null image for an unknown handle).
QImage AfxImageOfBitmap(HBITMAP hBitmap);
// A solid brush's colour; false for an unknown or null brush.
bool AfxColorOfBrush(HBRUSH hBrush, COLORREF& color);
// The Qt font a font handle stands for at 96 logical dpi in MM_TEXT (for controls' SetFont).
QFont AfxQFontOfFont(HFONT hFont);
// A bitmap handle holding a copy of the image (deleted with DeleteObject).
HBITMAP AfxCreateBitmapFromImage(const QImage& image);
// Icons registered by the program (core/afxresdata.h): a handle that lives for the run, null
// when the id is unknown or its bytes cannot be decoded; DrawIcon and the window layer use its image.
HICON AfxLoadIconResource(UINT nID);
QImage AfxImageOfIcon(HICON hIcon);
