#include "shell/ProgrammUpdateDlg.h"

#include "settings/DialogBrush.h"
#include "shell/MakerWebSite.h"
#include "zentavo/resource.h"

namespace {
constexpr COLORREF kPaleCyan = RGB(166, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
}  // namespace

IMPLEMENT_DYNAMIC(CProgrammUpdateDlg, CDialog)

BEGIN_MESSAGE_MAP(CProgrammUpdateDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_BN_CLICKED(IDC_OPEN_UPDATE_PAGE, &CProgrammUpdateDlg::OnOpenUpdatePage)
    ON_BN_CLICKED(IDOK, &CProgrammUpdateDlg::OnNotNow)
END_MESSAGE_MAP()

CProgrammUpdateDlg::CProgrammUpdateDlg() : CDialog(IDD_PROGRAM_UPDATE) {}

CProgrammUpdateDlg::~CProgrammUpdateDlg()
{
    FreeBrush(m_hbrBackground);
}

void CProgrammUpdateDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

BOOL CProgrammUpdateDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    RenewSolidBrush(m_hbrBackground, kPaleCyan);
    return TRUE;
}

HBRUSH CProgrammUpdateDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hbr = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (nCtlColor == CTLCOLOR_DLG) {
        pDC->SetBkColor(kPaleCyan);
        return m_hbrBackground;
    }
    switch (pWnd->GetDlgCtrlID()) {
    case IDC_STATIC:
        pDC->SetBkColor(kPaleCyan);
        pDC->SetTextColor(kBlue);
        return m_hbrBackground;
    case IDOK:
    case IDCANCEL:
    case IDC_OPEN_UPDATE_PAGE:
        pDC->SetBkColor(kPaleCyan);
        pDC->SetTextColor(kBlack);
        return m_hbrBackground;
    default:
        return hbr;
    }
}

// A page that offers a program download is opened over https only.
void CProgrammUpdateDlg::OnOpenUpdatePage()
{
    ShellExecuteA(NULL, "open", MakerSecurePage("download zentavo.html"), NULL, NULL, SW_SHOWNORMAL);
    m_bUpdateChosen = 1;
    EndDialog(IDOK);
}

void CProgrammUpdateDlg::OnNotNow()
{
    m_bUpdateChosen = 0;
    EndDialog(IDOK);
}
