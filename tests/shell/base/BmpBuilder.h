// Small BMP files built in the test, and a way to read them through CDib.
#pragma once

#include "platform/afx.h"

#include <cstring>
#include <vector>

// The defaults describe a 2 × 2, 24-bit, uncompressed bitmap with a 40-byte info header and one
// plane. The refusal tests change single fields to malformed values, which go into the headers as
// given.
struct BmpSpec {
    int nBitCount = 24;
    LONG nWidth = 2;
    LONG nHeight = 2;
    DWORD nClrUsed = 0;
    DWORD nSizeImage = 0;
    DWORD nInfoSize = 40;
    int nTableEntries = -1;       // -1: what the bit count and the colour-used field give
    long nOffsetDelta = 0;        // added to the true offset of the bits
    long nTruncateBits = 0;       // bytes of pixel data left out at the end
    WORD nType = 0x4D42;
    DWORD nCompression = BI_RGB;
    WORD nPlanes = 1;
};

inline std::vector<BYTE> BuildBmp(const BmpSpec& spec)
{
    int nEntries = spec.nTableEntries;
    // With no explicit count, the colour-used field decides the table size, or else 2 to the bit
    // count for 8 bits and fewer. For example, 8 bits give 256 entries, colour-used 20 gives 20,
    // and 24 bits give none.
    if (nEntries < 0)
        nEntries = spec.nClrUsed ? int(spec.nClrUsed) : spec.nBitCount <= 8 ? 1 << spec.nBitCount : 0;
    // Rows are padded to whole 4-byte words; 24 bits × 3 pixels = 72 bits, (72 + 31) / 32 = 3
    // words, so 12 bytes.
    const long nRow = (long(spec.nBitCount) * spec.nWidth + 31) / 32 * 4;
    const long nRows = spec.nHeight < 0 ? -spec.nHeight : spec.nHeight;
    const long nRowsBytes = nRow * nRows;
    // The size field is used only when it is above the real row bytes and below 4096, so a huge
    // field does not allocate. For {24, 1, 1, 0, 8} one 4-byte row becomes 8 bytes; nTruncateBits
    // is then taken off the end.
    const long nBits = (long(spec.nSizeImage) > nRowsBytes && spec.nSizeImage < 4096 ? long(spec.nSizeImage) : nRowsBytes) -
                       spec.nTruncateBits;
    // An info size below 40 still reserves 40 bytes, so the 40-byte header copied below fits.
    const long nHeaderBlock = long(spec.nInfoSize < 40 ? 40 : spec.nInfoSize) + 4L * nEntries;
    std::vector<BYTE> bytes(size_t(14 + nHeaderBlock + (nBits > 0 ? nBits : 0)), 0);
    BITMAPFILEHEADER fh{};
    fh.bfType = spec.nType;
    // The true offset plus the delta, so a test can aim it before the header's end or past the
    // file.
    fh.bfOffBits = DWORD(14 + nHeaderBlock + spec.nOffsetDelta);
    std::memcpy(bytes.data(), &fh, 14);
    BITMAPINFOHEADER ih{};
    ih.biSize = spec.nInfoSize;
    ih.biWidth = spec.nWidth;
    ih.biHeight = spec.nHeight;
    ih.biPlanes = spec.nPlanes;
    ih.biBitCount = WORD(spec.nBitCount);
    ih.biCompression = spec.nCompression;
    ih.biSizeImage = spec.nSizeImage;
    ih.biClrUsed = spec.nClrUsed;
    // The colour table is placed after the declared info size, which can be larger than these 40
    // bytes.
    std::memcpy(bytes.data() + 14, &ih, sizeof(ih));
    // Colour i is (i, 2i, 3i); pixels count upwards so that every byte is known.
    for (int i = 0; i < nEntries; ++i) {
        BYTE* p = bytes.data() + 14 + spec.nInfoSize + 4 * i;
        // The file holds each entry in blue, green, red order; BYTE wraps once 3i passes 255.
        p[0] = BYTE(3 * i);
        p[1] = BYTE(2 * i);
        p[2] = BYTE(i);
    }
    for (long i = 0; i < nBits; ++i)
        bytes[size_t(14 + nHeaderBlock + i)] = BYTE(i + 1);
    return bytes;
}

inline void WriteBytes(LPCTSTR pszPath, const std::vector<BYTE>& bytes)
{
    CFile file(pszPath, CFile::modeCreate | CFile::modeWrite);
    file.Write(bytes.data(), UINT(bytes.size()));
    file.Close();
}

