#include "settings/RechnungsnummerPlus.h"

#include "settings/DialogBrush.h"
#include "zentavo/resource.h"

int g_nRechnungsnummerPlusTicks = 0;

namespace {
constexpr UINT_PTR kCloseTimer = 1;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kLightBlue = RGB(117, 210, 255);
constexpr COLORREF kDeepBlue = RGB(0, 97, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
}  // namespace

IMPLEMENT_DYNAMIC(CRechnungsnummerPlus, CDialog)

BEGIN_MESSAGE_MAP(CRechnungsnummerPlus, CDialog)
    ON_WM_TIMER()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CRechnungsnummerPlus::CRechnungsnummerPlus() : CDialog(IDD_NEW_INVOICE_NOTICE) {}

CRechnungsnummerPlus::~CRechnungsnummerPlus()
{
    FreeBrush(m_hbrControls);
    FreeBrush(m_hbrDialog);
}

void CRechnungsnummerPlus::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

BOOL CRechnungsnummerPlus::OnInitDialog()
{
    CDialog::OnInitDialog();
    RenewSolidBrush(m_hbrControls, kWhite);
    RenewSolidBrush(m_hbrDialog, kLightBlue);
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
    if (++g_nRechnungsnummerPlusTicks == 11) {
        KillTimer(kCloseTimer);
        EndDialog(IDOK);
    }
}

HBRUSH CRechnungsnummerPlus::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hbr = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (nCtlColor == CTLCOLOR_DLG) {
        pDC->SetBkColor(kDeepBlue);
        return m_hbrDialog;
    }
    switch (pWnd->GetDlgCtrlID()) {
    case IDC_STATIC:
        pDC->SetBkColor(kLightBlue);
        pDC->SetTextColor(kBlack);
        return m_hbrDialog;
    case IDOK:
    case IDCANCEL:
        pDC->SetBkColor(kDeepBlue);
        pDC->SetTextColor(kBlack);
        return m_hbrControls;
    default:
        return hbr;
    }
}
