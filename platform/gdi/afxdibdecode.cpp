#include "platform/gdi/afxdibdecode_p.h"
#include "platform/gdi/afxdibpixels_p.h"

namespace {
// QImage's RGB32 is the same 0xFFRRGGBB a pixel; the image gets its own copy.
QImage ImageOf(const AfxDibPixels& decoded)
{
    return QImage(reinterpret_cast<const uchar*>(decoded.pixels.data()), decoded.nWidth, decoded.nHeight,
                  qsizetype(decoded.nWidth) * 4, QImage::Format_RGB32)
        .copy();
}
} // namespace

QImage AfxDecodeDib(const BITMAPINFO* pInfo, const void* pBits, size_t nBitsSize)
{
    AfxDibPixels decoded;
    return AfxDecodeDibPixels(pInfo, pBits, nBitsSize, decoded) ? ImageOf(decoded) : QImage();
}

QImage AfxDecodeBmpFile(const BYTE* pData, size_t nSize)
{
    AfxDibPixels decoded;
    return AfxDecodeBmpFilePixels(pData, nSize, decoded) ? ImageOf(decoded) : QImage();
}
