// StretchDIBits decodes every depth and both run-length codes: compared with a reference picture
// built from known pixels.
#include "platform/afx.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

namespace {
// Every case draws this 5 x 3 picture, so rows need padding to whole DWORDs at most depths: at 24
// bits, 5 x 3 = 15 bytes round up to 16.
constexpr int W = 5, H = 3;

// The reference picture, top row first, as indices into this table.
const COLORREF kTable[16] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 0, 0), RGB(0, 255, 0),
                             RGB(0, 0, 255), RGB(255, 255, 0), RGB(0, 255, 255), RGB(255, 0, 255),
                             RGB(128, 128, 128), RGB(66, 99, 132), RGB(10, 20, 30), RGB(200, 100, 50),
                             RGB(1, 2, 3), RGB(250, 251, 252), RGB(99, 0, 99), RGB(33, 66, 99)};
// For bit depths below 4 the indices are taken modulo 2^bits. The 1-bit top row 1, 2, 3, 4, 0
// therefore becomes 1, 0, 1, 0, 0.
const int kPicture[H][W] = {{1, 2, 3, 4, 0}, {5, 6, 7, 8, 9}, {10, 11, 12, 13, 14}};

// masks are read only when compression is BI_BITFIELDS. topDown stores the rows top first and
// gives the header a negative height.
struct DibCase {
    const char* name;
    int bits;
    DWORD compression;
    DWORD masks[3];
    bool topDown;
};

// What a pixel of colour c reads back as after packing into the case's format: a channel of n < 8
// bits widens by repeating its bits, as GDI widens 16-bit pixels.
COLORREF Quantized(const DibCase& c, COLORREF color)
{
    // Only 16-bit pixels lose precision: 24- and 32-bit pixels carry 8 bits a channel, and palette
    // depths look up exact table colours.
    if (c.bits != 16)
        return color;
    // Green gets 6 bits only for the 565 mask. The BI_RGB 16-bit case is packed 555 by Pack.
    const int gBits = c.masks[1] == 0x07E0 ? 6 : 5;
    // Scales v down to n bits with the same truncating formula Pack uses, then widens it back to 8
    // bits. With v = 128 and n = 5, value is 15, shifted to 120 and ORed with 120 >> 5 = 3, giving
    // 123.
    auto q = [](int v, int n) {
        const int value = v * ((1 << n) - 1) / 255;
        int widened = value << (8 - n);
        // A single pass fills the low bits for n = 5 or 6, since filled doubles past 8 after one
        // step.
        for (int filled = n; filled < 8; filled *= 2)
            widened |= widened >> filled;
        return widened & 0xFF;
    };
    return RGB(q(GetRValue(color), 5), q(GetGValue(color), gBits), q(GetBValue(color), 5));
}

// Encodes a colour into one pixel value for the 16- and 32-bit cases, placing each channel under
// its mask.
DWORD Pack(const DibCase& c, COLORREF color)
{
    DWORD masks[3] = {c.masks[0], c.masks[1], c.masks[2]};
    if (c.compression == BI_RGB) {
        // BI_RGB fixes the layout: 555 for 16 bits (top bit unused) and 8-8-8 for 32 bits.
        masks[0] = c.bits == 16 ? 0x7C00 : 0xFF0000;
        masks[1] = c.bits == 16 ? 0x03E0 : 0x00FF00;
        masks[2] = c.bits == 16 ? 0x001F : 0x0000FF;
    }
    int values[3] = {GetRValue(color), GetGValue(color), GetBValue(color)};
    DWORD pixel = 0;
    for (int i = 0; i < 3; ++i) {
        // The mask's lowest set bit gives the shift, so every mask must be nonzero.
        int shift = __builtin_ctz(masks[i]);
        DWORD max = masks[i] >> shift;
        // Truncating scale to the mask's width; 200 in a 5-bit field becomes 200 * 31 / 255 = 24.
        pixel |= (DWORD(values[i]) * max / 255) << shift;
    }
    return pixel;
}

