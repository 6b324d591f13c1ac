// The frame of every paint: form units, background, sheet and side panel, and the dispatch.
#include "FormViewFixture.h"

using namespace zentavo;

namespace {

using ScreenFrame = FormViewFixture;

// The first three Rectangle calls of a paint are the frame, in this order: background, sheet and
// side panel, each given in logical form units under MM_ISOTROPIC.
TEST_F(ScreenFrame, DrawsBackgroundSheetAndSidePanelInFormUnits)
{
    const Calls calls = Paint();
    const std::vector<AFX_DC_CALL> rectangles = CallsOf(calls, "Rectangle");
    ASSERT_GE(rectangles.size(), 3u);

    // The background spans 14000 by 15990 units, against the sheet's 700 by 980, so it reaches
    // well past the sheet on every side.
    EXPECT_EQ(rectangles[0].args, (std::vector<int>{-7000, -8090, 7000, 7900}));
    EXPECT_EQ(rectangles[0].brush.lbColor, COLORREF(0x00FFD275));
    EXPECT_EQ(rectangles[0].nMapMode, MM_ISOTROPIC);

    // The sheet is 700 units wide and 980 high, outlined with a black pen 4 units wide and filled
    // white.
    EXPECT_EQ(rectangles[1].args, (std::vector<int>{-500, -490, 200, 490}));
    EXPECT_EQ(rectangles[1].pen.lopnWidth.x, 4);
    EXPECT_EQ(rectangles[1].pen.lopnColor, COLORREF(0));
    EXPECT_EQ(rectangles[1].brush.lbColor, RGB(255, 255, 255));

    // The arguments are compared exactly as passed, so the side panel's left edge of 500 and right
    // edge of 205 must keep that order.
    EXPECT_EQ(rectangles[2].args, (std::vector<int>{500, -490, 205, 490}));
    EXPECT_EQ(rectangles[2].pen.lopnWidth.x, 2);
    EXPECT_EQ(rectangles[2].brush.lbColor, COLORREF(0x00C5FFFF));
}

TEST_F(ScreenFrame, NoDocumentDrawsNothing)
{
    // With the view detached from its document, the paint issues no call at all. The view is
    // attached again so the rest of the fixture sees it as before.
    m_pDoc->RemoveView(m_pView);
    EXPECT_TRUE(Paint().empty());
    m_pDoc->AddView(m_pView);
}

TEST_F(ScreenFrame, ClientAreaWithoutSizePaintsWithoutFailing)
{
    // Even a 0 by 0 client area still yields the three frame rectangles.
    ResizeView(0, 0);
    EXPECT_EQ(CallsOf(Paint(), "Rectangle").size(), 3u);
}

struct WindowCase {
    int cx, cy;
    CRect rectSheet;   // the sheet on the device: centred, 1000 units across the smaller side
};

class ScreenFrameSizes : public FormViewFixture, public ::testing::WithParamInterface<WindowCase> {};

// The form keeps 1000 units across the smaller window side, centred. For 800 by 1600: 0.8 pixels a
// unit, centre (400, 800); sheet x -500..200 becomes 0..560 and y -490..490 becomes 408..1192.
TEST_P(ScreenFrameSizes, FormFollowsTheWindowCentred)
{
    const WindowCase& c = GetParam();
    ResizeView(c.cx, c.cy);
    const Calls calls = Paint();
    const std::vector<AFX_DC_CALL> rectangles = CallsOf(calls, "Rectangle");
    ASSERT_GE(rectangles.size(), 2u);
    // NormalizeRect orders the corners, so the comparison holds whichever way the mapping turns
    // the logical edges on the device.
    CRect rectSheet = rectangles[1].rectDevice;
    rectSheet.NormalizeRect();
    // A tolerance of 2 pixels absorbs the rounding of the mapping.
    EXPECT_NEAR(rectSheet.left, c.rectSheet.left, 2);
    EXPECT_NEAR(rectSheet.top, c.rectSheet.top, 2);
    EXPECT_NEAR(rectSheet.right, c.rectSheet.right, 2);
    EXPECT_NEAR(rectSheet.bottom, c.rectSheet.bottom, 2);
    // Text scales with the form: the title's cell is 30 units high.
    const AFX_DC_CALL title = TextCall(calls, "RECHNUNG");
    // For 1920 by 1000 the title cell is 30 pixels high; for 500 by 500 it is 15.
    EXPECT_NEAR(title.rectDevice.Height(), 30.0 * std::min(c.cx, c.cy) / 1000, 2);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenFrameSizes,
                         ::testing::Values(WindowCase{1000, 1000, CRect(0, 10, 700, 990)},
                                           WindowCase{1920, 1000, CRect(460, 10, 1160, 990)},
                                           WindowCase{800, 1600, CRect(0, 408, 560, 1192)},
                                           WindowCase{500, 500, CRect(0, 5, 350, 495)}));

struct DispatchCase {
    int nFormMode;
    int nShownPage;
    const char* pszMarker;   // a text only that block draws; null: only the frame
};

class ScreenDispatch : public FormViewFixture, public ::testing::WithParamInterface<DispatchCase> {};

// With a marker, that block's text must appear and the frame stays three rectangles. Without one,
// the paint may hold nothing but the three frame calls.
TEST_P(ScreenDispatch, FormModeAndPageChooseOneBlock)
{
    const DispatchCase& c = GetParam();
    g_nFormMode = c.nFormMode;
    m_pView->m_form.m_nShownPage = c.nShownPage;
    const Calls calls = Paint();
    if (!c.pszMarker) {
        EXPECT_EQ(calls.size(), 3u);
        EXPECT_EQ(CallsOf(calls, "Rectangle").size(), 3u);
        return;
    }
    EXPECT_TRUE(HasText(calls, c.pszMarker)) << c.pszMarker;
    EXPECT_EQ(CallsOf(calls, "Rectangle").size(), 3u);
}

// Modes 0 and 1 draw a block only for pages 1 and 2. Modes 2 to 6 find their form on whichever
// page is tried (0, 1, 2 or 7). Modes 7 and -1 draw only the frame.
INSTANTIATE_TEST_SUITE_P(
    Blocks, ScreenDispatch,
    ::testing::Values(DispatchCase{0, 1, "(Layout nicht veränderbar)"}, DispatchCase{0, 2, "Seite 2 / "},
                      DispatchCase{1, 1, "Formular: Rechnung - Drucken"},
                      DispatchCase{1, 2, "Seite 2 / Rechnungsnummer: 1000"},
                      DispatchCase{2, 1, "Formular: Zahlungserinnerung"}, DispatchCase{3, 0, "Formular: 1. Mahnung"},
                      DispatchCase{4, 2, "Formular: 2. Mahnung"}, DispatchCase{5, 7, "Formular: Letzte Mahnung"},
                      DispatchCase{6, 0, "Formular: Rechnung - Verwalten"}, DispatchCase{0, 0, nullptr},
                      DispatchCase{0, 3, nullptr}, DispatchCase{1, 0, nullptr}, DispatchCase{1, 3, nullptr},
                      DispatchCase{7, 1, nullptr}, DispatchCase{-1, 1, nullptr}));

} // namespace
