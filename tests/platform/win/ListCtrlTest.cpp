/*
 * Checks the list control of the shared controls dialog against Win32 list-view behaviour:
 * inserting, reading and deleting rows, column alignment and widths, extended styles and colours,
 * and how clicks, keys, focus loss and deletions move the selection. Every test does its work in a
 * callback passed to Run, which receives the dialog with its m_list. Where the visible state
 * matters, the Qt table view behind the control is inspected as well. Parameter tables drive the
 * click, key and deletion cases, and each generated test is named after its case.
 */
#include "ControlsTestSupport.h"

#include "platform/test/afxtestinput.h"
#include "platform/test/afxtestscript.h"
#include "platform/win/afxwinbridge_p.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace {
class ListCtrlTest : public ControlsDialogTest {
protected:
    // Appends each row at the current end, so rows keep the given order, and puts the same text in
    // column 1 of each. The index InsertItem returns is used, since that is where the row went.
    void Fill(CListCtrl& list, std::initializer_list<const char*> rows)
    {
        for (const char* row : rows) {
            const int n = list.InsertItem(list.GetItemCount(), row);
            list.SetItemText(n, 1, "1,00 € ");
        }
    }
};

TEST_F(ListCtrlTest, RowsAreInsertedReadAndDeletedAsInWin32)
{
    Run([this](CControlsDlg& d) {
        CListCtrl& list = d.m_list;
        Fill(list, {"Brot", "Milch"});
        // Index 0 puts the row first and shifts the two filled rows down by one.
        EXPECT_EQ(list.InsertItem(0, "Käse"), 0);
        EXPECT_EQ(list.InsertItem(99, "Wein"), 3);   // past the end appends
        ASSERT_EQ(list.GetItemCount(), 4);
        EXPECT_EQ(list.GetItemText(0, 0), "Käse");
        EXPECT_EQ(list.GetItemText(1, 0), "Brot");
        EXPECT_EQ(list.GetItemText(1, 1), "1,00 € ");
        EXPECT_EQ(list.GetItemText(0, 1), "");        // never set
        EXPECT_EQ(list.GetItemText(4, 0), "");        // past the last row
        EXPECT_EQ(list.GetItemText(0, 5), "");        // past the last column
        EXPECT_FALSE(list.DeleteItem(4));             // past the end: nothing happens
        EXPECT_EQ(list.GetItemCount(), 4);
        EXPECT_TRUE(list.DeleteItem(0));
        EXPECT_EQ(list.GetItemText(0, 0), "Brot");
        EXPECT_TRUE(list.DeleteAllItems());
        EXPECT_EQ(list.GetItemCount(), 0);
    });
}

// 70 copies of the six-character word give a 420-character text, which must come back equal.
TEST_F(ListCtrlTest, ALongTextComesBackWhole)
{
    Run([](CControlsDlg& d) {
        CString text;
        for (int i = 0; i < 70; ++i)
            text += "Zeile ";
        d.m_list.InsertItem(0, text);
        EXPECT_EQ(d.m_list.GetItemText(0, 0), text);
    });
}

// Column 1 is expected centred, while column 0 and its header stay left, as a Win32 list view
// always aligns its first column. The widths are read back from the dialog's columns.
TEST_F(ListCtrlTest, ColumnZeroIsAlwaysLeftAligned)
{
    Run([](CControlsDlg& d) {
        d.m_list.InsertItem(0, "Brot");
        d.m_list.SetItemText(0, 1, "2,50 € ");
        auto* pTable = qobject_cast<QTableView*>(AfxWidgetOf(&d.m_list));
        ASSERT_NE(pTable, nullptr);
        const QAbstractItemModel& rows = *pTable->model();
        // The mask drops the vertical bits, so only the horizontal alignment is compared.
        auto alignment = [](const QVariant& value) { return value.toInt() & Qt::AlignHorizontal_Mask; };
        EXPECT_EQ(alignment(rows.index(0, 0).data(Qt::TextAlignmentRole)), Qt::AlignLeft);
        EXPECT_EQ(alignment(rows.index(0, 1).data(Qt::TextAlignmentRole)), Qt::AlignHCenter);
        EXPECT_EQ(alignment(rows.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole)), Qt::AlignLeft);
        EXPECT_EQ(d.m_list.GetColumnWidth(0), 150);
        EXPECT_EQ(d.m_list.GetColumnWidth(1), 80);
    });
}

