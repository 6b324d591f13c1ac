// CProgrammUpdateDlg: the notice that a newer program is on the maker's site. Both of its buttons
// end it with IDOK; m_bUpdateChosen tells which one was pressed.
#pragma once

#include "platform/afx.h"
#include "settings/DialogBrush.h"

namespace zentavo {

class CProgrammUpdateDlg : public CDialog {
    DECLARE_DYNAMIC(CProgrammUpdateDlg)
public:
    CProgrammUpdateDlg();
    ~CProgrammUpdateDlg() override;

    BYTE m_bUpdateChosen = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnOpenUpdatePage();
    afx_msg void OnNotNow();
    DECLARE_MESSAGE_MAP()

private:
    CDialogBrush m_hbrBackground;
};

}  // namespace zentavo
