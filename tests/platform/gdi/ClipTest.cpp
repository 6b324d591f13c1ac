// Clipping: IntersectClipRect narrows where anything is drawn, in logical units turned into device
// pixels at the call; SaveDC and RestoreDC keep and bring it back; the recorder logs it per call.
#include "platform/afx.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);

// The columns of row y that are not white.
std::vector<int> InkedColumns(CDC& dc, int y, int cx)
{
    std::vector<int> columns;
    for (int x = 0; x < cx; ++x) {
        if (dc.GetPixel(x, y) != kWhite)
            columns.push_back(x);
    }
    return columns;
}

TEST(ClipTest, DrawingStaysInsideTheRectangleWithoutItsRightAndBottomEdge)
{
    CImageDC dc(AFX_DEVICE_DESC::Screen(60, 60));
    EXPECT_EQ(dc.IntersectClipRect(10, 20, 30, 40), SIMPLEREGION);
    dc.FillSolidRect(0, 0, 60, 60, kGreen);
    EXPECT_EQ(dc.GetPixel(10, 20), kGreen);
    EXPECT_EQ(dc.GetPixel(29, 39), kGreen);
    EXPECT_EQ(dc.GetPixel(30, 30), kWhite);
    EXPECT_EQ(dc.GetPixel(20, 40), kWhite);
    EXPECT_EQ(dc.GetPixel(9, 30), kWhite);
    EXPECT_EQ(dc.GetPixel(20, 19), kWhite);
}

TEST(ClipTest, IntersectionsNarrowAndRestoreDCWidensAgain)
{
    CImageDC dc(AFX_DEVICE_DESC::Screen(60, 20));
    const int nSaved = dc.SaveDC();
    dc.IntersectClipRect(10, 0, 40, 20);
    dc.IntersectClipRect(20, 0, 50, 20);
    dc.FillSolidRect(0, 0, 60, 20, kGreen);
    const std::vector<int> narrowed = InkedColumns(dc, 10, 60);
    ASSERT_FALSE(narrowed.empty());
    EXPECT_EQ(narrowed.front(), 20);
    EXPECT_EQ(narrowed.back(), 39);

    EXPECT_EQ(dc.IntersectClipRect(45, 0, 55, 20), NULLREGION);
    dc.FillSolidRect(0, 0, 60, 20, RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(25, 10), kGreen);   // an empty clipping draws nothing

    ASSERT_TRUE(dc.RestoreDC(nSaved));
    dc.FillSolidRect(0, 0, 60, 20, kGreen);
    EXPECT_EQ(InkedColumns(dc, 10, 60).size(), 60u);
}

// The forms' mapping: the origin in the middle, y upward, two pixels a unit.
void SetUpwardUnits(CDC& dc)
{
    dc.SetMapMode(MM_ISOTROPIC);
    dc.SetWindowExt(100, 100);
    dc.SetViewportExt(200, -200);
    dc.SetViewportOrg(100, 100);
}

TEST(ClipTest, ALongTextEndsAtTheClippingOnAnUpwardAxis)
{
    CImageDC dc(AFX_DEVICE_DESC::Screen(200, 200));
    SetUpwardUnits(dc);
    CFont font;
    font.CreateFont(10, 0, 0, 0, 500, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    const CString strLong("HHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHH");
    dc.IntersectClipRect(-40, 20, 10, -20);   // logical x -40 to 10 are device columns 20 to 119
    dc.TextOut(-40, 5, strLong);
    dc.SetMapMode(MM_TEXT);   // pixels are read in device units
    dc.SetViewportOrg(0, 0);
    const std::vector<int> inked = InkedColumns(dc, 100, 200);   // a row through the capitals
    ASSERT_FALSE(inked.empty());
    EXPECT_GE(inked.front(), 20);
    EXPECT_EQ(inked.back(), 119);
}

TEST(ClipTest, TheRecorderLogsTheClippingInDevicePixelsWithEachCall)
{
    CRecordingDC dc(AFX_DEVICE_DESC::Screen(200, 200));
    SetUpwardUnits(dc);
    dc.TextOut(0, 0, CString("frei"));
    const int nSaved = dc.SaveDC();
    dc.IntersectClipRect(-40, 20, 10, -20);
    dc.TextOut(0, 0, CString("begrenzt"));
    dc.RestoreDC(nSaved);
    dc.MoveTo(0, 0);
    ASSERT_EQ(dc.GetCalls().size(), 3u);
    EXPECT_FALSE(dc.GetCalls()[0].bClipped);
    EXPECT_TRUE(dc.GetCalls()[1].bClipped);
    EXPECT_EQ(dc.GetCalls()[1].rectClip, CRect(20, 60, 120, 140));
    EXPECT_FALSE(dc.GetCalls()[2].bClipped);
}

}  // namespace
