// Where a real message box appears on an X screen: over its owner, or in the middle of the
// screen without one.
#include "WndTestSupport.h"
#include "XDisplay.h"

#include "test/afxtestinput.h"
#include "test/afxtestscript.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <optional>

namespace {

struct PlacementCase {
    const char* name;
    bool bOwner;
    CRect rcOwner;   // screen coordinates of the owner's window
};

class MessageBoxPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(MessageBoxPlacement, IsCentredOverTheOwnerOrTheScreen)
{
    if (!XDisplayRunning())
        GTEST_SKIP() << "no Xvfb installed";
    const PlacementCase& c = GetParam();
    CLogWnd owner;
    if (c.bOwner) {
        ASSERT_TRUE(owner.CreateTop("Besitzer"));
        owner.MoveWindow(c.rcOwner);
        owner.ShowWindow(SW_SHOW);
    }
    std::optional<QRect> boxFrame;
    CTestScript script;
    script.Live(AfxModalKind::MessageBox, [&] {
        boxFrame = QApplication::activeModalWidget()->frameGeometry();
        AfxTestKey(nullptr, 0, VK_RETURN);
    });
    if (c.bOwner)
        owner.MessageBox("Die Datei fehlt.", "Hinweis", MB_OK);
    else
        AfxMessageBox("Die Datei fehlt.");
    ASSERT_TRUE(boxFrame.has_value());
    const QRect area = c.bOwner ? AfxWidgetOf(&owner)->window()->frameGeometry()
                                : QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((boxFrame->center() - area.center()).manhattanLength(), 2)
        << "box at " << boxFrame->x() << "," << boxFrame->y() << " size " << boxFrame->width() << "x" << boxFrame->height();
}

INSTANTIATE_TEST_SUITE_P(Table, MessageBoxPlacement, ::testing::Values(
    PlacementCase{"NoOwner", false, CRect()},
    PlacementCase{"OwnerTopLeft", true, CRect(0, 0, 500, 400)},
    PlacementCase{"OwnerFarRight", true, CRect(1200, 500, 1800, 900)}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

} // namespace
