#include "shell/AboutDlg.h"

#include "shell/MakerWebSite.h"
#include "zentavo/resource.h"

HBRUSH g_hbrAboutBackground = nullptr;

namespace {
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kThanksBlue = RGB(0, 0, 255);
}  // namespace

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
    if (g_hbrAboutBackground)
        ::DeleteObject(g_hbrAboutBackground);
    g_hbrAboutBackground = ::CreateSolidBrush(kWhite);
    return TRUE;
}

BOOL CAboutDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_MOUSEMOVE) {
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
    ShellExecuteA(NULL, "open", MakerPage("kontakt.html"), NULL, NULL, SW_SHOWNORMAL);
}

void CAboutDlg::OnMakerLogo()
{
    ShellExecuteA(NULL, "open", MakerPage("index.html"), NULL, NULL, SW_SHOWNORMAL);
}

HBRUSH CAboutDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hbr = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (nCtlColor == CTLCOLOR_DLG) {
        pDC->SetBkColor(kWhite);
        return g_hbrAboutBackground;
    }
    switch (pWnd->GetDlgCtrlID()) {
    case IDC_STATIC:
    case IDOK:
    case IDC_CONTACT_LABEL:
    case IDC_MAKER_LOGO:
        pDC->SetBkColor(kWhite);
        pDC->SetTextColor(kBlack);
        return g_hbrAboutBackground;
    case IDC_THANKS_LINE_1:
    case IDC_THANKS_LINE_2:
        pDC->SetTextColor(kThanksBlue);
        return g_hbrAboutBackground;
    default:
        return hbr;
    }
}
