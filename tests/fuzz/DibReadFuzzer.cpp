// Any bytes as a .bmp file through the reader of CDib: nothing may crash or read past the data, a
// bitmap it accepts is of a kind that is drawn and has the colour table and the bits it claims to
// have, its run-length codes expand within its bits, and the bitmap written back reads as the same
// bitmap.
#include "FuzzFiles.h"
#include "platform/gdi/afxdibrle_p.h"
#include "shell/base/DibFile.h"

#include <cstring>
#include <vector>

using namespace zentavo;

namespace {

DWORD HeaderBlockSize(const DibFileImage& image)
{
    const auto& info = *reinterpret_cast<const BITMAPINFOHEADER*>(image.pHeaderBlock.get());
    const DWORD nMasks = info.biCompression == BI_BITFIELDS ? 3 * sizeof(DWORD) : 0;
    return DWORD(sizeof(BITMAPINFOHEADER) + nMasks + sizeof(RGBQUAD) * image.nColorEntries);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    PutFuzzFile(kFuzzInputPath, pData, nSize);
    DibFileImage image;
    CString strReason;
    {
        CFile in(kFuzzInputPath, CFile::modeRead);
        if (!ReadDibFile(&in, image, strReason))
            return 0;
    }
    // The drawing reads the whole header block and all the bits; the sanitizer sees any shortfall.
    const DWORD nHeaderBlockSize = HeaderBlockSize(image);
    volatile BYTE last = image.pHeaderBlock[nHeaderBlockSize - 1];
    if (image.nImageSize != 0)
        last = image.pBits[image.nImageSize - 1];
    (void)last;
    const auto& info = *reinterpret_cast<const BITMAPINFOHEADER*>(image.pHeaderBlock.get());
    FUZZ_EXPECT(AfxIsDrawableDib(&info));
    if (info.biCompression == BI_RLE8 || info.biCompression == BI_RLE4) {
        const std::vector<BYTE> indices = AfxExpandRleDib(info, image.pBits.get(), image.nImageSize);
        FUZZ_EXPECT(indices.size() == size_t(info.biWidth) * size_t(info.biHeight));
    }

    {
        CFile out(kFuzzOutputPath, CFile::modeCreate | CFile::modeWrite);
        WriteDibFile(&out, reinterpret_cast<const BITMAPINFOHEADER*>(image.pHeaderBlock.get()), image.nColorEntries,
                     image.pBits.get(), image.nImageSize);
        out.Close();
    }
    DibFileImage again;
    CFile in(kFuzzOutputPath, CFile::modeRead);
    FUZZ_EXPECT(ReadDibFile(&in, again, strReason));
    FUZZ_EXPECT(again.nColorEntries == image.nColorEntries && again.nImageSize == image.nImageSize);
    FUZZ_EXPECT(std::memcmp(again.pHeaderBlock.get(), image.pHeaderBlock.get(), nHeaderBlockSize) == 0);
    FUZZ_EXPECT(std::memcmp(again.pBits.get(), image.pBits.get(), image.nImageSize) == 0);
    return 0;
}