// SetTextBkColor has to reach both the view's base colour and each row's background role,
// including rows inserted after the call.
TEST_F(ListCtrlTest, ExtendedStyleAndColoursAreKept)
{
    Run([](CControlsDlg& d) {
        EXPECT_EQ(d.m_list.GetExtendedStyle(), DWORD(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES));
        d.m_list.InsertItem(0, "Brot");
        EXPECT_TRUE(d.m_list.SetBkColor(RGB(234, 234, 0)));
        EXPECT_TRUE(d.m_list.SetTextBkColor(RGB(234, 234, 0)));
        EXPECT_EQ(d.m_list.GetBkColor(), RGB(234, 234, 0));
        EXPECT_EQ(d.m_list.GetTextBkColor(), RGB(234, 234, 0));
        auto* pTable = qobject_cast<QTableView*>(AfxWidgetOf(&d.m_list));
        ASSERT_NE(pTable, nullptr);
        EXPECT_TRUE(pTable->showGrid());
        EXPECT_EQ(pTable->palette().color(QPalette::Base), QColor(234, 234, 0));
        auto background = [pTable](int nRow) { return pTable->model()->index(nRow, 0).data(Qt::BackgroundRole).value<QBrush>().color(); };
        EXPECT_EQ(background(0), QColor(234, 234, 0));
        // A row added later gets the text background too.
        d.m_list.InsertItem(1, "Milch");
        EXPECT_EQ(background(1), QColor(234, 234, 0));
    });
}

// A click target, with -1 meaning the empty area, and the row expected selected afterwards.
struct ClickCase {
    const char* name;
    int nRowClicked;        // -1: the empty area
    int nSelectedAfter;
};

