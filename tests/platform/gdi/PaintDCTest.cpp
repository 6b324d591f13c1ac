// A real window painted through its message map: what its paint DC draws lands on the window.
#include "platform/afx.h"
#include "platform/win/afxwinbridge_p.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace {
// Records each paint (count, invalid rectangle, and the DC's state on arrival) and draws shapes at
// known pixels so a grabbed image can be probed.
class CPaintedWnd : public CWnd {
public:
    int m_nPaints = 0;
    CRect m_rcPaint;
    // True only when the last paint's DC began in `MM_TEXT`, opaque, left/top aligned, with black
    // text.
    bool m_bFreshState = false;

protected:
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        ++m_nPaints;
        m_rcPaint = dc.m_ps.rcPaint;
        // Read before the handler changes mapping, background mode or alignment, so it reflects
        // what `CPaintDC` handed over and not what a previous paint left.
        m_bFreshState = dc.GetMapMode() == MM_TEXT && dc.GetBkMode() == OPAQUE &&
                        dc.GetTextAlign() == UINT(TA_LEFT | TA_TOP) && dc.GetTextColor() == RGB(0, 0, 0);
        CRect client;
        GetClientRect(&client);
        // Clearing to white gives every probe a known background.
        dc.FillSolidRect(&client, RGB(255, 255, 255));
        // Position and size: columns 10 to 49, rows 10 to 29, so (30,20) is red and (9,20) white.
        dc.FillSolidRect(10, 10, 40, 20, RGB(255, 0, 0));
        CPen blue(PS_SOLID, 0, RGB(0, 0, 255));
        CPen* oldPen = dc.SelectObject(&blue);
        dc.MoveTo(10, 50);
        // `LineTo` leaves out its end point, so (60,50) stays white.
        dc.LineTo(60, 50);
        // The old pen goes back in before `blue` is destroyed at the end of the scope.
        dc.SelectObject(oldPen);
        // One unit per pixel, y up from row 150: the rectangle covers rows 110 to 139.
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(1, 1);
        dc.SetViewportExt(1, -1);
        dc.SetViewportOrg(0, 150);
        CBrush green(RGB(0, 255, 0));
        CBrush* oldBrush = dc.SelectObject(&green);
        // Logical y 10 to 40 maps to device rows 140 down to 110. The probes expect a black
        // outline with the green fill inside.
        dc.Rectangle(100, 10, 140, 40);
        dc.SelectObject(oldBrush);
        // SetMapMode keeps the origins: the text's baseline is row 150 - 20.
        CFont font;
        // Negative height asks for a 30-unit character height, which is 30 pixels at one unit per
        // pixel.
        font.CreateFont(-30, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
        CFont* oldFont = dc.SelectObject(&font);
        // Transparent, so the text paints no background cell over the white.
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextAlign(TA_LEFT | TA_BASELINE);
        dc.TextOut(160, 20, CString("T"));
        dc.SelectObject(oldFont);
    }
    DECLARE_MESSAGE_MAP()
};

