// The .bmp file as CDib holds it, without drawing or messages: the header block (info header,
// bit-field masks, colour table) and the pixel data, read with every check and written back.
#pragma once

#include "platform/afx.h"

#include <memory>

namespace zentavo {

struct DibFileImage {
    std::unique_ptr<BYTE[]> pHeaderBlock;   // starts with the BITMAPINFOHEADER
    std::unique_ptr<BYTE[]> pBits;
    DWORD nImageSize = 0;
    int nColorEntries = 0;
};

// Generous bound on the pixel data of one bitmap; the logo is at most 220 x 150.
constexpr DWORD kDibMaxImageBytes = 64u * 1024u * 1024u;

// The bitmap of the file at its current position; false for a file that is missing, damaged, too
// big or of a kind StretchDIBits does not draw (AfxIsDrawableDib), with the reason in German in
// rReason. Pixel data that end early leave the rest of the bits zero.
bool ReadDibFile(CFile* pFile, DibFileImage& image, CString& rReason);
// The file header, the info header with its colour table, and the bits; the file's exceptions pass.
void WriteDibFile(CFile* pFile, const BITMAPINFOHEADER* pInfoHeader, int nColorEntries, const BYTE* pBits,
                  DWORD nImageSize);

}  // namespace zentavo
