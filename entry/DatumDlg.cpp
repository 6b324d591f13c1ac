#include "entry/DatumDlg.h"

#include "zentavo/resource.h"

namespace {
constexpr COLORREF kSkyBlue = RGB(0, 180, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
}  // namespace

IMPLEMENT_DYNAMIC(CDatumDlg, CDialog)

BEGIN_MESSAGE_MAP(CDatumDlg, CDialog)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CDatumDlg::CDatumDlg(CWnd* pParent) : CDialog(IDD_CALENDAR, pParent) {}

CDatumDlg::~CDatumDlg()
{
    if (m_hbrDialog)
        ::DeleteObject(m_hbrDialog);
}

void CDatumDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

BOOL CDatumDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_hbrDialog)
        m_hbrDialog = ::CreateSolidBrush(kSkyBlue);
    return TRUE;
}

HBRUSH CDatumDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hbr = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    BOOL bSkyBlue = nCtlColor == CTLCOLOR_DLG || nCtlColor == CTLCOLOR_STATIC;
    switch (pWnd->GetDlgCtrlID()) {
    case IDC_CALENDAR_PICKER_1:
    case IDC_CALENDAR_PICKER_2:
    case IDC_CALENDAR_EDIT:
    case IDOK:
    case IDCANCEL:
        bSkyBlue = TRUE;
        break;
    default:
        break;
    }
    if (nCtlColor == CTLCOLOR_STATIC)
        pDC->SetTextColor(kBlack);
    if (!bSkyBlue)
        return hbr;   // the month calendar keeps its own colours
    pDC->SetBkColor(kSkyBlue);
    return m_hbrDialog;
}
