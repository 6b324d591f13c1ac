// The about box: its colours as it answers WM_CTLCOLOR, the pointing hand over the two bitmaps
// and the maker's pages they open, or the address where no browser opens it.
#include "platform/test/emptydesktop.h"

#include "shell/AboutDlg.h"
#include "shell/Varo.h"
#include "resources/zentavo/resource.h"

#include "platform/test/afxtestinput.h"
#include "platform/test/afxtestscript.h"
#include "platform/test/launches.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

using namespace zentavo;

namespace {

struct CtlColorAnswer {
    HBRUSH hbr;
    COLORREF crText;
    COLORREF crBack;
};

// Sets known colours on a small image DC, sends WM_CTLCOLOR for one control through the dialog's
// message map, and reads back the brush and colours the handler leaves.
CtlColorAnswer AskColours(CDialog& dlg, CWnd* pWnd, UINT nCtlType)
{
    CImageDC dc(AFX_DEVICE_DESC::Screen(4, 4));
    // These colours are markers: a handler that sets no colour leaves them unchanged, which is how
    // the update-label check recognises the framework's default.
    dc.SetTextColor(RGB(1, 2, 3));
    dc.SetBkColor(RGB(4, 5, 6));
    AFX_CTLCOLOR ctl{pWnd, &dc, nCtlType};
    // The brush comes back as the message result. The AFX_CTLCOLOR travels by address in lParam
    // and lives only for this call.
    const auto hbr = reinterpret_cast<HBRUSH>(dlg.SendMessage(WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&ctl)));
    return {hbr, dc.GetTextColor(), dc.GetBkColor()};
}

// Converts the control's screen rectangle into dialog client coordinates, because the mouse move
// in the cursor test is given in client space.
CPoint CentreOf(CDialog& dlg, int nID)
{
    CRect rect;
    dlg.GetDlgItem(nID)->GetWindowRect(&rect);
    dlg.ScreenToClient(&rect);
    return rect.CenterPoint();
}

// Runs the about box and hands it to act while it is open.
void WithAboutBox(const std::function<void(CDialog&)>& act)
{
    // The handler must be registered before the command runs. ID_APP_ABOUT opens the box modally
    // and returns only after EndDialog.
    CTestScript script;
    script.Dialog(IDD_ABOUTBOX, [&](CDialog& dlg) {
        act(dlg);
        // Closing with IDOK ends the modal loop so that OnCmdMsg returns.
        dlg.EndDialog(IDOK);
    });
    theApp.OnCmdMsg(ID_APP_ABOUT, CN_COMMAND, nullptr, nullptr);
}

TEST(AboutBox, WhiteBackgroundAndBlueThanks)
{
    WithAboutBox([](CDialog& dlg) {
        const CtlColorAnswer dialog = AskColours(dlg, &dlg, CTLCOLOR_DLG);
        // Comparing handles shows that the dialog returns the one shared background brush.
        EXPECT_EQ(dialog.hbr, g_hbrAboutBackground);
        EXPECT_EQ(dialog.crBack, RGB(255, 255, 255));
        for (int nID : {IDOK, IDC_CONTACT_LABEL, IDC_MAKER_LOGO}) {
            const CtlColorAnswer answer = AskColours(dlg, dlg.GetDlgItem(nID), CTLCOLOR_STATIC);
            EXPECT_EQ(answer.hbr, g_hbrAboutBackground) << nID;
            EXPECT_EQ(answer.crBack, RGB(255, 255, 255)) << nID;
            EXPECT_EQ(answer.crText, RGB(0, 0, 0)) << nID;
        }
        // The thanks lines share the white brush but get blue text. Their background colour is not
        // checked here.
        for (int nID : {IDC_THANKS_LINE_1, IDC_THANKS_LINE_2}) {
            const CtlColorAnswer answer = AskColours(dlg, dlg.GetDlgItem(nID), CTLCOLOR_STATIC);
            EXPECT_EQ(answer.hbr, g_hbrAboutBackground) << nID;
            EXPECT_EQ(answer.crText, RGB(0, 0, 255)) << nID;
        }
        // The hidden update label keeps the framework's colours.
        const CtlColorAnswer update = AskColours(dlg, dlg.GetDlgItem(IDC_UPDATE_LABEL), CTLCOLOR_STATIC);
        EXPECT_NE(update.hbr, g_hbrAboutBackground);
        EXPECT_EQ(update.crText, RGB(1, 2, 3));
    });
}

