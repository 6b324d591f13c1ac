#include "platform/gdi/afxdibdecode_p.h"
#include "platform/gdi/afxdibrle_p.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {
// A colour channel under a bit mask, widened to 8 bits by repeating its bits (5 bits 10110 give
// 10110101), as GDI widens 16-bit pixels; wider channels keep their top 8 bits.
struct Channel {
    DWORD mask = 0;
    int shift = 0;
    int width = 0;

    explicit Channel(DWORD m) : mask(m)
    {
        if (mask) {
            shift = std::countr_zero(mask);
            width = std::countr_one(mask >> shift);
        }
    }
    int Value(DWORD pixel) const
    {
        if (!width)
            return 0;
        const DWORD value = (pixel & mask) >> shift;
        if (width >= 8)
            return int((value >> (width - 8)) & 0xFF);
        DWORD widened = value << (8 - width);
        for (int filled = width; filled < 8; filled *= 2)
            widened |= widened >> filled;
        return int(widened & 0xFF);
    }
};

struct Format {
    int bits = 0;
    DWORD masks[3] = {0, 0, 0};
    const RGBQUAD* colors = nullptr;
    DWORD nColors = 0;
};

DWORD ReadLittle(const BYTE* p, int bytes)
{
    DWORD v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= DWORD(p[i]) << (8 * i);
    return v;
}

QRgb IndexedColor(const Format& f, DWORD index)
{
    if (index >= f.nColors)
        return qRgb(0, 0, 0);
    const RGBQUAD& q = f.colors[index];
    return qRgb(q.rgbRed, q.rgbGreen, q.rgbBlue);
}

void DecodeRow(const Format& f, const BYTE* row, int width, QRgb* out)
{
    if (f.bits <= 8) {
        for (int x = 0; x < width; ++x) {
            int bitPos = x * f.bits;
            int shift = 8 - f.bits - (bitPos % 8);
            DWORD index = (row[bitPos / 8] >> shift) & ((1u << f.bits) - 1);
            out[x] = IndexedColor(f, index);
        }
        return;
    }
    if (f.bits == 24) {
        for (int x = 0; x < width; ++x)
            out[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
        return;
    }
    const int bytes = f.bits / 8;
    const Channel r(f.masks[0]), g(f.masks[1]), b(f.masks[2]);
    for (int x = 0; x < width; ++x) {
        DWORD pixel = ReadLittle(row + bytes * x, bytes);
        out[x] = qRgb(r.Value(pixel), g.Value(pixel), b.Value(pixel));
    }
}

bool ReadFormat(const BITMAPINFO* pInfo, Format& f)
{
    const BITMAPINFOHEADER& h = pInfo->bmiHeader;
    if (!AfxIsDrawableDib(&h))
        return false;
    f.bits = h.biBitCount;
    const BYTE* after = reinterpret_cast<const BYTE*>(pInfo) + h.biSize;
    if (f.bits <= 8) {
        f.colors = reinterpret_cast<const RGBQUAD*>(after);
        f.nColors = h.biClrUsed ? h.biClrUsed : (1u << f.bits);
    } else if (h.biCompression == BI_BITFIELDS) {
        // A 40-byte header is followed by the three masks; larger headers hold them inside.
        const BYTE* masks = h.biSize == sizeof(BITMAPINFOHEADER) ? after : reinterpret_cast<const BYTE*>(pInfo) + 40;
        for (int i = 0; i < 3; ++i)
            f.masks[i] = ReadLittle(masks + 4 * i, 4);
    } else if (f.bits == 16) {
        f.masks[0] = 0x7C00; f.masks[1] = 0x03E0; f.masks[2] = 0x001F;
    } else if (f.bits == 32) {
        f.masks[0] = 0x00FF0000; f.masks[1] = 0x0000FF00; f.masks[2] = 0x000000FF;
    }
    return true;
}

// Run-length codes end where the image size says, or at the end of the data if that comes first.
QImage DecodeRle(const BITMAPINFOHEADER& h, const Format& f, const BYTE* bits, size_t nBitsSize)
{
    const std::vector<BYTE> indices = AfxExpandRleDib(h, bits, std::min(nBitsSize, size_t(h.biSizeImage)));
    QImage image(h.biWidth, h.biHeight, QImage::Format_RGB32);
    for (int y = 0; y < h.biHeight; ++y) {
        const BYTE* row = indices.data() + size_t(h.biHeight - 1 - y) * size_t(h.biWidth);
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < h.biWidth; ++x)
            out[x] = IndexedColor(f, row[x]);
    }
    return image;
}
} // namespace

QImage AfxDecodeDib(const BITMAPINFO* pInfo, const void* pBits, size_t nBitsSize)
{
    Format f;
    if (!pInfo || !pBits || !ReadFormat(pInfo, f))
        return QImage();
    if (pInfo->bmiHeader.biCompression == BI_RLE8 || pInfo->bmiHeader.biCompression == BI_RLE4)
        return DecodeRle(pInfo->bmiHeader, f, static_cast<const BYTE*>(pBits), nBitsSize);
    const int width = pInfo->bmiHeader.biWidth;
    const bool bottomUp = pInfo->bmiHeader.biHeight > 0;
    const int64_t height = bottomUp ? pInfo->bmiHeader.biHeight : -int64_t(pInfo->bmiHeader.biHeight);
    const size_t stride = ((size_t(width) * size_t(f.bits) + 31) / 32) * 4;
    if (stride * size_t(height) > nBitsSize)
        return QImage();
    QImage image(width, int(height), QImage::Format_RGB32);
    const BYTE* bits = static_cast<const BYTE*>(pBits);
    for (int y = 0; y < int(height); ++y) {
        int sourceRow = bottomUp ? int(height) - 1 - y : y;
        DecodeRow(f, bits + stride * size_t(sourceRow), width, reinterpret_cast<QRgb*>(image.scanLine(y)));
    }
    return image;
}

QImage AfxDecodeBmpFile(const BYTE* pData, size_t nSize)
{
    if (!pData || nSize < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER))
        return QImage();
    BITMAPFILEHEADER file;
    std::memcpy(&file, pData, sizeof(file));
    if (file.bfType != 0x4D42 || file.bfOffBits > nSize || file.bfOffBits < sizeof(file) + sizeof(BITMAPINFOHEADER))
        return QImage();
    BITMAPINFOHEADER header;
    std::memcpy(&header, pData + sizeof(file), sizeof(header));
    size_t infoSize = file.bfOffBits - sizeof(file);
    if (header.biSize > infoSize)
        return QImage();
    // The colour table must lie inside the info block.
    if (header.biBitCount <= 8) {
        size_t colors = header.biClrUsed ? header.biClrUsed : (size_t(1) << header.biBitCount);
        if (header.biSize + 4 * colors > infoSize)
            return QImage();
    }
    // Copy the info block so it is aligned for reading.
    std::vector<BYTE> info(pData + sizeof(file), pData + file.bfOffBits);
    info.resize(std::max(info.size(), sizeof(BITMAPINFOHEADER) + 12));
    return AfxDecodeDib(reinterpret_cast<const BITMAPINFO*>(info.data()), pData + file.bfOffBits,
                        nSize - file.bfOffBits);
}
