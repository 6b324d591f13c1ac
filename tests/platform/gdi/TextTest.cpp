// Text: alignment against the font's real metrics, GDI's height rules, background modes.
#include "platform/afx.h"
#include "platform/gdi/afxfontrealize_p.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {
// Returns the smallest rectangle holding every pixel of `area` whose red is below 128, with right
// and bottom exclusive. Ink at columns 5 to 7 gives left 5 and right 8. With no ink it stays
// inverted: left `INT_MAX`, right `INT_MIN`.
CRect InkBounds(CDC& dc, const CRect& area)
{
    // Starts inverted so the first ink pixel sets all four edges.
    CRect ink(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (GetRValue(dc.GetPixel(x, y)) < 128) {
                ink.left = std::min<LONG>(ink.left, x);
                ink.top = std::min<LONG>(ink.top, y);
                ink.right = std::max<LONG>(ink.right, x + 1);
                ink.bottom = std::max<LONG>(ink.bottom, y + 1);
            }
    return ink;
}

// One flag combination and where the recorded text cell must start, relative to the reference
// point (300,200).
struct AlignCase {
    UINT align;
    int nLeftFromExtent;    // cell left = x - extent * n / 2
    int nTopFrom;           // 0: y, 1: y - ascent, 2: y - height
};

class TextAlignTest : public ::testing::TestWithParam<AlignCase> {};

// A recording DC, so the check is on the cell the DC computed, not on pixels. Example: extent 201
// centred gives left 300 - 201 * 1 / 2 = 200, with integer division.
TEST_P(TextAlignTest, CellSitsWhereTheFlagsPutTheReferencePoint)
{
    const AlignCase& c = GetParam();
    CRecordingDC dc(AFX_DEVICE_DESC::Screen(1920, 1080));
    CFont font;
    font.CreateFont(18, 0, 0, 0, 500, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
    dc.SelectObject(&font);
    dc.SetTextAlign(c.align);
    CString text("Gesamtbetrag: 1.234,56 \x80");
    TEXTMETRIC tm{};
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    CSize extent = dc.GetTextExtent(text);
    dc.TextOut(300, 200, text);
    ASSERT_EQ(dc.GetCalls().size(), 1u);
    const AFX_DC_CALL& call = dc.GetCalls()[0];
    EXPECT_EQ(call.strText, text);
    EXPECT_EQ(call.nTextAlign, c.align);
    EXPECT_EQ(call.rectDevice.left, 300 - extent.cx * c.nLeftFromExtent / 2);
    EXPECT_EQ(call.rectDevice.Width(), extent.cx);
    // Indexed by `nTopFrom`: top keeps y, baseline moves up by the ascent, bottom by the whole
    // cell height.
    int top[] = {200, 200 - tm.tmAscent, 200 - tm.tmHeight};
    EXPECT_EQ(call.rectDevice.top, top[c.nTopFrom]);
    // Whatever the alignment, the cell is one full `tmHeight` tall.
    EXPECT_EQ(call.rectDevice.Height(), tm.tmHeight);
}

INSTANTIATE_TEST_SUITE_P(Flags, TextAlignTest,
                         ::testing::Values(AlignCase{TA_LEFT | TA_TOP, 0, 0}, AlignCase{TA_CENTER | TA_TOP, 1, 0},
                                           AlignCase{TA_RIGHT | TA_TOP, 2, 0}, AlignCase{TA_LEFT | TA_BASELINE, 0, 1},
                                           AlignCase{TA_CENTER | TA_BASELINE, 1, 1},
                                           AlignCase{TA_RIGHT | TA_BASELINE, 2, 1},
                                           AlignCase{TA_LEFT | TA_BOTTOM, 0, 2},
                                           AlignCase{TA_RIGHT | TA_BOTTOM, 2, 2}));

// Allowed ranges for the blank margins left and right of the ink inside the cell, and for the ink
// rows.
struct InkCase {
    UINT align;
    int leftMin, leftMax, rightMin, rightMax;  // ink columns relative to x
    int topMin, topMax, bottomMin, bottomMax;  // ink rows relative to y
};

class TextInkTest : public ::testing::TestWithParam<InkCase> {};

// Capital H at 40 pixels em: cap height about 29, ascent about 36, descent about 8.
TEST_P(TextInkTest, GlyphsLandWhereTheAlignmentSays)
{
    const InkCase& c = GetParam();
    CImageDC dc(AFX_DEVICE_DESC::Screen(400, 200));
    CFont font;
    font.CreateFont(-40, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(c.align);
    dc.TextOut(200, 100, CString("HH"));
    CSize extent = dc.GetTextExtent(CString("HH"));
    CRect ink = InkBounds(dc, CRect(0, 0, 400, 200));
    // `shift` moves measurements back to a left-aligned frame. Right-aligned, extent 60: the cell
    // spans 140 to 200, and ink starting at 143 gives a left margin of 143 - 200 + 60 = 3.
    int shift = (c.align & TA_CENTER) == TA_CENTER ? extent.cx / 2 : (c.align & TA_RIGHT) ? extent.cx : 0;
    EXPECT_GE(ink.left - 200 + shift, c.leftMin);
    EXPECT_LE(ink.left - 200 + shift, c.leftMax);
    EXPECT_GE(extent.cx - (ink.right - 200 + shift), c.rightMin);
    EXPECT_LE(extent.cx - (ink.right - 200 + shift), c.rightMax);
    EXPECT_GE(ink.top - 100, c.topMin);
    EXPECT_LE(ink.top - 100, c.topMax);
    EXPECT_GE(ink.bottom - 100, c.bottomMin);
    EXPECT_LE(ink.bottom - 100, c.bottomMax);
}

// Follows from the numbers above. Top alignment puts ink from about 36 - 29 = 7 to 36; baseline
// from -29 to 0; bottom alignment from about -8 - 29 = -37 to -8.
INSTANTIATE_TEST_SUITE_P(Flags, TextInkTest,
                         ::testing::Values(InkCase{TA_LEFT | TA_TOP, 1, 6, 1, 6, 4, 10, 33, 38},
                                           InkCase{TA_CENTER | TA_BASELINE, 1, 6, 1, 6, -30, -27, -1, 1},
                                           InkCase{TA_RIGHT | TA_BASELINE, 1, 6, 1, 6, -30, -27, -1, 1},
                                           InkCase{TA_LEFT | TA_BOTTOM, 1, 6, 1, 6, -40, -35, -10, -7}));

// `MM_LOMETRIC` has y growing upward, so points on the page have negative y.
TEST(TextTest, TextStaysUprightOnAnUpwardAxis)
{
    CImageDC dc(AFX_DEVICE_DESC::A4Printer(150));
    dc.SetMapMode(MM_LOMETRIC);
    CFont font;
    font.CreateFont(-60, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
    dc.SelectObject(&font);
    dc.SetTextAlign(TA_LEFT | TA_BASELINE);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(100, -300, CString("T"));
    CPoint base(100, -300);
    dc.LPtoDP(&base);
    // Back to `MM_TEXT`, so `InkBounds` and `GetPixel` below take device pixels; the drawn pixels
    // do not move.
    dc.SetMapMode(MM_TEXT);
    // A window from 60 pixels above to 20 below the baseline start.
    CRect ink = InkBounds(dc, CRect(base.x - 5, base.y - 60, base.x + 60, base.y + 20));
    // A "T" has its bar on top: the top ink row is wider than the bottom one.
    int topWidth = 0, bottomWidth = 0;
    for (int x = ink.left; x < ink.right; ++x) {
        topWidth += GetRValue(dc.GetPixel(x, ink.top)) < 128;
        bottomWidth += GetRValue(dc.GetPixel(x, ink.bottom - 1)) < 128;
    }
    EXPECT_GT(topWidth, 2 * bottomWidth);
    // Right and bottom are exclusive, so the last ink row is at most the baseline row.
    EXPECT_LE(ink.bottom, base.y + 1);
}

struct HeightCase {
    int mode;
    int height;
    int cellLogical;   // expected tmHeight (positive) or tmHeight - tmInternalLeading (negative)
};

class FontHeightTest : public ::testing::TestWithParam<HeightCase> {};

// A positive height sets the whole cell; a negative one sets the character height without internal
// leading. Both are in the mode's logical units.
TEST_P(FontHeightTest, PositiveIsTheCellNegativeTheCharacterHeight)
{
    const HeightCase& c = GetParam();
    CRecordingDC dc(AFX_DEVICE_DESC::A4Printer(600));
    dc.SetMapMode(c.mode);
    // Faces differ in internal leading, so the rule is checked on each.
    for (const char* face : {"Arial", "Times New Roman"}) {
        CFont font;
        font.CreateFont(c.height, 0, 0, 0, 100, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, face);
        CFont* old = dc.SelectObject(&font);
        TEXTMETRIC tm{};
        dc.GetTextMetrics(&tm);
        int measured = c.height > 0 ? tm.tmHeight : tm.tmHeight - tm.tmInternalLeading;
        // Tolerance is 1 plus 2 percent: 3 for 100, but only 1 for 42 and 20, since 42 / 50 is 0.
        EXPECT_NEAR(measured, c.cellLogical, 1 + c.cellLogical / 50) << face;
        dc.SelectObject(old);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, FontHeightTest,
                         ::testing::Values(HeightCase{MM_TEXT, 100, 100}, HeightCase{MM_TEXT, -100, 100},
                                           HeightCase{MM_LOMETRIC, 40, 40}, HeightCase{MM_LOMETRIC, -42, 42},
                                           HeightCase{MM_LOMETRIC, 92, 92}, HeightCase{MM_LOENGLISH, -20, 20}));

TEST(TextTest, WeightsFromSixHundredAreBold)
{
    CRecordingDC dc(AFX_DEVICE_DESC::Screen(1920, 1080));
    // The previous font goes back in before the `CFont` is destroyed, and each measurement starts
    // from the same DC.
    auto width = [&](int weight) {
        CFont font;
        font.CreateFont(-40, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Times New Roman");
        CFont* old = dc.SelectObject(&font);
        int cx = dc.GetTextExtent(CString("Rechnungsnummer")).cx;
        dc.SelectObject(old);
        return cx;
    };
    // 100 and 500 measure alike, and so do 600 and 900: among these weights only the step from 500
    // to 600 changes the rendering.
    EXPECT_EQ(width(100), width(500));
    EXPECT_EQ(width(600), width(900));
    EXPECT_GT(width(600), width(500));
}

// A font's width is its average character width: the face is squeezed across to it, in the
// extent, in the metrics and in the ink, at the same height.
TEST(TextTest, AFontOfAGivenWidthIsTheFaceSqueezedAcross)
{
    CImageDC dc(AFX_DEVICE_DESC::Screen(800, 100));
    const CString text("Hohenzollern-Sigmaringen");
    // Creates a font of the given width and draws at row `y`. It fills `tm` and returns the text's
    // extent.
    auto draw = [&](int nWidth, int y, TEXTMETRIC& tm) {
        CFont font;
        font.CreateFont(-30, nWidth, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Times New Roman");
        CFont* old = dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        dc.GetTextMetrics(&tm);
        CSize extent = dc.GetTextExtent(text);
        dc.TextOut(10, y, text);
        dc.SelectObject(old);
        return extent;
    };
    TEXTMETRIC own{}, narrow{};
    // Width 0 keeps the face's own proportions; rows 0 and 50 keep the two texts in separate
    // bands.
    const CSize ownExtent = draw(0, 0, own);
    const int nHalf = own.tmAveCharWidth / 2;
    const CSize narrowExtent = draw(nHalf, 50, narrow);
    // The realized font reports exactly the requested average width.
    EXPECT_EQ(narrow.tmAveCharWidth, nHalf);
    EXPECT_EQ(narrow.tmHeight, own.tmHeight);
    EXPECT_EQ(narrowExtent.cy, ownExtent.cy);
    // The average width is rounded to whole units: the text is about half as wide.
    const double ratio = double(narrowExtent.cx) / ownExtent.cx;
    // If the text shrinks with the average width, an own width of 13 gives 6 / 13, about 0.46,
    // still inside the tolerance.
    EXPECT_NEAR(ratio, 0.5, 0.05);
    // The default top alignment keeps each 30-pixel text inside its own 50-row band.
    const CRect ownInk = InkBounds(dc, CRect(0, 0, 800, 50)), narrowInk = InkBounds(dc, CRect(0, 50, 800, 100));
    EXPECT_NEAR(narrowInk.Width(), ownInk.Width() * ratio, 2);
    EXPECT_NEAR(narrowInk.Height(), ownInk.Height(), 1);
}

TEST(TextTest, OpaqueModeFillsTheCellWithTheBackgroundColour)
{
    CImageDC dc(AFX_DEVICE_DESC::Screen(200, 100));
    dc.SetBkColor(RGB(255, 0, 0));
    dc.TextOut(10, 10, CString("ab"));
    // The default mode is opaque: the cell's top-left corner takes the background colour.
    EXPECT_EQ(dc.GetPixel(10, 10), RGB(255, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    dc.SetBkColor(RGB(0, 255, 0));
    dc.TextOut(10, 50, CString("ab"));
    // In transparent mode nothing is painted behind the text, so the green never shows and the
    // image's white stays.
    EXPECT_EQ(dc.GetPixel(10, 50), RGB(255, 255, 255));
}

TEST(TextTest, FreshDCHasTheDefaultFontAndState)
{
    CRecordingDC dc(AFX_DEVICE_DESC::A4Printer(600));
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    EXPECT_EQ(dc.GetTextAlign(), UINT(TA_LEFT | TA_TOP));
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetBkColor(), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetStretchBltMode(), BLACKONWHITE);
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    // About 10 points: between 3.5 and 5 mm of cell height.
    EXPECT_GT(tm.tmHeight, 80);
    EXPECT_LT(tm.tmHeight, 120);
    dc.TextOut(0, 0, CString("Preisliste"));
    // The recorded call carries the default black pen and white brush.
    EXPECT_EQ(dc.GetCalls().back().pen.lopnColor, RGB(0, 0, 0));
    EXPECT_EQ(dc.GetCalls().back().brush.lbColor, RGB(255, 255, 255));
}
// TextOut sets each character's own glyph at the sum of the advances before it: no ligature
// ("ffi" stays three glyphs) and no kerning pair ("AV", "To") moves a glyph.
TEST(TextTest, DrawnTextFormsNoLigaturesAndIsNotKerned)
{
    for (const char* face : {"Arial", "Times New Roman", "Tahoma", "Impact"}) {
        LOGFONT lf{};
        lf.lfHeight = -40;
        lf.lfWeight = FW_NORMAL;
        std::strcpy(lf.lfFaceName, face);
        QFont font = AfxRealizeFont(lf, 1.0, 96);
        QFontMetricsF metrics(font);
        for (const char* text : {"ffi", "fl", "Griffe", "AV", "To", "Wa"}) {
            // Lays out the text with the realized font alone, so it is the font that must turn
            // ligatures and kerning off.
            QTextLayout layout(QString::fromLatin1(text), font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            std::vector<double> positions;
            for (const QGlyphRun& run : layout.glyphRuns())
                for (const QPointF& p : run.positions())
                    positions.push_back(p.x());
            // A ligature would merge characters into fewer glyphs than there are characters.
            ASSERT_EQ(positions.size(), std::strlen(text)) << face << " " << text;
            // Sorted, so glyphs compare in left-to-right order whatever the run order.
            std::sort(positions.begin(), positions.end());
            double x = 0;
            for (size_t i = 0; i < positions.size(); ++i) {
                // Each glyph must sit within half a pixel of the sum of the single-character
                // advances before it; a kerning pair would shift it.
                EXPECT_NEAR(positions[i], x, 0.5) << face << " " << text << " " << i;
                x += metrics.horizontalAdvance(QChar(text[i]));
            }
        }
    }
}
} // namespace
