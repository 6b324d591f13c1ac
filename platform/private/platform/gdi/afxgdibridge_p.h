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

// The image format of a registered resource's bytes (.bmp, .png, .ico or .cur), for Qt's readers:
// named, a read loads no image plug-in it does not need.
inline const char* AfxImageFormatOf(const BYTE* pData, size_t nSize)
{
    if (nSize >= 2 && pData[0] == 'B' && pData[1] == 'M')
        return "BMP";
    if (nSize >= 4 && pData[0] == 0x89 && pData[1] == 'P' && pData[2] == 'N' && pData[3] == 'G')
        return "PNG";
    if (nSize >= 4 && pData[0] == 0 && pData[1] == 0 && (pData[2] == 1 || pData[2] == 2) && pData[3] == 0)
        return pData[2] == 1 ? "ICO" : "CUR";
    return nullptr;
}
// The resource's image, read by its format.
inline QImage AfxImageOfResource(const BYTE* pData, size_t nSize)
{
    return QImage::fromData(pData, int(nSize), AfxImageFormatOf(pData, nSize));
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
