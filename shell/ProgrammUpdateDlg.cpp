#include "shell/ProgrammUpdateDlg.h"

#include "settings/DialogBrush.h"
#include "shell/MakerWebSite.h"
#include "resources/zentavo/resource.h"

namespace zentavo {

IMPLEMENT_DYNAMIC(CProgrammUpdateDlg, CDialog)

BEGIN_MESSAGE_MAP(CProgrammUpdateDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_BN_CLICKED(IDC_OPEN_UPDATE_PAGE, &CProgrammUpdateDlg::OnOpenUpdatePage)
    ON_BN_CLICKED(IDOK, &CProgrammUpdateDlg::OnNotNow)
END_MESSAGE_MAP()

CProgrammUpdateDlg::CProgrammUpdateDlg() : CDialog(IDD_PROGRAM_UPDATE) {}

CProgrammUpdateDlg::~CProgrammUpdateDlg() = default;

void CProgrammUpdateDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

BOOL CProgrammUpdateDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_hbrBackground.Renew(kPaleCyan);
    return TRUE;
}

HBRUSH CProgrammUpdateDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hbr = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return AnswerCtlColor(pDC, pWnd, nCtlColor, hbr, {
        {{kCtlTheDialog}, kPaleCyan, kKeepColour, m_hbrBackground},
        {{IDC_STATIC}, kPaleCyan, kBlue, m_hbrBackground},
        {{IDOK, IDCANCEL, IDC_OPEN_UPDATE_PAGE}, kPaleCyan, kBlack, m_hbrBackground},
    });
}

// A page that offers a program download is opened over https only. Where no browser opens it,
// the user has been shown the address and the program still ends for the update.
void CProgrammUpdateDlg::OnOpenUpdatePage()
{
    OpenWebPage(this, MakerSecurePage("download zentavo.html"));
    m_bUpdateChosen = 1;
    EndDialog(IDOK);
}

void CProgrammUpdateDlg::OnNotNow()
{
    m_bUpdateChosen = 0;
    EndDialog(IDOK);
}

}  // namespace zentavo
