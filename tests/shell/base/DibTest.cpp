/*
 * Tests CDib reading, drawing and writing .bmp files. Each file is built in memory by BuildBmp or
 * EncodeBmp, written to a fixed path and read back through a CFile. Well-formed files must give
 * the expected size, colour table and pixel bytes. Broken ones must be refused with one German
 * message and leave the object empty. Each encoding kind is decoded by ImageMagick from a
 * temporary copy and compared pixel by pixel with CDib's drawing on a screen and on a printer
 * page. The write tests check the output's offsets and bytes.
 */
#include "shell/base/Dib.h"
#include "tests/shell/base/BmpBuilder.h"
#include "tests/shell/base/ReferenceBmpDecoder.h"

#include "platform/test/afxtestscript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

using namespace zentavo;

namespace {

constexpr const char* kPath = "C:\\Logo.bmp";

BOOL ReadBmp(CDib& dib, const std::vector<BYTE>& bytes)
{
    // The bytes go through the file system, so Read takes them from a real CFile.
    WriteBytes(kPath, bytes);
    CFile file(kPath, CFile::modeRead);
    return dib.Read(&file);
}

struct GoodCase {
    const char* pszName;
    BmpSpec spec;
    // Table entries expected in m_nColorEntries.
    int nColorEntries;
    // Pixel bytes expected in m_nImageSize.
    DWORD nImageSize;
};

class DibReadsWellFormedFiles : public ::testing::TestWithParam<GoodCase> {};

TEST_P(DibReadsWellFormedFiles, HeaderTableAndBits)
{
    const GoodCase& c = GetParam();
    CTestScript script;
    CDib dib;
    const std::vector<BYTE> bytes = BuildBmp(c.spec);
    ASSERT_TRUE(ReadBmp(dib, bytes));
    EXPECT_TRUE(script.MessageBoxes().empty());
    EXPECT_EQ(dib.GetDimensions(), CSize(c.spec.nWidth, std::abs(c.spec.nHeight))) << "a top-down height counts too";
    EXPECT_EQ(dib.m_nColorEntries, c.nColorEntries);
    EXPECT_EQ(dib.m_nImageSize, c.nImageSize);
    EXPECT_EQ(dib.m_nHeaderOwnership, 1);
    EXPECT_EQ(dib.m_nBitsOwnership, 1);
    // The colour table must start right after the 40-byte info header.
    EXPECT_EQ(reinterpret_cast<BYTE*>(dib.m_pColorTable), reinterpret_cast<BYTE*>(dib.m_pInfoHeader) + 40);
    // A palette is made exactly when the bitmap has a colour table.
    EXPECT_EQ(dib.m_hPalette != nullptr, c.nColorEntries != 0);
    // BuildBmp puts the pixel data at the end of the file, so it is the last nImageSize bytes.
    const size_t nOffset = bytes.size() - c.nImageSize;
    EXPECT_EQ(0, std::memcmp(dib.m_pBits, bytes.data() + nOffset, c.nImageSize));
}

// Each image size is the padded row times the rows. OneBit: (9 + 31) / 32 × 4 = 4 bytes × 3 = 12.
// FourBits and EightBits: 4 × 2 = 8. The 24-bit case 3 wide: 12 × 2 = 24. TopDown: 8 × 3 = 24. The
// last case's size field of 8 beats one 4-byte row.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DibReadsWellFormedFiles,
    ::testing::Values(GoodCase{"OneBit", {1, 9, 3}, 2, 12},
                      GoodCase{"FourBits", {4, 5, 2}, 16, 8},
                      GoodCase{"EightBits", {8, 3, 2}, 256, 8},
                      GoodCase{"EightBitsTwentyColours", {8, 3, 2, 20}, 20, 8},
                      GoodCase{"TwentyFourBitsPadsRowsToFourBytes", {24, 3, 2}, 0, 24},
                      GoodCase{"TopDown", {24, 2, -3}, 0, 24},
                      GoodCase{"ImageSizeFieldCounts", {24, 1, 1, 0, 8}, 0, 8}),
    [](const auto& info) { return std::string(info.param.pszName); });

struct BrokenCase {
    const char* pszName;
    std::vector<BYTE> bytes;
};

std::vector<BYTE> Cut(std::vector<BYTE> bytes, size_t nSize)
{
    bytes.resize(nSize);
    return bytes;
}

