/*
 * Drives a form view through a table rowset by the four record commands: OnMove writes the form to
 * the current row of a changeable rowset, then moves, and sets two end flags that the update
 * handlers use to disable commands.
 */
#include "platform/db/afxoledbview.h"

#include "platform/win/msgbox.h"

IMPLEMENT_DYNAMIC(COleDBRecordView, CFormView)

BEGIN_MESSAGE_MAP(COleDBRecordView, CFormView)
    ON_COMMAND_EX(ID_RECORD_FIRST, &COleDBRecordView::OnMove)
    ON_COMMAND_EX(ID_RECORD_PREV, &COleDBRecordView::OnMove)
    ON_COMMAND_EX(ID_RECORD_NEXT, &COleDBRecordView::OnMove)
    ON_COMMAND_EX(ID_RECORD_LAST, &COleDBRecordView::OnMove)
    ON_UPDATE_COMMAND_UI(ID_RECORD_FIRST, &COleDBRecordView::OnUpdateRecordFirst)
    ON_UPDATE_COMMAND_UI(ID_RECORD_PREV, &COleDBRecordView::OnUpdateRecordPrev)
    ON_UPDATE_COMMAND_UI(ID_RECORD_NEXT, &COleDBRecordView::OnUpdateRecordNext)
    ON_UPDATE_COMMAND_UI(ID_RECORD_LAST, &COleDBRecordView::OnUpdateRecordLast)
END_MESSAGE_MAP()

BOOL COleDBRecordView::OnMove(UINT nIDMoveCommand)
{
    CRowsetCore* pRowset = OnGetRowset();
    if (!pRowset)
        return FALSE;
    if (pRowset->CanChange()) {
        if (!UpdateData(TRUE))
            return TRUE;
        // SetData needs a current row, so after a Delete, or on an empty table, it fails and no
        // move is made.
        if (FAILED(pRowset->SetData())) {
            AfxMessageBox("Der Datensatz konnte nicht gespeichert werden.", MB_OK | MB_ICONEXCLAMATION);
            return TRUE;
        }
    }
    HRESULT hr = E_FAIL;
    switch (nIDMoveCommand) {
    case ID_RECORD_FIRST:
        hr = pRowset->MoveFirst();
        m_bOnFirstRecord = TRUE;
        m_bOnLastRecord = FALSE;
        break;
    case ID_RECORD_PREV:
        hr = pRowset->MovePrev();
        m_bOnLastRecord = FALSE;
        // MovePrev off the start leaves no current row; MoveFirst reads the first row again.
        if (hr == DB_S_ENDOFROWSET) {
            m_bOnFirstRecord = TRUE;
            hr = pRowset->MoveFirst();
        }
        break;
    case ID_RECORD_NEXT:
        hr = pRowset->MoveNext();
        m_bOnFirstRecord = FALSE;
        // On a 3-row table a fourth MoveNext ends, and MoveLast shows row 3 again.
        if (hr == DB_S_ENDOFROWSET) {
            m_bOnLastRecord = TRUE;
            hr = pRowset->MoveLast();
        }
        break;
    case ID_RECORD_LAST:
        hr = pRowset->MoveLast();
        m_bOnFirstRecord = FALSE;
        m_bOnLastRecord = TRUE;
        break;
    default:
        return FALSE;
    }
    // DB_S_ENDOFROWSET is not S_OK: when the fallback move also ends, on an empty table, FALSE
    // returns without refreshing the form, though the flags already changed.
    if (hr != S_OK)
        return FALSE;
    UpdateData(FALSE);
    return TRUE;
}

void COleDBRecordView::OnUpdateRecordFirst(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bOnFirstRecord);
}

void COleDBRecordView::OnUpdateRecordPrev(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bOnFirstRecord);
}

void COleDBRecordView::OnUpdateRecordNext(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bOnLastRecord);
}

void COleDBRecordView::OnUpdateRecordLast(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bOnLastRecord);
}
