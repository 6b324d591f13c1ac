// A text in an area: drawn as it is when it fits, narrowed until it fits, cut only below the
// narrowest width; the DC's font and clipping are as they were afterwards.
#include "platform/afx.h"

#include <gtest/gtest.h>

namespace {

const CString kName("Dr. med. Friederike von Hohenzollern-Sigmaringen Immobilien GmbH");

void CreateBodyFont(CFont& font, int nHeight)
{
    font.CreateFont(nHeight, 0, 0, 0, 100, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Times New Roman");
}

struct FitCase {
    const char* pszName;
    int nMapMode;        // MM_TEXT on a screen, MM_LOMETRIC on a 600-dpi printer (y upward)
    UINT nAlign;
    int nRoomPercent;    // the room the area leaves the text, in percent of its own width
    bool bNarrowed;
    bool bCut;
};

const FitCase kFitCases[] = {
    {"FitsOnScreen", MM_TEXT, TA_LEFT | TA_BASELINE, 105, false, false},
    {"NarrowedOnScreen", MM_TEXT, TA_LEFT | TA_BASELINE, 80, true, false},
    {"NarrowedRightAligned", MM_TEXT, TA_RIGHT | TA_BASELINE, 75, true, false},
    {"NarrowedCentred", MM_TEXT, TA_CENTER | TA_TOP, 90, true, false},
    {"CutOnScreen", MM_TEXT, TA_LEFT | TA_BASELINE, 45, true, true},
    {"FitsOnPaper", MM_LOMETRIC, TA_LEFT | TA_BASELINE, 101, false, false},
    {"NarrowedOnPaper", MM_LOMETRIC, TA_LEFT | TA_BASELINE, 62, true, false},
    {"NarrowedRightAlignedOnPaper", MM_LOMETRIC, TA_RIGHT | TA_BASELINE, 95, true, false},
    {"CutOnPaper", MM_LOMETRIC, TA_RIGHT | TA_BASELINE, 55, true, true},
};

class TextFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(TextFit, ATextIsNarrowedUntilItFitsAndCutOnlyBelowTheNarrowest)
{
    const FitCase& c = GetParam();
    const bool bPaper = c.nMapMode == MM_LOMETRIC;
    CRecordingDC dc(bPaper ? AFX_DEVICE_DESC::A4Printer(600) : AFX_DEVICE_DESC::Screen(1920, 1080));
    dc.SetMapMode(c.nMapMode);
    CFont font;
    CreateBodyFont(font, bPaper ? -40 : 18);
    CFont* pPrevious = dc.SelectObject(&font);
    dc.SetTextAlign(c.nAlign);
    const int nOwn = dc.GetTextExtent(kName).cx;
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    const int nRoom = nOwn * c.nRoomPercent / 100;
    const int x = 400, y = bPaper ? -300 : 300;
    const int nLeft = (c.nAlign & TA_CENTER) == TA_CENTER ? x - nRoom / 2 : (c.nAlign & TA_RIGHT) ? x - nRoom : x;
    const CRect rectArea(nLeft, 0, nLeft + nRoom, bPaper ? -2000 : 1000);
    dc.TextOut(x, y, kName);
    const int nOwnDevice = dc.GetCalls().back().rectDevice.Width();
    dc.ClearCalls();

    ASSERT_TRUE(AfxTextOutInArea(&dc, &rectArea, x, y, kName));
    ASSERT_EQ(dc.GetCalls().size(), 1u);
    const AFX_DC_CALL& call = dc.GetCalls()[0];
    EXPECT_EQ(call.strText, kName);
    EXPECT_EQ(call.args, (std::vector<int>{x, y}));
    EXPECT_TRUE(call.bClipped);
    CRect rectDeviceArea(rectArea);
    dc.LPtoDP(&rectDeviceArea);
    rectDeviceArea.NormalizeRect();
    EXPECT_EQ(call.rectClip, rectDeviceArea);
    EXPECT_STREQ(call.font.lfFaceName, "Times New Roman");
    EXPECT_EQ(call.font.lfHeight, bPaper ? -40 : 18);
    EXPECT_EQ(call.font.lfWidth != 0, c.bNarrowed);
    const bool bWhole = call.rectDevice.left >= call.rectClip.left && call.rectDevice.right <= call.rectClip.right;
    EXPECT_EQ(bWhole, !c.bCut);
    const int nWidth = call.rectDevice.Width();
    if (c.bCut) {
        // Widths go in whole logical units: the narrowest is within half of one of the percentage.
        const int nHalfStep = 50 / tm.tmAveCharWidth + 1;
        EXPECT_GE(nWidth * 100, nOwnDevice * (AFX_NARROWEST_TEXT_PERCENT - nHalfStep));
        EXPECT_LE(nWidth * 100, nOwnDevice * (AFX_NARROWEST_TEXT_PERCENT + nHalfStep));
    } else if (c.bNarrowed) {
        // As wide as the room allows: one logical unit of character width more would not fit.
        const LONG w = call.font.lfWidth;
        EXPECT_GT(nWidth * (w + 1), (rectDeviceArea.Width() - 2) * w);
    } else {
        EXPECT_EQ(nWidth, nOwnDevice);
    }

    // The DC has its own font and no clipping again.
    EXPECT_EQ(dc.GetCurrentFont(), &font);
    dc.TextOut(x, y, kName);
    EXPECT_FALSE(dc.GetCalls().back().bClipped);
    EXPECT_EQ(dc.GetCalls().back().font.lfWidth, 0);
    dc.SelectObject(pPrevious);
}

INSTANTIATE_TEST_SUITE_P(Rooms, TextFit, ::testing::ValuesIn(kFitCases),
                         [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.pszName); });

}  // namespace