struct CursorCase {
    int nID;
    bool bPointingHand;
};

class AboutBoxCursor : public ::testing::TestWithParam<CursorCase> {};

TEST_P(AboutBoxCursor, PointingHandOnlyOverTheBitmaps)
{
    WithAboutBox([](CDialog& dlg) {
        // Setting the arrow first keeps a cursor left over from an earlier case from passing for
        // the hand.
        const HCURSOR hArrow = ::LoadCursor(nullptr, IDC_ARROW);
        ::SetCursor(hArrow);
        AfxTestMouseMove(&dlg, CentreOf(dlg, GetParam().nID));
        // The pointing hand is the program's cursor 209; every other place keeps the arrow.
        EXPECT_EQ(::GetCursor() != hArrow && ::GetCursor() != nullptr, GetParam().bPointingHand);
    });
}

// The contact label and the logo expect the hand; both thanks lines expect the arrow to stay.
INSTANTIATE_TEST_SUITE_P(Table, AboutBoxCursor, ::testing::Values(
    CursorCase{IDC_CONTACT_LABEL, true},
    CursorCase{IDC_MAKER_LOGO, true},
    CursorCase{IDC_THANKS_LINE_1, false},
    CursorCase{IDC_THANKS_LINE_2, false}));

struct PageCase {
    int nID;
    const char* pszPage;
};

class AboutBoxPages : public ::testing::TestWithParam<PageCase> {};

TEST_P(AboutBoxPages, BitmapOpensTheMakersPage)
{
    // The variable sets the base address, so the expected argument is that base followed by the
    // case's page name. It is unset before the asserts so a failing assert cannot leave it behind
    // for later tests.
    setenv("ZENTAVO_MAKER_WEB_ADDRESS", "https://hersteller.test/", 1);
    // Records the launches made while it exists. Exactly one is expected: xdg-open with the full
    // page address.
    CLaunchCapture launches;
    WithAboutBox([](CDialog& dlg) { AfxTestClick(&dlg, GetParam().nID); });
    unsetenv("ZENTAVO_MAKER_WEB_ADDRESS");
    ASSERT_EQ(launches.Launches().size(), 1u);
    const std::vector<std::string>& arguments = launches.Launches()[0].arguments;
    ASSERT_EQ(arguments.size(), 2u);
    EXPECT_EQ(arguments[0], "xdg-open");
    EXPECT_EQ(arguments[1], std::string("https://hersteller.test/") + GetParam().pszPage);
}

TEST_P(AboutBoxPages, WithoutABrowserTheBoxShowsTheAddress)
{
    setenv("ZENTAVO_MAKER_WEB_ADDRESS", "https://hersteller.test/", 1);
    CEmptyDesktop desktop;
    std::vector<AfxModalRequest> boxes;
    {
        // The scope lets the script's message boxes be copied into boxes before the script is
        // destroyed.
        CTestScript script;
        script.Dialog(IDD_ABOUTBOX, [&](CDialog& dlg) {
            // The answer is queued inside the dialog handler, before the click that raises the
            // message box.
            script.MessageBox(IDOK);
            AfxTestClick(&dlg, GetParam().nID);
            EXPECT_TRUE(dlg.IsWindowVisible()) << "the box stays open";
            dlg.EndDialog(IDOK);
        });
        theApp.OnCmdMsg(ID_APP_ABOUT, CN_COMMAND, nullptr, nullptr);
        boxes = script.MessageBoxes();
    }
    unsetenv("ZENTAVO_MAKER_WEB_ADDRESS");
    ASSERT_EQ(boxes.size(), 1u);
    // The page address must stand on a line of its own. For IDC_MAKER_LOGO, the text must contain
    // a newline, the base, "index.html" and another newline.
    EXPECT_GE(boxes[0].strText.Find(CString("\nhttps://hersteller.test/") + GetParam().pszPage + "\n"), 0)
        << boxes[0].strText.GetString();
}

INSTANTIATE_TEST_SUITE_P(Table, AboutBoxPages, ::testing::Values(
    PageCase{IDC_CONTACT_LABEL, "kontakt.html"},
    PageCase{IDC_MAKER_LOGO, "index.html"}));

}  // namespace