// A small picture of palette indices, top row first, to be encoded as every kind of .bmp file.
struct BmpPicture {
    int nWidth;
    int nHeight;
    std::vector<BYTE> indices;      // nWidth * nHeight, each below palette.size()
    std::vector<COLORREF> palette;  // at most 16 colours, so that every kind can hold the picture

    // Row y = 0 is the top row, so index = y × nWidth + x.
    BYTE At(int x, int y) const { return indices[size_t(y) * size_t(nWidth) + size_t(x)]; }
};

// The order of these values matches the kBits table in EncodeBmp, which is indexed by it.
enum class BmpKind { Bits1, Bits4, Bits8, Bits16, Bits16Fields565, Bits24, Bits32, Bits32Fields, Rle8, Rle4 };

namespace bmp_detail {

inline void Put32(std::vector<BYTE>& out, DWORD value)
{
    // Little-endian: lowest byte first.
    for (int i = 0; i < 4; ++i)
        out.push_back(BYTE(value >> (8 * i)));
}

// One row of run-length codes: runs of equal pixels, absolute runs of three or more others (padded
// to 16-bit words), and with bSkipZeros a run of index 0 as a delta move instead.
inline void EncodeRleRow(const BmpPicture& p, int y, bool bFourBits, bool bSkipZeros, std::vector<BYTE>& out)
{
    // Each step codes as many pixels as it advances x by. Row 0 of LogoPicture, 1 1 1 2 3 4 0,
    // gives 3 1 for the run, then 0 4 2 3 4 0 in RLE8 as one absolute run of four.
    int x = 0;
    while (x < p.nWidth) {
        int nRun = 1;
        while (x + nRun < p.nWidth && nRun < 255 && p.At(x + nRun, y) == p.At(x, y))
            ++nRun;
        // A delta escape 0 2 dx 0 moves right past the run of index 0 without writing it.
        if (bSkipZeros && p.At(x, y) == 0) {
            out.insert(out.end(), {0, 2, BYTE(nRun), 0});
        } else if (nRun >= 2 || p.nWidth - x < 3) {
            const BYTE v = p.At(x, y);
            // For 4 bits the index fills both nibbles, so every pixel of the run has that value.
            out.insert(out.end(), {BYTE(nRun), bFourBits ? BYTE(v << 4 | v) : v});
        } else {
            int nLiteral = 1;
            // The literal run stops before the next pair of equal neighbours, which can then be
            // coded as a run.
            while (x + nLiteral < p.nWidth && nLiteral < 255 &&
                   !(x + nLiteral + 1 < p.nWidth && p.At(x + nLiteral, y) == p.At(x + nLiteral + 1, y)))
                ++nLiteral;
            if (nLiteral < 3) {
                out.insert(out.end(), {1, bFourBits ? BYTE(p.At(x, y) << 4 | p.At(x, y)) : p.At(x, y)});
                nRun = 1;
            } else {
                out.insert(out.end(), {0, BYTE(nLiteral)});
                size_t nBytes = 0;
                for (int i = 0; i < nLiteral; ++i) {
                    if (!bFourBits) {
                        out.push_back(p.At(x + i, y));
                        ++nBytes;
                    } else if (i % 2 == 0) {
                        out.push_back(BYTE(p.At(x + i, y) << 4));
                        ++nBytes;
                    } else {
                        // Odd pixels go into the low nibble of the byte started by the pixel
                        // before them.
                        out.back() |= p.At(x + i, y);
                    }
                }
                // The absolute data is padded to an even byte count.
                if (nBytes % 2)
                    out.push_back(0);
                // Advances x past every pixel the absolute run holds.
                nRun = nLiteral;
            }
        }
        x += nRun;
    }
}

}  // namespace bmp_detail

