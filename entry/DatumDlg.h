// CDatumDlg: "Kalender...", a month calendar for looking dates up; it hands no date back.
#pragma once

#include "platform/afx.h"
#include "settings/DialogBrush.h"

namespace zentavo {

class CDatumDlg : public CDialog {
    DECLARE_DYNAMIC(CDatumDlg)
public:
    explicit CDatumDlg(CWnd* pParent = NULL);
    ~CDatumDlg() override;

    // "%02d.%02d.%02d" of day, month and year of a date taken over; the calendar sets none.
    CString m_strDate;
    CDialogBrush m_hbrDialog;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()
};

}  // namespace zentavo
