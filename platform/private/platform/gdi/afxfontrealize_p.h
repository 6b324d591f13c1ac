// How a LOGFONT becomes a Qt font in device pixels, with GDI's height rules.
#pragma once

#include "platform/gdi/afxgdidefs.h"

#include <QFont>

// lfHeight > 0 is the cell height (ascent + descent), < 0 the character (em) height, in logical
// units scaled by pixelsPerUnit; 0 is the device's default size (10 points at nDeviceDpi).
// Weights from 600 up are bold; kerning and ligatures are off as in TextOut.
QFont AfxRealizeFont(const LOGFONT& lf, double pixelsPerUnit, int nDeviceDpi);

// The horizontal scale a LOGFONT's lfWidth asks of the realized font: lfWidth (in logical units,
// scaled by pixelsPerUnitX) is the average character width the font is squeezed or stretched to;
// 0 keeps the face's own proportions (scale 1).
double AfxFontWidthScale(const LOGFONT& lf, const QFont& font, double pixelsPerUnitX);
