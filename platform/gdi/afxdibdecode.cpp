#include "gdi/afxdibdecode.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {
struct Channel {
    DWORD mask = 0;
    int shift = 0;
    DWORD max = 0;

    explicit Channel(DWORD m) : mask(m)
    {
        if (mask) {
            shift = std::countr_zero(mask);
            max = mask >> shift;
        }
    }
    int Value(DWORD pixel) const { return max ? int(((pixel & mask) >> shift) * 255 / max) : 0; }
};

struct Format {
    int bits = 0;
    bool bitfields = false;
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
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biPlanes != 1 || h.biWidth <= 0 || h.biHeight == 0)
        return false;
    f.bits = h.biBitCount;
    const BYTE* after = reinterpret_cast<const BYTE*>(pInfo) + h.biSize;
    if (h.biCompression == BI_RGB) {
        switch (f.bits) {
        case 1: case 4: case 8:
            f.colors = reinterpret_cast<const RGBQUAD*>(after);
            f.nColors = h.biClrUsed ? h.biClrUsed : (1u << f.bits);
            return true;
        case 16:
            f.masks[0] = 0x7C00; f.masks[1] = 0x03E0; f.masks[2] = 0x001F;
            return true;
        case 24:
            return true;
        case 32:
            f.masks[0] = 0x00FF0000; f.masks[1] = 0x0000FF00; f.masks[2] = 0x000000FF;
            return true;
        }
        return false;
    }
    if (h.biCompression == BI_BITFIELDS && (f.bits == 16 || f.bits == 32)) {
        // A 40-byte header is followed by the three masks; larger headers hold them inside.
        const BYTE* masks = h.biSize == sizeof(BITMAPINFOHEADER) ? after
                                                                : reinterpret_cast<const BYTE*>(pInfo) + 40;
        for (int i = 0; i < 3; ++i)
            f.masks[i] = ReadLittle(masks + 4 * i, 4);
        f.bitfields = true;
        return true;
    }
    return false;
}
} // namespace

QImage AfxDecodeDib(const BITMAPINFO* pInfo, const void* pBits, size_t nBitsSize)
{
    Format f;
    if (!pInfo || !pBits || !ReadFormat(pInfo, f))
        return QImage();
    const int width = pInfo->bmiHeader.biWidth;
    const bool bottomUp = pInfo->bmiHeader.biHeight > 0;
    const int64_t height = bottomUp ? pInfo->bmiHeader.biHeight : -int64_t(pInfo->bmiHeader.biHeight);
    const size_t stride = ((size_t(width) * size_t(f.bits) + 31) / 32) * 4;
    if (height > 0x7FFF || width > 0x7FFF || stride * size_t(height) > nBitsSize)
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
    if (header.biBitCount <= 8 && header.biCompression == BI_RGB) {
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
