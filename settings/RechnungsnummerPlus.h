// CRechnungsnummerPlus: the caption-less notice "Neue Rechnung wird angelegt" that closes itself
// after eleven ticks of 100 ms.
#pragma once

#include "platform/afx.h"
#include "settings/DialogBrush.h"

namespace zentavo {

extern int g_nRechnungsnummerPlusTicks;

class CRechnungsnummerPlus : public CDialog {
    DECLARE_DYNAMIC(CRechnungsnummerPlus)
public:
    CRechnungsnummerPlus();
    ~CRechnungsnummerPlus() override;

    CDialogBrush m_hbrControls;
    CDialogBrush m_hbrDialog;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    static constexpr UINT_PTR kCloseTimer = 1;
};

}  // namespace zentavo
