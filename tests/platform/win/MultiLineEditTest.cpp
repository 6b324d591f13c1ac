// The layer's multi-line edit as a person uses it, on a note far longer than the field: the keys,
// the mouse, the wheel, the undo and the context menu of the Windows multi-line edit.
#include "platform/afx.h"
#include "platform/test/afxtestinput.h"
#include "platform/test/afxtestscript.h"
#include "platform/win/afxctlbridge_p.h"
#include "platform/win/afxwinbridge_p.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

enum {
    IDD_MULTI_LINE_EDIT = 9900,
    IDC_NOTE_FIELD = 1301,     // takes no more lines than it shows, as the notes' field
    IDC_SCROLLING_NOTE = 1302,      // ES_AUTOVSCROLL: scrolls on as lines are typed
};

const AFX_DLGITEMTEMPLATE kEditItems[] = {
    {AfxControlClass::Edit, IDC_NOTE_FIELD, "", WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN, 0, 7, 7, 200, 100},
    {AfxControlClass::Edit, IDC_SCROLLING_NOTE, "", WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL,
     0, 7, 112, 200, 100},
};

const AFX_DLGTEMPLATE kEditTemplate[] = {
    {IDD_MULTI_LINE_EDIT, "Notizfeld", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 0, 220, 220, 8, 0,
     FALSE, "MS Shell Dlg", kEditItems, std::size(kEditItems)},
};

constexpr int kLineBytes = 13;   // "Zeile 00001" and its CR LF
constexpr int kNoteLines = 2000;

// Line n of the note starts at n * kLineBytes; none of them wraps in the field.
std::string LongNote()
{
    std::string text;
    char line[16];
    for (int n = 0; n < kNoteLines; ++n) {
        std::snprintf(line, sizeof line, "Zeile %05d\r\n", n);
        text += line;
    }
    return text;
}

constexpr int At(int nLine, int nColumn)
{
    return nLine * kLineBytes + nColumn;
}

// After the last line's CR LF: the empty line the note ends in.
constexpr int kNoteEnd = At(kNoteLines, 0);
constexpr int kNoteLineCount = kNoteLines + 1;

class MultiLineEdit : public ::testing::Test {
protected:
    void SetUp() override { AfxRegisterDialogTemplates(kEditTemplate, std::size(kEditTemplate)); }

    // The dialog open, with the long note in both fields.
    void Run(const std::function<void(CDialog&)>& act)
    {
        CTestScript script;
        CDialog dlg(IDD_MULTI_LINE_EDIT);
        script.Dialog(IDD_MULTI_LINE_EDIT, [&](CDialog& d) {
            d.SetDlgItemText(IDC_NOTE_FIELD, LongNote().c_str());
            d.SetDlgItemText(IDC_SCROLLING_NOTE, LongNote().c_str());
            act(d);
            d.EndDialog(IDCANCEL);
        });
        dlg.DoModal();
    }
};

LRESULT Ask(CDialog& d, int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return AfxControlMessage(d.GetDlgItem(nID), message, wParam, lParam);
}

std::pair<int, int> SelectionOf(CDialog& d, int nID)
{
    const DWORD sel = DWORD(Ask(d, nID, EM_GETSEL));
    return {LOWORD(sel), HIWORD(sel)};
}

std::string TextOf(CDialog& d, int nID)
{
    CString text;
    d.GetDlgItemText(nID, text);
    return text.str();
}

// The field's text against the one expected: where they part, in a few bytes of each.
::testing::AssertionResult HoldsText(CDialog& d, int nID, const std::string& expected)
{
    const std::string text = TextOf(d, nID);
    if (text == expected)
        return ::testing::AssertionSuccess();
    const size_t at = size_t(std::mismatch(text.begin(), text.end(), expected.begin(), expected.end()).first - text.begin());
    return ::testing::AssertionFailure() << "from byte " << at << " of " << text.size() << " the field holds \""
                                         << text.substr(at, 24) << "\", not \"" << expected.substr(at, 24) << "\" of "
                                         << expected.size();
}

void Press(CDialog& d, int nID, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(AfxWidgetOf(d.GetDlgItem(nID)), key, modifiers);
}

