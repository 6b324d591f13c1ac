// Device-independent bitmaps (and BMP files) decoded to upright RGB32 images.
#pragma once

#include "platform/core/afxtypes.h"

#include <QImage>

// A BITMAPINFO (header of at least 40 bytes, then bit-field masks or colour table) and its bits:
// BI_RGB at 1, 4, 8, 16 (5-5-5), 24 and 32 bits, BI_BITFIELDS at 16 and 32; rows padded to 4 bytes,
// bottom-up for a positive height, top-down for a negative one. nBitsSize bounds the bits read
// (SIZE_MAX when the caller vouches for them). A null image for anything else.
QImage AfxDecodeDib(const BITMAPINFO* pInfo, const void* pBits, size_t nBitsSize);
// A whole .bmp file: null when it is damaged, truncated or of a kind AfxDecodeDib refuses.
QImage AfxDecodeBmpFile(const BYTE* pData, size_t nSize);
