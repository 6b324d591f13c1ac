// Mapping modes: Windows' extents, the isotropic adjustment and point conversion.
#include "platform/afx.h"

#include <gtest/gtest.h>

namespace {
// One client-area size with the expected adjusted viewport extent and one point traced through it.
struct IsotropicCase {
    int cx, cy;           // client area in pixels
    CSize viewportExt;    // after the adjustment
    CPoint logical;       // a point in form units
    CPoint device;        // where it lands
};

class IsotropicTest : public ::testing::TestWithParam<IsotropicCase> {};

// The screen form: 1000 units across the smaller side, origin in the centre, y up.
TEST_P(IsotropicTest, ThousandUnitsAcrossTheSmallerSide)
{
    const IsotropicCase& c = GetParam();
    CRecordingDC dc(AFX_DEVICE_DESC::Screen(1920, 1080));
    dc.SetMapMode(MM_ISOTROPIC);
    dc.SetWindowExt(1000, 1000);
    // The negative y extent turns y upward.
    dc.SetViewportExt(c.cx, -c.cy);
    dc.SetViewportOrg(c.cx / 2, c.cy / 2);
    // Isotropic mode shrinks the larger viewport extent to the smaller so units are square: 800 x
    // 600 becomes 600, -600.
    EXPECT_EQ(dc.GetViewportExt(), c.viewportExt);
    CPoint p = c.logical;
    // For 800 x 600: x = 400 + 500 * 600 / 1000 = 700 and y = 300 + 490 * -600 / 1000 = 6.
    dc.LPtoDP(&p);
    EXPECT_EQ(p, c.device);
    dc.DPtoLP(&p);
    // Integer rounding both ways allows a drift of up to 2 units.
    EXPECT_NEAR(p.x, c.logical.x, 2);
    EXPECT_NEAR(p.y, c.logical.y, 2);
}

// For 1600 x 400 the extent becomes 400: x = 800 + 100 * 400 / 1000 = 840 and y = 200 - 40 = 160.
INSTANTIATE_TEST_SUITE_P(ClientAreas, IsotropicTest,
                         ::testing::Values(IsotropicCase{800, 600, CSize(600, -600), CPoint(500, 490), CPoint(700, 6)},
                                           IsotropicCase{600, 800, CSize(600, -600), CPoint(-500, -490), CPoint(0, 694)},
                                           IsotropicCase{1000, 1000, CSize(1000, -1000), CPoint(0, 0), CPoint(500, 500)},
                                           IsotropicCase{1600, 400, CSize(400, -400), CPoint(100, 100), CPoint(840, 160)}));

TEST(MappingTest, ZeroClientAreaKeepsTheLowMetricExtentsAndDividesByNothing)
{
    CRecordingDC dc(AFX_DEVICE_DESC::Screen(1920, 1080));
    dc.SetMapMode(MM_ISOTROPIC);
    // Entering MM_ISOTROPIC starts from the low-metric scale: 254 units to 96 pixels, with y
    // flipped.
    EXPECT_EQ(dc.GetWindowExt(), CSize(254, 254));
    EXPECT_EQ(dc.GetViewportExt(), CSize(96, -96));
    dc.SetWindowExt(1000, 1000);
    // The zero viewport extent is ignored while the window extent 1000 is kept.
    dc.SetViewportExt(0, 0);
    dc.SetViewportOrg(0, 0);
    CPoint p(1000, 1000);
    dc.LPtoDP(&p);
    // So 1000 maps to 1000 * 96 / 1000 = 96, and -96 for y.
    EXPECT_EQ(p, CPoint(96, -96));
    // Drawing still succeeds with no division by zero.
    EXPECT_TRUE(dc.TextOut(10, 10, CString("x")));
}

struct FixedModeCase {
    int mode;
    CPoint logical;
    CPoint device;   // on a 600-dpi printer
};

class FixedModeTest : public ::testing::TestWithParam<FixedModeCase> {};

TEST_P(FixedModeTest, UsesTheDevicesRealResolutionWithYUp)
{
    const FixedModeCase& c = GetParam();
    CRecordingDC dc(AFX_DEVICE_DESC::A4Printer(600));
    dc.SetMapMode(c.mode);
    CPoint p = c.logical;
    dc.LPtoDP(&p);
    EXPECT_EQ(p, c.device);
}

// Results round to nearest: MM_LOMETRIC 10 gives 10 * 600 / 254 = 23.6, read as 24, and 405 gives
// 956.7, read as 957. y signs flip because these modes point y up.
INSTANTIATE_TEST_SUITE_P(Printer600, FixedModeTest,
                         ::testing::Values(FixedModeCase{MM_LOMETRIC, CPoint(254, -254), CPoint(600, 600)},
                                           FixedModeCase{MM_LOMETRIC, CPoint(1950, -2800), CPoint(4606, 6614)},
                                           FixedModeCase{MM_LOMETRIC, CPoint(10, -405), CPoint(24, 957)},
                                           FixedModeCase{MM_LOENGLISH, CPoint(100, -100), CPoint(600, 600)},
                                           FixedModeCase{MM_LOENGLISH, CPoint(550, -40), CPoint(3300, 240)},
                                           FixedModeCase{MM_HIMETRIC, CPoint(2540, -2540), CPoint(600, 600)},
                                           FixedModeCase{MM_TEXT, CPoint(17, 23), CPoint(17, 23)}));

TEST(MappingTest, ModeChangesWithinAPageKeepBothOrigins)
{
    CRecordingDC dc(AFX_DEVICE_DESC::A4Printer(600));
    dc.SetViewportOrg(30, 40);
    dc.SetWindowOrg(5, 6);
    dc.SetMapMode(MM_LOMETRIC);
    dc.SetMapMode(MM_LOENGLISH);
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(30, 40));
    EXPECT_EQ(dc.GetWindowOrg(), CPoint(5, 6));
    CPoint p(105, -94);
    dc.LPtoDP(&p);
    // x = 30 + (105 - 5) * 6 = 630 and y = 40 + (-94 - 6) * -6 = 640, at 6 pixels a hundredth-inch
    // unit on a 600-dpi printer.
    EXPECT_EQ(p, CPoint(630, 640));
}

