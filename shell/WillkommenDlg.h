// CWillkommenDlg: the borderless welcome box of the start. It counts the starts and, on its
// second timer tick, reads the maker's update page and compares its version marker with the
// installed one; then it ends itself with IDOK.
#pragma once

#include "platform/afx.h"
#include "settings/DialogBrush.h"
#include "shell/base/StateTable.h"

namespace zentavo {

// State of the check, kept for the process.
#define WELCOME_STATE(X)                  \
    X(int, g_nUpdateSearchCount, 0)       \
    X(int, g_nWelcomeTimerTicks, 0)       \
    X(CString, g_strUpdatePageLine, "")   \
    X(CString, g_strUpdatePageText, "")   \
    X(int, g_bMarkerNotFound, 0)          \
    X(CString, g_strInstalledVersion, "")

WELCOME_STATE(STATE_TABLE_DECLARE)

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

    CDialogBrush m_hbrDialog;
    CDialogBrush m_hbrControls;
    CStatic m_staticVersion;
    CStatic m_staticPicture;
    CStatic m_staticSearch;
};

}  // namespace zentavo