class ListCtrlClick : public ListCtrlTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ListCtrlClick, SelectsTheRowAndNotifiesNmClick)
{
    const ClickCase c = GetParam();
    Run([this, c](CControlsDlg& d) {
        Fill(d.m_list, {"Brot", "Milch", "Käse"});
        d.m_list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
        // Row 1 starts selected, so each case also shows where that selection goes: clicking the
        // empty area clears it.
        AfxTestClickListItem(&d, IDC_LIST, c.nRowClicked);
        ASSERT_EQ(d.m_clicks.size(), 1u);
        EXPECT_EQ(d.m_clicks[0].nItem, c.nRowClicked);
        // The selection has moved when the handler runs.
        EXPECT_EQ(d.m_clicks[0].nSelectedThen, c.nSelectedAfter);
        EXPECT_EQ(d.m_list.GetNextItem(-1, LVNI_SELECTED), c.nSelectedAfter);
        POSITION pos = d.m_list.GetFirstSelectedItemPosition();
        EXPECT_EQ(pos != NULL, c.nSelectedAfter >= 0);
        if (pos) {
            EXPECT_EQ(d.m_list.GetNextSelectedItem(pos), c.nSelectedAfter);
            EXPECT_EQ(pos, nullptr);   // single selection: one row at most
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Table, ListCtrlClick, ::testing::Values(
    ClickCase{"FirstRow", 0, 0},
    ClickCase{"LastRow", 2, 2},
    ClickCase{"SelectedRowAgain", 1, 1},
    ClickCase{"EmptyArea", -1, -1}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

// VK_DOWN moves the selection from row 0 to row 1, but the click list stays empty, because
// NM_CLICK comes only from the mouse.
TEST_F(ListCtrlTest, KeyboardSelectionSendsNoClick)
{
    Run([this](CControlsDlg& d) {
        Fill(d.m_list, {"Brot", "Milch"});
        AfxTestClickListItem(&d, IDC_LIST, 0);
        d.m_clicks.clear();
        AfxTestKey(&d, IDC_LIST, VK_DOWN);
        EXPECT_EQ(d.m_list.GetNextItem(-1, LVNI_SELECTED), 1);
        EXPECT_TRUE(d.m_clicks.empty());
    });
}

// Home, End, Page Up and Page Down select as in a Win32 list view, from the second of forty rows
// (a page holds fewer).
struct ListKeyCase {
    const char* name;
    UINT nKey;
    int nSelectedAfter;   // -1: further down than the start, less than the last
};

class ListCtrlKeys : public ListCtrlTest, public ::testing::WithParamInterface<ListKeyCase> {};

TEST_P(ListCtrlKeys, SelectTheItemTheyName)
{
    const ListKeyCase c = GetParam();
    Run([this, c](CControlsDlg& d) {
        // Forty one-row Fill calls give rows 0 to 39. The click on row 1 is the starting point for
        // each key.
        for (int i = 0; i < 40; ++i)
            Fill(d.m_list, {"Hobelbank"});
        AfxTestClickListItem(&d, IDC_LIST, 1);
        AfxTestKey(&d, IDC_LIST, c.nKey);
        const int nSelected = d.m_list.GetNextItem(-1, LVNI_SELECTED);
        // Page Down's target depends on how many rows a page holds, so it is only checked to land
        // strictly between the start and the last row.
        if (c.nSelectedAfter >= 0) {
            EXPECT_EQ(nSelected, c.nSelectedAfter);
        } else {
            EXPECT_GT(nSelected, 1);
            EXPECT_LT(nSelected, 39);
        }
        auto* pTable = qobject_cast<QTableView*>(AfxWidgetOf(&d.m_list));
        ASSERT_NE(pTable, nullptr);
        EXPECT_EQ(pTable->horizontalScrollBar()->value(), 0) << "scrolled sideways";
    });
}

INSTANTIATE_TEST_SUITE_P(Table, ListCtrlKeys, ::testing::Values(
    ListKeyCase{"End", VK_END, 39},
    ListKeyCase{"Home", VK_HOME, 0},
    ListKeyCase{"PageDown", VK_NEXT, -1},
    ListKeyCase{"PageUp", VK_PRIOR, 0}),
    [](const ::testing::TestParamInfo<ListKeyCase>& info) { return std::string(info.param.name); });

// After the focus moves to IDC_FIELD the row stays selected, but the inactive highlight colour is
// fully transparent, so nothing is drawn as selected.
TEST_F(ListCtrlTest, SelectionIsKeptButNotShownWithoutFocus)
{
    Run([this](CControlsDlg& d) {
        Fill(d.m_list, {"Brot", "Milch"});
        AfxTestClickListItem(&d, IDC_LIST, 1);
        d.GetDlgItem(IDC_FIELD)->SetFocus();
        EXPECT_EQ(d.m_list.GetNextItem(-1, LVNI_SELECTED), 1);
        const QPalette palette = AfxWidgetOf(&d.m_list)->palette();
        EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Highlight).alpha(), 0);
    });
}

// A deleted row takes its selection with it, as in a Win32 list view: no row is selected in its
// place, and the other rows keep theirs. Of four rows, row nClicked is clicked (selected and
// focused), the focus may go on to another row, and row nDeleted goes.
struct DeleteSelectionCase {
    const char* name;
    int nClicked;
    int nFocused;           // -1: the clicked row keeps the focus
    int nDeleted;
    int nSelectedAfter;     // -1: none
};

class ListCtrlDeleteSelection : public ListCtrlTest, public ::testing::WithParamInterface<DeleteSelectionCase> {};

// Checks that three readings of the selection agree after the delete: GetNextItem, the selected
// count and position, and the Qt selection model the table draws from.
TEST_P(ListCtrlDeleteSelection, LeavesNoSelectionInTheDeletedRowsPlace)
{
    const DeleteSelectionCase c = GetParam();
    Run([this, c](CControlsDlg& d) {
        Fill(d.m_list, {"Brot", "Milch", "Käse", "Wein"});
        AfxTestClickListItem(&d, IDC_LIST, c.nClicked);
        if (c.nFocused >= 0)
            d.m_list.SetItemState(c.nFocused, LVIS_FOCUSED, LVIS_FOCUSED);
        ASSERT_TRUE(d.m_list.DeleteItem(c.nDeleted));
        EXPECT_EQ(d.m_list.GetNextItem(-1, LVNI_SELECTED), c.nSelectedAfter);
        EXPECT_EQ(d.m_list.GetSelectedCount(), c.nSelectedAfter >= 0 ? 1u : 0u);
        EXPECT_EQ(d.m_list.GetFirstSelectedItemPosition() != NULL, c.nSelectedAfter >= 0);
        // What the view draws as selected is what the control answers.
        auto* pTable = qobject_cast<QTableView*>(AfxWidgetOf(&d.m_list));
        ASSERT_NE(pTable, nullptr);
        const QModelIndexList shown = pTable->selectionModel()->selectedRows();
        ASSERT_EQ(shown.size(), c.nSelectedAfter >= 0 ? 1 : 0);
        if (c.nSelectedAfter >= 0) {
            EXPECT_EQ(shown[0].row(), c.nSelectedAfter);
        }
    });
}

// In RowAboveTheSelected, row 2 is clicked and row 0 deleted, so the selection moves up to index
// 1. In FocusedRowBesideTheSelected, the focused but unselected row 2 goes, and row 1 keeps its
// selection.
INSTANTIATE_TEST_SUITE_P(Table, ListCtrlDeleteSelection, ::testing::Values(
    DeleteSelectionCase{"SelectedRow", 1, -1, 1, -1},
    DeleteSelectionCase{"SelectedFirstRow", 0, -1, 0, -1},
    DeleteSelectionCase{"SelectedLastRow", 3, -1, 3, -1},
    DeleteSelectionCase{"RowAboveTheSelected", 2, -1, 0, 1},
    DeleteSelectionCase{"RowBelowTheSelected", 1, -1, 3, 1},
    DeleteSelectionCase{"FocusedRowBesideTheSelected", 1, 2, 2, 1},
    DeleteSelectionCase{"FocusedLastRowBelowTheSelected", 0, 3, 3, 0}),
    [](const ::testing::TestParamInfo<DeleteSelectionCase>& info) { return std::string(info.param.name); });

// Deleting row 0 shifts the selected row from index 2 to 1 without changing which row is selected,
// as its text confirms.
TEST_F(ListCtrlTest, SelectionFollowsRowsDeletedAbove)
{
    Run([this](CControlsDlg& d) {
        Fill(d.m_list, {"Brot", "Milch", "Käse"});
        d.m_list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
        d.m_list.DeleteItem(0);
        EXPECT_EQ(d.m_list.GetNextItem(-1, LVNI_SELECTED), 1);
        EXPECT_EQ(d.m_list.GetItemText(1, 0), "Käse");
        EXPECT_EQ(d.m_list.GetSelectedCount(), 1u);
    });
}
} // namespace
