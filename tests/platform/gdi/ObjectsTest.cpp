// GDI objects: selection, stock objects, saved states, deletion, resource bitmaps, palettes.
#include "platform/afx.h"
#include "platform/gdi/afxgdibridge_p.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <string>
#include <vector>

namespace {
TEST(ObjectsTest, SelectObjectReturnsThePreviousObject)
{
    CRecordingDC dc(AFX_DEVICE_DESC::Screen(800, 600));
    CPen pen(PS_SOLID, 4, RGB(0, 0, 0));
    // A fresh DC holds the stock black pen, and that is what the first selection hands back.
    CPen* stock = dc.SelectObject(&pen);
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(stock->m_hObject, GetStockObject(BLACK_PEN));
    EXPECT_EQ(dc.SelectObject(stock), &pen);
    CBrush brush(RGB(117, 210, 255));
    CBrush* white = dc.SelectObject(&brush);
    EXPECT_EQ(white->m_hObject, GetStockObject(WHITE_BRUSH));
    // SelectStockObject also returns the previously selected wrapper.
    EXPECT_EQ(dc.SelectStockObject(NULL_BRUSH), &brush);
    EXPECT_EQ(dc.GetCurrentBrush()->m_hObject, GetStockObject(NULL_BRUSH));
}

TEST(ObjectsTest, CallsAreLoggedWithTheSelectedObjects)
{
    CRecordingDC dc(AFX_DEVICE_DESC::Screen(800, 600));
    CPen pen(PS_SOLID, 2, RGB(1, 2, 3));
    CBrush brush(0x00C5FFFF);
    dc.SelectObject(&pen);
    dc.SelectObject(&brush);
    // The corners are given right-before-left. The log keeps them as passed and normalises only
    // rectDevice.
    dc.Rectangle(500, -490, 205, 490);
    dc.SelectStockObject(BLACK_PEN);
    dc.MoveTo(10, -198);
    dc.LineTo(2070, -198);
    const auto& calls = dc.GetCalls();
    // Selections are not logged; only Rectangle, MoveTo and LineTo are.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].strCall, "Rectangle");
    EXPECT_EQ(calls[0].args, (std::vector<int>{500, -490, 205, 490}));
    EXPECT_EQ(calls[0].pen.lopnWidth.x, 2);
    EXPECT_EQ(calls[0].pen.lopnColor, RGB(1, 2, 3));
    EXPECT_EQ(calls[0].brush.lbColor, COLORREF(0x00C5FFFF));
    EXPECT_EQ(calls[0].rectDevice, CRect(205, -490, 500, 490));
    EXPECT_EQ(calls[2].strCall, "LineTo");
    // The stock black pen has width 0.
    EXPECT_EQ(calls[2].pen.lopnWidth.x, 0);
}

TEST(ObjectsTest, SaveAndRestoreBringBackStateAndObjects)
{
    CRecordingDC dc(AFX_DEVICE_DESC::Screen(800, 600));
    int saved = dc.SaveDC();
    // The first save returns 1.
    EXPECT_EQ(saved, 1);
    CFont font;
    font.CreatePointFont(120, "Arial");
    dc.SelectObject(&font);
    dc.SetMapMode(MM_LOMETRIC);
    dc.SetTextColor(RGB(255, 0, 0));
    dc.SaveDC();
    dc.SetTextAlign(TA_RIGHT);
    // Restoring state 1 also discards the second, later save.
    EXPECT_TRUE(dc.RestoreDC(saved));
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetTextAlign(), UINT(TA_LEFT | TA_TOP));
    EXPECT_NE(dc.GetCurrentFont(), &font);
    EXPECT_FALSE(dc.RestoreDC(-1));
}

