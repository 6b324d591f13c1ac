// The record view: a form over a table rowset that its record commands move through.
#include "TestDatabase.h"
#include "platform/test/afxtestscript.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

const UINT IDD_RECORD_FORM = 300;
const int IDC_NAME = 1001;

const AFX_DLGITEMTEMPLATE kFormItems[] = {
    {AfxControlClass::Edit, IDC_NAME, nullptr, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 10, 10, 120, 14},
};
const AFX_DLGTEMPLATE kFormTemplate = {IDD_RECORD_FORM, nullptr, WS_CHILD, 0, 0, 0, 200, 60, 8, 0, FALSE,
                                       "MS Shell Dlg", kFormItems, 1};

// The surname of the current row in edit 1001.
class CNameRecordView : public COleDBRecordView {
public:
    explicit CNameRecordView(TestTable* pTable) : COleDBRecordView(IDD_RECORD_FORM), m_pTable(pTable) {}
    CRowsetCore* OnGetRowset() override { return m_pTable; }
    void DoDataExchange(CDataExchange* pDX) override
    {
        if (!pDX->m_bSaveAndValidate)
            m_strName = m_pTable->m_szName;
        DDX_Text(pDX, IDC_NAME, m_strName);
        if (pDX->m_bSaveAndValidate) {
            // Copies at most 200 bytes into the 201-byte name buffer.
            std::strncpy(m_pTable->m_szName, m_strName, sizeof m_pTable->m_szName - 1);
            // Entry 2 of the column map is the name, so its length part is set to the edited
            // text's length for the write.
            m_pTable->m_length[2] = DWORD(m_strName.GetLength());
        }
    }
    CString m_strName;

private:
    TestTable* m_pTable;
};

class RecordViewTest : public ::testing::Test {
protected:
    // Registers the form so that creating a view with ID 300 builds its edit control.
    void SetUp() override { AfxRegisterDialogTemplates(&kFormTemplate, 1); }
    // Destroying the parent also destroys the child view, which then deletes itself.
    void TearDown() override { m_parent.DestroyWindow(); }

    // The view over the table, its first row shown as the program's start would show it.
    CNameRecordView* CreateView(bool bChangeable = true)
    {
        // Each view gets a fresh file with rows 1, 2 and 3.
        m_path = m_folder.CreateTable({1, 2, 3});
        EXPECT_EQ(m_table.OpenFile(m_path, bChangeable), S_OK);
        EXPECT_EQ(m_table.MoveFirst(), S_OK);
        EXPECT_TRUE(m_parent.CreateEx(0, NULL, "Kunden", WS_OVERLAPPEDWINDOW, 0, 0, 400, 200, NULL, NULL));
        auto* pView = new CNameRecordView(&m_table);   // a view deletes itself with its window
        EXPECT_TRUE(pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), &m_parent, AFX_IDW_PANE_FIRST));
        pView->OnInitialUpdate();
        return pView;
    }
    CString Shown(CWnd* pView)
    {
        CString text;
        pView->GetDlgItemText(IDC_NAME, text);
        return text;
    }

    TestDatabaseFolder m_folder;
    std::string m_path;
    TestTable m_table;
    CWnd m_parent;
};

// One command, with the name and end flags expected after it.
struct MoveStep {
    UINT nCommand;
    const char* pszShown;
    BOOL bOnFirst;
    BOOL bOnLast;
};

class RecordViewMoves : public RecordViewTest, public ::testing::WithParamInterface<std::vector<MoveStep>> {};

TEST_P(RecordViewMoves, StayOnTheEndRowWhenRunningOff)
{
    CNameRecordView* pView = CreateView();
    EXPECT_EQ(Shown(pView), "Kunde 1");
    int nStep = 0;
    for (const MoveStep& step : GetParam()) {
        // The record commands come as commands, the way a menu or a tool bar sends them.
        EXPECT_TRUE(pView->SendMessage(WM_COMMAND, MAKEWPARAM(step.nCommand, 0), 0)) << "step " << nStep;
        EXPECT_EQ(Shown(pView), step.pszShown) << "step " << nStep;
        EXPECT_EQ(pView->IsOnFirstRecord(), step.bOnFirst) << "step " << nStep;
        EXPECT_EQ(pView->IsOnLastRecord(), step.bOnLast) << "step " << nStep;
        ++nStep;
    }
}

