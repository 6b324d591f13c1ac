// What the window manager is told about a top-level window, read back from the X server.
#include "WndTestSupport.h"
#include "XDisplay.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

// _MOTIF_WM_HINTS: flags, functions, decorations, ...
const uint32_t kHasFunctions = 1, kHasDecorations = 2;
const uint32_t kFuncAll = 1, kFuncMinimize = 8, kFuncMaximize = 16, kFuncClose = 32;
const uint32_t kDecorAll = 1, kDecorTitle = 8;
// WM_NORMAL_HINTS: flags, x, y, width, height, min width, min height, max width, max height, ...
const uint32_t kMinSize = 16, kMaxSize = 32;

struct MotifHints {
    std::vector<uint32_t> items;

    // A missing part of the hints leaves the window manager's default: everything offered.
    bool Offers(uint32_t nFunction) const
    {
        if (items.size() < 3 || !(items[0] & kHasFunctions))
            return true;
        return (items[1] & kFuncAll) ? !(items[1] & nFunction) : (items[1] & nFunction) != 0;
    }
    bool Shows(uint32_t nDecoration) const
    {
        if (items.size() < 3 || !(items[0] & kHasDecorations))
            return true;
        return (items[2] & kDecorAll) ? !(items[2] & nDecoration) : (items[2] & nDecoration) != 0;
    }
};

bool IsFixedSize(const std::vector<uint32_t>& sizeHints)
{
    return sizeHints.size() >= 9 && (sizeHints[0] & kMinSize) && (sizeHints[0] & kMaxSize) &&
           sizeHints[5] == sizeHints[7] && sizeHints[6] == sizeHints[8];
}

struct HintCase {
    const char* name;
    DWORD dwStyle;
    bool bCaption;
    bool bClose;
    bool bMinimize;
    bool bMaximize;
    bool bSizing;
};

void PrintTo(const HintCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

class WindowManagerHints : public ::testing::TestWithParam<HintCase> {};

TEST_P(WindowManagerHints, FollowTheWindowStyles)
{
    if (!XDisplayRunning())
        GTEST_SKIP() << "no Xvfb installed";
    const HintCase& c = GetParam();
    CLogWnd wnd;
    ASSERT_TRUE(wnd.CreateTop("Kundendaten", c.dwStyle));
    wnd.ShowWindow(SW_SHOW);
    AfxPumpMessages();
    QWidget* pShell = AfxWidgetOf(&wnd)->window();
    const MotifHints hints{XWindowProperty(pShell, "_MOTIF_WM_HINTS")};
    EXPECT_EQ(hints.Shows(kDecorTitle), c.bCaption);
    EXPECT_EQ(!IsFixedSize(XWindowProperty(pShell, "WM_NORMAL_HINTS")), c.bSizing);
    if (!c.bCaption)
        return;   // without a caption there are no boxes to offer
    EXPECT_EQ(hints.Offers(kFuncClose), c.bClose);
    EXPECT_EQ(hints.Offers(kFuncMinimize), c.bMinimize);
    EXPECT_EQ(hints.Offers(kFuncMaximize), c.bMaximize);
}

INSTANTIATE_TEST_SUITE_P(Table, WindowManagerHints, ::testing::Values(
    // The customer program's main window: a sizing border, no minimize or maximize box.
    HintCase{"CustomerMainWindow", WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, true, true, false, false, true},
    HintCase{"OverlappedWindow", WS_OVERLAPPEDWINDOW, true, true, true, true, true},
    HintCase{"MinimizeBoxOnly", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, true, true, true, false, false},
    HintCase{"BoxesWithoutSystemMenu", WS_CAPTION | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, true, false, false, false, false},
    HintCase{"DialogFrame", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, true, true, false, false, false},
    HintCase{"PopupWithoutCaption", WS_POPUP | WS_BORDER, false, false, false, false, false}),
    [](const ::testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

// On an X server a person sees the desktop: the window station is visible, with no script.
TEST(WindowStation, IsVisibleOnAnXServer)
{
    if (!XDisplayRunning())
        GTEST_SKIP() << "no Xvfb installed";
    USEROBJECTFLAGS flags{};
    ASSERT_TRUE(GetUserObjectInformation(GetProcessWindowStation(), UOI_FLAGS, &flags, sizeof flags, NULL));
    EXPECT_EQ(flags.dwFlags & WSF_VISIBLE, DWORD(WSF_VISIBLE));
}

} // namespace