struct EditKeyCase {
    const char* name;
    int nID;
    int nAnchor;                 // the selection before the key: anchor and caret
    int nCaret;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::pair<int, int> after;   // the selection after it
    std::string (*edited)() = nullptr;   // the text after it; nullptr: the note unchanged
};

void PrintTo(const EditKeyCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

// The note with the bytes [nFrom, nTo) taken out.
template <int nFrom, int nTo>
std::string NoteWithout()
{
    return LongNote().erase(nFrom, nTo - nFrom);
}

class MultiLineEditKeys : public MultiLineEdit, public ::testing::WithParamInterface<EditKeyCase> {};

TEST_P(MultiLineEditKeys, MoveTheCaretAndChangeTheTextAsWindowsDoes)
{
    const EditKeyCase& c = GetParam();
    Run([&c](CDialog& d) {
        Ask(d, c.nID, EM_SETSEL, WPARAM(c.nAnchor), LPARAM(c.nCaret));
        Press(d, c.nID, c.key, c.modifiers);
        EXPECT_EQ(SelectionOf(d, c.nID), c.after);
        EXPECT_TRUE(HoldsText(d, c.nID, c.edited ? c.edited() : LongNote()));
    });
}

INSTANTIATE_TEST_SUITE_P(Table, MultiLineEditKeys, ::testing::Values(
    EditKeyCase{"left_steps_over_a_line_end", IDC_NOTE_FIELD, At(500, 0), At(500, 0), Qt::Key_Left, Qt::NoModifier, {At(499, 11), At(499, 11)}},
    EditKeyCase{"right_steps_over_a_line_end", IDC_NOTE_FIELD, At(499, 11), At(499, 11), Qt::Key_Right, Qt::NoModifier, {At(500, 0), At(500, 0)}},
    EditKeyCase{"home_goes_to_the_line_start", IDC_NOTE_FIELD, At(500, 4), At(500, 4), Qt::Key_Home, Qt::NoModifier, {At(500, 0), At(500, 0)}},
    EditKeyCase{"end_goes_to_the_line_end", IDC_NOTE_FIELD, At(500, 4), At(500, 4), Qt::Key_End, Qt::NoModifier, {At(500, 11), At(500, 11)}},
    EditKeyCase{"down_keeps_the_column", IDC_NOTE_FIELD, At(500, 4), At(500, 4), Qt::Key_Down, Qt::NoModifier, {At(501, 4), At(501, 4)}},
    EditKeyCase{"up_keeps_the_column", IDC_NOTE_FIELD, At(500, 4), At(500, 4), Qt::Key_Up, Qt::NoModifier, {At(499, 4), At(499, 4)}},
    EditKeyCase{"shift_extends_the_selection", IDC_NOTE_FIELD, At(500, 2), At(500, 2), Qt::Key_End, Qt::ShiftModifier, {At(500, 2), At(500, 11)}},
    EditKeyCase{"a_key_without_shift_ends_the_selection", IDC_NOTE_FIELD, At(500, 2), At(500, 6), Qt::Key_Right, Qt::NoModifier, {At(500, 7), At(500, 7)}},
    EditKeyCase{"backspace_takes_the_character_before", IDC_SCROLLING_NOTE, At(500, 4), At(500, 4), Qt::Key_Backspace, Qt::NoModifier,
            {At(500, 3), At(500, 3)}, NoteWithout<At(500, 3), At(500, 4)>},
    EditKeyCase{"delete_takes_the_character_after", IDC_SCROLLING_NOTE, At(500, 4), At(500, 4), Qt::Key_Delete, Qt::NoModifier,
            {At(500, 4), At(500, 4)}, NoteWithout<At(500, 4), At(500, 5)>},
    EditKeyCase{"backspace_takes_a_line_end_whole", IDC_SCROLLING_NOTE, At(500, 0), At(500, 0), Qt::Key_Backspace, Qt::NoModifier,
            {At(499, 11), At(499, 11)}, NoteWithout<At(499, 11), At(500, 0)>},
    // After a delete nothing is selected, and the caret stands where the selection began.
    EditKeyCase{"delete_of_a_selection_leaves_the_caret_at_its_start", IDC_SCROLLING_NOTE, At(500, 8), At(500, 2), Qt::Key_Delete,
            Qt::NoModifier, {At(500, 2), At(500, 2)}, NoteWithout<At(500, 2), At(500, 8)>},
    EditKeyCase{"backspace_of_a_selection_too", IDC_SCROLLING_NOTE, At(500, 2), At(501, 2), Qt::Key_Backspace, Qt::NoModifier,
            {At(500, 2), At(500, 2)}, NoteWithout<At(500, 2), At(501, 2)>},
    EditKeyCase{"ctrl_home_goes_to_the_start", IDC_NOTE_FIELD, At(1500, 4), At(1500, 4), Qt::Key_Home, Qt::ControlModifier, {0, 0}},
    EditKeyCase{"ctrl_end_goes_to_the_end", IDC_NOTE_FIELD, At(500, 4), At(500, 4), Qt::Key_End, Qt::ControlModifier,
            {kNoteEnd, kNoteEnd}},
    EditKeyCase{"shift_ctrl_home_selects_to_the_start", IDC_NOTE_FIELD, At(1500, 4), At(1500, 4), Qt::Key_Home,
            Qt::ControlModifier | Qt::ShiftModifier, {0, At(1500, 4)}},
    EditKeyCase{"shift_ctrl_end_selects_to_the_end", IDC_NOTE_FIELD, At(500, 4), At(500, 4), Qt::Key_End,
            Qt::ControlModifier | Qt::ShiftModifier, {At(500, 4), kNoteEnd}},
    // A field that takes no more lines than it shows still lets the user take text out of a longer one.
    EditKeyCase{"backspace_in_a_note_longer_than_the_field", IDC_NOTE_FIELD, At(1500, 4), At(1500, 4), Qt::Key_Backspace,
            Qt::NoModifier, {At(1500, 3), At(1500, 3)}, NoteWithout<At(1500, 3), At(1500, 4)>},
    EditKeyCase{"delete_in_a_note_longer_than_the_field", IDC_NOTE_FIELD, At(1500, 4), At(1501, 4), Qt::Key_Delete,
            Qt::NoModifier, {At(1500, 4), At(1500, 4)}, NoteWithout<At(1500, 4), At(1501, 4)>},
    // Alt with Backspace is the undo, which has nothing to take back here.
    EditKeyCase{"alt_backspace_deletes_nothing", IDC_NOTE_FIELD, At(1500, 4), At(1500, 4), Qt::Key_Backspace, Qt::AltModifier,
            {At(1500, 4), At(1500, 4)}}),
    [](const ::testing::TestParamInfo<EditKeyCase>& info) { return std::string(info.param.name); });

// A line typed at the end of the note takes no more lines than the field shows: the field of the
// notes refuses it, the one that scrolls takes it.
TEST_F(MultiLineEdit, TypingPastTheLinesShownIsRefusedWithoutAutoScroll)
{
    Run([](CDialog& d) {
        for (int nID : {IDC_NOTE_FIELD, IDC_SCROLLING_NOTE}) {
            const int nEnd = int(LongNote().size());
            Ask(d, nID, EM_SETSEL, WPARAM(nEnd), LPARAM(nEnd));
            QTest::keyClicks(AfxWidgetOf(d.GetDlgItem(nID)), "neu");
            EXPECT_TRUE(HoldsText(d, nID, nID == IDC_SCROLLING_NOTE ? LongNote() + "neu" : LongNote())) << nID;
        }
    });
}

// A text the program set past the limit of what the user may type stays, and the user can take
// text out of it, but type none into it.
TEST_F(MultiLineEdit, PastItsLimitTheTextCanBeShortenedButNotLengthened)
{
    Run([](CDialog& d) {
        static_cast<CEdit*>(d.GetDlgItem(IDC_SCROLLING_NOTE))->SetLimitText(100);
        Ask(d, IDC_SCROLLING_NOTE, EM_SETSEL, WPARAM(At(1500, 4)), LPARAM(At(1500, 4)));
        Press(d, IDC_SCROLLING_NOTE, Qt::Key_Backspace);
        AfxTestType(&d, IDC_SCROLLING_NOTE, "x");
        EXPECT_TRUE(HoldsText(d, IDC_SCROLLING_NOTE, NoteWithout<At(1500, 3), At(1500, 4)>()));
    });
}

// The field scrolls so that the caret stays in sight: the caret's line is the last one shown
// after it went down past the field's bottom.
TEST_F(MultiLineEdit, TheCaretStaysInSight)
{
    Run([](CDialog& d) {
        Ask(d, IDC_NOTE_FIELD, EM_SETSEL, WPARAM(At(0, 0)), LPARAM(At(0, 0)));
        for (int i = 0; i < 300; ++i)
            Press(d, IDC_NOTE_FIELD, Qt::Key_Down);
        EXPECT_EQ(SelectionOf(d, IDC_NOTE_FIELD), std::make_pair(At(300, 0), At(300, 0)));
        const int nFirst = int(Ask(d, IDC_NOTE_FIELD, EM_GETFIRSTVISIBLELINE));
        EXPECT_GT(nFirst, 280);
        EXPECT_LE(nFirst, 300);
        for (int i = 0; i < 300; ++i)
            Press(d, IDC_NOTE_FIELD, Qt::Key_Up);
        EXPECT_EQ(Ask(d, IDC_NOTE_FIELD, EM_GETFIRSTVISIBLELINE), 0);
    });
}

int FirstLineShown(CDialog& d, int nID)
{
    return int(Ask(d, nID, EM_GETFIRSTVISIBLELINE));
}

// A page: the whole lines the field shows.
int LinesShown(CDialog& d, int nID)
{
    const QWidget* pWidget = AfxWidgetOf(d.GetDlgItem(nID));
    return pWidget->contentsRect().height() / pWidget->fontMetrics().height();
}

void SetCaret(CDialog& d, int nID, int nIndex)
{
    Ask(d, nID, EM_SETSEL, WPARAM(nIndex), LPARAM(nIndex));
}

// Page Down and Page Up move the caret a page of lines, and the lines shown with it, keeping the
// caret's place on its line; the lines shown end with the last line at the bottom.
TEST_F(MultiLineEdit, PageDownAndPageUpMoveCaretAndLinesShownByAPage)
{
    Run([](CDialog& d) {
        const int nPage = LinesShown(d, IDC_NOTE_FIELD);
        ASSERT_GT(nPage, 3);
        SetCaret(d, IDC_NOTE_FIELD, At(5, 4));
        Press(d, IDC_NOTE_FIELD, Qt::Key_PageDown);
        EXPECT_EQ(SelectionOf(d, IDC_NOTE_FIELD), std::make_pair(At(5 + nPage, 4), At(5 + nPage, 4)));
        EXPECT_EQ(FirstLineShown(d, IDC_NOTE_FIELD), nPage);
        Press(d, IDC_NOTE_FIELD, Qt::Key_PageDown);
        EXPECT_EQ(SelectionOf(d, IDC_NOTE_FIELD), std::make_pair(At(5 + 2 * nPage, 4), At(5 + 2 * nPage, 4)));
        EXPECT_EQ(FirstLineShown(d, IDC_NOTE_FIELD), 2 * nPage);
        Press(d, IDC_NOTE_FIELD, Qt::Key_PageUp);
        EXPECT_EQ(SelectionOf(d, IDC_NOTE_FIELD), std::make_pair(At(5 + nPage, 4), At(5 + nPage, 4)));
        EXPECT_EQ(FirstLineShown(d, IDC_NOTE_FIELD), nPage);
        Press(d, IDC_NOTE_FIELD, Qt::Key_PageDown, Qt::ShiftModifier);
        EXPECT_EQ(SelectionOf(d, IDC_NOTE_FIELD), std::make_pair(At(5 + nPage, 4), At(5 + 2 * nPage, 4)));

        Press(d, IDC_NOTE_FIELD, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(FirstLineShown(d, IDC_NOTE_FIELD), kNoteLineCount - nPage);
        Press(d, IDC_NOTE_FIELD, Qt::Key_PageDown);
        EXPECT_EQ(SelectionOf(d, IDC_NOTE_FIELD), std::make_pair(kNoteEnd, kNoteEnd));
        EXPECT_EQ(FirstLineShown(d, IDC_NOTE_FIELD), kNoteLineCount - nPage);
        Press(d, IDC_NOTE_FIELD, Qt::Key_PageUp);
        EXPECT_EQ(SelectionOf(d, IDC_NOTE_FIELD), std::make_pair(At(kNoteLines - nPage, 0), At(kNoteLines - nPage, 0)));
        EXPECT_EQ(FirstLineShown(d, IDC_NOTE_FIELD), kNoteLineCount - 2 * nPage);
        Press(d, IDC_NOTE_FIELD, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(FirstLineShown(d, IDC_NOTE_FIELD), 0);
        SetCaret(d, IDC_NOTE_FIELD, At(2, 4));
        Press(d, IDC_NOTE_FIELD, Qt::Key_PageUp);
        EXPECT_EQ(SelectionOf(d, IDC_NOTE_FIELD), std::make_pair(At(0, 4), At(0, 4)));
    });
}

// A notch of the wheel scrolls three lines and leaves the caret where it is; a fine wheel's turns
// add up; the lines shown stay between the first line at the top and the last at the bottom.
TEST_F(MultiLineEdit, TheWheelScrollsThreeLinesANotch)
{
    Run([](CDialog& d) {
        SetCaret(d, IDC_NOTE_FIELD, At(1, 2));
        AfxTestWheel(&d, IDC_NOTE_FIELD, -WHEEL_DELTA);
        EXPECT_EQ(FirstLineShown(d, IDC_NOTE_FIELD), 3);
        AfxTestWheel(&d, IDC_NOTE_FIELD, -2 * WHEEL_DELTA);
        EXPECT_EQ(FirstLineShown(d, IDC_NOTE_FIELD), 9);
        AfxTestWheel(&d, IDC_NOTE_FIELD, WHEEL_DELTA);
        EXPECT_EQ(FirstLineShown(d, IDC_NOTE_FIELD), 6);
        EXPECT_EQ(SelectionOf(d, IDC_NOTE_FIELD), std::make_pair(At(1, 2), At(1, 2)));
        for (int i = 0; i < 4; ++i)
            AfxTestWheel(&d, IDC_NOTE_FIELD, -WHEEL_DELTA / 6);   // half a line each
        EXPECT_EQ(FirstLineShown(d, IDC_NOTE_FIELD), 8);
        AfxTestWheel(&d, IDC_NOTE_FIELD, -WHEEL_DELTA, MK_CONTROL);
        AfxTestWheel(&d, IDC_NOTE_FIELD, -WHEEL_DELTA, MK_SHIFT);
        EXPECT_EQ(FirstLineShown(d, IDC_NOTE_FIELD), 8);
        AfxTestWheel(&d, IDC_NOTE_FIELD, 10 * WHEEL_DELTA);
        EXPECT_EQ(FirstLineShown(d, IDC_NOTE_FIELD), 0);
        AfxTestWheel(&d, IDC_NOTE_FIELD, -2 * kNoteLines * WHEEL_DELTA);
        EXPECT_EQ(FirstLineShown(d, IDC_NOTE_FIELD), kNoteLineCount - LinesShown(d, IDC_NOTE_FIELD));
    });
}

// One step of a person's hands on a field.
using EditStep = std::function<void(CDialog&, int)>;

EditStep Caret(int nIndex)
{
    return [nIndex](CDialog& d, int nID) { SetCaret(d, nID, nIndex); };
}

EditStep Select(int nAnchor, int nCaret)
{
    return [nAnchor, nCaret](CDialog& d, int nID) { Ask(d, nID, EM_SETSEL, WPARAM(nAnchor), LPARAM(nCaret)); };
}

EditStep Type(const char* pszText)
{
    return [pszText](CDialog& d, int nID) { AfxTestType(&d, nID, pszText); };
}

EditStep Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int nTimes = 1)
{
    return [=](CDialog& d, int nID) {
        for (int i = 0; i < nTimes; ++i)
            Press(d, nID, key, modifiers);
    };
}

const EditStep kUndo = Key(Qt::Key_Z, Qt::ControlModifier);

// The note with the text inserted at nAt, after nRemoved bytes there were taken out.
std::string NoteWith(int nAt, int nRemoved, const std::string& inserted)
{
    return LongNote().replace(size_t(nAt), size_t(nRemoved), inserted);
}

struct UndoCase {
    const char* name;
    int nID;
    std::vector<EditStep> steps;   // the change, then Ctrl+Z
    std::pair<int, int> undone;    // the selection after the undo: what it put back
    std::string changed;           // the text after the change, and after the undo of the undo
};

void PrintTo(const UndoCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

class MultiLineEditUndo : public MultiLineEdit, public ::testing::WithParamInterface<UndoCase> {};

// Ctrl+Z (or Alt+Backspace) takes the last change back, and the next one makes it anew, as the
// one-level undo of the Windows edit does; a run of typing or of deleting is one change.
TEST_P(MultiLineEditUndo, TakesTheLastChangeBackAndAgainMakesIt)
{
    const UndoCase& c = GetParam();
    Run([&c](CDialog& d) {
        for (const EditStep& step : c.steps)
            step(d, c.nID);
        EXPECT_TRUE(HoldsText(d, c.nID, c.changed));
        kUndo(d, c.nID);
        EXPECT_TRUE(HoldsText(d, c.nID, LongNote()));
        EXPECT_EQ(SelectionOf(d, c.nID), c.undone);
        Press(d, c.nID, Qt::Key_Backspace, Qt::AltModifier);
        EXPECT_TRUE(HoldsText(d, c.nID, c.changed));
        kUndo(d, c.nID);
        EXPECT_TRUE(HoldsText(d, c.nID, LongNote()));
    });
}

INSTANTIATE_TEST_SUITE_P(Table, MultiLineEditUndo, ::testing::Values(
    UndoCase{"typed_words", IDC_SCROLLING_NOTE, {Caret(At(1500, 11)), Type(" neu und alt")}, {At(1500, 11), At(1500, 11)},
             NoteWith(At(1500, 11), 0, " neu und alt")},
    UndoCase{"typed_lines", IDC_SCROLLING_NOTE, {Caret(At(1500, 11)), Type("\r\nzwei\r\ndrei")}, {At(1500, 11), At(1500, 11)},
             NoteWith(At(1500, 11), 0, "\r\nzwei\r\ndrei")},
    UndoCase{"typed_over_a_selection", IDC_SCROLLING_NOTE, {Select(At(1500, 0), At(1500, 5)), Type("Tag")},
             {At(1500, 0), At(1500, 5)}, NoteWith(At(1500, 0), 5, "Tag")},
    UndoCase{"backspaced_in_a_note_longer_than_the_field", IDC_NOTE_FIELD, {Caret(At(1500, 11)), Key(Qt::Key_Backspace, {}, 14)},
             {At(1499, 9), At(1500, 11)}, NoteWith(At(1499, 9), 15, "")},   // a CR LF goes with one key
    UndoCase{"deleted_forwards", IDC_NOTE_FIELD, {Caret(At(1500, 6)), Key(Qt::Key_Delete, {}, 3)}, {At(1500, 6), At(1500, 9)},
             NoteWith(At(1500, 6), 3, "")},
    UndoCase{"a_selection_deleted", IDC_NOTE_FIELD, {Select(At(1500, 0), At(1700, 0)), Key(Qt::Key_Delete)},
             {At(1500, 0), At(1700, 0)}, NoteWith(At(1500, 0), At(200, 0), "")}),
    [](const ::testing::TestParamInfo<UndoCase>& info) { return std::string(info.param.name); });

// Only the last change: typing somewhere else starts a new one, and a text the program sets leaves
// nothing to take back.
TEST_F(MultiLineEdit, UndoKeepsOnlyTheLastChange)
{
    Run([](CDialog& d) {
        SetCaret(d, IDC_SCROLLING_NOTE, At(100, 11));
        AfxTestType(&d, IDC_SCROLLING_NOTE, "a");
        SetCaret(d, IDC_SCROLLING_NOTE, At(200, 11) + 1);
        AfxTestType(&d, IDC_SCROLLING_NOTE, "b");
        kUndo(d, IDC_SCROLLING_NOTE);
        EXPECT_TRUE(HoldsText(d, IDC_SCROLLING_NOTE, NoteWith(At(100, 11), 0, "a")));
        d.SetDlgItemText(IDC_SCROLLING_NOTE, "neu");
        kUndo(d, IDC_SCROLLING_NOTE);
        EXPECT_TRUE(HoldsText(d, IDC_SCROLLING_NOTE, "neu"));
    });
}

// The middle of the character at nColumn of a line the field shows.
POINT PointOf(CDialog& d, int nID, int nLine, int nColumn)
{
    const QWidget* pWidget = AfxWidgetOf(d.GetDlgItem(nID));
    const QFontMetrics metrics = pWidget->fontMetrics();
    const std::string line = TextOf(d, nID).substr(size_t(At(nLine, 0)), kLineBytes - 2);
    const int x = pWidget->contentsRect().left() + 1 + metrics.horizontalAdvance(QString::fromLatin1(line.substr(0, nColumn))) +
                  metrics.horizontalAdvance(QChar(line[size_t(nColumn)])) / 2;
    const int y = pWidget->contentsRect().top() + (nLine - FirstLineShown(d, nID)) * metrics.height() + metrics.height() / 2;
    return {x, y};
}

struct WordCase {
    const char* name;
    int nColumn;                 // where the double click falls on line 1500; past its end: -1
    std::pair<int, int> word;    // the selection after it
};

void PrintTo(const WordCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

class MultiLineEditWords : public MultiLineEdit, public ::testing::WithParamInterface<WordCase> {};

// A double click selects the word under the pointer with the blanks after it, as Windows' edit
// delimits words; on blanks, the word before them.
TEST_P(MultiLineEditWords, ADoubleClickSelectsTheWord)
{
    Run([](CDialog& d) {
        SetCaret(d, IDC_NOTE_FIELD, At(1500, 0));
        POINT point = PointOf(d, IDC_NOTE_FIELD, 1500, std::max(GetParam().nColumn, 0));
        if (GetParam().nColumn < 0)
            point.x = AfxWidgetOf(d.GetDlgItem(IDC_NOTE_FIELD))->width() - 4;
        AfxTestDoubleClick(&d, IDC_NOTE_FIELD, point);
        EXPECT_EQ(SelectionOf(d, IDC_NOTE_FIELD), GetParam().word);
        EXPECT_TRUE(HoldsText(d, IDC_NOTE_FIELD, LongNote()));
    });
}

INSTANTIATE_TEST_SUITE_P(Table, MultiLineEditWords, ::testing::Values(
    WordCase{"first_letter_of_a_word", 0, {At(1500, 0), At(1500, 6)}},
    WordCase{"within_a_word", 2, {At(1500, 0), At(1500, 6)}},
    WordCase{"last_letter_of_a_word", 4, {At(1500, 0), At(1500, 6)}},
    WordCase{"the_blank_after_it", 5, {At(1500, 0), At(1500, 6)}},
    WordCase{"the_last_word", 8, {At(1500, 6), At(1500, 11)}},
    WordCase{"past_the_line_end", -1, {At(1500, 6), At(1500, 11)}}),
    [](const ::testing::TestParamInfo<WordCase>& info) { return std::string(info.param.name); });

// The context menu as a Windows edit offers it, each item enabled as there.
struct MenuCase {
    const char* name;
    std::vector<EditStep> steps;    // before the right click
    const char* pszClipboard;       // nullptr: no text on it
    std::vector<bool> enabled;      // Rückgängig, Ausschneiden, Kopieren, Einfügen, Löschen, Alles markieren
    const char* pszChoice;
    std::pair<int, int> after;      // the selection after the choice
    std::string text;               // the text after it
    const char* pszClipboardAfter;
    int nID = IDC_NOTE_FIELD;
};

void PrintTo(const MenuCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

EditStep ReadOnly()
{
    return [](CDialog& d, int nID) { Ask(d, nID, EM_SETREADONLY, TRUE); };
}

class MultiLineEditMenu : public MultiLineEdit, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MultiLineEditMenu, OffersWhatTheSelectionAndTheClipboardAllow)
{
    const MenuCase& c = GetParam();
    Run([&c](CDialog& d) {
        if (c.pszClipboard)
            QApplication::clipboard()->setText(QString::fromLatin1(c.pszClipboard));
        else
            QApplication::clipboard()->clear();
        for (const EditStep& step : c.steps)
            step(d, c.nID);
        const std::vector<AfxTestMenuItem> items = AfxTestContextMenu(&d, c.nID, c.pszChoice);
        const char* const kTexts[] = {"Rückgängig", "", "Ausschneiden", "Kopieren", "Einfügen", "Löschen", "", "Alles markieren"};
        ASSERT_EQ(items.size(), std::size(kTexts));
        std::vector<bool> enabled;
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].strText, CString(kTexts[i])) << i;
            if (*kTexts[i])
                enabled.push_back(items[i].bEnabled);
        }
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_EQ(SelectionOf(d, c.nID), c.after);
        EXPECT_TRUE(HoldsText(d, c.nID, c.text));
        EXPECT_EQ(AfxFromQString(QApplication::clipboard()->text()), CString(c.pszClipboardAfter));
    });
}

INSTANTIATE_TEST_SUITE_P(Table, MultiLineEditMenu, ::testing::Values(
    MenuCase{"nothing_selected", {Caret(At(1500, 3))}, nullptr, {false, false, false, false, false, true}, nullptr,
             {At(1500, 3), At(1500, 3)}, LongNote(), ""},
    MenuCase{"a_selection", {Select(At(1500, 0), At(1500, 6))}, "neu", {false, true, true, true, true, true}, nullptr,
             {At(1500, 0), At(1500, 6)}, LongNote(), "neu"},
    MenuCase{"all_selected", {Select(0, -1)}, nullptr, {false, true, true, false, true, false}, nullptr, {0, kNoteEnd}, LongNote(), ""},
    MenuCase{"read_only", {ReadOnly(), Select(At(1500, 0), At(1500, 6))}, "neu", {false, false, true, false, false, true}, nullptr,
             {At(1500, 0), At(1500, 6)}, LongNote(), "neu"},
    MenuCase{"empty", {[](CDialog& d, int nID) { d.SetDlgItemText(nID, ""); }}, "neu", {false, false, false, true, false, false},
             nullptr, {0, 0}, "", "neu"},
    MenuCase{"loeschen", {Select(At(1500, 0), At(1500, 6))}, nullptr, {false, true, true, false, true, true}, "Löschen",
             {At(1500, 0), At(1500, 0)}, NoteWith(At(1500, 0), 6, ""), ""},
    MenuCase{"rueckgaengig", {Select(At(1500, 0), At(1500, 6)), Key(Qt::Key_Delete)}, nullptr, {true, false, false, false, false, true},
             "Rückgängig", {At(1500, 0), At(1500, 6)}, LongNote(), ""},
    MenuCase{"ausschneiden", {Select(At(1500, 6), At(1500, 11))}, nullptr, {false, true, true, false, true, true}, "Ausschneiden",
             {At(1500, 6), At(1500, 6)}, NoteWith(At(1500, 6), 5, ""), "01500"},
    MenuCase{"kopieren", {Select(At(1500, 6), At(1500, 11))}, nullptr, {false, true, true, false, true, true}, "Kopieren",
             {At(1500, 6), At(1500, 11)}, LongNote(), "01500"},
    MenuCase{"einfuegen", {Caret(At(1500, 6))}, "Nr. ", {false, false, false, true, false, true}, "Einfügen",
             {At(1500, 10), At(1500, 10)}, NoteWith(At(1500, 6), 0, "Nr. "), "Nr. ", IDC_SCROLLING_NOTE},
    // The notes' field takes no more lines than it shows, so nothing can be put into a longer note.
    MenuCase{"einfuegen_past_the_lines_shown", {Caret(At(1500, 6))}, "Nr. ", {false, false, false, true, false, true}, "Einfügen",
             {At(1500, 6), At(1500, 6)}, LongNote(), "Nr. "},
    MenuCase{"alles_markieren", {Caret(At(1500, 6))}, nullptr, {false, false, false, false, false, true}, "Alles markieren",
             {0, kNoteEnd}, LongNote(), ""}),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

}  // namespace
