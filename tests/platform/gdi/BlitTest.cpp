// Blits: GDI's mirroring on upward axes, stretch modes, and blits between DC kinds.
#include "platform/afx.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {
// A 4 x 2 bitmap in a memory DC: top row red, bottom row blue.
struct TwoRowBitmap {
    CDC mem;
    CBitmap bitmap;
    TwoRowBitmap(CDC* pCompatible)
    {
        mem.CreateCompatibleDC(pCompatible);
        bitmap.CreateCompatibleBitmap(pCompatible, 4, 2);
        mem.SelectObject(&bitmap);
        mem.FillSolidRect(0, 0, 4, 1, RGB(255, 0, 0));
        mem.FillSolidRect(0, 1, 4, 1, RGB(0, 0, 255));
    }
};

// One logical unit per pixel, y up from device row 100.
void UpwardAxis(CDC& dc)
{
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1, 1);
    dc.SetViewportExt(1, -1);
    dc.SetViewportOrg(0, 100);
}

void DeviceAxis(CDC& dc)
{
    dc.SetMapMode(MM_TEXT);
    dc.SetViewportOrg(0, 0);
}

TEST(BlitTest, BitBltOntoAnUpwardAxisMirrorsTopToBottom)
{
    CImageDC dc(AFX_DEVICE_DESC::Screen(100, 120));
    TwoRowBitmap source(&dc);
    UpwardAxis(dc);
    ASSERT_TRUE(dc.BitBlt(10, 50, 4, 2, &source.mem, 0, 0, SRCCOPY));
    DeviceAxis(dc);
    // The picture rises from y = 50 (device row 50 upward): its first row lands lowest.
    EXPECT_EQ(dc.GetPixel(11, 49), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(11, 48), RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(11, 50), RGB(255, 255, 255));
}

TEST(BlitTest, BitBltOntoTheDeviceAxisKeepsThePicture)
{
    CImageDC dc(AFX_DEVICE_DESC::Screen(100, 120));
    TwoRowBitmap source(&dc);
    ASSERT_TRUE(dc.BitBlt(10, 50, 4, 2, &source.mem, 0, 0, SRCCOPY));
    EXPECT_EQ(dc.GetPixel(11, 50), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(11, 51), RGB(0, 0, 255));
}

TEST(BlitTest, StretchDIBitsWithANegativeHeightOnAnUpwardAxisIsUpright)
{
    CImageDC dc(AFX_DEVICE_DESC::Screen(100, 120));
    // Bottom-up 4 x 2 at 24 bits: the first stored row is the bottom one (blue), then red.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 4;
    info.bmiHeader.biHeight = 2;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    std::vector<BYTE> bits;
    for (int i = 0; i < 4; ++i)
        bits.insert(bits.end(), {255, 0, 0});
    for (int i = 0; i < 4; ++i)
        bits.insert(bits.end(), {0, 0, 255});
    UpwardAxis(dc);
    SetStretchBltMode(dc, COLORONCOLOR);
    EXPECT_EQ(StretchDIBits(dc, 10, 50, 4, -2, 0, 0, 4, 2, bits.data(), &info, DIB_RGB_COLORS, SRCCOPY), 2);
    DeviceAxis(dc);
    // It hangs down from y = 50: red on top at device row 50, blue below.
    EXPECT_EQ(dc.GetPixel(11, 50), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(11, 51), RGB(0, 0, 255));
}

TEST(BlitTest, LowEnglishExtentsScaleBitmapsToTheirHundredthsOfAnInch)
{
    CRecordingDC printer(AFX_DEVICE_DESC::A4Printer(600));
    TwoRowBitmap source(&printer);
    printer.SetMapMode(MM_LOENGLISH);
    ASSERT_TRUE(printer.BitBlt(480, -322, 4, 2, &source.mem, 0, 0, SRCCOPY));
    const AFX_DC_CALL& call = printer.GetCalls().back();
    EXPECT_EQ(call.strCall, "BitBlt");
    EXPECT_EQ(call.args, (std::vector<int>{480, -322, 4, 2, 0, 0}));
    EXPECT_EQ(call.sizeSource, CSize(4, 2));
    EXPECT_EQ(call.rectDevice, CRect(2880, 1920, 2904, 1932));
}

struct StretchCase {
    int mode;
    COLORREF firstColumn;   // after shrinking a white picture with a black line in column 1 to half
};

class StretchModeTest : public ::testing::TestWithParam<StretchCase> {};

