/*
 * Shows a notice that closes itself. OnInitDialog renews the two brushes and zeroes the shared
 * tick counter before starting a 100 ms timer. OnTimer ends the dialog with IDOK on the eleventh
 * tick, and OnCtlColor paints the dialog and its controls from the brushes.
 */
#include "settings/RechnungsnummerPlus.h"

#include "settings/DialogBrush.h"
#include "resources/zentavo/resource.h"

namespace zentavo {

int g_nRechnungsnummerPlusTicks = 0;

IMPLEMENT_DYNAMIC(CRechnungsnummerPlus, CDialog)

BEGIN_MESSAGE_MAP(CRechnungsnummerPlus, CDialog)
    ON_WM_TIMER()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CRechnungsnummerPlus::CRechnungsnummerPlus() : CDialog(IDD_NEW_INVOICE_NOTICE) {}

CRechnungsnummerPlus::~CRechnungsnummerPlus() = default;

void CRechnungsnummerPlus::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

BOOL CRechnungsnummerPlus::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_hbrControls.Renew(kWhite);
    m_hbrDialog.Renew(kLightBlue);
    g_nRechnungsnummerPlusTicks = 0;
    SetTimer(kCloseTimer, 100, NULL);
    return TRUE;
}

void CRechnungsnummerPlus::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kCloseTimer) {
        CDialog::OnTimer(nIDEvent);
        return;
    }
    // Eleven ticks of 100 ms close the notice about 1.1 seconds after it opens; timer IDs other
    // than this one go to the base class.
    if (++g_nRechnungsnummerPlusTicks == 11) {
        KillTimer(kCloseTimer);
        EndDialog(IDOK);
    }
}

// The dialog's text background is a deeper blue than its brush.
HBRUSH CRechnungsnummerPlus::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hbr = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    // The OK and Cancel buttons take the white brush, while the dialog and its static texts share
    // the light blue one.
    return AnswerCtlColor(pDC, pWnd, nCtlColor, hbr, {
        {{kCtlTheDialog}, kDeepBlue, kKeepColour, m_hbrDialog},
        {{IDC_STATIC}, kLightBlue, kBlack, m_hbrDialog},
        {{IDOK, IDCANCEL}, kDeepBlue, kBlack, m_hbrControls},
    });
}

}  // namespace zentavo