TEST(MappingTest, AnisotropicKeepsThePreviousExtentsAndTakesNewOnesAsGiven)
{
    CRecordingDC dc(AFX_DEVICE_DESC::Screen(1920, 1080));
    dc.SetMapMode(MM_LOENGLISH);
    dc.SetMapMode(MM_ANISOTROPIC);
    // The MM_LOENGLISH window extent carries over into MM_ANISOTROPIC.
    EXPECT_EQ(dc.GetWindowExt(), CSize(100, 100));
    dc.SetWindowExt(400, 450);
    dc.SetViewportExt(800, 450);
    CPoint p(100, 100);
    dc.LPtoDP(&p);
    // x scales by 800 / 400 and y by 450 / 450. The positive viewport y keeps the sign.
    EXPECT_EQ(p, CPoint(200, 100));
}

TEST(MappingTest, ExtentsCannotBeSetOutsideTheScalableModes)
{
    CRecordingDC dc(AFX_DEVICE_DESC::Screen(1920, 1080));
    dc.SetWindowExt(1000, 1000);
    // In MM_TEXT the call is ignored and the extent stays 1, 1.
    EXPECT_EQ(dc.GetWindowExt(), CSize(1, 1));
    dc.SetMapMode(MM_LOMETRIC);
    dc.SetViewportExt(5, 5);
    // The fixed-scale mode keeps its own viewport extent.
    EXPECT_EQ(dc.GetViewportExt(), CSize(96, -96));
}

TEST(MappingTest, SizesConvertWithoutSign)
{
    CRecordingDC dc(AFX_DEVICE_DESC::A4Printer(600));
    dc.SetMapMode(MM_LOENGLISH);
    CSize s(100, 50);
    dc.LPtoDP(&s);
    // A size keeps its positive sign even though MM_LOENGLISH flips y for points.
    EXPECT_EQ(s, CSize(600, 300));
    dc.DPtoLP(&s);
    EXPECT_EQ(s, CSize(100, 50));
}

TEST(MappingTest, DeviceCapsOfAPrinterDescribeItsPrintableArea)
{
    CRecordingDC dc(AFX_DEVICE_DESC::A4Printer(600));
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 600);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 600);
    // 4725 pixels at 600 dpi is 7.875 inches, which is 200 mm, matching HORZSIZE.
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 4725);
    EXPECT_EQ(dc.GetDeviceCaps(HORZSIZE), 200);
    EXPECT_EQ(dc.GetDeviceCaps(VERTSIZE), 287);
    EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
    // 118 pixels at 600 dpi is about 5 mm.
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALOFFSETX), 118);
    EXPECT_EQ(dc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE, 0);
}
} // namespace
