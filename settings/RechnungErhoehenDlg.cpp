/*
 * Shows a dialog that closes itself. OnInitDialog zeroes the shared tick counter and starts a
 * one-second timer, and OnTimer counts the ticks until it ends the dialog with IDOK.
 */
#include "settings/RechnungErhoehenDlg.h"

#include "resources/zentavo/resource.h"

namespace zentavo {

int g_nRechnungErhoehenTicks = 0;

IMPLEMENT_DYNAMIC(CRechnungErhoehenDlg, CDialog)

BEGIN_MESSAGE_MAP(CRechnungErhoehenDlg, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CRechnungErhoehenDlg::CRechnungErhoehenDlg() : CDialog(IDD_INVOICE_NUMBER_RAISED) {}

BOOL CRechnungErhoehenDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    g_nRechnungErhoehenTicks = 0;
    SetTimer(kCloseTimer, 1000, NULL);
    return TRUE;
}

void CRechnungErhoehenDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kCloseTimer) {
        CDialog::OnTimer(nIDEvent);
        return;
    }
    // Ticks 1 and 2 come about one and two seconds after the start, so the dialog stays up for
    // about two seconds.
    if (++g_nRechnungErhoehenTicks == 2) {
        KillTimer(kCloseTimer);
        EndDialog(IDOK);
    }
}

}  // namespace zentavo