TEST(ObjectsTest, AnObjectDeletedWhileSelectedStaysUsableUntilDeselected)
{
    CImageDC dc(AFX_DEVICE_DESC::Screen(50, 50));
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(dc, red);
    // Deletion succeeds while the brush is selected, yet the brush still paints.
    EXPECT_TRUE(DeleteObject(red));
    dc.Rectangle(0, 0, 20, 20);
    EXPECT_EQ(dc.GetPixel(10, 10), RGB(255, 0, 0));
    SelectObject(dc, old);
    // Once deselected, the deleted handle is gone.
    EXPECT_EQ(GetObjectType(red), 0u);
    // Deleting a stock object reports success but leaves it valid.
    EXPECT_TRUE(DeleteObject(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(GetObjectType(GetStockObject(WHITE_BRUSH)), DWORD(OBJ_BRUSH));
}

// A 3 x 2 24-bit BMP file, bottom-up: bottom row red, green, blue; top row white, black, grey.
std::vector<BYTE> SmallBmp()
{
    std::vector<BYTE> f = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,
                           40, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0};
    // Zero-fills the rest of the 14-byte file header and 40-byte info header.
    f.resize(54, 0);
    // Each row's 9 bytes are padded to 12, bottom row first.
    const BYTE rows[] = {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0,
                         255, 255, 255, 0, 0, 0, 128, 128, 128, 0, 0, 0};
    f.insert(f.end(), rows, rows + sizeof(rows));
    return f;
}

TEST(ObjectsTest, LoadBitmapDecodesTheRegisteredBmp)
{
    // Static storage keeps the bytes alive for the rest of the run.
    static const std::vector<BYTE> bytes = SmallBmp();
    static const AFX_RESOURCE_DATA res[] = {{AfxResourceType::Bitmap, 9154, bytes.data(), bytes.size(), {0, 0}}};
    AfxRegisterResourceData(res, 1);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(9154));
    BITMAP bm{};
    // GetBitmap returns the number of bytes it wrote.
    ASSERT_EQ(bitmap.GetBitmap(&bm), int(sizeof(BITMAP)));
    EXPECT_EQ(bm.bmWidth, 3);
    EXPECT_EQ(bm.bmHeight, 2);
    CDC mem;
    mem.CreateCompatibleDC(NULL);
    mem.SelectObject(&bitmap);
    // Row 0 of the DC is the file's top row, stored last.
    EXPECT_EQ(mem.GetPixel(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(mem.GetPixel(2, 0), RGB(128, 128, 128));
    EXPECT_EQ(mem.GetPixel(0, 1), RGB(255, 0, 0));
    EXPECT_EQ(mem.GetPixel(2, 1), RGB(0, 0, 255));
    CBitmap missing;
    // An id that was never registered fails.
    EXPECT_FALSE(missing.LoadBitmap(9155));
}

TEST(ObjectsTest, DamagedBmpResourcesAreRefused)
{
    std::vector<BYTE> truncated = SmallBmp();
    // 60 bytes leave the headers and only 6 bytes of the 24 pixel bytes.
    truncated.resize(60);
    std::vector<BYTE> notBmp = SmallBmp();
    notBmp[0] = 'X';
    // Static, so the registered pointers stay valid after the test.
    static std::vector<std::vector<BYTE>> files;
    files = {truncated, notBmp};
    static AFX_RESOURCE_DATA res[2];
    res[0] = {AfxResourceType::Bitmap, 9160, files[0].data(), files[0].size(), {0, 0}};
    res[1] = {AfxResourceType::Bitmap, 9161, files[1].data(), files[1].size(), {0, 0}};
    AfxRegisterResourceData(res, 2);
    CBitmap a, b;
    EXPECT_FALSE(a.LoadBitmap(9160));
    EXPECT_FALSE(b.LoadBitmap(9161));
}

TEST(ObjectsTest, PalettesAreAcceptedWithTheFrameworksResults)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    CPalette halftone;
    ASSERT_TRUE(halftone.CreateHalftonePalette(&dc));
    EXPECT_EQ(halftone.GetEntryCount(), 256);
    // LOGPALETTE already holds one entry, so 19 more make room for 20.
    std::vector<BYTE> block(sizeof(LOGPALETTE) + 19 * sizeof(PALETTEENTRY));
    auto* lp = reinterpret_cast<LOGPALETTE*>(block.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = 20;
    CPalette logical;
    ASSERT_TRUE(logical.CreatePalette(lp));
    EXPECT_EQ(logical.GetEntryCount(), 20);
    CPalette* previous = dc.SelectPalette(&logical, FALSE);
    ASSERT_NE(previous, nullptr);
    // A new DC holds the default palette.
    EXPECT_EQ(previous->m_hObject, GetStockObject(DEFAULT_PALETTE));
    EXPECT_EQ(dc.RealizePalette(), 0u);
    // The raw call returns the previously selected palette, which is the logical one.
    EXPECT_EQ(SelectPalette(dc, halftone, TRUE), (HPALETTE)logical.m_hObject);
}

TEST(ObjectsTest, AttributeDCKeepsColoursForControlColourHandlers)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    dc.SetTextColor(RGB(0, 97, 255));
    dc.SetBkColor(RGB(117, 210, 255));
    dc.SetBkMode(TRANSPARENT);
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 97, 255));
    EXPECT_EQ(dc.GetBkColor(), RGB(117, 210, 255));
    EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
    // FromHandle returns the same wrapper object rather than a new one.
    EXPECT_EQ(CDC::FromHandle(dc.m_hDC), &dc);
}

