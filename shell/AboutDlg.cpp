/*
 * Runs the about box on a white background, using a shared brush that is renewed on each opening.
 * It shows a pointing-hand cursor over three controls and has two clickable statics that open
 * pages on the maker's site. Each colouring question goes to AnswerCtlColor with a table of
 * control IDs, background, text colour and brush.
 */
#include "shell/AboutDlg.h"

#include "settings/DialogBrush.h"
#include "shell/MakerWebSite.h"
#include "resources/zentavo/resource.h"

namespace zentavo {

// Null until the first OnInitDialog renews it; every row of OnCtlColor's table passes it on.
HBRUSH g_hbrAboutBackground = nullptr;

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
    ON_STN_CLICKED(IDC_CONTACT_LABEL, &CAboutDlg::OnContactLabel)
    ON_STN_CLICKED(IDC_MAKER_LOGO, &CAboutDlg::OnMakerLogo)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The brush of an earlier opening is no longer drawn with.
    RenewSolidBrush(g_hbrAboutBackground, kWhite);
    return TRUE;
}

BOOL CAboutDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_MOUSEMOVE) {
        // The cursor is set on each mouse move over one of these controls, and the message still
        // goes on to the dialog's own handling below.
        for (UINT nID : {IDC_CONTACT_LABEL, IDC_MAKER_LOGO, IDC_UPDATE_LABEL}) {
            CWnd* pBitmap = GetDlgItem(nID);
            if (pBitmap && pMsg->hwnd == pBitmap->m_hWnd)
                ::SetCursor(AfxGetApp()->LoadCursor(IDC_POINTING_HAND));
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CAboutDlg::OnContactLabel()
{
    OpenWebPage(this, MakerPage("kontakt.html"));
}

void CAboutDlg::OnMakerLogo()
{
    OpenWebPage(this, MakerPage("index.html"));
}

HBRUSH CAboutDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hbr = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return AnswerCtlColor(pDC, pWnd, nCtlColor, hbr, {
        {{kCtlTheDialog}, kWhite, kKeepColour, g_hbrAboutBackground},
        {{IDC_STATIC, IDOK, IDC_CONTACT_LABEL, IDC_MAKER_LOGO}, kWhite, kBlack, g_hbrAboutBackground},
        {{IDC_THANKS_LINE_1, IDC_THANKS_LINE_2}, kKeepColour, kBlue, g_hbrAboutBackground},
    });
}

}  // namespace zentavo
