// StretchDIBits decodes every depth: compared with a reference picture built from known pixels.
#include "platform/afx.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {
constexpr int W = 5, H = 3;

// The reference picture, top row first, as indices into this table.
const COLORREF kTable[16] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 0, 0), RGB(0, 255, 0),
                             RGB(0, 0, 255), RGB(255, 255, 0), RGB(0, 255, 255), RGB(255, 0, 255),
                             RGB(128, 128, 128), RGB(66, 99, 132), RGB(10, 20, 30), RGB(200, 100, 50),
                             RGB(1, 2, 3), RGB(250, 251, 252), RGB(99, 0, 99), RGB(33, 66, 99)};
const int kPicture[H][W] = {{1, 2, 3, 4, 0}, {5, 6, 7, 8, 9}, {10, 11, 12, 13, 14}};

struct DibCase {
    const char* name;
    int bits;
    DWORD compression;
    DWORD masks[3];
    bool topDown;
};

// What a pixel of colour c reads back as after packing into the case's format.
COLORREF Quantized(const DibCase& c, COLORREF color)
{
    if (c.bits != 16)
        return color;
    int rBits = c.masks[1] == 0x07E0 ? 5 : 5, gBits = c.masks[1] == 0x07E0 ? 6 : 5;
    auto q = [](int v, int n) { int m = (1 << n) - 1; return (v * m / 255) * 255 / m; };
    return RGB(q(GetRValue(color), rBits), q(GetGValue(color), gBits), q(GetBValue(color), 5));
}

DWORD Pack(const DibCase& c, COLORREF color)
{
    DWORD masks[3] = {c.masks[0], c.masks[1], c.masks[2]};
    if (c.compression == BI_RGB) {
        masks[0] = c.bits == 16 ? 0x7C00 : 0xFF0000;
        masks[1] = c.bits == 16 ? 0x03E0 : 0x00FF00;
        masks[2] = c.bits == 16 ? 0x001F : 0x0000FF;
    }
    int values[3] = {GetRValue(color), GetGValue(color), GetBValue(color)};
    DWORD pixel = 0;
    for (int i = 0; i < 3; ++i) {
        int shift = __builtin_ctz(masks[i]);
        DWORD max = masks[i] >> shift;
        pixel |= (DWORD(values[i]) * max / 255) << shift;
    }
    return pixel;
}

struct Dib {
    std::vector<BYTE> info;
    std::vector<BYTE> bits;
};

Dib Build(const DibCase& c)
{
    Dib d;
    int colors = c.bits <= 8 ? 16 : 0;
    d.info.resize(sizeof(BITMAPINFOHEADER) + 4 * colors + (c.compression == BI_BITFIELDS ? 12 : 0));
    auto* h = reinterpret_cast<BITMAPINFOHEADER*>(d.info.data());
    h->biSize = sizeof(BITMAPINFOHEADER);
    h->biWidth = W;
    h->biHeight = c.topDown ? -H : H;
    h->biPlanes = 1;
    h->biBitCount = WORD(c.bits);
    h->biCompression = c.compression;
    h->biClrUsed = c.bits == 8 ? 16 : 0;  // 1 and 4 bits: the full 2 and 16 entries
    BYTE* after = d.info.data() + sizeof(BITMAPINFOHEADER);
    if (c.compression == BI_BITFIELDS)
        std::memcpy(after, c.masks, 12);
    for (int i = 0; i < colors; ++i) {
        RGBQUAD q{GetBValue(kTable[i]), GetGValue(kTable[i]), GetRValue(kTable[i]), 0};
        std::memcpy(after + 4 * i, &q, 4);
    }
    const size_t stride = ((W * c.bits + 31) / 32) * 4;
    d.bits.assign(stride * H, 0);
    for (int y = 0; y < H; ++y) {
        BYTE* row = d.bits.data() + stride * size_t(c.topDown ? y : H - 1 - y);
        for (int x = 0; x < W; ++x) {
            int index = kPicture[y][x] % (1 << std::min(c.bits, 8));
            if (c.bits <= 8) {
                int bit = x * c.bits;
                row[bit / 8] |= BYTE(index << (8 - c.bits - bit % 8));
            } else if (c.bits == 24) {
                COLORREF col = kTable[index];
                row[3 * x] = GetBValue(col);
                row[3 * x + 1] = GetGValue(col);
                row[3 * x + 2] = GetRValue(col);
            } else {
                DWORD p = Pack(c, kTable[index]);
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
    CImageDC dc(AFX_DEVICE_DESC::Screen(20, 20));
    SetStretchBltMode(dc, COLORONCOLOR);
    ASSERT_EQ(StretchDIBits(dc, 2, 3, W, H, 0, 0, W, H, d.bits.data(),
                            reinterpret_cast<const BITMAPINFO*>(d.info.data()), DIB_RGB_COLORS, SRCCOPY),
              H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int index = kPicture[y][x] % (1 << std::min(c.bits, 8));
            EXPECT_EQ(dc.GetPixel(2 + x, 3 + y), Quantized(c, kTable[index])) << c.name << " at " << x << "," << y;
        }
}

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

TEST(DibTest, RunLengthAndOtherCompressionsAreRefusedCleanly)
{
    DibCase c{"8 bits", 8, BI_RGB, {}, false};
    Dib d = Build(c);
    reinterpret_cast<BITMAPINFOHEADER*>(d.info.data())->biCompression = BI_RLE8;
    CImageDC dc(AFX_DEVICE_DESC::Screen(20, 20));
    EXPECT_EQ(StretchDIBits(dc, 0, 0, W, H, 0, 0, W, H, d.bits.data(),
                            reinterpret_cast<const BITMAPINFO*>(d.info.data()), DIB_RGB_COLORS, SRCCOPY),
              0);
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(255, 255, 255));
}

TEST(DibTest, ASourceRectangleOfABottomUpDibCountsFromItsBottomRow)
{
    DibCase c{"24 bits", 24, BI_RGB, {}, false};
    Dib d = Build(c);
    CImageDC dc(AFX_DEVICE_DESC::Screen(20, 20));
    // Source row 0 of a bottom-up DIB is the picture's last row.
    StretchDIBits(dc, 0, 0, 1, 1, 1, 0, 1, 1, d.bits.data(), reinterpret_cast<const BITMAPINFO*>(d.info.data()),
                  DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(dc.GetPixel(0, 0), kTable[kPicture[H - 1][1]]);
}
} // namespace
