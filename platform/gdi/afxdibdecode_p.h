// Device-independent bitmaps (and BMP files) decoded to upright RGB32 images.
#pragma once

#include "platform/core/afxtypes.h"

#include <QImage>

// A BITMAPINFO (header of at least 40 bytes, then bit-field masks or colour table) and its bits, of
// a kind AfxIsDrawableDib accepts: rows padded to 4 bytes, bottom-up for a positive height, top-down
// for a negative one, or run-length codes of at most biSizeImage bytes. nBitsSize bounds the bits
// read (SIZE_MAX when the caller vouches for them). A null image for anything else.
QImage AfxDecodeDib(const BITMAPINFO* pInfo, const void* pBits, size_t nBitsSize);
// A whole .bmp file: null when it is damaged, truncated or of a kind AfxDecodeDib refuses.
QImage AfxDecodeBmpFile(const BYTE* pData, size_t nSize);
