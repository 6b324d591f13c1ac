/*
 * Decodes device-independent bitmaps and whole BMP files into top-down rows of 0xFFRRGGBB pixels
 * held in an AfxDibPixels. AfxDecodeBmpFilePixels checks the file header, copies the info block
 * into an aligned buffer and passes it to AfxDecodeDibPixels. AfxDecodeDibPixels lets ReadFormat
 * accept the header and collect the colour table or channel masks. It then sends run-length
 * bitmaps through AfxExpandRleDib and the colour table. Every other kind goes row by row through
 * DecodeRow, which reads packed indices, 24-bit triples or masked 16- and 32-bit pixels.
 */
#include "platform/gdi/afxdibpixels_p.h"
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
    // Bits of the pixel that belong to this channel; zero makes the channel read as 0.
    DWORD mask = 0;
    // Position of the mask's lowest set bit.
    int shift = 0;
    // Length of the run of set bits starting at shift; only that lowest run counts for a mask with
    // gaps.
    int width = 0;

    // Example: mask 0x03E0 gives shift 5 and width 5.
    explicit Channel(DWORD m) : mask(m)
    {
        if (mask) {
            shift = std::countr_zero(mask);
            width = std::countr_one(mask >> shift);
        }
    }
    // Example with width 5 and bits 10110 (22): 22 << 3 = 176, then 176 | 176 >> 5 = 181
    // (10110101), and the loop stops once filled reaches 10; a 1-bit channel with value 1 goes
    // 128, 192, 240, 255.
    int Value(DWORD pixel) const
    {
        if (!width)
            return 0;
        const DWORD value = (pixel & mask) >> shift;
        // A 10-bit channel drops its two lowest bits.
        if (width >= 8)
            return int((value >> (width - 8)) & 0xFF);
        DWORD widened = value << (8 - width);
        for (int filled = width; filled < 8; filled *= 2)
            widened |= widened >> filled;
        return int(widened & 0xFF);
    }
};

// The layout ReadFormat found: colors points into the caller's BITMAPINFO, so it is only valid
// while that block lives.
struct Format {
    int bits = 0;
    DWORD masks[3] = {0, 0, 0};
    const RGBQUAD* colors = nullptr;
    // Entries in the colour table; indices at or above it are drawn black.
    DWORD nColors = 0;
};

uint32_t Rgb(int r, int g, int b)
{
    // Alpha is always opaque, the same word layout as QImage's RGB32.
    return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

// Byte by byte, so the result is little-endian whatever the host order and pixels need no
// alignment.
DWORD ReadLittle(const BYTE* p, int bytes)
{
    DWORD v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= DWORD(p[i]) << (8 * i);
    return v;
}

uint32_t IndexedColor(const Format& f, DWORD index)
{
    if (index >= f.nColors)
        return Rgb(0, 0, 0);
    const RGBQUAD& q = f.colors[index];
    return Rgb(q.rgbRed, q.rgbGreen, q.rgbBlue);
}

// Writes width pixels of one source row into out.
void DecodeRow(const Format& f, const BYTE* row, int width, uint32_t* out)
{
    if (f.bits <= 8) {
        for (int x = 0; x < width; ++x) {
            int bitPos = x * f.bits;
            // Indexed pixels are packed from the high bits of each byte: at 4 bits, x = 3 gives
            // bitPos 12, byte 1 and shift 0, its low nibble; at 1 bit, x = 0 takes bit 7.
            int shift = 8 - f.bits - (bitPos % 8);
            DWORD index = (row[bitPos / 8] >> shift) & ((1u << f.bits) - 1);
            out[x] = IndexedColor(f, index);
        }
        return;
    }
    if (f.bits == 24) {
        for (int x = 0; x < width; ++x)
            out[x] = Rgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
        return;
    }
    // Only 16 or 32 bits reach here, so 2 or 4 bytes a pixel.
    const int bytes = f.bits / 8;
    const Channel r(f.masks[0]), g(f.masks[1]), b(f.masks[2]);
    for (int x = 0; x < width; ++x) {
        DWORD pixel = ReadLittle(row + bytes * x, bytes);
        out[x] = Rgb(r.Value(pixel), g.Value(pixel), b.Value(pixel));
    }
}

// Fails for any header AfxIsDrawableDib refuses; otherwise fills f from the header and the bytes
// after it.
bool ReadFormat(const BITMAPINFO* pInfo, Format& f)
{
    const BITMAPINFOHEADER& h = pInfo->bmiHeader;
    if (!AfxIsDrawableDib(&h))
        return false;
    f.bits = h.biBitCount;
    const BYTE* after = reinterpret_cast<const BYTE*>(pInfo) + h.biSize;
    if (f.bits <= 8) {
        f.colors = reinterpret_cast<const RGBQUAD*>(after);
        // biClrUsed 0 means a full table: 256 entries at 8 bits, 16 at 4 bits, 2 at 1 bit.
        f.nColors = h.biClrUsed ? h.biClrUsed : (1u << f.bits);
    } else if (h.biCompression == BI_BITFIELDS) {
        // A 40-byte header is followed by the three masks; larger headers hold them inside.
        const BYTE* masks = h.biSize == sizeof(BITMAPINFOHEADER) ? after : reinterpret_cast<const BYTE*>(pInfo) + 40;
        for (int i = 0; i < 3; ++i)
            f.masks[i] = ReadLittle(masks + 4 * i, 4);
    } else if (f.bits == 16) {
        // BI_RGB 16-bit pixels are 5-5-5 with the top bit ignored.
        f.masks[0] = 0x7C00; f.masks[1] = 0x03E0; f.masks[2] = 0x001F;
    } else if (f.bits == 32) {
        f.masks[0] = 0x00FF0000; f.masks[1] = 0x0000FF00; f.masks[2] = 0x000000FF;
    }
    return true;
}

// Run-length codes end where the image size says, or at the end of the data if that comes first.
void DecodeRle(const BITMAPINFOHEADER& h, const Format& f, const BYTE* bits, size_t nBitsSize, AfxDibPixels& out)
{
    // The expanded grid holds one index per pixel, biWidth by biHeight, bottom row first.
    const std::vector<BYTE> indices = AfxExpandRleDib(h, bits, std::min(nBitsSize, size_t(h.biSizeImage)));
    out.Resize(h.biWidth, h.biHeight);
    for (int y = 0; y < h.biHeight; ++y) {
        // The grid is bottom-up, so with a height of 4 output row 0 reads grid row 3.
        const BYTE* row = indices.data() + size_t(h.biHeight - 1 - y) * size_t(h.biWidth);
        uint32_t* line = out.Row(y);
        for (int x = 0; x < h.biWidth; ++x)
            line[x] = IndexedColor(f, row[x]);
    }
}
} // namespace

