// CRechnungErhoehenDlg: a caption-less picture "Rechnungsnummer erhöht" that closes itself on the
// second tick of a one-second timer.
#pragma once

#include "platform/afx.h"

namespace zentavo {

extern int g_nRechnungErhoehenTicks;

class CRechnungErhoehenDlg : public CDialog {
    DECLARE_DYNAMIC(CRechnungErhoehenDlg)
public:
    CRechnungErhoehenDlg();
    ~CRechnungErhoehenDlg() override = default;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    static constexpr UINT_PTR kCloseTimer = 1;
};

}  // namespace zentavo
