#include "platform/gdi/afxdibrle_p.h"

#include <algorithm>
#include <utility>

namespace {

// Writes the pixels of the codes into a bottom-up index grid, clipped at its edges.
class RleCanvas {
public:
    RleCanvas(int nWidth, int nHeight) : m_nWidth(nWidth), m_nHeight(nHeight), m_indices(size_t(nWidth) * size_t(nHeight), 0) {}

    // Every Put comes while Done() is false, so m_y is a row of the grid.
    bool Done() const { return m_y >= m_nHeight; }
    void Put(BYTE index)
    {
        if (m_x >= m_nWidth)
            return;
        m_indices[size_t(m_y) * size_t(m_nWidth) + size_t(m_x)] = index;
        ++m_x;
    }
    void EndOfLine()
    {
        m_x = 0;
        ++m_y;
    }
    void Move(int dx, int dy)
    {
        m_x = std::min(m_x + dx, m_nWidth);
        m_y += dy;
    }
    void EndOfBitmap() { m_y = m_nHeight; }
    std::vector<BYTE> Take() { return std::move(m_indices); }

private:
    int m_nWidth;
    int m_nHeight;
    int m_x = 0;
    int m_y = 0;
    std::vector<BYTE> m_indices;
};

// The n-th pixel's index of an absolute run or of a run's pair of colours.
BYTE Nibble(BYTE value, int n, bool bFourBits)
{
    if (!bFourBits)
        return value;
    return n % 2 == 0 ? BYTE(value >> 4) : BYTE(value & 0x0F);
}

}  // namespace

std::vector<BYTE> AfxExpandRleDib(const BITMAPINFOHEADER& header, const BYTE* pBits, size_t nBitsSize)
{
    const bool bFourBits = header.biCompression == BI_RLE4;
    RleCanvas canvas(header.biWidth, header.biHeight);
    size_t pos = 0;
    while (!canvas.Done() && pos + 2 <= nBitsSize) {
        const int count = pBits[pos];
        const BYTE value = pBits[pos + 1];
        pos += 2;
        if (count > 0) {
            for (int n = 0; n < count; ++n)
                canvas.Put(Nibble(value, n, bFourBits));
        } else if (value == 0) {
            canvas.EndOfLine();
        } else if (value == 1) {
            canvas.EndOfBitmap();
        } else if (value == 2) {
            if (pos + 2 > nBitsSize)
                break;
            canvas.Move(pBits[pos], pBits[pos + 1]);
            pos += 2;
        } else {
            // An absolute run of value pixels, padded to a whole number of 16-bit words.
            const size_t nBytes = bFourBits ? (size_t(value) + 1) / 2 : size_t(value);
            for (int n = 0; n < value && pos + size_t(bFourBits ? n / 2 : n) < nBitsSize; ++n)
                canvas.Put(Nibble(pBits[pos + size_t(bFourBits ? n / 2 : n)], n, bFourBits));
            pos += (nBytes + 1) / 2 * 2;
        }
    }
    return canvas.Take();
}
