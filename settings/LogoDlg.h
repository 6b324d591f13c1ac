// CLogoDlg: moves the logo of the invoice form in fixed steps within limits, or asks for the
// default place. The caller sets the position before the run and stores it after IDOK.
#pragma once

#include "platform/afx.h"
#include "shell/base/Dib.h"

namespace zentavo {

class CLogoDlg : public CDialog {
    DECLARE_DYNAMIC(CLogoDlg)
public:
    CLogoDlg();
    ~CLogoDlg() override;

    int m_nLogoY = 0;
    int m_nLogoYLower = 0;
    int m_nLogoX = 0;
    int m_nLogoXLeft = 0;
    CString m_strStep = "5";
    // Set by "Grundeinstellung wiederherstellen": the caller stores its default position.
    bool m_bResetPosition = false;
    CDib m_dibLogo;
    CSize m_sizeLogo{0, 0};
    CString m_strBasePath;
    CButton m_btnOk;
    CButton m_btnCancel;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnUp();
    afx_msg void OnDown();
    afx_msg void OnLeft();
    afx_msg void OnRight();
    afx_msg void OnReset();
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    // 5, 10, 15 or 20 as the step box says; any other text moves nothing.
    int Step() const;
    // After a move: takes back a reset request, and at the limit tells so and disables the button.
    void AfterMove(bool bLimitReached, int nButton, LPCTSTR pszText, LPCTSTR pszCaption);
};

}  // namespace zentavo
