/*
 * Drives the controls dialog through ControlsDialogTest::Run to check that its edits, statics and
 * handlers behave as Win32 ones do. The cases cover a multi-line edit's line services right after
 * a text is set, and a hard break counting as two characters. They also cover a single-line edit
 * holding each text it is given, and a paste cut at its first line break. Then come which statics
 * take mouse moves and clicks, and a handler's exception reported in a box while the dialog stays
 * open.
 */
#include "ControlsTestSupport.h"

#include "platform/test/afxtestinput.h"
#include "platform/test/afxtestscript.h"
#include "platform/win/afxwinbridge_p.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPixmap>
#include <QWidget>

namespace {
using ControlBehaviourTest = ControlsDialogTest;

// The lines a multi-line edit shows, read through its line services.
std::vector<CString> LinesOf(CEdit& edit)
{
    std::vector<CString> lines;
    for (int i = 0; i < edit.GetLineCount(); ++i) {
        // LineLength takes a character index, not a line number, so the line's start comes from
        // LineIndex first.
        const int nLength = edit.LineLength(edit.LineIndex(i));
        CString line;
        // The buffer gets one extra char; the copied count, not a terminator, sets the string's
        // length through ReleaseBuffer.
        const int nCopied = edit.GetLine(i, line.GetBuffer(nLength + 1), nLength + 1);
        line.ReleaseBuffer(nCopied);
        EXPECT_EQ(nCopied, nLength);
        lines.push_back(line);
    }
    return lines;
}

struct ControlWrapCase {
    const char* name;
    const char* text;
    std::vector<const char*> lines;   // empty: longer than one line, checked by its rules
};

class WrapInDialog : public ControlBehaviourTest, public ::testing::WithParamInterface<ControlWrapCase> {};

TEST_P(WrapInDialog, LineServicesAnswerRightAfterSetWindowText)
{
    const ControlWrapCase c = GetParam();
    Run([&c](CControlsDlg& d) {
        auto* pEdit = static_cast<CEdit*>(d.GetDlgItem(IDC_WRAP));
        ASSERT_NE(pEdit, nullptr);
        pEdit->SetWindowText(c.text);   // no event loop before the questions
        const std::vector<CString> lines = LinesOf(*pEdit);
        if (!c.lines.empty()) {
            ASSERT_EQ(lines.size(), c.lines.size());
            for (size_t i = 0; i < lines.size(); ++i)
                EXPECT_EQ(lines[i], c.lines[i]) << "line " << i;
            return;
        }
        // A soft-wrapped text: the lines put together give it back, each soft break after a blank.
        ASSERT_GT(lines.size(), 1u);
        CString joined;
        for (size_t i = 0; i < lines.size(); ++i) {
            joined += lines[i];
            if (i + 1 < lines.size()) {
                EXPECT_EQ(lines[i].Right(1), " ") << "line " << i;
            }
        }
        EXPECT_EQ(joined, c.text);
        EXPECT_EQ(pEdit->LineIndex(1), lines[0].GetLength());
    });
}

// A trailing CR LF opens a last, empty line, so "Erste\r\nZweite\r\n" gives three lines.
INSTANTIATE_TEST_SUITE_P(Table, WrapInDialog, ::testing::Values(
    ControlWrapCase{"OneLine", "Kurz", {"Kurz"}},
    ControlWrapCase{"HardBreaks", "Erste\r\nZweite\r\n", {"Erste", "Zweite", ""}},
    ControlWrapCase{"EmptyLineBetween", "A\r\n\r\nB", {"A", "", "B"}},
    ControlWrapCase{"SoftWrapAtBlanks", "Bitte liefern Sie die bestellte Ware an die neue Anschrift", {}}),
    [](const ::testing::TestParamInfo<ControlWrapCase>& info) { return std::string(info.param.name); });

TEST_F(ControlBehaviourTest, HardBreakCountsTwoCharacters)
{
    Run([](CControlsDlg& d) {
        auto* pEdit = static_cast<CEdit*>(d.GetDlgItem(IDC_WRAP));
        pEdit->SetWindowText("Erste\r\nZweite");
        EXPECT_EQ(pEdit->LineIndex(1), 7);
        EXPECT_EQ(pEdit->LineLength(7), 6);
        EXPECT_EQ(pEdit->LineFromChar(8), 1);
    });
}

// A single-line edit takes a text the program sets into its widget only when it is next drawn or
// asked for more than the text; what it holds is the last text set, every step of the way.
TEST_F(ControlBehaviourTest, ASingleLineEditHoldsEachTextSetBeforeItIsDrawn)
{
    Run([](CControlsDlg& d) {
        auto* pEdit = static_cast<CEdit*>(d.GetDlgItem(IDC_FIELD));
        auto* pWidget = AfxWidgetOf(pEdit);
        // The last text, "Kunde 100000", is 12 characters long, which is the selection end checked
        // below.
        for (const char* pszText : {"Kunde 1", "Müller", "Kunde 100000"}) {
            pEdit->SetWindowText(pszText);
            CString strBack;
            pEdit->GetWindowText(strBack);
            EXPECT_EQ(strBack, pszText);
            EXPECT_EQ(pEdit->GetWindowTextLength(), CString(pszText).GetLength());
        }
        // SetSel(0, -1) selects the whole text, so the end is the length of the text set last.
        pEdit->SetSel(0, -1);
        int nStart = -1, nEnd = -1;
        pEdit->GetSel(nStart, nEnd);
        EXPECT_EQ(nStart, 0);
        EXPECT_EQ(nEnd, 12) << "the selection is of the last text";
        pEdit->SetWindowText("Zuletzt");
        // grab() draws the widget, which is when a pending text is put into it.
        pWidget->grab();
        auto* pLineEdit = qobject_cast<QLineEdit*>(pWidget);
        ASSERT_NE(pLineEdit, nullptr);
        EXPECT_EQ(pLineEdit->text(), QString("Zuletzt")) << "drawn with the text set last";
        AfxTestType(&d, IDC_FIELD, "!");
        CString strTyped;
        pEdit->GetWindowText(strTyped);
        EXPECT_EQ(strTyped, "!Zuletzt") << "typed at the caret, which a set text puts at its start";
    });
}

struct PasteCase {
    const char* name;
    const char* pasted;
    const char* kept;
};

class PasteIntoSingleLine : public ControlBehaviourTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PasteIntoSingleLine, KeepsTheFirstLine)
{
    const PasteCase c = GetParam();
    Run([&c](CControlsDlg& d) {
        // A single-line edit keeps what comes before the first CR or LF, so a paste that starts
        // with a break leaves it empty.
        AfxTestPaste(&d, IDC_FIELD, c.pasted);
        CString text;
        d.GetDlgItemText(IDC_FIELD, text);
        EXPECT_EQ(text, c.kept);
    });
}

