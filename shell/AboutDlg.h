// CAboutDlg: "Programm - Info" on a white background, with the maker's pages behind two bitmaps.
#pragma once

#include "platform/afx.h"

namespace zentavo {

// The about box's white brush; made on each opening, as the box has always done, in place of the last one.
extern HBRUSH g_hbrAboutBackground;

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    ~CAboutDlg() override = default;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnContactLabel();
    afx_msg void OnMakerLogo();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()
};

}  // namespace zentavo
