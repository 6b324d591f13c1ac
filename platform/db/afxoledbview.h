// COleDBRecordView: a form view over a table rowset, with the framework's record commands.
#pragma once

#include "platform/db/afxoledb.h"
#include "platform/win/formview.h"

class COleDBRecordView : public CFormView {
    DECLARE_DYNAMIC(COleDBRecordView)
public:
    // The rowset the form shows; the derived view owns it (usually through its document).
    virtual CRowsetCore* OnGetRowset() = 0;
    // ID_RECORD_FIRST / PREV / NEXT / LAST: a form of a changeable rowset is written to the
    // current row first (nothing moves when the form or the write fails); running off either end
    // stays on the end row. FALSE when the move failed.
    virtual BOOL OnMove(UINT nIDMoveCommand);
    BOOL IsOnFirstRecord() const { return m_bOnFirstRecord; }
    BOOL IsOnLastRecord() const { return m_bOnLastRecord; }

    afx_msg void OnUpdateRecordFirst(CCmdUI* pCmdUI);
    afx_msg void OnUpdateRecordPrev(CCmdUI* pCmdUI);
    afx_msg void OnUpdateRecordNext(CCmdUI* pCmdUI);
    afx_msg void OnUpdateRecordLast(CCmdUI* pCmdUI);

protected:
    explicit COleDBRecordView(UINT nIDTemplate) : CFormView(nIDTemplate) {}
    explicit COleDBRecordView(LPCTSTR lpszTemplateName) : CFormView(lpszTemplateName) {}
    DECLARE_MESSAGE_MAP()

    BOOL m_bOnFirstRecord = TRUE;
    BOOL m_bOnLastRecord = FALSE;
};
