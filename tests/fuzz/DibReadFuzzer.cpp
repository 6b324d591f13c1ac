// libFuzzer target: any bytes as a .bmp file through the reader of CDib; nothing may crash or read
// past the data, and a bitmap it accepts has the colour table and the bits it claims to have.
#include "shell/DibFile.h"

#include <cstdint>

namespace {

const char* const kPath = "C:\\Fuzz.bmp";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    {
        CFile out(kPath, CFile::modeCreate | CFile::modeWrite);
        out.Write(pData, UINT(nSize));
        out.Close();
    }
    CFile in(kPath, CFile::modeRead);
    DibFileImage image;
    if (ReadDibFile(&in, image)) {
        // The drawing reads the whole colour table and all the bits; the sanitizer sees any shortfall.
        volatile BYTE last = image.pHeaderBlock[sizeof(BITMAPINFOHEADER) + sizeof(RGBQUAD) * image.nColorEntries - 1];
        if (image.nImageSize != 0)
            last = image.pBits[image.nImageSize - 1];
        (void)last;
    }
    return 0;
}