TEST(ObjectsTest, FillSolidRectLeavesItsColourAsTheBackground)
{
    CImageDC dc(AFX_DEVICE_DESC::Screen(40, 40));
    dc.FillSolidRect(5, 5, 10, 10, RGB(0, 255, 0));
    EXPECT_EQ(dc.GetBkColor(), RGB(0, 255, 0));
    EXPECT_EQ(dc.GetPixel(5, 5), RGB(0, 255, 0));
    // Width and height count from 5, so 14 is the last painted pixel and 15 lies outside.
    EXPECT_EQ(dc.GetPixel(14, 14), RGB(0, 255, 0));
    EXPECT_EQ(dc.GetPixel(15, 15), RGB(255, 255, 255));
}

TEST(ObjectsTest, RectangleCornersInAnyOrderFillAndOutline)
{
    CImageDC dc(AFX_DEVICE_DESC::Screen(100, 100));
    CBrush brush(RGB(0, 0, 255));
    dc.SelectObject(&brush);
    // The swapped corners give the same box as 20, 10, 80, 60. The default black pen outlines
    // columns 20 and 79, and column 80 stays outside.
    dc.Rectangle(80, 10, 20, 60);
    EXPECT_EQ(dc.GetPixel(20, 30), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(79, 30), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(80, 30), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(50, 30), RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(50, 59), RGB(0, 0, 0));
}
// Thin lines set every pixel from the start up to, but not including, the end point.
TEST(ObjectsTest, LineToLeavesOutTheLastPixel)
{
    struct Case {
        POINT from, to;
        POINT lastDrawn;   // the pixel one step before the end along the major axis
    };
    // A one-pixel line ({10, 70} to {11, 70}) draws only its start pixel.
    const Case cases[] = {
        {{10, 20}, {50, 20}, {49, 20}}, {{50, 30}, {10, 30}, {11, 30}}, {{20, 10}, {20, 60}, {20, 59}},
        {{25, 60}, {25, 10}, {25, 11}}, {{10, 10}, {40, 40}, {39, 39}}, {{60, 10}, {30, 40}, {31, 39}},
        {{10, 70}, {11, 70}, {10, 70}},
    };
    for (const Case& c : cases) {
        CImageDC dc(AFX_DEVICE_DESC::Screen(80, 80));
        dc.MoveTo(c.from);
        dc.LineTo(c.to);
        EXPECT_EQ(dc.GetPixel(c.from), RGB(0, 0, 0)) << c.from.x << "," << c.from.y;
        EXPECT_EQ(dc.GetPixel(c.lastDrawn), RGB(0, 0, 0)) << c.to.x << "," << c.to.y;
        EXPECT_EQ(dc.GetPixel(c.to), RGB(255, 255, 255)) << c.to.x << "," << c.to.y;
        // The current position moves to the end point even though that pixel is not drawn.
        EXPECT_EQ(dc.GetCurrentPosition(), CPoint(c.to));
    }
}

