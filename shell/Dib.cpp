/*
 * Loads BMP files into an in-memory bitmap, draws it and writes it back. Read checks the file
 * header and copies the info header and colour table into one owned block. It then has
 * ComputeImageMetrics check the sizes, which also sets the colour-entry count through
 * ComputeColorTableSize, builds a palette, and reads the pixel bits into a zeroed buffer. Draw and
 * ApplyPalette use the palette and bits Read left behind, and Write emits them again behind a
 * fresh file header. Clear frees what the ownership flags mark as owned and resets the fields; it
 * runs before each Read, after a failed one and on destruction.
 */
#include "shell/Dib.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

IMPLEMENT_SERIAL(CDib, CObject, 0)

namespace {

constexpr WORD kBmpType = 0x4D42;   // "BM"
constexpr DWORD kInfoHeaderSize = sizeof(BITMAPINFOHEADER);
// Three DWORD colour masks follow the info header when biCompression is BI_BITFIELDS.
constexpr DWORD kBitFieldMasksSize = 3 * sizeof(DWORD);

// Reads exactly nCount bytes or reports that the file ended first.
bool ReadFully(CFile* pFile, void* pBuffer, UINT nCount)
{
    return pFile->Read(pBuffer, nCount) == nCount;
}

}  // namespace

CDib::CDib() = default;

CDib::~CDib()
{
    Clear();
}

void CDib::Clear()
{
    // Nothing here attaches a mapped file, so the mapping fields stay null.
    if (m_nHeaderOwnership == 1)
        delete[] reinterpret_cast<BYTE*>(m_pInfoHeader);
    // An ownership of 1 marks a block Read allocated with new[]; with 0 nothing is freed.
    if (m_nBitsOwnership == 1)
        delete[] m_pBits;
    if (m_hPalette)
        ::DeleteObject(m_hPalette);
    if (m_hSectionBitmap)
        ::DeleteObject(m_hSectionBitmap);
    // Resetting every pointer and count lets Clear run twice without a double delete, as happens
    // when a failed Read is followed by the destructor.
    m_pColorTable = nullptr;
    m_hSectionBitmap = nullptr;
    m_pBits = nullptr;
    m_pInfoHeader = nullptr;
    m_hHeaderMemory = nullptr;
    m_nHeaderOwnership = 0;
    m_nBitsOwnership = 0;
    m_nImageSize = 0;
    m_nColorEntries = 0;
    m_hMappedFile = nullptr;
    m_hFileMapping = nullptr;
    m_pMappedView = nullptr;
    m_hPalette = nullptr;
}

BOOL CDib::Read(CFile* pFile)
{
    Clear();
    try {
        BITMAPFILEHEADER fileHeader{};
        // A short file, or one whose first two bytes are not "BM", ends the read through the catch
        // below.
        if (!ReadFully(pFile, &fileHeader, sizeof(fileHeader)) || fileHeader.bfType != kBmpType)
            throw new CFileException(CFileException::invalidFile);
        // The header block (info header and colour table) lies between the file header and the bits.
        const ULONGLONG nLeft = pFile->GetLength() - pFile->GetPosition();
        // The offset must leave room at least for the info header, and the block up to it must fit
        // in what the file still holds; for example an offset of 54 minus the 14-byte file header
        // gives a 40-byte block.
        if (fileHeader.bfOffBits < sizeof(fileHeader) + kInfoHeaderSize ||
            fileHeader.bfOffBits - sizeof(fileHeader) > nLeft)
            throw new CFileException(CFileException::invalidFile);
        const DWORD nHeaderBlockSize = fileHeader.bfOffBits - DWORD(sizeof(fileHeader));
        m_pInfoHeader = reinterpret_cast<LPBITMAPINFOHEADER>(new BYTE[nHeaderBlockSize]);
        // Both flags are set before the bits exist, so Clear frees with delete[] at whatever point
        // a failure comes; delete[] of a null m_pBits does nothing.
        m_nHeaderOwnership = 1;
        m_nBitsOwnership = 1;
        // ComputeImageMetrics must run before BuildPalette, as it sets m_pColorTable and
        // m_nColorEntries.
        if (!ReadFully(pFile, m_pInfoHeader, nHeaderBlockSize) || !ComputeImageMetrics(nHeaderBlockSize))
            throw new CFileException(CFileException::invalidFile);
        BuildPalette();
        // Pixel data that end early leave the rest of the rows zero.
        m_pBits = new BYTE[m_nImageSize]();
        pFile->Read(m_pBits, m_nImageSize);
        return TRUE;
    } catch (CException* e) {
        // Framework exceptions are heap objects and are freed with Delete.
        e->Delete();
    } catch (const std::bad_alloc&) {
    }
    // Both failure paths leave the object empty before the user is told.
    Clear();
    AfxMessageBox("Read error");
    return FALSE;
}

