// Any bytes as a .bmp file through the reader of CDib, then through the decoding that turns a
// bitmap into the pixels the drawing shows: every bitmap the reader accepts decodes, to as many
// opaque pixels as it is wide and high. The file's bytes go through the decoding of bitmap
// resources too, which must not crash or read past the data either.
#include "FuzzFiles.h"
#include "platform/gdi/afxdibpixels_p.h"
#include "shell/base/DibFile.h"

#include <algorithm>
#include <cstdlib>

using namespace zentavo;

namespace {

bool AllOpaque(const AfxDibPixels& decoded)
{
    return std::all_of(decoded.pixels.begin(), decoded.pixels.end(), [](uint32_t pixel) { return pixel >> 24 == 0xFF; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    AfxDibPixels fromFile;
    if (AfxDecodeBmpFilePixels(pData, nSize, fromFile)) {
        FUZZ_EXPECT(fromFile.nWidth > 0 && fromFile.nHeight > 0);
        FUZZ_EXPECT(fromFile.pixels.size() == size_t(fromFile.nWidth) * size_t(fromFile.nHeight));
        FUZZ_EXPECT(AllOpaque(fromFile));
    }

    PutFuzzFile(kFuzzInputPath, pData, nSize);
    DibFileImage image;
    CString strReason;
    CFile in(kFuzzInputPath, CFile::modeRead);
    if (!ReadDibFile(&in, image, strReason))
        return 0;
    const auto& info = *reinterpret_cast<const BITMAPINFOHEADER*>(image.pHeaderBlock.get());
    AfxDibPixels decoded;
    FUZZ_EXPECT(AfxDecodeDibPixels(reinterpret_cast<const BITMAPINFO*>(image.pHeaderBlock.get()), image.pBits.get(),
                                   image.nImageSize, decoded));
    FUZZ_EXPECT(decoded.nWidth == info.biWidth && decoded.nHeight == std::abs(info.biHeight));
    FUZZ_EXPECT(decoded.pixels.size() == size_t(decoded.nWidth) * size_t(decoded.nHeight));
    FUZZ_EXPECT(AllOpaque(decoded));
    return 0;
}
