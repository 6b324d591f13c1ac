// Keys typed into a modal box stay with it: real modal loops, keys through the test driver's input
// path, over a dialog with a default button and over the main frame with its accelerators.
#include "DocViewTestSupport.h"

#include "platform/core/afxpath.h"
#include "platform/test/afxtestinput.h"
#include "platform/test/afxtestscript.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <filesystem>

namespace {

// Template and control ids for the owner dialog and the box dialog, both registered in SetUp.
enum : UINT {
    IDD_KEY_OWNER = 9300,
    IDD_KEY_BOX = 9301,
    IDC_KEY_EDIT = 1301,
    IDC_KEY_APPLY = 1302,
};

// The owner has a default button, so an Enter that leaked past the box would press Übernehmen and
// raise m_nApplied.
const AFX_DLGITEMTEMPLATE kOwnerItems[] = {
    {AfxControlClass::Edit, IDC_KEY_EDIT, "", WS_VISIBLE | WS_BORDER | WS_TABSTOP, 0, 7, 7, 80, 14},
    {AfxControlClass::Button, IDC_KEY_APPLY, "Übernehmen", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 7, 30, 60, 14},
    {AfxControlClass::Button, IDCANCEL, "Abbrechen", WS_VISIBLE | WS_TABSTOP, 0, 70, 30, 50, 14},
};

// In the box dialog OK is the default, so Enter ends it with IDOK and Escape with IDCANCEL, as the
// Dialog cases expect.
const AFX_DLGITEMTEMPLATE kBoxItems[] = {
    {AfxControlClass::Button, IDOK, "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 7, 7, 50, 14},
    {AfxControlClass::Button, IDCANCEL, "Abbrechen", WS_VISIBLE | WS_TABSTOP, 0, 60, 7, 50, 14},
};

const AFX_DLGTEMPLATE kModalTemplates[] = {
    {IDD_KEY_OWNER, "Eingabe", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 10, 10, 130, 50, 8, 0, FALSE,
     "MS Shell Dlg", kOwnerItems, std::size(kOwnerItems)},
    {IDD_KEY_BOX, "Frage", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 20, 20, 120, 30, 8, 0, FALSE,
     "MS Shell Dlg", kBoxItems, std::size(kBoxItems)},
};

// The dialog behind the box: counts what would reach it.
class COwnerDlg : public CDialog {
public:
    explicit COwnerDlg(CWnd* pParent) : CDialog(IDD_KEY_OWNER, pParent) {}
    int m_nApplied = 0;
    int m_nCancelled = 0;

protected:
    // Only counts and does not end the dialog, so an Escape that reached the owner would show up
    // in m_nCancelled; the owner closes only through EndDialog(IDOK) in the script.
    void OnCancel() override { ++m_nCancelled; }
    afx_msg void OnApply() { ++m_nApplied; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(COwnerDlg, CDialog)
    ON_BN_CLICKED(IDC_KEY_APPLY, &COwnerDlg::OnApply)
END_MESSAGE_MAP()

enum class Owner { Dialog, MainFrame };
// The first six are message box styles; the last three open other kinds of modal window.
enum class Box { Ok, OkCancel, YesNo, YesNoDefaultNo, YesNoCancel, AbortRetryIgnore, ModalDialog, FileChooser, ColorChooser };

// Picks the modal kind the script waits for; every message box style maps to
// AfxModalKind::MessageBox.
AfxModalKind KindOf(Box box)
{
    switch (box) {
    case Box::ModalDialog: return AfxModalKind::Dialog;
    case Box::FileChooser: return AfxModalKind::FileDialog;
    case Box::ColorChooser: return AfxModalKind::ColorDialog;
    default: return AfxModalKind::MessageBox;
    }
}

// Button flags for the message box styles; OpenBox does not use the MB_OK fallback for the three
// non-message-box kinds.
UINT TypeOf(Box box)
{
    switch (box) {
    case Box::OkCancel: return MB_OKCANCEL;
    case Box::YesNo: return MB_YESNO;
    case Box::YesNoDefaultNo: return MB_YESNO | MB_DEFBUTTON2;
    case Box::YesNoCancel: return MB_YESNOCANCEL;
    case Box::AbortRetryIgnore: return MB_ABORTRETRYIGNORE;
    default: return MB_OK;
    }
}

// If Ctrl+N reached the frame, its command would write to TestLog, which the test requires to stay
// empty.
const UINT kAcceleratorKey = 'N';   // Ctrl+N: the test frame's accelerator for a view command

struct KeyCase {
    const char* name;
    Owner owner;
    Box box;
    UINT nKey;
    BOOL bCtrl;
    // For example, YesNoEscapeIsIgnored has 0 here: Escape leaves the box open, Enter (nCloseKey)
    // closes it, and the expected result is IDYES (nResultOfClose).
    int nResultOfKey;   // 0: the key leaves the box open
    UINT nCloseKey;     // then this key closes it ...
    int nResultOfClose; // ... with this result
    BOOL bAlt = FALSE;  // the key is pressed with Alt
};

void PrintTo(const KeyCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

class ModalKeys : public ::testing::TestWithParam<KeyCase> {
protected:
    void SetUp() override
    {
        RegisterTestResources();
        AfxRegisterDialogTemplates(kModalTemplates, std::size(kModalTemplates));
        // The log is cleared before and again after InitInstance, so anything logged while the
        // frame is being built does not count against the empty-log check.
        TestLog().clear();
        ASSERT_TRUE(m_app.InitInstance());
        m_pFrame = m_app.m_pMainWnd;
        TestLog().clear();
    }
    void TearDown() override { EndTestProgram(m_app); }

    int OpenBox(Box box, CWnd* pOwner)
    {
        switch (box) {
        case Box::ModalDialog: {
            CDialog dlg(IDD_KEY_BOX, pOwner);
            // Set only while DoModal runs, so PressKeys can ask the dialog's own loop whether it
            // continues; it is reset before dlg leaves scope so it never points at a destroyed
            // dialog.
            m_pBoxDialog = &dlg;
            const INT_PTR nResult = dlg.DoModal();
            m_pBoxDialog = nullptr;
            return int(nResult);
        }
        case Box::FileChooser: {
            // The dialog's start path lies in C:\Ablage, so that folder is created under the drive
            // root first; create_directories does nothing if it already exists.
            const std::filesystem::path folder = std::filesystem::path(AfxGetDriveRoot()) / "Ablage";
            std::filesystem::create_directories(folder);
            CFileDialog dlg(FALSE, "txt", "C:\\Ablage\\Neu.txt", OFN_HIDEREADONLY, "Texte (*.txt)|*.txt||", pOwner);
            return int(dlg.DoModal());
        }
        case Box::ColorChooser: {
            CColorDialog dlg(RGB(0, 128, 255), 0, pOwner);
            return int(dlg.DoModal());
        }
        default:
            return pOwner->MessageBox("Weiter?", "Frage", TypeOf(box) | MB_ICONQUESTION);
        }
    }

    // Presses the key on whatever has the keyboard; notes whether the box is still there.
    void PressKeys(const KeyCase& c)
    {
        // A QPointer turns null if the key destroys the box, so the visibility check below does
        // not touch a deleted widget.
        QPointer<QWidget> pModal = QApplication::activeModalWidget();
        if (c.bAlt)
            AfxTestAltKey(nullptr, 0, c.nKey);
        else
            AfxTestKey(nullptr, 0, c.nKey, c.bCtrl);
        // Pumping lets the key take effect, closing the box or not, before the check that follows.
        AfxPumpMessages();
        // A CDialog box is still open while its modal loop continues; for the other kinds, while
        // the modal widget that had the keyboard is visible.
        m_bOpenAfterKey = m_pBoxDialog ? m_pBoxDialog->ContinueModal() != FALSE : pModal && pModal->isVisible();
        // If the first key left the box open, the close key ends it so the modal loop returns and
        // the test goes on.
        if (m_bOpenAfterKey)
            AfxTestKey(nullptr, 0, c.nCloseKey);
    }

    CTestApp m_app;
    CWnd* m_pFrame = nullptr;
    CDialog* m_pBoxDialog = nullptr;
    bool m_bOpenAfterKey = false;
};

TEST_P(ModalKeys, StayWithTheBox)
{
    const KeyCase& c = GetParam();
    CTestScript script;
    int nResult = 0;
    // Built in every case, so the counter checks also hold when the box is over the main frame and
    // the owner never opens.
    COwnerDlg owner(m_pFrame);
    if (c.owner == Owner::Dialog) {
        // The box opens from inside the owner's modal loop, and the owner is ended with IDOK once
        // the box returns.
        script.Live(AfxModalKind::Dialog, [&] {
            nResult = OpenBox(c.box, &owner);
            owner.EndDialog(IDOK);
        });
    }
    // Registered before any modal window opens; it presses the keys once the box of this kind
    // appears.
    script.Live(KindOf(c.box), [&] { PressKeys(c); });
    if (c.owner == Owner::Dialog)
        EXPECT_EQ(owner.DoModal(), IDOK);
    else
        nResult = OpenBox(c.box, m_pFrame);

    EXPECT_EQ(m_bOpenAfterKey, c.nResultOfKey == 0);
    // The result of the first key, or the result of the close key when the first key left the box
    // open.
    EXPECT_EQ(nResult, c.nResultOfKey ? c.nResultOfKey : c.nResultOfClose);
    EXPECT_EQ(owner.m_nApplied, 0) << "the owner's default button was pressed";
    EXPECT_EQ(owner.m_nCancelled, 0) << "the owner was cancelled";
    EXPECT_EQ(TestLog(), "") << "an accelerator of the main frame fired";
}

// Alt+N as the window system delivers it, through Qt's shortcuts: "Nein" answers at once.
TEST_F(ModalKeys, AltNFromTheWindowSystemAnswersNo)
{
    CTestScript script;
    bool bOpenAfterKey = true;
    script.Live(AfxModalKind::MessageBox, [&] {
        QPointer<QWidget> pBox = QApplication::activeModalWidget();
        ASSERT_TRUE(pBox && pBox->windowHandle());
        // Sends Alt+N to the box's window through Qt's key path, not through AfxTestAltKey.
        QTest::keyClick(pBox->windowHandle(), Qt::Key_N, Qt::AltModifier);
        AfxPumpMessages();
        bOpenAfterKey = pBox && pBox->isVisible();
        if (bOpenAfterKey)
            AfxTestKey(nullptr, 0, VK_RETURN);
    });
    EXPECT_EQ(m_pFrame->MessageBox("Weiter?", "Frage", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_FALSE(bOpenAfterKey);
}

// Short names for the owner column of the table below.
constexpr Owner D = Owner::Dialog;
constexpr Owner F = Owner::MainFrame;

// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Table, ModalKeys, ::testing::Values(
    KeyCase{"OkEnter", D, Box::Ok, VK_RETURN, FALSE, IDOK, 0, 0},
    KeyCase{"OkEscape", D, Box::Ok, VK_ESCAPE, FALSE, IDOK, 0, 0},
    KeyCase{"OkSpace", D, Box::Ok, VK_SPACE, FALSE, IDOK, 0, 0},
    KeyCase{"OkAccelerator", F, Box::Ok, kAcceleratorKey, TRUE, 0, VK_RETURN, IDOK},
    KeyCase{"OkEnterOverFrame", F, Box::Ok, VK_RETURN, FALSE, IDOK, 0, 0},
    KeyCase{"OkCancelEnter", D, Box::OkCancel, VK_RETURN, FALSE, IDOK, 0, 0},
    KeyCase{"OkCancelEscape", D, Box::OkCancel, VK_ESCAPE, FALSE, IDCANCEL, 0, 0},
    KeyCase{"OkCancelEscapeOverFrame", F, Box::OkCancel, VK_ESCAPE, FALSE, IDCANCEL, 0, 0},
    KeyCase{"YesNoEnter", D, Box::YesNo, VK_RETURN, FALSE, IDYES, 0, 0},
    KeyCase{"YesNoEscapeIsIgnored", D, Box::YesNo, VK_ESCAPE, FALSE, 0, VK_RETURN, IDYES},
    KeyCase{"YesNoEscapeOverFrame", F, Box::YesNo, VK_ESCAPE, FALSE, 0, VK_RETURN, IDYES},
    KeyCase{"YesNoSpace", F, Box::YesNo, VK_SPACE, FALSE, IDYES, 0, 0},
    KeyCase{"SecondDefaultButtonEnter", D, Box::YesNoDefaultNo, VK_RETURN, FALSE, IDNO, 0, 0},
    KeyCase{"SecondDefaultButtonSpace", F, Box::YesNoDefaultNo, VK_SPACE, FALSE, IDNO, 0, 0},
    KeyCase{"YesNoAccelerator", F, Box::YesNo, kAcceleratorKey, TRUE, 0, VK_RETURN, IDYES},
    KeyCase{"YesNoJ", D, Box::YesNo, 'J', FALSE, IDYES, 0, 0},
    KeyCase{"YesNoN", D, Box::YesNo, 'N', FALSE, IDNO, 0, 0},
    KeyCase{"YesNoNOverFrame", F, Box::YesNo, 'N', FALSE, IDNO, 0, 0},
    KeyCase{"YesNoAltJ", D, Box::YesNo, 'J', FALSE, IDYES, 0, 0, TRUE},
    KeyCase{"YesNoAltN", F, Box::YesNo, 'N', FALSE, IDNO, 0, 0, TRUE},
    KeyCase{"YesNoOtherLetterIsIgnored", D, Box::YesNo, 'A', FALSE, 0, VK_RETURN, IDYES},
    KeyCase{"YesNoCancelJ", D, Box::YesNoCancel, 'J', FALSE, IDYES, 0, 0},
    KeyCase{"YesNoCancelN", D, Box::YesNoCancel, 'N', FALSE, IDNO, 0, 0},
    KeyCase{"YesNoCancelAltJ", F, Box::YesNoCancel, 'J', FALSE, IDYES, 0, 0, TRUE},
    KeyCase{"YesNoCancelAltN", D, Box::YesNoCancel, 'N', FALSE, IDNO, 0, 0, TRUE},
    KeyCase{"YesNoCancelEnter", D, Box::YesNoCancel, VK_RETURN, FALSE, IDYES, 0, 0},
    KeyCase{"YesNoCancelEscape", D, Box::YesNoCancel, VK_ESCAPE, FALSE, IDCANCEL, 0, 0},
    KeyCase{"OkCancelLetterIsIgnored", D, Box::OkCancel, 'A', FALSE, 0, VK_ESCAPE, IDCANCEL},
    KeyCase{"AbortRetryIgnoreEnter", D, Box::AbortRetryIgnore, VK_RETURN, FALSE, IDABORT, 0, 0},
    KeyCase{"AbortRetryIgnoreEscapeIsIgnored", D, Box::AbortRetryIgnore, VK_ESCAPE, FALSE, 0, VK_RETURN, IDABORT},
    KeyCase{"DialogEnter", D, Box::ModalDialog, VK_RETURN, FALSE, IDOK, 0, 0},
    KeyCase{"DialogEscape", D, Box::ModalDialog, VK_ESCAPE, FALSE, IDCANCEL, 0, 0},
    KeyCase{"DialogSpace", D, Box::ModalDialog, VK_SPACE, FALSE, IDOK, 0, 0},
    KeyCase{"DialogAccelerator", F, Box::ModalDialog, kAcceleratorKey, TRUE, 0, VK_ESCAPE, IDCANCEL},
    KeyCase{"DialogEnterOverFrame", F, Box::ModalDialog, VK_RETURN, FALSE, IDOK, 0, 0},
    KeyCase{"FileChooserEnter", D, Box::FileChooser, VK_RETURN, FALSE, IDOK, 0, 0},
    KeyCase{"FileChooserEscape", D, Box::FileChooser, VK_ESCAPE, FALSE, IDCANCEL, 0, 0},
    KeyCase{"FileChooserAccelerator", F, Box::FileChooser, kAcceleratorKey, TRUE, 0, VK_ESCAPE, IDCANCEL},
    KeyCase{"ColorChooserEnter", D, Box::ColorChooser, VK_RETURN, FALSE, IDOK, 0, 0},
    KeyCase{"ColorChooserEscape", D, Box::ColorChooser, VK_ESCAPE, FALSE, IDCANCEL, 0, 0},
    KeyCase{"ColorChooserAccelerator", F, Box::ColorChooser, kAcceleratorKey, TRUE, 0, VK_ESCAPE, IDCANCEL}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

} // namespace