// info holds the header followed by masks or a colour table. bits holds the pixel rows, or the
// run-length codes.
struct Dib {
    std::vector<BYTE> info;
    std::vector<BYTE> bits;
};

Dib Build(const DibCase& c)
{
    Dib d;
    // Palette depths get the 16-entry kTable. Deeper pixels carry their colours directly.
    int colors = c.bits <= 8 ? 16 : 0;
    // For BI_BITFIELDS, three DWORD masks (12 bytes) follow the header. Those cases are 16 or 32
    // bits and have no colour table.
    d.info.resize(sizeof(BITMAPINFOHEADER) + 4 * colors + (c.compression == BI_BITFIELDS ? 12 : 0));
    auto* h = reinterpret_cast<BITMAPINFOHEADER*>(d.info.data());
    h->biSize = sizeof(BITMAPINFOHEADER);
    h->biWidth = W;
    h->biHeight = c.topDown ? -H : H;
    h->biPlanes = 1;
    h->biBitCount = WORD(c.bits);
    h->biCompression = c.compression;
    // The 8-bit table holds only 16 entries, so it has to be declared; 0 would mean all 256.
    h->biClrUsed = c.bits == 8 ? 16 : 0;  // 1 and 4 bits: the full 2 and 16 entries
    BYTE* after = d.info.data() + sizeof(BITMAPINFOHEADER);
    if (c.compression == BI_BITFIELDS)
        std::memcpy(after, c.masks, 12);
    for (int i = 0; i < colors; ++i) {
        // RGBQUAD stores blue, green, red, reserved, the reverse of RGB's order.
        RGBQUAD q{GetBValue(kTable[i]), GetGValue(kTable[i]), GetRValue(kTable[i]), 0};
        std::memcpy(after + 4 * i, &q, 4);
    }
    // Row length in bits is rounded up to a DWORD. At 4 bits, 5 pixels take 20 bits, giving 4
    // bytes; at 24 bits, 120 bits give 16 bytes.
    const size_t stride = ((W * c.bits + 31) / 32) * 4;
    d.bits.assign(stride * H, 0);
    for (int y = 0; y < H; ++y) {
        // A bottom-up DIB stores the picture's top row last: y = 0 lands at row offset H - 1 = 2.
        BYTE* row = d.bits.data() + stride * size_t(c.topDown ? y : H - 1 - y);
        for (int x = 0; x < W; ++x) {
            // For depths above 8 the modulo 256 leaves every index unchanged.
            int index = kPicture[y][x] % (1 << std::min(c.bits, 8));
            if (c.bits <= 8) {
                int bit = x * c.bits;
                // Packs pixels from the byte's most significant end. At 1 bit, x = 3 shifts by 8 -
                // 1 - 3 = 4; at 4 bits, x = 1 fills the low nibble of byte 0.
                row[bit / 8] |= BYTE(index << (8 - c.bits - bit % 8));
            } else if (c.bits == 24) {
                COLORREF col = kTable[index];
                row[3 * x] = GetBValue(col);
                row[3 * x + 1] = GetGValue(col);
                row[3 * x + 2] = GetRValue(col);
            } else {
                DWORD p = Pack(c, kTable[index]);
                // Copies the low c.bits / 8 bytes (2 or 4) of the packed value into the row.
                std::memcpy(row + x * (c.bits / 8), &p, size_t(c.bits / 8));
            }
        }
    }
    return d;
}

class DibDepthTest : public ::testing::TestWithParam<DibCase> {};

