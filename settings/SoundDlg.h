// CSoundDlg: sounds on or off ("Ein" / "Aus"); the caller takes m_strSound after IDOK.
#pragma once

#include "platform/afx.h"
#include "settings/DialogBrush.h"

namespace zentavo {

class CSoundDlg : public CDialog {
    DECLARE_DYNAMIC(CSoundDlg)
public:
    CSoundDlg();
    ~CSoundDlg() override;

    CString m_strSound;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    CDialogBrush m_hbrCombo;
    CDialogBrush m_hbrDialog;
};

}  // namespace zentavo