std::vector<BrokenCase> BrokenFiles()
{
    BmpSpec notBm;
    notBm.nType = 0x4142;
    BmpSpec v4;
    v4.nInfoSize = 108;
    BmpSpec v5;
    v5.nInfoSize = 124;
    BmpSpec offsetTooSmall;
    // With no table the true offset is 54, so this delta makes it 0.
    offsetTooSmall.nOffsetDelta = -(40 + 14);
    BmpSpec offsetPastEnd;
    offsetPastEnd.nOffsetDelta = 1000;
    BmpSpec tableTooSmall{8, 3, 2};
    // The bit count asks for 256 entries, but only 10 are written before the offset.
    tableTooSmall.nTableEntries = 10;
    BmpSpec hugeClrUsed{8, 3, 2, 0xFFFFFFFF};
    hugeClrUsed.nTableEntries = 1;
    BmpSpec negativeWidth{24, -4, 2};
    BmpSpec sizeFieldTooSmall{24, 3, 2, 0, 4};
    // The field claims nearly 4 GiB, while BuildBmp writes only the 24 real bytes.
    BmpSpec sizeFieldHuge{24, 3, 2, 0, 0xFFFFFFF0};
    // Kinds that are never drawn are not held either.
    BmpSpec zeroWidth{24, 0, 2};
    BmpSpec twoPlanes{24, 2, 2};
    twoPlanes.nPlanes = 2;
    BmpSpec twoBits{2, 4, 2};
    BmpSpec jpeg{24, 2, 2, 0, 8};
    // Compression value 4, which the reader does not draw.
    jpeg.nCompression = 4;
    BmpSpec rleTopDown{8, 2, -2, 0, 8};
    rleTopDown.nCompression = BI_RLE8;
    // Run-length with an image size field of 0.
    BmpSpec rleWithoutSize{4, 2, 2};
    rleWithoutSize.nCompression = BI_RLE4;
    BmpSpec rleOfWrongDepth{8, 2, 2, 0, 8};
    rleOfWrongDepth.nCompression = BI_RLE4;
    BmpSpec bitFieldsAt24{24, 2, 2};
    bitFieldsAt24.nCompression = BI_BITFIELDS;
    std::vector<BrokenCase> cases = {
        {"Empty", {}},
        {"ShorterThanFileHeader", Cut(BuildBmp({}), 10)},
        {"NotBm", BuildBmp(notBm)},
        {"InfoHeader108", BuildBmp(v4)},
        {"InfoHeader124", BuildBmp(v5)},
        {"OffsetBeforeInfoHeaderEnd", BuildBmp(offsetTooSmall)},
        {"OffsetPastEnd", BuildBmp(offsetPastEnd)},
        {"InfoHeaderCut", Cut(BuildBmp({}), 30)},
        {"ColourTableDoesNotFit", BuildBmp(tableTooSmall)},
        {"HugeColourUsed", BuildBmp(hugeClrUsed)},
        {"NegativeWidth", BuildBmp(negativeWidth)},
        {"ImageSizeFieldBelowRows", BuildBmp(sizeFieldTooSmall)},
        {"ImageSizeFieldHuge", BuildBmp(sizeFieldHuge)},
        {"ZeroWidth", BuildBmp(zeroWidth)},
        {"TwoPlanes", BuildBmp(twoPlanes)},
        {"TwoBits", BuildBmp(twoBits)},
        {"Jpeg", BuildBmp(jpeg)},
        {"RunLengthTopDown", BuildBmp(rleTopDown)},
        {"RunLengthWithoutImageSize", BuildBmp(rleWithoutSize)},
        {"RunLengthOfTheOtherDepth", BuildBmp(rleOfWrongDepth)},
        {"BitFieldsAt24Bits", BuildBmp(bitFieldsAt24)},
    };
    // Rows that would need gigabytes are refused before anything is allocated.
    BITMAPINFOHEADER ih{40, 0x7FFFFFFF, 0x7FFFFFFF, 1, 24, 0, 0, 0, 0, 0, 0};
    // Bits would start at byte 54, right after the headers, but the file ends there.
    BITMAPFILEHEADER fh{0x4D42, 0, 0, 0, 54};
    std::vector<BYTE> huge(54);
    std::memcpy(huge.data(), &fh, 14);
    std::memcpy(huge.data() + 14, &ih, 40);
    cases.push_back({"RowsPastTheCap", huge});
    return cases;
}

