// CDRUCKENKOPIENDLG: the number of copies an invoice is printed in, 1 to 5. The caller sets
// m_nCopies before the run and takes it back after IDOK; no file is touched here.
#pragma once

#include "platform/afx.h"
#include "settings/CopiesSetting.h"
#include "settings/DialogBrush.h"

namespace zentavo {

class CDRUCKENKOPIENDLG : public CDialog {
    DECLARE_DYNAMIC(CDRUCKENKOPIENDLG)
public:
    CDRUCKENKOPIENDLG();
    ~CDRUCKENKOPIENDLG() override;

    int m_nCopies = 0;
    CDialogBrush m_hbrControls;
    CDialogBrush m_hbrDialog;
    HICON m_hIcon = nullptr;
    CButton m_btnOk;
    CButton m_btnCancel;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnMore();
    afx_msg void OnFewer();
    void OnOK() override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()
};

}  // namespace zentavo
