/*
 * Holds one bitmap for drawing. Read hands the file to ReadDibFile, takes over the header block
 * and bits it returns, and builds a GDI palette from the colour table. Draw and ApplyPalette then
 * work from that header, those bits and that palette. Clear frees the blocks whose ownership flag
 * is set and the GDI handles, then zeroes every field. Read and the destructor both go through
 * Clear, so a second Read first releases the earlier bitmap. Write and Serialize store the same
 * header block and bits back through WriteDibFile.
 */
#include "shell/base/Dib.h"

#include "shell/base/DibFile.h"

#include <cstdlib>
#include <vector>

namespace zentavo {

IMPLEMENT_SERIAL(CDib, CObject, 0)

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
    if (m_nBitsOwnership == 1)
        delete[] m_pBits;
    // The palette and the section bitmap are GDI objects. They are deleted here and then nulled
    // below, so a later Clear or BuildPalette never deletes them twice.
    if (m_hPalette)
        ::DeleteObject(m_hPalette);
    if (m_hSectionBitmap)
        ::DeleteObject(m_hSectionBitmap);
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
    // Emptying first means that a failed read leaves an empty bitmap, so GetDimensions gives (0,
    // 0) and Draw returns FALSE.
    Clear();
    DibFileImage image;
    CString strReason;
    if (!ReadDibFile(pFile, image, strReason)) {
        AfxMessageBox("Das Logo kann nicht angezeigt werden:\n" + strReason, MB_OK);
        return FALSE;
    }
    // Ownership of both arrays moves from the unique_ptrs to the raw fields; setting the flags to
    // 1 makes Clear free them with delete[].
    m_pInfoHeader = reinterpret_cast<LPBITMAPINFOHEADER>(image.pHeaderBlock.release());
    m_nHeaderOwnership = 1;
    m_pBits = image.pBits.release();
    m_nBitsOwnership = 1;
    m_nImageSize = image.nImageSize;
    m_nColorEntries = image.nColorEntries;
    m_pColorTable = reinterpret_cast<LPRGBQUAD>(reinterpret_cast<BYTE*>(m_pInfoHeader) + sizeof(BITMAPINFOHEADER));
    // The return value is not needed here: a bitmap without a colour table simply keeps a null
    // palette.
    BuildPalette();
    return TRUE;
}

BOOL CDib::BuildPalette()
{
    // Only bitmaps with a colour table get a palette built from it. For example, an 8-bit bitmap
    // without biClrUsed has 256 entries, giving a buffer of sizeof(LOGPALETTE) plus 256
    // PALETTEENTRY values.
    if (m_nColorEntries == 0)
        return FALSE;
    if (m_hPalette)
        ::DeleteObject(m_hPalette);
    std::vector<BYTE> buffer(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * size_t(m_nColorEntries));
    auto* pLogPalette = reinterpret_cast<LPLOGPALETTE>(buffer.data());
    // 0x300 is the version value that a GDI LOGPALETTE carries.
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
    // A top-down bitmap's negative height is still its height: callers lay out the picture by it.
    return CSize(m_pInfoHeader->biWidth, std::abs(m_pInfoHeader->biHeight));
}

BOOL CDib::Draw(CDC* pDC, CPoint origin, CSize size)
{
    if (!m_pInfoHeader)
        return FALSE;
    // The palette is selected as a background palette before the stretch.
    if (m_hPalette)
        ::SelectPalette(pDC->GetSafeHdc(), m_hPalette, TRUE);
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
    // RealizePalette returns how many entries it mapped into the system palette, which is this
    // method's result.
    return ::RealizePalette(pDC->GetSafeHdc());
}

BOOL CDib::MakeHalftonePalette(CDC* pDC)
{
    if (m_nColorEntries != 0)
        return FALSE;
    m_hPalette = ::CreateHalftonePalette(pDC->GetSafeHdc());
    return TRUE;
}

BOOL CDib::Write(CFile* pFile)
{
    if (!m_pInfoHeader)
        return FALSE;
    try {
        // m_pInfoHeader points at the whole header block that was read, so the bit-field masks and
        // the colour table that follow it in memory are written with it.
        WriteDibFile(pFile, m_pInfoHeader, m_nColorEntries, m_pBits, m_nImageSize);
        return TRUE;
    } catch (CException* e) {
        e->Delete();
    }
    AfxMessageBox("write error");
    return FALSE;
}

void CDib::Serialize(CArchive& ar)
{
    // Flush brings the underlying file's position in line with the archive's, so the bitmap is
    // written or read directly at the archive's current point through the raw CFile.
    ar.Flush();
    if (ar.IsStoring())
        Write(ar.GetFile());
    else
        Read(ar.GetFile());
}

}  // namespace zentavo
