// Device-independent bitmaps (and BMP files) decoded to upright RGB32 images, as the decoding of
// afxdibpixels_p.h gives their pixels.
#pragma once

#include "platform/core/afxtypes.h"

#include <QImage>

// Null where AfxDecodeDibPixels refuses the bitmap.
QImage AfxDecodeDib(const BITMAPINFO* pInfo, const void* pBits, size_t nBitsSize);
// Null where AfxDecodeBmpFilePixels refuses the file.
QImage AfxDecodeBmpFile(const BYTE* pData, size_t nSize);
