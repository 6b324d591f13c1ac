// CDialog: a window built from a dialog template, modal or modeless, with the dialog manager's keys.
#pragma once

#include "platform/win/wnd.h"
#include "platform/win/dlgtemplate.h"

#include <memory>
#include <vector>

#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
#define DC_HASDEFID 0x534B

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    explicit CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL);
    ~CDialog() override;

    // Each call builds the window anew from the template, calls OnInitDialog and runs until
    // EndDialog; -1 when the template is missing or a posted quit ended the loop.
    virtual INT_PTR DoModal();
    // Modeless.
    using CWnd::Create;
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL);
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    BOOL ContinueModal() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void GotoDlgCtrl(CWnd* pWndCtrl);

    UINT m_nIDHelp = 0;
    LPCTSTR m_lpszTemplateName = nullptr;

protected:
    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    friend void AfxTakeOverControl(CWnd* pDlgWnd, HWND hWndCtrl, CWnd& rControl);
    BOOL CreateFromTemplate(CWnd* pParentWnd, BOOL bModal);
    // From WM_INITDIALOG to the end of the loop (or the test script's answer).
    void RunModalDialog();
    void DestroyControls();
    // Escape and the close box: IDCANCEL unless an IDCANCEL control exists and is disabled.
    void CancelLikeTheDialogManager();
    BOOL HandleEnter(MSG* pMsg);
    // Tab order is template order; only enabled, visible controls with WS_TABSTOP take part.
    void FocusFirstTabStop() const;

    const AFX_DLGTEMPLATE* m_pTemplate = nullptr;
    std::vector<std::unique_ptr<CWnd>> m_controls;   // the template's controls not taken over by DDX_Control
    UINT m_nDefID = IDOK;
    BOOL m_bEnded = FALSE;
    int m_nResult = -1;
};

// DDX_Control's subclassing: the control's handle moves to rControl, the object the dialog made for it goes.
void AfxTakeOverControl(CWnd* pDlgWnd, HWND hWndCtrl, CWnd& rControl);