INSTANTIATE_TEST_SUITE_P(Table, PasteIntoSingleLine, ::testing::Values(
    PasteCase{"OneLine", "Müller", "Müller"},
    PasteCase{"CrLf", "Erste\r\nZweite", "Erste"},
    PasteCase{"LineFeed", "Erste\nZweite", "Erste"},
    PasteCase{"StartsWithABreak", "\r\nZweite", ""}),
    [](const ::testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

struct MouseCase {
    const char* name;
    int nID;
    bool bDialogGetsTheMove;   // else the control itself gets it
    bool bClickNotifies;
};

class StaticsAndMouse : public ControlBehaviourTest, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(StaticsAndMouse, OnlyNotifyingStaticsTakeTheMouse)
{
    const MouseCase c = GetParam();
    Run([&c](CControlsDlg& d) {
        CWnd* pCtrl = d.GetDlgItem(c.nID);
        ASSERT_NE(pCtrl, nullptr);
        CRect rect;
        pCtrl->GetWindowRect(&rect);
        d.ScreenToClient(&rect);
        // A point 3 pixels inside the control's corner, in dialog client coordinates, the ones
        // OnMouseMove reports.
        const CPoint inside(rect.left + 3, rect.top + 3);
        AfxTestMouseMove(&d, inside);
        // A plain static or a group box lets the move pass to the dialog, which records it in
        // OnMouseMove. The notifying static takes the move itself, so only PreTranslateMessage
        // sees it, addressed to the static.
        if (c.bDialogGetsTheMove) {
            ASSERT_EQ(d.m_mouseMoves.size(), 1u);
            EXPECT_EQ(d.m_mouseMoves[0], inside);
            ASSERT_FALSE(d.m_moveTargets.empty());
            EXPECT_EQ(d.m_moveTargets.back(), d.m_hWnd);
        } else {
            EXPECT_TRUE(d.m_mouseMoves.empty());
            ASSERT_FALSE(d.m_moveTargets.empty());
            EXPECT_EQ(d.m_moveTargets.back(), pCtrl->m_hWnd);
        }
        AfxTestClick(&d, c.nID);
        // Only the SS_NOTIFY static sends the click that OnLinkClicked records.
        EXPECT_EQ(d.m_linkClicks.size(), c.bClickNotifies ? 1u : 0u);
    });
}

INSTANTIATE_TEST_SUITE_P(Table, StaticsAndMouse, ::testing::Values(
    MouseCase{"PlainStatic", IDC_LABEL, true, false},
    MouseCase{"NotifyingStatic", IDC_LINK, false, true},
    MouseCase{"GroupBox", IDC_GROUP, true, false}),
    [](const ::testing::TestParamInfo<MouseCase>& info) { return std::string(info.param.name); });

TEST_F(ControlBehaviourTest, ExceptionFromAHandlerIsReportedInGermanAndEndsIt)
{
    // Makes OnStart throw a file exception after its first step.
    dlg.m_bFailOnStart = TRUE;
    script.Dialog(IDD_CONTROLS, [](CDialog& d) {
        AfxTestClick(&d, IDC_START);
        // Only one step was counted, because the throw left the handler before its second
        // increment.
        EXPECT_EQ(static_cast<CControlsDlg&>(d).m_nStartSteps, 1);
        EXPECT_NE(d.m_hWnd, nullptr);   // the dialog goes on
        d.EndDialog(IDCANCEL);
    });
    // Answers with OK the error box that the exception brings up.
    script.MessageBox(IDOK);
    dlg.DoModal();
    const auto boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    // The German not-found text carries the file name given to the exception.
    EXPECT_EQ(boxes[0].strText, "C:\\Daten\\Fehlt.dat wurde nicht gefunden.");
    EXPECT_EQ(boxes[0].nType & MB_ICONMASK, UINT(MB_ICONEXCLAMATION));
}
} // namespace
