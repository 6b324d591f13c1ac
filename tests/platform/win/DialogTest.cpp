/*
 * Runs the probe dialog modally under a test script that answers in the user's place. The tests
 * check that each DoModal rebuilds the window, that EndDialog in OnInitDialog ends it at once,
 * that OK reads the controls back, and how a non-number is refused. Others cover combo box text
 * and order, which programmatic changes send notifications, and where Enter and Escape go. The
 * fixture registers the probe template in SetUp, and each script.Dialog callback runs inside the
 * modal loop.
 */
#include "DialogTestSupport.h"

#include "platform/test/afxtestinput.h"
#include "platform/test/afxtestscript.h"

#include <gtest/gtest.h>

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterProbeTemplate(); }
    CTestScript script;
    CProbeDlg dlg;
};

TEST_F(DialogTest, EachDoModalBuildsTheWindowAnewAndRunsOnInitDialog)
{
    dlg.m_strName = "Anna";
    script.Dialog(IDD_PROBE, [](CDialog& d) {
        CString name;
        d.GetDlgItemText(IDC_NAME, name);
        EXPECT_EQ(name, "Anna");
        AfxTestClick(&d, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // A null m_hWnd after DoModal shows the window is gone, so the second DoModal must build it
    // again.
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    script.Dialog(IDD_PROBE, [](CDialog& d) { AfxTestClick(&d, IDCANCEL); });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Two runs give two OnInitDialog calls.
    EXPECT_EQ(dlg.m_nInitCalls, 2);
}

TEST_F(DialogTest, EndDialogInsideOnInitDialogEndsItAtOnce)
{
    dlg.m_bEndInInit = TRUE;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);   // the script sees no loop
    // The script saw no modal loop, so the dialog ended before any loop ran.
    EXPECT_TRUE(script.Seen().empty());
}

TEST_F(DialogTest, OkReadsTheControlsBack)
{
    script.Dialog(IDD_PROBE, [](CDialog& d) {
        AfxTestType(&d, IDC_NAME, "Müller");
        d.SetDlgItemText(IDC_COUNT, "");   // the caret stands before the "0" UpdateData wrote
        AfxTestType(&d, IDC_COUNT, "42");
        AfxTestClick(&d, IDC_CHECK);
        // Clicking the second radio button gives m_nRadio 1, since the group's index counts from
        // 0.
        AfxTestClick(&d, IDC_RADIO2);
        AfxTestClick(&d, IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strName, "Müller");
    EXPECT_EQ(dlg.m_nCount, 42);
    EXPECT_EQ(dlg.m_nCheck, 1);
    EXPECT_EQ(dlg.m_nRadio, 1);
}

TEST_F(DialogTest, ANonNumberShowsTheFrameworksBoxAndKeepsTheDialogOpen)
{
    script.Dialog(IDD_PROBE, [this](CDialog& d) {
        AfxTestType(&d, IDC_COUNT, "zwölf");
        // The answer to the framework's box is queued before the click whose UpdateData(TRUE)
        // refuses the text.
        script.MessageBox(IDOK);
        AfxTestClick(&d, IDOK);
        EXPECT_TRUE(d.ContinueModal());
        AfxTestClick(&d, IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    const auto boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].strText, "Geben Sie eine ganze Zahl ein.");
    // Only the icon bits of the box's type are compared.
    EXPECT_EQ(boxes[0].nType & MB_ICONMASK, UINT(MB_ICONEXCLAMATION));
}

TEST_F(DialogTest, WritingAComboTextSelectsTheFirstItemBeginningWithIt)
{
    dlg.m_strUnit = "St";
    script.Dialog(IDD_PROBE, [](CDialog& d) {
        CString unit;
        d.GetDlgItemText(IDC_UNIT, unit);
        EXPECT_EQ(unit, "Ster");   // the framework's prefix match
        AfxTestClick(&d, IDCANCEL);
    });
    dlg.DoModal();
}

TEST_F(DialogTest, SortedComboKeepsWindowsOrder)
{
    script.Dialog(IDD_PROBE, [](CDialog& d) {
        CComboBox* pUnit = static_cast<CComboBox*>(d.GetDlgItem(IDC_UNIT));
        std::vector<CString> items;
        for (int i = 0; i < pUnit->GetCount(); ++i) {
            CString text;
            pUnit->GetLBText(i, text);
            items.push_back(text);
        }
        // kg before Liter shows that case is ignored, and m² before ml shows the sort is not by
        // raw UTF-8 bytes.
        EXPECT_EQ(items, (std::vector<CString>{"kg", "Liter", "m", "m²", "ml", "Ster", "Stück"}));
        AfxTestClick(&d, IDCANCEL);
    });
    dlg.DoModal();
}

TEST_F(DialogTest, SelChangeSeesTheOldEditText)
{
    dlg.m_strUnit = "frei";
    script.Dialog(IDD_PROBE, [this](CDialog& d) {
        AfxTestSelectComboItem(&d, IDC_UNIT, 0);
        // The handler stored the edit text while the notification ran, before the new item's text
        // replaced it.
        EXPECT_EQ(dlg.m_strUnitTextAtSelChange, "frei");
        CString unit;
        d.GetDlgItemText(IDC_UNIT, unit);
        EXPECT_EQ(unit, "kg");
        AfxTestClick(&d, IDCANCEL);
    });
    dlg.DoModal();
}

// Which programmatic change notifies the dialog, as in Win32.
struct NotificationCase {
    const char* what;
    // change performs the programmatic or simulated step inside the running dialog; expected is
    // how many nCode notifications from nID it must cause.
    void (*change)(CDialog&);
    int nID;
    UINT nCode;
    int expected;
};

class DialogNotifications : public ::testing::TestWithParam<NotificationCase> {};

TEST_P(DialogNotifications, AsWin32)
{
    RegisterProbeTemplate();
    CTestScript script;
    CProbeDlg dlg;
    const NotificationCase c = GetParam();
    script.Dialog(IDD_PROBE, [&](CDialog& d) {
        // Cleared after the dialog has started, so notifications from filling the controls at
        // start are not counted.
        dlg.m_notifications.clear();
        c.change(d);
        EXPECT_EQ(dlg.CountOf(c.nID, c.nCode), c.expected) << c.what;
        AfxTestClick(&d, IDCANCEL);
    });
    dlg.DoModal();
}

// Single-line SetWindowText notifies once, multi-line not at all. Typing "ab" notifies once per
// letter, and Ctrl+Z adds one more. Moving and scrolling notify nothing. SetCurSel, SelectString
// and SetCheck notify nothing, while a click notifies once. UpdateData(FALSE) gives one.
INSTANTIATE_TEST_SUITE_P(Table, DialogNotifications, ::testing::Values(
    NotificationCase{"SetWindowText, single-line", [](CDialog& d) { d.SetDlgItemText(IDC_NAME, "x"); }, IDC_NAME, EN_CHANGE, 1},
    NotificationCase{"SetWindowText, multi-line", [](CDialog& d) { d.SetDlgItemText(IDC_NOTE, "x"); }, IDC_NOTE, EN_CHANGE, 0},
    NotificationCase{"typing, single-line", [](CDialog& d) { AfxTestType(&d, IDC_NAME, "ab"); }, IDC_NAME, EN_CHANGE, 2},
    NotificationCase{"typing, multi-line", [](CDialog& d) { AfxTestType(&d, IDC_NOTE, "ab"); }, IDC_NOTE, EN_CHANGE, 2},
    NotificationCase{"typing and its undo, multi-line", [](CDialog& d) {
        AfxTestType(&d, IDC_NOTE, "ab");
        // 'Z' with TRUE gives Ctrl+Z, the third change after the two typed letters.
        AfxTestKey(&d, IDC_NOTE, 'Z', TRUE);
    }, IDC_NOTE, EN_CHANGE, 3},
    NotificationCase{"Page Down, Ctrl+End and the wheel, multi-line", [](CDialog& d) {
        // Four lines give Page Down and Ctrl+End somewhere to move.
        d.SetDlgItemText(IDC_NOTE, "a\r\nb\r\nc\r\nd");
        AfxTestKey(&d, IDC_NOTE, VK_NEXT);
        AfxTestKey(&d, IDC_NOTE, VK_END, TRUE);
        AfxTestWheel(&d, IDC_NOTE, WHEEL_DELTA);
    }, IDC_NOTE, EN_CHANGE, 0},
    NotificationCase{"\"Alles markieren\" and \"Löschen\" in the context menu, multi-line", [](CDialog& d) {
        d.SetDlgItemText(IDC_NOTE, "ab");
        AfxTestContextMenu(&d, IDC_NOTE, "Alles markieren");
        // Selecting all and then deleting makes one change in total.
        AfxTestContextMenu(&d, IDC_NOTE, "Löschen");
    }, IDC_NOTE, EN_CHANGE, 1},
    NotificationCase{"SetCurSel", [](CDialog& d) { static_cast<CComboBox*>(d.GetDlgItem(IDC_UNIT))->SetCurSel(1); }, IDC_UNIT, CBN_SELCHANGE, 0},
    NotificationCase{"SelectString", [](CDialog& d) { static_cast<CComboBox*>(d.GetDlgItem(IDC_UNIT))->SelectString(-1, "m"); }, IDC_UNIT, CBN_SELCHANGE, 0},
    NotificationCase{"SetCheck", [](CDialog& d) { static_cast<CButton*>(d.GetDlgItem(IDC_CHECK))->SetCheck(1); }, IDC_CHECK, BN_CLICKED, 0},
    NotificationCase{"click on check box", [](CDialog& d) { AfxTestClick(&d, IDC_CHECK); }, IDC_CHECK, BN_CLICKED, 1},
    NotificationCase{"UpdateData(FALSE)", [](CDialog& d) { d.SetDlgItemText(IDC_COUNT, "7"); d.UpdateData(FALSE); }, IDC_COUNT, EN_CHANGE, 1}));

// Enter and Escape, as the dialog manager routes them.
struct KeyCase {
    const char* what;
    int nFocusID;
    UINT nKey;
    BOOL bDisableCancel;
    int expected;   // DoModal's result, or 0: still open
};

class DialogKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DialogKeys, AsTheDialogManager)
{
    RegisterProbeTemplate();
    CTestScript script;
    CProbeDlg dlg;
    const KeyCase c = GetParam();
    script.Dialog(IDD_PROBE, [&](CDialog& d) {
        if (c.bDisableCancel)
            d.GetDlgItem(IDCANCEL)->EnableWindow(FALSE);
        AfxTestKey(&d, c.nFocusID, c.nKey);
        // Still open means the key did nothing, so the case must expect 0, and EndDialog(0) makes
        // DoModal return that 0.
        if (d.ContinueModal()) {
            EXPECT_EQ(c.expected, 0) << c.what;
            d.EndDialog(0);
        }
    });
    EXPECT_EQ(dlg.DoModal(), c.expected) << c.what;
}

// Enter goes to IDOK unless a push button or a want-return edit has the focus. Escape goes through
// IDCANCEL, so disabling that button leaves the dialog open.
INSTANTIATE_TEST_SUITE_P(Table, DialogKeys, ::testing::Values(
    KeyCase{"Enter in an edit goes to IDOK", IDC_NAME, VK_RETURN, FALSE, IDOK},
    KeyCase{"Enter on a focused push button presses it", IDCANCEL, VK_RETURN, FALSE, IDCANCEL},
    KeyCase{"Enter in a want-return edit stays there", IDC_NOTE, VK_RETURN, FALSE, 0},
    KeyCase{"Escape cancels", IDC_NAME, VK_ESCAPE, FALSE, IDCANCEL},
    KeyCase{"Escape does nothing while IDCANCEL is disabled", IDC_NAME, VK_ESCAPE, TRUE, 0}));
