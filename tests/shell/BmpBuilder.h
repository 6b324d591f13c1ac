// Small BMP files built in the test, and a way to read them through CDib.
#pragma once

#include "platform/afx.h"

#include <cstring>
#include <vector>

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
};

inline std::vector<BYTE> BuildBmp(const BmpSpec& spec)
{
    int nEntries = spec.nTableEntries;
    if (nEntries < 0)
        nEntries = spec.nClrUsed ? int(spec.nClrUsed) : spec.nBitCount <= 8 ? 1 << spec.nBitCount : 0;
    const long nRow = (long(spec.nBitCount) * spec.nWidth + 31) / 32 * 4;
    const long nRows = spec.nHeight < 0 ? -spec.nHeight : spec.nHeight;
    const long nRowsBytes = nRow * nRows;
    const long nBits = (long(spec.nSizeImage) > nRowsBytes && spec.nSizeImage < 4096 ? long(spec.nSizeImage) : nRowsBytes) -
                       spec.nTruncateBits;
    const long nHeaderBlock = long(spec.nInfoSize < 40 ? 40 : spec.nInfoSize) + 4L * nEntries;
    std::vector<BYTE> bytes(size_t(14 + nHeaderBlock + (nBits > 0 ? nBits : 0)), 0);
    BITMAPFILEHEADER fh{};
    fh.bfType = spec.nType;
    fh.bfOffBits = DWORD(14 + nHeaderBlock + spec.nOffsetDelta);
    std::memcpy(bytes.data(), &fh, 14);
    BITMAPINFOHEADER ih{};
    ih.biSize = spec.nInfoSize;
    ih.biWidth = spec.nWidth;
    ih.biHeight = spec.nHeight;
    ih.biPlanes = 1;
    ih.biBitCount = WORD(spec.nBitCount);
    ih.biSizeImage = spec.nSizeImage;
    ih.biClrUsed = spec.nClrUsed;
    std::memcpy(bytes.data() + 14, &ih, sizeof(ih));
    // Colour i is (i, 2i, 3i); pixels count upwards so that every byte is known.
    for (int i = 0; i < nEntries; ++i) {
        BYTE* p = bytes.data() + 14 + spec.nInfoSize + 4 * i;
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