BOOL CDib::ComputeImageMetrics(DWORD nHeaderBlockSize)
{
    const BITMAPINFOHEADER& info = *m_pInfoHeader;
    if (info.biSize != kInfoHeaderSize || info.biWidth < 0)
        return FALSE;
    // Rows are padded to whole 32-bit words: 24 bits at width 3 is 72 bits, (72+31)/32 gives 3
    // words, so 12 bytes.
    const ULONGLONG nRowBytes = (ULONGLONG(info.biBitCount) * ULONGLONG(info.biWidth) + 31) / 32 * 4;
    // A top-down image has a negative height; its row count is the absolute value.
    const ULONGLONG nRows = ULONGLONG(std::llabs(LONGLONG(info.biHeight)));
    // Dividing the cap instead of multiplying keeps this test itself from overflowing.
    if (nRows != 0 && nRowBytes > kMaxImageBytes / nRows)
        return FALSE;
    const ULONGLONG nRowsBytes = nRowBytes * nRows;
    const bool bUncompressed = info.biCompression == BI_RGB || info.biCompression == BI_BITFIELDS;
    // A stated image size is taken up to the cap; uncompressed data may not be smaller than its
    // rows need, while compressed data may be any size.
    if (info.biSizeImage != 0 && (info.biSizeImage > kMaxImageBytes || (bUncompressed && info.biSizeImage < nRowsBytes)))
        return FALSE;
    // A zero biSizeImage is replaced by the computed row total.
    m_nImageSize = info.biSizeImage != 0 ? info.biSizeImage : DWORD(nRowsBytes);
    // The colour table starts right after the 40-byte info header.
    m_pColorTable = reinterpret_cast<LPRGBQUAD>(reinterpret_cast<BYTE*>(m_pInfoHeader) + kInfoHeaderSize);
    ComputeColorTableSize(info.biBitCount);
    const ULONGLONG nMasks = info.biCompression == BI_BITFIELDS ? kBitFieldMasksSize : 0;
    // The masks and the colour table must fit in the block read; for example 8 bits with no
    // biClrUsed needs 40+256*4=1064 bytes.
    return kInfoHeaderSize + nMasks + ULONGLONG(m_nColorEntries) * sizeof(RGBQUAD) <= nHeaderBlockSize;
}

void CDib::ComputeColorTableSize(int nBitCount)
{
    // A colour-used count beyond any real table is refused by the caller's fit test.
    if (m_pInfoHeader->biClrUsed != 0) {
        // Clamping to 0x10001 keeps the int conversion and the later multiplication small, while
        // still failing the fit test.
        m_nColorEntries = m_pInfoHeader->biClrUsed > 0x10000 ? 0x10001 : int(m_pInfoHeader->biClrUsed);
        return;
    }
    switch (nBitCount) {
    case 1: m_nColorEntries = 2; break;
    case 4: m_nColorEntries = 16; break;
    case 8: m_nColorEntries = 256; break;
    // Other bit counts, such as 16, 24 or 32, get no table unless biClrUsed named one.
    default: m_nColorEntries = 0; break;
    }
}