TEST_P(DibDepthTest, DecodesToTheReferencePicture)
{
    const DibCase& c = GetParam();
    Dib d = Build(c);
    // The picture is drawn at (2, 3) on a 20 x 20 surface, so the margin around it stays
    // untouched.
    CImageDC dc(AFX_DEVICE_DESC::Screen(20, 20));
    SetStretchBltMode(dc, COLORONCOLOR);
    // Source and destination are the same size, so no stretching happens. A full draw reports H
    // scan lines.
    ASSERT_EQ(StretchDIBits(dc, 2, 3, W, H, 0, 0, W, H, d.bits.data(),
                            reinterpret_cast<const BITMAPINFO*>(d.info.data()), DIB_RGB_COLORS, SRCCOPY),
              H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Uses the same index reduction as Build, so expected and encoded pixels agree.
            int index = kPicture[y][x] % (1 << std::min(c.bits, 8));
            // The expected colour goes through Quantized, so the 16-bit cases compare against the
            // widened channels rather than the exact table colour.
            EXPECT_EQ(dc.GetPixel(2 + x, 3 + y), Quantized(c, kTable[index])) << c.name << " at " << x << "," << y;
        }
}

// The parameter names are generated from the index because the case names contain spaces, which
// gtest does not accept in test names.
INSTANTIATE_TEST_SUITE_P(
    Depths, DibDepthTest,
    ::testing::Values(DibCase{"1 bit", 1, BI_RGB, {}, false}, DibCase{"4 bits", 4, BI_RGB, {}, false},
                      DibCase{"8 bits", 8, BI_RGB, {}, false}, DibCase{"8 bits top-down", 8, BI_RGB, {}, true},
                      DibCase{"16 bits 555", 16, BI_RGB, {}, false},
                      DibCase{"16 bits 565", 16, BI_BITFIELDS, {0xF800, 0x07E0, 0x001F}, false},
                      DibCase{"24 bits", 24, BI_RGB, {}, false}, DibCase{"24 bits top-down", 24, BI_RGB, {}, true},
                      DibCase{"32 bits", 32, BI_RGB, {}, false},
                      DibCase{"32 bits fields", 32, BI_BITFIELDS, {0x000000FF, 0x0000FF00, 0x00FF0000}, true}),
    [](const ::testing::TestParamInfo<DibCase>& info) { return "Case" + std::to_string(info.index); });

// Run-length codes of a 5 x 3 picture, bottom row first: a run, an absolute run with its padding,
// a run past the right edge, end of line, delta moves right and up, end of bitmap.
struct RleCase {
    const char* name;
    DWORD compression;
    std::vector<BYTE> codes;
    int picture[H][W];   // top row first; what the codes skip is index 0
};

const RleCase kRleCases[] = {
    {"RLE8", BI_RLE8,
     {2, 7, 0, 3, 1, 2, 3, 0, 4, 8, 0, 0, 0, 2, 2, 0, 2, 9, 0, 2, 0, 1, 1, 6, 0, 1},
     {{0, 0, 0, 0, 6}, {0, 0, 9, 9, 0}, {7, 7, 1, 2, 3}}},
    {"RLE4", BI_RLE4,
     {0, 5, 0x77, 0x12, 0x30, 0, 4, 0x88, 0, 0, 0, 2, 2, 0, 2, 0x9A, 0, 2, 0, 1, 1, 0x60, 0, 1},
     {{0, 0, 0, 0, 6}, {0, 0, 9, 10, 0}, {7, 7, 1, 2, 3}}},
};

// Reuses Build for the header and 16-colour palette at 8 or 4 bits, then swaps in the compression,
// the image size and the codes in place of the rows.
Dib BuildRle(DWORD compression, const std::vector<BYTE>& codes)
{
    Dib d = Build(DibCase{"", compression == BI_RLE8 ? 8 : 4, BI_RGB, {}, false});
    auto* h = reinterpret_cast<BITMAPINFOHEADER*>(d.info.data());
    h->biCompression = compression;
    // The image size is what bounds how far the decoder reads; the next test relies on this.
    h->biSizeImage = DWORD(codes.size());
    d.bits = codes;
    return d;
}