// The picture as a .bmp file of that kind: bottom-up, or top-down where the kind allows it.
inline std::vector<BYTE> EncodeBmp(const BmpPicture& p, BmpKind kind, bool bTopDown, bool bSkipZeros = false)
{
    using namespace bmp_detail;
    static const int kBits[] = {1, 4, 8, 16, 16, 24, 32, 32, 8, 4};
    const int nBits = kBits[int(kind)];
    const bool bRle = kind == BmpKind::Rle8 || kind == BmpKind::Rle4;
    const bool bFields = kind == BmpKind::Bits16Fields565 || kind == BmpKind::Bits32Fields;
    const DWORD masks565[3] = {0xF800, 0x07E0, 0x001F};
    const DWORD masksBgr[3] = {0x000000FF, 0x0000FF00, 0x00FF0000};   // red in the lowest byte
    const DWORD* masks = kind == BmpKind::Bits16Fields565 ? masks565 : masksBgr;
    // Paletted kinds, RLE8 and RLE4 included, get the full 2-to-the-bits table; deeper kinds get
    // none.
    const int nColors = nBits <= 8 ? 1 << nBits : 0;
    std::vector<BYTE> bits;
    const size_t nStride = (size_t(nBits) * size_t(p.nWidth) + 31) / 32 * 4;
    for (int row = 0; row < p.nHeight; ++row) {
        // Bottom-up files write the picture's last row first.
        const int y = bTopDown ? row : p.nHeight - 1 - row;
        if (bRle) {
            EncodeRleRow(p, y, kind == BmpKind::Rle4, bSkipZeros, bits);
            // Each row ends with 0 0, the last one with 0 1 to end the bitmap.
            bits.insert(bits.end(), {0, BYTE(row + 1 == p.nHeight ? 1 : 0)});
            continue;
        }
        std::vector<BYTE> line(nStride, 0);
        for (int x = 0; x < p.nWidth; ++x) {
            // A 1-bit file keeps only the lowest bit of each index, and its two-entry table holds
            // the first two palette colours; the test compares against what ImageMagick decodes
            // from these same bytes.
            const BYTE index = BYTE(p.At(x, y) % (nColors ? nColors : 256));
            const COLORREF c = p.palette[p.At(x, y)];
            const DWORD r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
            if (nBits <= 8) {
                // Pixels fill each byte from the high bits down. For 4 bits, x = 1 shifts by 8 − 4
                // − 4 = 0 into the low nibble of byte 0; for 1 bit, x = 9 shifts by 6 in byte 1.
                line[size_t(x) * nBits / 8] |= BYTE(index << (8 - nBits - (x * nBits) % 8));
                continue;
            }
            DWORD pixel = 0;
            if (kind == BmpKind::Bits16)
                pixel = (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3);
            else if (kind == BmpKind::Bits16Fields565)
                pixel = (r >> 3) << 11 | (g >> 2) << 5 | (b >> 3);
            else if (kind == BmpKind::Bits32Fields)
                pixel = r | g << 8 | b << 16;
            else
                pixel = b | g << 8 | r << 16;
            for (int i = 0; i < nBits / 8; ++i)
                line[size_t(x) * (nBits / 8) + i] = BYTE(pixel >> (8 * i));
        }
        bits.insert(bits.end(), line.begin(), line.end());
    }
    // File header, info header, three masks for the field kinds, then four bytes per table entry;
    // RLE4 gives 14 + 40 + 64 = 118.
    const DWORD nOffset = 14 + 40 + (bFields ? 12 : 0) + 4 * nColors;
    std::vector<BYTE> out = {'B', 'M'};
    Put32(out, DWORD(nOffset + bits.size()));
    Put32(out, 0);
    Put32(out, nOffset);
    Put32(out, 40);
    Put32(out, DWORD(p.nWidth));
    // A negative height marks a top-down file.
    Put32(out, DWORD(bTopDown ? -p.nHeight : p.nHeight));
    out.insert(out.end(), {1, 0, BYTE(nBits), 0});
    Put32(out, bRle ? (kind == BmpKind::Rle8 ? BI_RLE8 : BI_RLE4) : bFields ? BI_BITFIELDS : BI_RGB);
    // The image size field is always filled, which run-length files need to be read.
    Put32(out, DWORD(bits.size()));
    // The two resolution fields.
    Put32(out, 2835);
    Put32(out, 2835);
    // Colours used and colours important stay 0, so readers take the table size from the bit
    // count.
    Put32(out, 0);
    Put32(out, 0);
    if (bFields)
        for (int i = 0; i < 3; ++i)
            Put32(out, masks[i]);
    for (int i = 0; i < nColors; ++i) {
        // Entries past the picture's palette are written black, for example 240 of the 256 in an
        // 8-bit file.
        const COLORREF c = size_t(i) < p.palette.size() ? p.palette[size_t(i)] : RGB(0, 0, 0);
        out.insert(out.end(), {GetBValue(c), GetGValue(c), GetRValue(c), 0});
    }
    out.insert(out.end(), bits.begin(), bits.end());
    return out;
}