BOOL CDib::BuildPalette()
{
    // Without a colour table there is no palette, and m_hPalette keeps whatever it held.
    if (m_nColorEntries == 0)
        return FALSE;
    if (m_hPalette)
        ::DeleteObject(m_hPalette);
    // LOGPALETTE already holds one entry, so this buffer has one to spare.
    std::vector<BYTE> buffer(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * size_t(m_nColorEntries));
    auto* pLogPalette = reinterpret_cast<LPLOGPALETTE>(buffer.data());
    pLogPalette->palVersion = 0x300;
    pLogPalette->palNumEntries = WORD(m_nColorEntries);
    for (int i = 0; i < m_nColorEntries; ++i) {
        pLogPalette->palPalEntry[i].peRed = m_pColorTable[i].rgbRed;
        pLogPalette->palPalEntry[i].peGreen = m_pColorTable[i].rgbGreen;
        pLogPalette->palPalEntry[i].peBlue = m_pColorTable[i].rgbBlue;
        pLogPalette->palPalEntry[i].peFlags = 0;
    }
    m_hPalette = ::CreatePalette(pLogPalette);
    return TRUE;
}

CSize CDib::GetDimensions() const
{
    if (!m_pInfoHeader)
        return CSize(0, 0);
    return CSize(m_pInfoHeader->biWidth, m_pInfoHeader->biHeight);
}

BOOL CDib::Draw(CDC* pDC, CPoint origin, CSize size)
{
    if (!m_pInfoHeader)
        return FALSE;
    // A negative height is a top-down image; its source rows still count upwards from 0.
    if (m_hPalette)
        ::SelectPalette(pDC->GetSafeHdc(), m_hPalette, TRUE);
    // COLORONCOLOR drops rows and columns when shrinking instead of blending them.
    pDC->SetStretchBltMode(COLORONCOLOR);
    ::StretchDIBits(pDC->GetSafeHdc(), origin.x, origin.y, size.cx, size.cy, 0, 0, m_pInfoHeader->biWidth,
                    std::abs(m_pInfoHeader->biHeight), m_pBits, reinterpret_cast<const BITMAPINFO*>(m_pInfoHeader),
                    DIB_RGB_COLORS, SRCCOPY);
    return TRUE;
}

UINT CDib::ApplyPalette(CDC* pDC, BOOL bBackground)
{
    if (!m_hPalette)
        return 0;
    ::SelectPalette(pDC->GetSafeHdc(), m_hPalette, bBackground);
    // The number of entries RealizePalette mapped into the system palette; with no palette the
    // method returns 0.
    return ::RealizePalette(pDC->GetSafeHdc());
}

BOOL CDib::MakeHalftonePalette(CDC* pDC)
{
    // Only images without a colour table get the halftone palette.
    if (m_nColorEntries != 0)
        return FALSE;
    m_hPalette = ::CreateHalftonePalette(pDC->GetSafeHdc());
    return TRUE;
}

BOOL CDib::Write(CFile* pFile)
{
    if (!m_pInfoHeader)
        return FALSE;
    // bfOffBits counts the info header and colour table only; bfSize and the reserved fields stay
    // zero.
    const DWORD nHeaderBlockSize = kInfoHeaderSize + DWORD(sizeof(RGBQUAD)) * DWORD(m_nColorEntries);
    BITMAPFILEHEADER fileHeader{};
    fileHeader.bfType = kBmpType;
    fileHeader.bfOffBits = DWORD(sizeof(fileHeader)) + nHeaderBlockSize;
    try {
        pFile->Write(&fileHeader, sizeof(fileHeader));
        pFile->Write(m_pInfoHeader, nHeaderBlockSize);
        pFile->Write(m_pBits, m_nImageSize);
        return TRUE;
    } catch (CException* e) {
        e->Delete();
    }
    AfxMessageBox("write error");
    return FALSE;
}

void CDib::Serialize(CArchive& ar)
{
    // Flush moves the archive's buffered bytes to the file first, so that Read and Write can work
    // on the file directly at its current position.
    ar.Flush();
    if (ar.IsStoring())
        Write(ar.GetFile());
    else
        Read(ar.GetFile());
}