namespace {

// Pixels of a band of the image, row by row.
std::vector<COLORREF> Band(CDC& dc, const CRect& band)
{
    std::vector<COLORREF> pixels;
    for (int y = band.top; y < band.bottom; ++y)
        for (int x = band.left; x < band.right; ++x)
            pixels.push_back(dc.GetPixel(x, y));
    return pixels;
}

// What is drawn in the area is the whole narrowed text, its last letter too: the same pixels as
// the text drawn with the narrowed font and no clipping.
TEST(TextFitInk, TheNarrowedTextIsDrawnWhole)
{
    const CRect rectArea(20, 0, 420, 100);
    CImageDC fitted(AFX_DEVICE_DESC::Screen(600, 100));
    CFont font;
    CreateBodyFont(font, -20);
    fitted.SelectObject(&font);
    fitted.SetBkMode(TRANSPARENT);
    fitted.SetTextAlign(TA_LEFT | TA_BASELINE);
    ASSERT_GT(fitted.GetTextExtent(kName).cx, rectArea.Width());
    CRecordingDC probe(AFX_DEVICE_DESC::Screen(600, 100));
    probe.SelectObject(&font);
    probe.SetTextAlign(TA_LEFT | TA_BASELINE);
    AfxTextOutInArea(&probe, &rectArea, 20, 60, kName);
    const LONG nWidth = probe.GetCalls().back().font.lfWidth;
    ASSERT_NE(nWidth, 0);
    AfxTextOutInArea(&fitted, &rectArea, 20, 60, kName);

    CImageDC whole(AFX_DEVICE_DESC::Screen(600, 100));
    LOGFONT lf{};
    font.GetLogFont(&lf);
    lf.lfWidth = nWidth;
    CFont narrowed;
    narrowed.CreateFontIndirect(&lf);
    whole.SelectObject(&narrowed);
    whole.SetBkMode(TRANSPARENT);
    whole.SetTextAlign(TA_LEFT | TA_BASELINE);
    whole.TextOut(20, 60, kName);
    EXPECT_EQ(Band(fitted, CRect(0, 0, 600, 100)), Band(whole, CRect(0, 0, 600, 100)));
    // The text's end ("GmbH") stands within the last tenth of the area.
    int nRightmost = 0;
    for (int y = 30; y < 70; ++y)
        for (int x = 0; x < 600; ++x)
            if (GetRValue(whole.GetPixel(x, y)) < 128)
                nRightmost = std::max(nRightmost, x);
    EXPECT_LT(nRightmost, rectArea.right);
    EXPECT_GT(nRightmost, rectArea.right - rectArea.Width() / 10);
}

}  // namespace
