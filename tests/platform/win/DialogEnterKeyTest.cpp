// Enter in a dialog on a real X screen: it presses the push button that has the focus, else the
// default button, and nothing while that is disabled. The first focus is the layer's choice (the
// first control in tab order), not a button Qt picks when the window becomes active, and it holds
// from the moment the dialog is shown, also for keys the X server still hands to the owner.
#include "WndTestSupport.h"
#include "XDisplay.h"

#include "platform/afx.h"
#include "platform/test/afxtestscript.h"
#include "platform/win/afxwinbridge_p.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace {

enum : UINT {
    IDD_FIRST_BUTTON_FIRST = 9700,
    IDD_TWO_DEFAULT_BUTTONS = 9701,
    IDC_FIRST = 1701,
    IDC_LATER = 1702,
    IDC_BACK = 1703,
};

constexpr DWORD kPush = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kDefault = WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;

// A plain button first in tab order, the default button last.
const AFX_DLGITEMTEMPLATE kFirstButtonItems[] = {
    {AfxControlClass::Button, IDC_FIRST, "Erster", kPush, 0, 7, 7, 50, 14},
    {AfxControlClass::Button, IDC_LATER, "Später", kPush, 0, 60, 7, 50, 14},
    {AfxControlClass::Button, IDOK, "OK", kDefault, 0, 113, 7, 50, 14},
};

// The default button first, a second button of default style further on.
const AFX_DLGITEMTEMPLATE kTwoDefaultItems[] = {
    {AfxControlClass::Button, IDOK, "Öffnen", kDefault, 0, 7, 7, 50, 14},
    {AfxControlClass::Button, IDC_LATER, "Löschen", kPush, 0, 60, 7, 50, 14},
    {AfxControlClass::Button, IDC_BACK, "Zurück", kDefault, 0, 113, 7, 50, 23},
};

const AFX_DLGTEMPLATE kTemplates[] = {
    {IDD_FIRST_BUTTON_FIRST, "Reihenfolge", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 0, 170, 40, 8, 0,
     FALSE, "MS Shell Dlg", kFirstButtonItems, std::size(kFirstButtonItems)},
    {IDD_TWO_DEFAULT_BUTTONS, "Verwalten", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 0, 170, 40, 8, 0,
     FALSE, "MS Shell Dlg", kTwoDefaultItems, std::size(kTwoDefaultItems)},
};

// Notes every button press and stays open, so that each press can be seen.
class CPressDlg : public CDialog {
public:
    CPressDlg(UINT nIDTemplate, CWnd* pOwner, UINT nInitFocusID)
        : CDialog(nIDTemplate, pOwner), m_nInitFocusID(nInitFocusID)
    {
    }
    std::vector<UINT> m_pressed;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        if (!m_nInitFocusID)
            return TRUE;
        GotoDlgCtrl(GetDlgItem(int(m_nInitFocusID)));
        return FALSE;
    }

    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        if (HIWORD(wParam) == BN_CLICKED)
            m_pressed.push_back(LOWORD(wParam));
        return TRUE;
    }

private:
    UINT m_nInitFocusID;
};

// When the button with the focus is disabled: with the dialog active, or while the user is in
// another window (the dialog's focus is then only remembered, not the keyboard's).
enum class Disable { Nothing, WhileActive, WhileInactive };

// When Enter comes: once the X server has activated the dialog, or at once, while the server may
// still hand the keys to the owner that the dialog disabled.
enum class Press { WhenActive, AtOnce };

struct EnterCase {
    const char* name;
    UINT nIDTemplate;
    UINT nInitFocusID;  // the control OnInitDialog gives the focus to; 0: the first in tab order
    UINT nDisabledID;   // the button with the first focus that gets disabled, if any
    Disable when;
    UINT nFocusID;      // the control with the focus when Enter comes; 0: none, the keys go to the dialog
    std::vector<UINT> pressed;
    Press press = Press::WhenActive;
};

