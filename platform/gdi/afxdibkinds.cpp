// Which device-independent bitmaps StretchDIBits draws; no Qt, so that file readers can ask too.
#include "platform/gdi/afxgdidefs.h"

namespace {
// Far beyond any picture the programs draw, and small enough to decode in memory.
constexpr long long kMaxDibSide = 0x7FFF;
constexpr long long kMaxDibPixels = 1LL << 22;
}  // namespace

BOOL AfxIsDrawableDib(const BITMAPINFOHEADER* pHeader)
{
    if (!pHeader || pHeader->biSize < sizeof(BITMAPINFOHEADER) || pHeader->biPlanes != 1)
        return FALSE;
    const long long nWidth = pHeader->biWidth;
    const long long nHeight = pHeader->biHeight < 0 ? -(long long)pHeader->biHeight : pHeader->biHeight;
    if (nWidth <= 0 || nHeight <= 0 || nWidth > kMaxDibSide || nHeight > kMaxDibSide || nWidth * nHeight > kMaxDibPixels)
        return FALSE;
    const WORD nBits = pHeader->biBitCount;
    switch (pHeader->biCompression) {
    case BI_RGB:
        return nBits == 1 || nBits == 4 || nBits == 8 || nBits == 16 || nBits == 24 || nBits == 32;
    case BI_BITFIELDS:
        return nBits == 16 || nBits == 32;
    case BI_RLE8:
    case BI_RLE4:
        // Run-length codes run bottom-up only, and only their image size says where they end.
        return nBits == (pHeader->biCompression == BI_RLE8 ? 8 : 4) && pHeader->biHeight > 0 && pHeader->biSizeImage != 0;
    default:
        return FALSE;
    }
}
