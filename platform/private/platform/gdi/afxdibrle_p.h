// Run-length coded bitmap bits (BI_RLE8, BI_RLE4) expanded to one colour index a pixel; no Qt.
#pragma once

#include "platform/core/afxtypes.h"

#include <cstddef>
#include <vector>

// Width × height indices, bottom row first, as the codes in the first nBitsSize bytes draw them:
// runs and absolute runs, end of line, delta moves and end of bitmap. Pixels the codes skip or
// never reach are index 0; codes past the right edge, above the top row or past the data are dropped.
// The header must be a drawable RLE kind (AfxIsDrawableDib).
std::vector<BYTE> AfxExpandRleDib(const BITMAPINFOHEADER& header, const BYTE* pBits, size_t nBitsSize);
