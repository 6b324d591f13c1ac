// The layer's multi-line edit as a person uses it, on a note far longer than the field: the keys,
// the mouse and the selection of the Windows multi-line edit.
#include "platform/afx.h"
#include "platform/test/afxtestscript.h"
#include "platform/win/afxctlbridge_p.h"
#include "platform/win/afxwinbridge_p.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>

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
        EXPECT_EQ(TextOf(d, c.nID), c.edited ? c.edited() : LongNote());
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
            {At(500, 2), At(500, 2)}, NoteWithout<At(500, 2), At(501, 2)>}),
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
            EXPECT_EQ(TextOf(d, nID), nID == IDC_SCROLLING_NOTE ? LongNote() + "neu" : LongNote()) << nID;
        }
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

}  // namespace
