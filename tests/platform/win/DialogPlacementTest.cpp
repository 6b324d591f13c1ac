// Where a modal dialog opens: a template at (0, 0) is centred over its owner, or over the screen
// when it has none or the owner is hidden; a template's own position counts from the owner's
// client area; DS_CENTER centres it on the screen.
#include "WndTestSupport.h"

#include "platform/win/afxwinbridge_p.h"

#include "platform/test/afxtestinput.h"
#include "platform/test/afxtestscript.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <iterator>

namespace {

enum { IDD_AT_ORIGIN = 9210, IDD_PLACED = 9211, IDD_CENTERED = 9212 };

const AFX_DLGITEMTEMPLATE kPlacementItems[] = {
    {AfxControlClass::Button, IDOK, "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 10, 10, 50, 14},
};

constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
const AFX_DLGTEMPLATE kPlacementTemplates[] = {
    {IDD_AT_ORIGIN, "Mitte", kStyle, 0, 0, 0, 100, 60, 8, 0, FALSE, "MS Shell Dlg", kPlacementItems, 1},
    {IDD_PLACED, "Platz", kStyle, 0, 20, 16, 100, 60, 8, 0, FALSE, "MS Shell Dlg", kPlacementItems, 1},
    {IDD_CENTERED, "Bildschirm", kStyle | DS_CENTER, 0, 0, 0, 100, 60, 8, 0, FALSE, "MS Shell Dlg", kPlacementItems, 1},
};

struct PlacementCase {
    const char* name;
    UINT nTemplate;
    bool bOwner;
    bool bOwnerShown;
    bool bOverOwner;   // else over the screen's work area
};

const CRect kOwner(900, 300, 1500, 800);

// The frame the screen shows, as a message box's placement is checked.
QRect FrameOf(const CWnd& wnd)
{
    return AfxWidgetOf(&wnd)->window()->frameGeometry();
}

class DialogPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(DialogPlacement, FollowsTheFrameworksRule)
{
    AfxRegisterDialogTemplates(kPlacementTemplates, std::size(kPlacementTemplates));
    const PlacementCase& c = GetParam();
    CLogWnd owner;
    if (c.bOwner) {
        ASSERT_TRUE(owner.CreateTop("Besitzer"));
        owner.MoveWindow(kOwner);
        owner.ShowWindow(c.bOwnerShown ? SW_SHOW : SW_HIDE);
    }
    QRect dialogFrame;
    CPoint ptOwnerClient(0, 0);
    if (c.bOwner)
        owner.ClientToScreen(&ptOwnerClient);
    CTestScript script;
    script.Dialog(c.nTemplate, [&](CDialog& d) {
        dialogFrame = FrameOf(d);
        AfxTestClick(&d, IDOK);
    });
    CDialog dlg(c.nTemplate, c.bOwner ? &owner : nullptr);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    if (c.nTemplate == IDD_PLACED) {
        // 20 x 16 dialog units of "MS Shell Dlg" 8 are 30 x 26 pixels from the owner's client area.
        EXPECT_EQ(QPoint(dialogFrame.x(), dialogFrame.y()), QPoint(ptOwnerClient.x + 30, ptOwnerClient.y + 26));
        return;
    }
    const QRect over = c.bOverOwner ? FrameOf(owner) : QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((dialogFrame.center() - over.center()).manhattanLength(), 2)
        << "dialog at " << dialogFrame.x() << "," << dialogFrame.y() << " size " << dialogFrame.width() << "x"
        << dialogFrame.height();
}

INSTANTIATE_TEST_SUITE_P(
    Table, DialogPlacement,
    ::testing::Values(PlacementCase{"NoOwner", IDD_AT_ORIGIN, false, false, false},
                      PlacementCase{"OverTheOwner", IDD_AT_ORIGIN, true, true, true},
                      PlacementCase{"HiddenOwner", IDD_AT_ORIGIN, true, false, false},
                      PlacementCase{"OwnPlace", IDD_PLACED, true, true, false},
                      PlacementCase{"CentreStyle", IDD_CENTERED, true, true, false}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

TEST(DialogPlacement, StaysInsideTheWorkArea)
{
    AfxRegisterDialogTemplates(kPlacementTemplates, std::size(kPlacementTemplates));
    CLogWnd owner;
    ASSERT_TRUE(owner.CreateTop("Besitzer"));
    owner.MoveWindow(CRect(-300, -200, -100, -100));
    owner.ShowWindow(SW_SHOW);
    QRect dialogFrame;
    CTestScript script;
    script.Dialog(IDD_AT_ORIGIN, [&](CDialog& d) {
        dialogFrame = FrameOf(d);
        AfxTestClick(&d, IDOK);
    });
    CDialog dlg(IDD_AT_ORIGIN, &owner);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(dialogFrame.topLeft(), area.topLeft());
}

}  // namespace