int Draw(CImageDC& dc, const Dib& d)
{
    return StretchDIBits(dc, 2, 3, W, H, 0, 0, W, H, d.bits.data(), reinterpret_cast<const BITMAPINFO*>(d.info.data()),
                         DIB_RGB_COLORS, SRCCOPY);
}

TEST(DibTest, RunLengthCodesDrawThePictureTheyEncode)
{
    for (const RleCase& c : kRleCases) {
        // A fresh DC for each case keeps one case's pixels from showing in the other.
        CImageDC dc(AFX_DEVICE_DESC::Screen(20, 20));
        ASSERT_EQ(Draw(dc, BuildRle(c.compression, c.codes)), H) << c.name;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                EXPECT_EQ(dc.GetPixel(2 + x, 3 + y), kTable[c.picture[y][x]]) << c.name << " at " << x << "," << y;
        // The pixel just right of the picture on its bottom screen row must stay white.
        EXPECT_EQ(dc.GetPixel(2 + W, 3 + H - 1), RGB(255, 255, 255)) << c.name << ": the run past the edge is cut";
    }
}

TEST(DibTest, RunLengthCodesStopAtTheImageSize)
{
    // The codes end without an end of bitmap, in a buffer exactly as long as the image size says;
    // an image size that cuts the codes short ends them there.
    for (const RleCase& c : kRleCases) {
        // Only the first five bytes are kept, in a buffer exactly biSizeImage long.
        std::vector<BYTE> codes(c.codes.begin(), c.codes.begin() + 4);
        codes.push_back(c.codes[4]);
        CImageDC dc(AFX_DEVICE_DESC::Screen(20, 20));
        Dib d = BuildRle(c.compression, codes);
        // Even without an end-of-bitmap code the call still reports all H lines.
        ASSERT_EQ(Draw(dc, d), H) << c.name;
        EXPECT_EQ(dc.GetPixel(2, 3 + H - 1), kTable[7]) << c.name;
        // The top-right pixel, which the kept codes never reach, reads as index 0 (black) rather
        // than untouched white.
        EXPECT_EQ(dc.GetPixel(2 + W - 1, 3), kTable[0]) << c.name;
        // Shrinks the declared size below the buffer, so decoding stops after two bytes.
        reinterpret_cast<BITMAPINFOHEADER*>(d.info.data())->biSizeImage = 2;
        CImageDC cut(AFX_DEVICE_DESC::Screen(20, 20));
        ASSERT_EQ(Draw(cut, d), H) << c.name;
        EXPECT_EQ(cut.GetPixel(2 + 2, 3 + H - 1), kTable[0]) << c.name;
    }
}