void PrintTo(const EnterCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

class DialogEnterKey : public ::testing::TestWithParam<EnterCase> {
protected:
    void SetUp() override { AfxRegisterDialogTemplates(kTemplates, std::size(kTemplates)); }
};

// Until the X server has activated the window: QWindow::isActive() counts a dialog active as soon
// as its owner is, so it does not tell. A loaded machine may take seconds.
bool WaitUntilActive(QWidget* pWidget)
{
    QWidget* pWindow = pWidget->window();
    return QTest::qWaitFor([pWindow] { return QApplication::activeWindow() == pWindow; }, 10000);
}

// The key goes in as the X server hands it over: to the window that has the keyboard there.
void PressEnterOnTheScreen(QWindow* pWindow)
{
    ASSERT_NE(pWindow, nullptr);
    QTest::keyClick(pWindow, Qt::Key_Return);
    AfxPumpMessages();
}

// Leaves the dialog's first focus on the disabled button: with the dialog active, or while another
// window has the keyboard and then the dialog again.
void DisableTheFocusedButton(CPressDlg& dlg, const EnterCase& c)
{
    if (c.when == Disable::WhileActive) {
        dlg.GetDlgItem(int(c.nDisabledID))->EnableWindow(FALSE);
    } else if (c.when == Disable::WhileInactive) {
        QWidget other;
        other.setWindowTitle(QStringLiteral("Anderes Fenster"));
        other.resize(200, 100);
        other.show();
        other.activateWindow();
        ASSERT_TRUE(WaitUntilActive(&other));
        dlg.GetDlgItem(int(c.nDisabledID))->EnableWindow(FALSE);
        other.hide();
        dlg.SetForegroundWindow();
        ASSERT_TRUE(WaitUntilActive(AfxWidgetOf(&dlg)));
    }
    AfxPumpMessages();
}

TEST_P(DialogEnterKey, PressesTheFocusedOrTheDefaultButton)
{
    if (!XDisplayRunning())
        GTEST_SKIP() << "no Xvfb installed";
    const EnterCase& c = GetParam();
    CLogWnd owner;
    ASSERT_TRUE(owner.CreateTop("Besitzer"));
    owner.ShowWindow(SW_SHOW);
    ASSERT_TRUE(WaitUntilActive(AfxWidgetOf(&owner)));
    CPressDlg dlg(c.nIDTemplate, &owner, c.nInitFocusID);
    UINT nFocusID = 0;
    CTestScript script;
    script.Live(AfxModalKind::Dialog, [&] {
        QWindow* pKeyWindow = AfxWidgetOf(&owner)->window()->windowHandle();
        if (c.press == Press::WhenActive) {
            ASSERT_TRUE(WaitUntilActive(AfxWidgetOf(&dlg)));
            DisableTheFocusedButton(dlg, c);
            if (::testing::Test::HasFatalFailure())
                return;
            pKeyWindow = QGuiApplication::focusWindow();
        }
        CWnd* pFocus = CWnd::GetFocus();
        nFocusID = pFocus ? UINT(pFocus->GetDlgCtrlID()) : 0;
        PressEnterOnTheScreen(pKeyWindow);
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(nFocusID, c.nFocusID);
    EXPECT_EQ(dlg.m_pressed, c.pressed);
}

// As in Win32, the owner has the keyboard again when the dialog ends: the X server hands it the keys.
TEST_F(DialogEnterKey, TheOwnerTakesTheKeyboardBackWhenTheDialogEnds)
{
    if (!XDisplayRunning())
        GTEST_SKIP() << "no Xvfb installed";
    CLogWnd owner;
    ASSERT_TRUE(owner.CreateTop("Besitzer"));
    owner.ShowWindow(SW_SHOW);
    ASSERT_TRUE(WaitUntilActive(AfxWidgetOf(&owner)));
    CPressDlg dlg(IDD_FIRST_BUTTON_FIRST, &owner, 0);
    CTestScript script;
    script.Live(AfxModalKind::Dialog, [&] {
        EXPECT_TRUE(WaitUntilActive(AfxWidgetOf(&dlg)));
        dlg.EndDialog(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(WaitUntilActive(AfxWidgetOf(&owner)));
    EXPECT_EQ(QGuiApplication::focusWindow(), AfxWidgetOf(&owner)->window()->windowHandle());
}

constexpr Disable kNothing = Disable::Nothing;
constexpr Disable kActive = Disable::WhileActive;
constexpr Disable kInactive = Disable::WhileInactive;
constexpr Press kAtOnce = Press::AtOnce;

INSTANTIATE_TEST_SUITE_P(Table, DialogEnterKey, ::testing::Values(
    EnterCase{"FirstButtonHasTheFocus", IDD_FIRST_BUTTON_FIRST, 0, 0, kNothing, IDC_FIRST, {IDC_FIRST}},
    EnterCase{"FocusFromInitDialog", IDD_FIRST_BUTTON_FIRST, IDC_LATER, 0, kNothing, IDC_LATER, {IDC_LATER}},
    EnterCase{"FocusedButtonDisabled", IDD_FIRST_BUTTON_FIRST, 0, IDC_FIRST, kActive, 0, {IDOK}},
    EnterCase{"FocusedButtonDisabledWhileAway", IDD_FIRST_BUTTON_FIRST, 0, IDC_FIRST, kInactive, 0, {IDOK}},
    EnterCase{"DefaultButtonFirst", IDD_TWO_DEFAULT_BUTTONS, 0, 0, kNothing, IDOK, {IDOK}},
    EnterCase{"SecondDefaultStyleButtonFromInitDialog", IDD_TWO_DEFAULT_BUTTONS, IDC_LATER, 0, kNothing, IDC_LATER, {IDC_LATER}},
    EnterCase{"DisabledDefaultPressesNothing", IDD_TWO_DEFAULT_BUTTONS, 0, IDOK, kActive, 0, {}},
    EnterCase{"DisabledDefaultWhileAwayPressesNothing", IDD_TWO_DEFAULT_BUTTONS, 0, IDOK, kInactive, 0, {}},
    EnterCase{"FirstButtonAtOnce", IDD_FIRST_BUTTON_FIRST, 0, 0, kNothing, IDC_FIRST, {IDC_FIRST}, kAtOnce},
    EnterCase{"FocusFromInitDialogAtOnce", IDD_FIRST_BUTTON_FIRST, IDC_LATER, 0, kNothing, IDC_LATER, {IDC_LATER}, kAtOnce},
    EnterCase{"DefaultButtonFirstAtOnce", IDD_TWO_DEFAULT_BUTTONS, 0, 0, kNothing, IDOK, {IDOK}, kAtOnce},
    EnterCase{"SecondDefaultStyleButtonAtOnce", IDD_TWO_DEFAULT_BUTTONS, IDC_LATER, 0, kNothing, IDC_LATER, {IDC_LATER}, kAtOnce}),
    [](const ::testing::TestParamInfo<EnterCase>& info) { return std::string(info.param.name); });

} // namespace