// Stepping one row at a time does not report an end when the last row is reached. With Next, Next
// the view shows "Kunde 3" with bOnLast FALSE, and only the third Next, which stays on "Kunde 3",
// sets it TRUE. Prev behaves the same way at row 1. Last and First set their flag at once.
INSTANTIATE_TEST_SUITE_P(Table, RecordViewMoves, ::testing::Values(
    std::vector<MoveStep>{{ID_RECORD_NEXT, "Kunde 2", FALSE, FALSE}, {ID_RECORD_NEXT, "Kunde 3", FALSE, FALSE},
                          {ID_RECORD_NEXT, "Kunde 3", FALSE, TRUE}, {ID_RECORD_PREV, "Kunde 2", FALSE, FALSE}},
    std::vector<MoveStep>{{ID_RECORD_LAST, "Kunde 3", FALSE, TRUE}, {ID_RECORD_PREV, "Kunde 2", FALSE, FALSE},
                          {ID_RECORD_PREV, "Kunde 1", FALSE, FALSE}, {ID_RECORD_PREV, "Kunde 1", TRUE, FALSE}},
    std::vector<MoveStep>{{ID_RECORD_LAST, "Kunde 3", FALSE, TRUE}, {ID_RECORD_FIRST, "Kunde 1", TRUE, FALSE}}));

// The edited name is written to row 1 when the view moves to row 2, so moving back reads "Müller"
// from the row.
TEST_F(RecordViewTest, WritesTheFormToTheRowBeforeMoving)
{
    CNameRecordView* pView = CreateView();
    pView->SetDlgItemText(IDC_NAME, "Müller");
    pView->OnMove(ID_RECORD_NEXT);
    EXPECT_EQ(Shown(pView), "Kunde 2");
    pView->OnMove(ID_RECORD_PREV);
    EXPECT_EQ(Shown(pView), "Müller");
}

// Without the change property the edit is dropped on the move, and row 1 still shows its stored
// name.
TEST_F(RecordViewTest, ReadOnlyRowsetMovesWithoutWriting)
{
    CNameRecordView* pView = CreateView(false);
    pView->SetDlgItemText(IDC_NAME, "Müller");
    pView->OnMove(ID_RECORD_NEXT);
    pView->OnMove(ID_RECORD_PREV);
    EXPECT_EQ(Shown(pView), "Kunde 1");
}

TEST_F(RecordViewTest, RefusedWriteIsReportedAndTheFormStays)
{
    CNameRecordView* pView = CreateView();
    // Another program took the row away behind the view's back.
    m_folder.Execute(m_path, "DELETE FROM ZentavoKunden WHERE rowid = 1");
    // The script answers a message box with IDOK. MessageBoxes() then lists the boxes shown, which
    // is checked below.
    CTestScript script;
    script.MessageBox(IDOK);
    pView->SetDlgItemText(IDC_NAME, "Müller");
    // Writing to the deleted row fails, so the view reports it once and neither moves nor reloads;
    // the edit keeps "Müller".
    pView->OnMove(ID_RECORD_NEXT);
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].strText, "Der Datensatz konnte nicht gespeichert werden.");
    EXPECT_EQ(Shown(pView), "Müller");
}

TEST_F(RecordViewTest, RecordCommandsFollowTheEnds)
{
    CNameRecordView* pView = CreateView();
    // Records what the view's update handler sets. It starts TRUE, so a command the handler never
    // touches counts as enabled.
    struct Probe : CCmdUI {
        BOOL bEnabled = TRUE;
        void Enable(BOOL bOn) override { bEnabled = bOn; }
    };
    auto enabled = [&](UINT nID) {
        Probe probe;
        probe.m_nID = nID;
        // Routes the update for nID to the view's handler.
        probe.DoUpdate(pView, FALSE);
        return probe.bEnabled;
    };
    // On the first row First and Prev are off and Next is on. After Last, Prev is on and Next and
    // Last are off.
    EXPECT_FALSE(enabled(ID_RECORD_FIRST));
    EXPECT_FALSE(enabled(ID_RECORD_PREV));
    EXPECT_TRUE(enabled(ID_RECORD_NEXT));
    pView->OnMove(ID_RECORD_LAST);
    EXPECT_TRUE(enabled(ID_RECORD_PREV));
    EXPECT_FALSE(enabled(ID_RECORD_NEXT));
    EXPECT_FALSE(enabled(ID_RECORD_LAST));
}

} // namespace