// Routes `WM_PAINT` to `OnPaint`.
BEGIN_MESSAGE_MAP(CPaintedWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

// Created visible, exposed and painted once, as a program's window is after UpdateWindow.
bool ShowPainted(CPaintedWnd& wnd, LPCTSTR lpszTitle)
{
    if (!wnd.CreateEx(0, NULL, lpszTitle, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 20, 320, 240, NULL, NULL))
        return false;
    // Pending messages are handled first, so the window is shown and exposed when `UpdateWindow`
    // asks for the paint.
    AfxPumpMessages();
    wnd.UpdateWindow();
    return true;
}

// Drops the alpha channel so pixels compare directly with `RGB()` values.
COLORREF PixelAt(const QImage& image, int x, int y)
{
    QRgb rgb = image.pixel(x, y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

TEST(PaintDCTest, WhatThePaintHandlerDrawsLandsOnTheWindow)
{
    CPaintedWnd wnd;
    ASSERT_TRUE(ShowPainted(wnd, "Malen"));
    // Showing may paint more than once, so only at least one paint is required.
    ASSERT_GE(wnd.m_nPaints, 1);
    QWidget* widget = AfxWidgetOf(&wnd);
    ASSERT_NE(widget, nullptr);
    QImage image = widget->grab().toImage();
    ASSERT_GE(image.width(), 200);
    ASSERT_GE(image.height(), 160);

    CRect client;
    wnd.GetClientRect(&client);
    // On the first paint the whole client area is invalid.
    EXPECT_EQ(wnd.m_rcPaint, client);
    EXPECT_TRUE(wnd.m_bFreshState);
    struct Probe {
        int x, y;
        COLORREF color;
    };
    const Probe probes[] = {
        {30, 20, RGB(255, 0, 0)},    {9, 20, RGB(255, 255, 255)},   // the filled rectangle
        {10, 50, RGB(0, 0, 255)},    {59, 50, RGB(0, 0, 255)},      // the line, without its last pixel
        {60, 50, RGB(255, 255, 255)},
        {120, 125, RGB(0, 255, 0)},  {100, 125, RGB(0, 0, 0)},      // the rectangle on the upward axis
        {120, 110, RGB(0, 0, 0)},    {120, 139, RGB(0, 0, 0)},      {120, 140, RGB(255, 255, 255)},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(PixelAt(image, p.x, p.y), p.color) << p.x << "," << p.y;
    // The "T" stands upright on its baseline: its bar is on top and no ink falls below row 130.
    int top = -1, bottom = -1;
    // Red below 128 counts as ink: black text has red 0 and white has 255. Columns from 155 on
    // exclude the green rectangle, whose red is also 0.
    for (int y = 90; y < 150; ++y)
        for (int x = 155; x < 200; ++x)
            if (GetRValue(PixelAt(image, x, y)) < 128) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
    ASSERT_GE(top, 0);
    EXPECT_LE(bottom, 130);
    EXPECT_GT(bottom - top, 15);
    auto inkWidth = [&](int y) {
        int n = 0;
        for (int x = 155; x < 200; ++x)
            n += GetRValue(PixelAt(image, x, y)) < 128;
        return n;
    };
    // Just below the top is the bar and just above the bottom the stem; a "T" drawn upside down
    // would reverse the comparison.
    EXPECT_GT(inkWidth(top + 1), 2 * inkWidth(bottom - 1));
    wnd.DestroyWindow();
}

TEST(PaintDCTest, EveryPaintStartsWithAFreshDC)
{
    CPaintedWnd wnd;
    ASSERT_TRUE(ShowPainted(wnd, "Zweimal"));
    int paints = wnd.m_nPaints;
    // Invalidates the whole client area; `UpdateWindow` then delivers the paint before returning.
    wnd.Invalidate(TRUE);
    wnd.UpdateWindow();
    EXPECT_GT(wnd.m_nPaints, paints);
    // The first paint left `MM_ANISOTROPIC`, transparent mode and baseline alignment set; the new
    // `CPaintDC` must not inherit them.
    EXPECT_TRUE(wnd.m_bFreshState);
    wnd.DestroyWindow();
}

TEST(PaintDCTest, AClientDCOutsideThePaintMeasuresButDrawsNothing)
{
    CPaintedWnd wnd;
    ASSERT_TRUE(ShowPainted(wnd, "Messen"));
    CClientDC dc(&wnd);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 96);
    EXPECT_GT(dc.GetTextExtent(CString("Rechnung")).cx, 0);
    dc.FillSolidRect(0, 0, 100, 100, RGB(0, 0, 0));
    // Outside a paint, drawing through a client DC leaves no pixel to read back.
    EXPECT_EQ(dc.GetPixel(30, 20), CLR_INVALID);
    wnd.DestroyWindow();
}
} // namespace
