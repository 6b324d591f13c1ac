#include "shell/base/DibFile.h"

#include "suite/FileErrorText.h"

#include <cstdlib>
#include <new>

namespace zentavo {

namespace {

constexpr WORD kBmpType = 0x4D42;   // "BM"
constexpr DWORD kInfoHeaderSize = sizeof(BITMAPINFOHEADER);
constexpr DWORD kBitFieldMasksSize = 3 * sizeof(DWORD);

// Reads exactly nCount bytes or reports that the file ended first.
bool ReadFully(CFile* pFile, void* pBuffer, UINT nCount)
{
    return pFile->Read(pBuffer, nCount) == nCount;
}

int ComputeColorTableSize(const BITMAPINFOHEADER& info)
{
    // A colour-used count beyond any real table is refused by the caller's fit test.
    if (info.biClrUsed != 0)
        return info.biClrUsed > 0x10000 ? 0x10001 : int(info.biClrUsed);
    switch (info.biBitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

bool ComputeImageMetrics(DWORD nHeaderBlockSize, DibFileImage& image)
{
    const BITMAPINFOHEADER& info = *reinterpret_cast<const BITMAPINFOHEADER*>(image.pHeaderBlock.get());
    // A bitmap that could not be drawn is refused here rather than held and never shown.
    if (info.biSize != kInfoHeaderSize || !AfxIsDrawableDib(&info))
        return false;
    const ULONGLONG nRowBytes = (ULONGLONG(info.biBitCount) * ULONGLONG(info.biWidth) + 31) / 32 * 4;
    const ULONGLONG nRows = ULONGLONG(std::llabs(LONGLONG(info.biHeight)));
    if (nRows != 0 && nRowBytes > kDibMaxImageBytes / nRows)
        return false;
    const ULONGLONG nRowsBytes = nRowBytes * nRows;
    const bool bUncompressed = info.biCompression == BI_RGB || info.biCompression == BI_BITFIELDS;
    if (info.biSizeImage != 0 &&
        (info.biSizeImage > kDibMaxImageBytes || (bUncompressed && info.biSizeImage < nRowsBytes)))
        return false;
    image.nImageSize = info.biSizeImage != 0 ? info.biSizeImage : DWORD(nRowsBytes);
    image.nColorEntries = ComputeColorTableSize(info);
    const ULONGLONG nMasks = info.biCompression == BI_BITFIELDS ? kBitFieldMasksSize : 0;
    return kInfoHeaderSize + nMasks + ULONGLONG(image.nColorEntries) * sizeof(RGBQUAD) <= nHeaderBlockSize;
}

bool ReadBlocks(CFile* pFile, DibFileImage& image)
{
    BITMAPFILEHEADER fileHeader{};
    if (!ReadFully(pFile, &fileHeader, sizeof(fileHeader)) || fileHeader.bfType != kBmpType)
        return false;
    // The header block (info header and colour table) lies between the file header and the bits.
    const ULONGLONG nLeft = pFile->GetLength() - pFile->GetPosition();
    if (fileHeader.bfOffBits < sizeof(fileHeader) + kInfoHeaderSize ||
        fileHeader.bfOffBits - sizeof(fileHeader) > nLeft)
        return false;
    const DWORD nHeaderBlockSize = fileHeader.bfOffBits - DWORD(sizeof(fileHeader));
    image.pHeaderBlock.reset(new BYTE[nHeaderBlockSize]);
    if (!ReadFully(pFile, image.pHeaderBlock.get(), nHeaderBlockSize) ||
        !ComputeImageMetrics(nHeaderBlockSize, image))
        return false;
    image.pBits.reset(new BYTE[image.nImageSize]());
    pFile->Read(image.pBits.get(), image.nImageSize);
    return true;
}

}  // namespace

bool ReadDibFile(CFile* pFile, DibFileImage& image, CString& rReason)
{
    image = DibFileImage();
    if (pFile->m_hFile == CFile::hFileNull) {
        rReason = "Die Bilddatei fehlt oder kann nicht geöffnet werden."; // display text
        return false;
    }
    rReason.Format("%s ist keine Bitmap-Datei (BMP), die das Programm lesen kann.", pFile->GetFilePath().GetString());
    try {
        if (ReadBlocks(pFile, image))
            return true;
    } catch (CFileException* e) {
        rReason = FileErrorText(*e);
        e->Delete();
    } catch (CException* e) {
        e->Delete();
    } catch (const std::bad_alloc&) {
    }
    image = DibFileImage();
    return false;
}

void WriteDibFile(CFile* pFile, const BITMAPINFOHEADER* pInfoHeader, int nColorEntries, const BYTE* pBits,
                  DWORD nImageSize)
{
    // Bit-field masks stand between the info header and the colour table; without them the file
    // would not read back.
    const DWORD nMasks = pInfoHeader->biCompression == BI_BITFIELDS ? kBitFieldMasksSize : 0;
    const DWORD nHeaderBlockSize = kInfoHeaderSize + nMasks + DWORD(sizeof(RGBQUAD)) * DWORD(nColorEntries);
    BITMAPFILEHEADER fileHeader{};
    fileHeader.bfType = kBmpType;
    fileHeader.bfOffBits = DWORD(sizeof(fileHeader)) + nHeaderBlockSize;
    pFile->Write(&fileHeader, sizeof(fileHeader));
    pFile->Write(pInfoHeader, nHeaderBlockSize);
    pFile->Write(pBits, nImageSize);
}

}  // namespace zentavo
