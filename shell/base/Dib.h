// CDib: one device-independent bitmap in memory in the BMP layout (info header, colour table,
// bits), read from a .bmp file (through DibFile, which checks it) and drawn stretched into any
// device context with its own palette.
#pragma once

#include "platform/afx.h"

namespace zentavo {

class CDib : public CObject {
    DECLARE_SERIAL(CDib)
public:
    CDib();
    ~CDib() override;
    CDib(const CDib&) = delete;
    CDib& operator=(const CDib&) = delete;

    // Replaces the contents with the bitmap of the file at its current position; a German
    // message of why, and FALSE, for a file that is missing, damaged or of a kind that is never drawn.
    BOOL Read(CFile* pFile);
    // The bitmap as a .bmp file; "write error" and FALSE when the file throws.
    BOOL Write(CFile* pFile);
    void Serialize(CArchive& ar) override;

    // Width and height in pixels, a top-down bitmap's as well; (0, 0) when empty.
    CSize GetDimensions() const;
    // The whole bitmap stretched into the rectangle at origin with size, in the DC's logical units.
    BOOL Draw(CDC* pDC, CPoint origin, CSize size);
    // Selects and realises the palette; the number of entries realised, 0 without a palette.
    UINT ApplyPalette(CDC* pDC, BOOL bBackground);
    // A halftone palette for pDC, only for a bitmap without colour table.
    BOOL MakeHalftonePalette(CDC* pDC);

    void Clear();

    // Fields in the class's own layout; read them, never free them.
    LPRGBQUAD m_pColorTable = nullptr;
    HBITMAP m_hSectionBitmap = nullptr;
    LPBYTE m_pBits = nullptr;
    LPBITMAPINFOHEADER m_pInfoHeader = nullptr;
    HGLOBAL m_hHeaderMemory = nullptr;
    int m_nHeaderOwnership = 0;
    int m_nBitsOwnership = 0;
    DWORD m_nImageSize = 0;
    int m_nColorEntries = 0;
    HANDLE m_hMappedFile = nullptr;
    HANDLE m_hFileMapping = nullptr;
    LPVOID m_pMappedView = nullptr;
    HPALETTE m_hPalette = nullptr;

private:
    BOOL BuildPalette();
};

}  // namespace zentavo