// Every header the kind test accepts is drawn, and every other is refused with nothing drawn: a
// file reader that asks the kind test never holds a bitmap that shows nothing.
TEST(DibTest, WhatTheKindTestAcceptsIsExactlyWhatIsDrawn)
{
    // Besides the four named compressions, this includes values outside them.
    const DWORD compressions[] = {BI_RGB, BI_RLE8, BI_RLE4, BI_BITFIELDS, 4, 5, 6, 99};
    const int bitCounts[] = {0, 1, 2, 4, 8, 16, 24, 32, 48};
    // Far more zero bytes than any 5 x 3 row set or code stream these headers could need.
    const std::vector<BYTE> bits(4096, 0);
    int nDrawn = 0;
    for (DWORD compression : compressions)
        for (int bitCount : bitCounts)
            for (LONG height : {H, -H})
                for (DWORD sizeImage : {DWORD(0), DWORD(64)}) {
                    Dib d = Build(DibCase{"", 24, BI_RGB, {}, false});
                    // Room for 256 colours plus masks, so any palette or mask read stays inside
                    // the buffer.
                    d.info.resize(sizeof(BITMAPINFOHEADER) + 256 * 4 + 12, 0);
                    auto* h = reinterpret_cast<BITMAPINFOHEADER*>(d.info.data());
                    h->biCompression = compression;
                    h->biBitCount = WORD(bitCount);
                    h->biHeight = height;
                    h->biSizeImage = sizeImage;
                    // The same 12 bytes serve as masks for BI_BITFIELDS and as the first colour
                    // entries otherwise.
                    std::memset(d.info.data() + sizeof(BITMAPINFOHEADER), 0x7F, 12);   // masks, colours
                    CImageDC dc(AFX_DEVICE_DESC::Screen(20, 20));
                    const int nRows = StretchDIBits(dc, 2, 3, W, H, 0, 0, W, H, bits.data(),
                                                    reinterpret_cast<const BITMAPINFO*>(d.info.data()), DIB_RGB_COLORS,
                                                    SRCCOPY);
                    const bool bKind = AfxIsDrawableDib(h);
                    // Accepted headers must draw all H lines; refused ones must report 0.
                    EXPECT_EQ(nRows, bKind ? H : 0) << compression << " " << bitCount << " " << height << " " << sizeImage;
                    if (!bKind) {
                        EXPECT_EQ(dc.GetPixel(2, 3), RGB(255, 255, 255));
                    }
                    // The bool adds 0 or 1.
                    nDrawn += bKind;
                }
    // BI_RGB 6 x 2 x 2, BI_BITFIELDS 2 x 2 x 2, RLE8 and RLE4 bottom-up with an image size.
    EXPECT_EQ(nDrawn, 24 + 8 + 1 + 1);
}

TEST(DibTest, TheKindTestRefusesWhatCannotBeDecoded)
{
    // A 4 x 4, 24-bit BI_RGB header: the baseline the kind test accepts.
    BITMAPINFOHEADER h{40, 4, 4, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    EXPECT_TRUE(AfxIsDrawableDib(&h));
    // Each lambda changes one field (the last changes both sizes), and each change on its own must
    // make the kind test refuse.
    for (auto change : std::initializer_list<void (*)(BITMAPINFOHEADER&)>{
             [](BITMAPINFOHEADER& b) { b.biSize = 12; }, [](BITMAPINFOHEADER& b) { b.biPlanes = 2; },
             [](BITMAPINFOHEADER& b) { b.biWidth = 0; }, [](BITMAPINFOHEADER& b) { b.biWidth = -4; },
             [](BITMAPINFOHEADER& b) { b.biHeight = 0; }, [](BITMAPINFOHEADER& b) { b.biWidth = 0x8000; },
             [](BITMAPINFOHEADER& b) { b.biHeight = -0x8000; },
             [](BITMAPINFOHEADER& b) { b.biWidth = 0x7FFF, b.biHeight = 0x7FFF; }}) {
        // Copying keeps every change starting from the accepted baseline.
        BITMAPINFOHEADER changed = h;
        change(changed);
        EXPECT_FALSE(AfxIsDrawableDib(&changed));
    }
    EXPECT_FALSE(AfxIsDrawableDib(nullptr));
}

TEST(DibTest, ASourceRectangleOfABottomUpDibCountsFromItsBottomRow)
{
    DibCase c{"24 bits", 24, BI_RGB, {}, false};
    Dib d = Build(c);
    CImageDC dc(AFX_DEVICE_DESC::Screen(20, 20));
    // Source row 0 of a bottom-up DIB is the picture's last row.
    StretchDIBits(dc, 0, 0, 1, 1, 1, 0, 1, 1, d.bits.data(), reinterpret_cast<const BITMAPINFO*>(d.info.data()),
                  DIB_RGB_COLORS, SRCCOPY);
    // Source (1, 0) is column 1 of the bottom row, kPicture[2][1] = 11, so the pixel must read
    // RGB(200, 100, 50).
    EXPECT_EQ(dc.GetPixel(0, 0), kTable[kPicture[H - 1][1]]);
}
} // namespace
