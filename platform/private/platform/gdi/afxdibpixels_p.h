// Device-independent bitmaps (and BMP files) decoded to upright pixels; no Qt, so that file readers'
// fuzz targets can run the decoding too.
#pragma once

#include "platform/core/afxtypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Width × height pixels as 0xFFRRGGBB, top row first.
struct AfxDibPixels {
    int nWidth = 0;
    int nHeight = 0;
    std::vector<uint32_t> pixels;

    void Resize(int nNewWidth, int nNewHeight);
    uint32_t* Row(int y) { return pixels.data() + size_t(y) * size_t(nWidth); }
};

// A BITMAPINFO (header of at least 40 bytes, then bit-field masks or colour table) and its bits, of
// a kind AfxIsDrawableDib accepts: rows padded to 4 bytes, bottom-up for a positive height, top-down
// for a negative one, or run-length codes of at most biSizeImage bytes. nBitsSize bounds the bits
// read (SIZE_MAX when the caller vouches for them). FALSE for anything else.
bool AfxDecodeDibPixels(const BITMAPINFO* pInfo, const void* pBits, size_t nBitsSize, AfxDibPixels& out);
// A whole .bmp file: FALSE when it is damaged, truncated or of a kind AfxDecodeDibPixels refuses.
bool AfxDecodeBmpFilePixels(const BYTE* pData, size_t nSize, AfxDibPixels& out);