TEST(ObjectsTest, ALineOfNoLengthDrawsNothing)
{
    CImageDC dc(AFX_DEVICE_DESC::Screen(20, 20));
    dc.MoveTo(5, 5);
    dc.LineTo(5, 5);
    EXPECT_EQ(dc.GetPixel(5, 5), RGB(255, 255, 255));
}
// Ellipse and RoundRect fill with the brush inside their outline and, like Rectangle, leave out
// the right and bottom edge; the round corners leave the box's corners unpainted.
TEST(ObjectsTest, EllipseAndRoundRectOutlineAndFillInsideTheirBox)
{
    struct Probe {
        int x, y;
        COLORREF color;
    };
    const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0), blue = RGB(0, 0, 255);
    const struct Case {
        const char* shape;
        std::vector<Probe> probes;
    } cases[] = {
        {"Ellipse", {{50, 40, blue}, {20, 40, black}, {79, 40, black}, {80, 40, white}, {50, 20, black},
                     {50, 59, black}, {50, 60, white}, {22, 22, white}, {77, 57, white}}},
        {"RoundRect", {{50, 40, blue}, {20, 40, black}, {79, 40, black}, {80, 40, white}, {50, 20, black},
                       {50, 59, black}, {20, 20, white}, {79, 59, white}, {30, 30, blue}}},
    };
    for (const Case& c : cases) {
        CImageDC dc(AFX_DEVICE_DESC::Screen(100, 100));
        CBrush brush(blue);
        dc.SelectObject(&brush);
        // The ellipse's corners are reversed but normalise to the same box as the RoundRect.
        if (std::string(c.shape) == "Ellipse")
            dc.Ellipse(80, 60, 20, 20);
        else
            dc.RoundRect(20, 20, 80, 60, 16, 16);
        for (const Probe& p : c.probes)
            EXPECT_EQ(dc.GetPixel(p.x, p.y), p.color) << c.shape << " " << p.x << "," << p.y;
    }
}

// An icon lands with its top-left corner at the point, its transparent pixels leaving the surface.
TEST(ObjectsTest, DrawIconPlacesTheRegisteredIcon)
{
    // A 32 x 32 PNG whose top-left 16 x 16 is red and the rest transparent.
    static const QByteArray png = [] {
        QImage icon(32, 32, QImage::Format_ARGB32);
        icon.fill(Qt::transparent);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                icon.setPixelColor(x, y, QColor(255, 0, 0));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        icon.save(&buffer, "PNG");
        return bytes;
    }();
    static const AFX_RESOURCE_DATA res[] = {
        {AfxResourceType::Icon, 9160, reinterpret_cast<const BYTE*>(png.constData()), size_t(png.size()), {0, 0}}};
    AfxRegisterResourceData(res, 1);
    HICON hIcon = AfxLoadIconResource(9160);
    ASSERT_NE(hIcon, nullptr);
    CImageDC dc(AFX_DEVICE_DESC::Screen(100, 100));
    EXPECT_TRUE(dc.DrawIcon(10, 20, hIcon));
    EXPECT_EQ(dc.GetPixel(10, 20), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(25, 35), RGB(255, 0, 0));
    // (26, 36) falls in the transparent part, so the surface's white shows through.
    EXPECT_EQ(dc.GetPixel(26, 36), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(9, 20), RGB(255, 255, 255));
    // A null icon is refused.
    EXPECT_FALSE(dc.DrawIcon(0, 0, nullptr));
}
// Drawing opens the image's painter; the DC may end before anything reads the pixels.
TEST(ObjectsTest, AnImageDCEndsCleanlyRightAfterDrawing)
{
    // These DCs end straight after drawing, with no pixel read.
    for (int i = 0; i < 3; ++i) {
        CImageDC dc(AFX_DEVICE_DESC::Screen(40, 40));
        dc.Rectangle(5, 5, 30, 30);
    }
    CImageDC dc(AFX_DEVICE_DESC::Screen(40, 40));
    dc.Rectangle(5, 5, 30, 30);
    EXPECT_EQ(dc.GetPixel(5, 10), RGB(0, 0, 0));
}
} // namespace
