#include "shell/ProgrammUpdateDlg.h"

#include "settings/DialogBrush.h"
#include "shell/MakerWebSite.h"
#include "zentavo/resource.h"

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