class DibRefusesBrokenFiles : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(DibRefusesBrokenFiles, WithAGermanReasonAndNothingLeft)
{
    CTestScript script;
    script.MessageBox(IDOK);
    CDib dib;
    EXPECT_FALSE(ReadBmp(dib, GetParam().bytes));
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    const CString strText = script.MessageBoxes()[0].strText;
    // The reason must open the text and the sentence about the file must appear in it; the object
    // must hold no header, no bits and a size of 0 × 0.
    EXPECT_EQ(strText.Find("Das Logo kann nicht angezeigt werden:\n"), 0) << (LPCTSTR)strText;
    EXPECT_NE(strText.Find(" ist keine Bitmap-Datei (BMP), die das Programm lesen kann."), -1) << (LPCTSTR)strText;
    EXPECT_EQ(dib.m_pInfoHeader, nullptr);
    EXPECT_EQ(dib.m_pBits, nullptr);
    EXPECT_EQ(dib.GetDimensions(), CSize(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Table, DibRefusesBrokenFiles, ::testing::ValuesIn(BrokenFiles()),
                         [](const auto& info) { return std::string(info.param.pszName); });

// Runs, single pixels, absolute runs and runs of index 0 in every row, in colours that 16-bit
// pixels round differently.
BmpPicture LogoPicture()
{
    BmpPicture p{7, 5, {1, 1, 1, 2, 3, 4, 0,    0, 0, 5, 5, 5, 6, 7,       8, 9, 10, 11, 12, 13, 14,
                        15, 15, 0, 0, 0, 15, 15, 3, 2, 1, 0, 1, 2, 3},
                 {}};
    // Sixteen distinct colours, so every kind of file can hold the picture.
    for (int i = 0; i < 16; ++i)
        p.palette.push_back(RGB(BYTE(17 * i), BYTE(255 - 33 * (i % 8)), BYTE(66 + 11 * i)));
    return p;
}

struct KindCase {
    const char* pszName;
    BmpKind kind;
    bool bTopDown;
    bool bSkipZeros;
};

class DibDrawsEveryKindItReads : public ::testing::TestWithParam<KindCase> {};

// Each kind drawn on screen (one pixel a unit, y down) and on paper (0.01 inch a unit at 100 dpi,
// y up, the height negated as the forms draw the logo) is what ImageMagick decodes from the file.
TEST_P(DibDrawsEveryKindItReads, AsImageMagickDecodesIt)
{
    const KindCase& c = GetParam();
    CTestScript script;
    const std::vector<BYTE> bytes = EncodeBmp(LogoPicture(), c.kind, c.bTopDown, c.bSkipZeros);
    const std::string strCopy = ::testing::TempDir() + "dib-kind-" + c.pszName + ".bmp";
    {
        // Written in its own scope, so the stream is closed before ImageMagick reads the copy.
        std::ofstream copy(strCopy, std::ios::binary);
        copy.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    const ReferencePicture reference = DecodeWithImageMagick(strCopy);
    // The copy is removed as soon as it is decoded.
    std::remove(strCopy.c_str());
    ASSERT_EQ(reference.nWidth, 7) << "ImageMagick (convert) reads the file";
    ASSERT_EQ(reference.nHeight, 5);

    CDib dib;
    ASSERT_TRUE(ReadBmp(dib, bytes));
    EXPECT_TRUE(script.MessageBoxes().empty());
    ASSERT_EQ(dib.GetDimensions(), CSize(7, 5));

    CImageDC screen(AFX_DEVICE_DESC::Screen(20, 20));
    ASSERT_TRUE(dib.Draw(&screen, CPoint(3, 2), dib.GetDimensions()));
    CImageDC paper(AFX_DEVICE_DESC::A4Printer(100));
    paper.SetMapMode(MM_LOENGLISH);
    CPoint corner(40, -30);
    ASSERT_TRUE(dib.Draw(&paper, corner, CSize(7, -5)));
    // At 100 dpi one low-English unit is one pixel, so the corner (40, −30) becomes device pixel
    // (40, 30); MM_TEXT then makes GetPixel take device pixels.
    paper.LPtoDP(&corner);
    paper.SetMapMode(MM_TEXT);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            EXPECT_EQ(screen.GetPixel(3 + x, 2 + y), reference.At(x, y)) << "screen " << x << "," << y;
            EXPECT_EQ(paper.GetPixel(corner.x + x, corner.y + y), reference.At(x, y)) << "paper " << x << "," << y;
        }
    // The pixels just right of and just below the 7 × 5 area stay white, so the bitmap was drawn
    // no larger than asked.
    EXPECT_EQ(screen.GetPixel(10, 2), RGB(255, 255, 255));
    EXPECT_EQ(screen.GetPixel(3, 7), RGB(255, 255, 255));
}

// Run-length kinds are only bottom-up, since a top-down run-length file is refused.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DibDrawsEveryKindItReads,
    ::testing::Values(KindCase{"OneBit", BmpKind::Bits1, false, false},
                      KindCase{"FourBits", BmpKind::Bits4, false, false},
                      KindCase{"EightBits", BmpKind::Bits8, false, false},
                      KindCase{"EightBitsTopDown", BmpKind::Bits8, true, false},
                      KindCase{"SixteenBits555", BmpKind::Bits16, false, false},
                      KindCase{"SixteenBits565", BmpKind::Bits16Fields565, true, false},
                      KindCase{"TwentyFourBits", BmpKind::Bits24, false, false},
                      KindCase{"TwentyFourBitsTopDown", BmpKind::Bits24, true, false},
                      KindCase{"ThirtyTwoBits", BmpKind::Bits32, false, false},
                      KindCase{"ThirtyTwoBitFields", BmpKind::Bits32Fields, true, false},
                      KindCase{"RunLength8", BmpKind::Rle8, false, false},
                      KindCase{"RunLength8Skipping", BmpKind::Rle8, false, true},
                      KindCase{"RunLength4", BmpKind::Rle4, false, false},
                      KindCase{"RunLength4Skipping", BmpKind::Rle4, false, true}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST(Dib, PixelDataEndingEarlyLeaveTheRestZero)
{
    CTestScript script;
    BmpSpec spec{24, 3, 2};
    // A 24-bit 3 × 2 bitmap needs 24 bytes; 19 remain, holding 1 to 19.
    spec.nTruncateBits = 5;
    CDib dib;
    ASSERT_TRUE(ReadBmp(dib, BuildBmp(spec)));
    EXPECT_EQ(dib.m_nImageSize, 24u);
    EXPECT_EQ(dib.m_pBits[18], 19);
    for (int i = 19; i < 24; ++i)
        EXPECT_EQ(dib.m_pBits[i], 0) << i;
}

TEST(Dib, AnUnopenedFileIsToldAsMissing)
{
    CTestScript script;
    script.MessageBox(IDOK);
    // Never opened, so Read has no file to take bytes from.
    CFile file;
    CDib dib;
    EXPECT_FALSE(dib.Read(&file));
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].strText,
              CString("Das Logo kann nicht angezeigt werden:\nDie Bilddatei fehlt oder kann nicht geöffnet werden."));
}

TEST(Dib, HalftonePaletteOnlyWithoutColourTable)
{
    CTestScript script;
    CImageDC dc(AFX_DEVICE_DESC::Screen(100, 100));
    CDib trueColour;
    ASSERT_TRUE(ReadBmp(trueColour, BuildBmp({24, 2, 2})));
    EXPECT_EQ(trueColour.m_hPalette, nullptr);
    // Only a bitmap without a colour table gets a halftone palette; an indexed one refuses it and
    // keeps its own.
    EXPECT_TRUE(trueColour.MakeHalftonePalette(&dc));
    EXPECT_NE(trueColour.m_hPalette, nullptr);

    CDib indexed;
    ASSERT_TRUE(ReadBmp(indexed, BuildBmp({8, 2, 2})));
    const HPALETTE hOwn = indexed.m_hPalette;
    EXPECT_FALSE(indexed.MakeHalftonePalette(&dc));
    EXPECT_EQ(indexed.m_hPalette, hOwn);
}

TEST(Dib, EmptyBitmapDrawsNothing)
{
    CImageDC dc(AFX_DEVICE_DESC::Screen(10, 10));
    CDib dib;
    EXPECT_EQ(dib.GetDimensions(), CSize(0, 0));
    // With nothing read, Draw and ApplyPalette do nothing and the device stays white.
    EXPECT_FALSE(dib.Draw(&dc, CPoint(0, 0), CSize(10, 10)));
    EXPECT_EQ(dib.ApplyPalette(&dc, FALSE), 0u);
    EXPECT_EQ(dc.GetPixel(5, 5), RGB(255, 255, 255));
}

TEST(Dib, DrawStretchesTheBitsIntoTheRectangle)
{
    CTestScript script;
    // One red pixel (blue, green, red in the file), stretched to 4 x 4.
    std::vector<BYTE> bytes = BuildBmp({24, 1, 1});
    // Byte 54 is the first pixel byte: 14 + 40 with no colour table.
    bytes[54] = 0;
    bytes[55] = 0;
    bytes[56] = 255;
    CDib dib;
    ASSERT_TRUE(ReadBmp(dib, bytes));
    CImageDC dc(AFX_DEVICE_DESC::Screen(10, 10));
    EXPECT_TRUE(dib.Draw(&dc, CPoint(2, 2), CSize(4, 4)));
    // (3, 3) lies inside the 4 × 4 area starting at (2, 2); (8, 8) lies outside it.
    EXPECT_EQ(dc.GetPixel(3, 3), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(8, 8), RGB(255, 255, 255));
}

TEST(Dib, WriteOfA256ColourBitmapPutsTheBitsAt1078)
{
    CTestScript script;
    CDib dib;
    ASSERT_TRUE(ReadBmp(dib, BuildBmp({8, 4, 1})));
    {
        CFile out("C:\\Copy.bmp", CFile::modeCreate | CFile::modeWrite);
        ASSERT_TRUE(dib.Write(&out));
        out.Close();
    }
    CFile in("C:\\Copy.bmp", CFile::modeRead);
    BITMAPFILEHEADER fh{};
    ASSERT_EQ(in.Read(&fh, 14), 14u);
    EXPECT_EQ(fh.bfType, 0x4D42);
    // The header is packed: its fields are compared as copies, not bound by reference.
    const DWORD dwSize = fh.bfSize, dwOffBits = fh.bfOffBits;
    EXPECT_EQ(dwSize, 0u);
    // 14 + 40 + 256 × 4 = 1078, then one 4-byte row.
    EXPECT_EQ(dwOffBits, 1078u);
    EXPECT_EQ(in.GetLength(), 1078u + 4u);
}

TEST(Dib, WriteOfABitFieldsBitmapKeepsItsMasksAndReadsBack)
{
    CTestScript script;
    // 2 x 1 pixels of 16 bits, 5-6-5 masks after the info header.
    std::vector<BYTE> bytes(14 + 40 + 12 + 4, 0);
    BITMAPFILEHEADER fh{};
    fh.bfType = 0x4D42;
    // The three masks make the bits start at 66.
    fh.bfOffBits = 14 + 40 + 12;
    std::memcpy(bytes.data(), &fh, 14);
    BITMAPINFOHEADER ih{};
    ih.biSize = 40;
    ih.biWidth = 2;
    ih.biHeight = 1;
    ih.biPlanes = 1;
    ih.biBitCount = 16;
    ih.biCompression = BI_BITFIELDS;
    std::memcpy(bytes.data() + 14, &ih, sizeof(ih));
    const DWORD masks[3] = {0xF800, 0x07E0, 0x001F};
    std::memcpy(bytes.data() + 54, masks, sizeof(masks));
    // Little-endian 0x001F and 0x07E0: one pixel of full blue, one of full green.
    const BYTE pixels[4] = {0x1F, 0x00, 0xE0, 0x07};
    std::memcpy(bytes.data() + 66, pixels, sizeof(pixels));

    CDib dib;
    ASSERT_TRUE(ReadBmp(dib, bytes));
    {
        CFile out("C:\\Copy.bmp", CFile::modeCreate | CFile::modeWrite);
        ASSERT_TRUE(dib.Write(&out));
        out.Close();
    }
    CFile in("C:\\Copy.bmp", CFile::modeRead);
    std::vector<BYTE> written(size_t(in.GetLength()));
    ASSERT_EQ(in.Read(written.data(), UINT(written.size())), written.size());
    ASSERT_EQ(written.size(), bytes.size());
    // The file header is left out; only the info header, masks and bits must match byte for byte.
    EXPECT_TRUE(std::equal(bytes.begin() + 14, bytes.end(), written.begin() + 14)) << "info header, masks and bits";
    // The same file is read again from the start, and the copy must read without any message.
    in.SeekToBegin();
    CDib again;
    EXPECT_TRUE(again.Read(&in));
    EXPECT_TRUE(script.MessageBoxes().empty());
}

}  // namespace