TEST_P(StretchModeTest, ShrinkingFoldsPixelsAsTheModeSays)
{
    CImageDC dc(AFX_DEVICE_DESC::Screen(40, 40));
    CDC mem;
    mem.CreateCompatibleDC(&dc);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, 10, 10);
    mem.SelectObject(&bitmap);
    mem.FillSolidRect(1, 0, 1, 10, RGB(0, 0, 0));
    dc.SetStretchBltMode(GetParam().mode);
    ASSERT_TRUE(dc.StretchBlt(0, 0, 5, 5, &mem, 0, 0, 10, 10, SRCCOPY));
    COLORREF c = dc.GetPixel(0, 2);
    if (GetParam().mode == HALFTONE) {
        EXPECT_GT(GetRValue(c), 0);
        EXPECT_LT(GetRValue(c), 255);
    } else {
        EXPECT_EQ(c, GetParam().firstColumn);
    }
    EXPECT_EQ(dc.GetPixel(3, 2), RGB(255, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(Modes, StretchModeTest,
                         ::testing::Values(StretchCase{BLACKONWHITE, RGB(0, 0, 0)},
                                           StretchCase{WHITEONBLACK, RGB(255, 255, 255)},
                                           StretchCase{COLORONCOLOR, RGB(255, 255, 255)},
                                           StretchCase{HALFTONE, 0}));

TEST(BlitTest, StretchingUpReplicatesPixels)
{
    CImageDC dc(AFX_DEVICE_DESC::Screen(40, 40));
    TwoRowBitmap source(&dc);
    ASSERT_TRUE(dc.StretchBlt(0, 0, 8, 8, &source.mem, 0, 0, 4, 2, SRCCOPY));
    EXPECT_EQ(dc.GetPixel(7, 3), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(7, 4), RGB(0, 0, 255));
}

// A picture placed anywhere lands on the side of the origin its corner names, and draws nothing
// onto the page when that lies far off: the sums of corner and size do not wrap around.
struct FarOffCase {
    const char* pszWhat;
    int nMapMode;   // MM_TEXT, or MM_LOENGLISH at 600 dpi as on a printer
    int x, y, cx, cy;
};

class FarOffBlit : public ::testing::TestWithParam<FarOffCase> {};

TEST_P(FarOffBlit, LandsOnItsSideOfTheOriginAndDrawsNothingHere)
{
    const FarOffCase& c = GetParam();
    AFX_DEVICE_DESC device = AFX_DEVICE_DESC::Screen(100, 120);
    if (c.nMapMode == MM_LOENGLISH)
        device.nDpiX = device.nDpiY = 600;
    CRecordingDC recorder(device);
    CImageDC page(device);
    // A 4 x 2 bitmap at 24 bits, as a DIB too, as the logo is drawn.
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 4, 2, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    const std::vector<BYTE> bits(24, 0x40);
    for (CDC* pDC : {static_cast<CDC*>(&recorder), static_cast<CDC*>(&page)}) {
        pDC->SetMapMode(c.nMapMode);
        TwoRowBitmap source(pDC);
        ASSERT_TRUE(pDC->StretchBlt(c.x, c.y, c.cx, c.cy, &source.mem, 0, 0, 4, 2, SRCCOPY)) << c.pszWhat;
        StretchDIBits(*pDC, c.x, c.y, c.cx, c.cy, 0, 0, 4, 2, bits.data(), &info, DIB_RGB_COLORS, SRCCOPY);
    }
    ASSERT_EQ(recorder.GetCalls().size(), 2u);
    // The low English mode's y axis points up.
    const bool bBelowOrigin = c.nMapMode == MM_TEXT ? c.y > 0 : c.y < 0;
    for (const AFX_DC_CALL& call : recorder.GetCalls()) {
        const CRect rect = call.rectDevice;
        EXPECT_GE(rect.Width(), 0) << c.pszWhat << " " << call.strCall;
        EXPECT_GE(rect.Height(), 0) << c.pszWhat << " " << call.strCall;
        if (c.x > 0)
            EXPECT_GE(rect.left, 0) << c.pszWhat << " " << call.strCall;
        else
            EXPECT_LE(rect.right, 0) << c.pszWhat << " " << call.strCall;
        if (bBelowOrigin)
            EXPECT_GE(rect.top, 0) << c.pszWhat << " " << call.strCall;
        else
            EXPECT_LE(rect.bottom, 0) << c.pszWhat << " " << call.strCall;
    }
    page.SetMapMode(MM_TEXT);
    for (POINT pt : {POINT{0, 0}, POINT{50, 60}, POINT{99, 119}})
        EXPECT_EQ(page.GetPixel(pt.x, pt.y), RGB(255, 255, 255)) << c.pszWhat;
}

INSTANTIATE_TEST_SUITE_P(Table, FarOffBlit, ::testing::Values(
    FarOffCase{"right edge of the coordinates", MM_TEXT, INT_MAX - 10, INT_MAX - 10, 100, 100},
    FarOffCase{"left edge, drawn leftward", MM_TEXT, INT_MIN + 10, INT_MIN + 10, -100, -100},
    FarOffCase{"largest corner, largest size", MM_TEXT, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
    FarOffCase{"smallest corner, smallest size", MM_TEXT, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
    FarOffCase{"hundredths of an inch, far right and up", MM_LOENGLISH, INT_MAX, INT_MAX, 220, -150},
    FarOffCase{"hundredths of an inch, far left and down", MM_LOENGLISH, INT_MIN, INT_MIN, 220, -150}));

TEST(BlitTest, ASourceWithoutPixelsOrAnotherRasterOperationIsRefused)
{
    CImageDC dc(AFX_DEVICE_DESC::Screen(40, 40));
    CRecordingDC recorder(AFX_DEVICE_DESC::Screen(40, 40));
    EXPECT_FALSE(dc.BitBlt(0, 0, 4, 4, &recorder, 0, 0, SRCCOPY));
    TwoRowBitmap source(&dc);
    EXPECT_FALSE(dc.BitBlt(0, 0, 4, 2, &source.mem, 0, 0, 0x00EE0086));
    EXPECT_FALSE(dc.BitBlt(0, 0, 4, 2, nullptr, 0, 0, SRCCOPY));
}
} // namespace
