// CWillkommenDlg: the borderless welcome box of the start. It counts the starts and, on its
// second timer tick, reads the maker's update page and compares its version marker with the
// installed one; then it ends itself with IDOK.
#pragma once

#include "platform/afx.h"

// State of the check, kept for the process.
extern int g_nUpdateSearchCount;
extern int g_nWelcomeTimerTicks;
extern CString g_strUpdatePageLine;
extern CString g_strUpdatePageText;
extern int g_bMarkerNotFound;
extern CString g_strInstalledVersion;

class CWillkommenDlg : public CDialog {
    DECLARE_DYNAMIC(CWillkommenDlg)
public:
    CWillkommenDlg();
    ~CWillkommenDlg() override;

    BYTE m_bUpdateAvailable = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    void CountStart();
    void CheckForUpdate();
    void ReadUpdatePage();

    HBRUSH m_hbrDialog = nullptr;
    HBRUSH m_hbrControls = nullptr;
    CStatic m_staticVersion;
    CStatic m_staticPicture;
    CStatic m_staticSearch;
};