void AfxDibPixels::Resize(int nNewWidth, int nNewHeight)
{
    nWidth = nNewWidth;
    nHeight = nNewHeight;
    // Every pixel starts as 0 (transparent black) until a row is written.
    pixels.assign(size_t(nWidth) * size_t(nHeight), 0);
}

// Fills out and returns true only for a header AfxIsDrawableDib accepts, non-null pointers and,
// uncompressed, at least stride times height bytes.
bool AfxDecodeDibPixels(const BITMAPINFO* pInfo, const void* pBits, size_t nBitsSize, AfxDibPixels& out)
{
    Format f;
    if (!pInfo || !pBits || !ReadFormat(pInfo, f))
        return false;
    if (pInfo->bmiHeader.biCompression == BI_RLE8 || pInfo->bmiHeader.biCompression == BI_RLE4) {
        DecodeRle(pInfo->bmiHeader, f, static_cast<const BYTE*>(pBits), nBitsSize, out);
        return true;
    }
    const int width = pInfo->bmiHeader.biWidth;
    const bool bottomUp = pInfo->bmiHeader.biHeight > 0;
    const int64_t height = bottomUp ? pInfo->bmiHeader.biHeight : -int64_t(pInfo->bmiHeader.biHeight);
    // Rows are padded to 32 bits: 3 pixels at 24 bits are 72 bits, (72 + 31) / 32 = 3 words, 12
    // bytes.
    const size_t stride = ((size_t(width) * size_t(f.bits) + 31) / 32) * 4;
    // Refuses bits too short for every row before anything is written; SIZE_MAX passes any size.
    if (stride * size_t(height) > nBitsSize)
        return false;
    out.Resize(width, int(height));
    const BYTE* bits = static_cast<const BYTE*>(pBits);
    for (int y = 0; y < int(height); ++y) {
        // A positive height stores the bottom row first, so it is read from the end.
        int sourceRow = bottomUp ? int(height) - 1 - y : y;
        DecodeRow(f, bits + stride * size_t(sourceRow), width, out.Row(y));
    }
    return true;
}

bool AfxDecodeBmpFilePixels(const BYTE* pData, size_t nSize, AfxDibPixels& out)
{
    // Needs at least the 14-byte file header and the 40-byte info header.
    if (!pData || nSize < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER))
        return false;
    BITMAPFILEHEADER file;
    // Copied out, so the headers need no alignment in pData.
    std::memcpy(&file, pData, sizeof(file));
    // 0x4D42 is the "BM" signature read little-endian; the bits must start inside the data and
    // after both headers.
    if (file.bfType != 0x4D42 || file.bfOffBits > nSize || file.bfOffBits < sizeof(file) + sizeof(BITMAPINFOHEADER))
        return false;
    BITMAPINFOHEADER header;
    std::memcpy(&header, pData + sizeof(file), sizeof(header));
    // Everything between the file header and the bits, colour table and masks included.
    size_t infoSize = file.bfOffBits - sizeof(file);
    if (header.biSize > infoSize)
        return false;
    // The colour table must lie inside the info block.
    if (header.biBitCount <= 8) {
        size_t colors = header.biClrUsed ? header.biClrUsed : (size_t(1) << header.biBitCount);
        // Example: 8 bits with biClrUsed 0 needs 40 + 4 * 256 = 1064 bytes before the bits.
        if (header.biSize + 4 * colors > infoSize)
            return false;
    }
    // Copy the info block so it is aligned for reading.
    std::vector<BYTE> info(pData + sizeof(file), pData + file.bfOffBits);
    // At least 52 bytes, so reading three masks after a 40-byte header stays inside the buffer;
    // padding bytes are zero.
    info.resize(std::max(info.size(), sizeof(BITMAPINFOHEADER) + 12));
    // The bits run to the end of the data, which bounds the stride check and the run-length codes.
    return AfxDecodeDibPixels(reinterpret_cast<const BITMAPINFO*>(info.data()), pData + file.bfOffBits,
                              nSize - file.bfOffBits, out);
}
