/*
 * Lets the user pick a sound setting in a combo box. DoDataExchange ties the box's text to
 * m_strSound, OnOK takes that text in before closing with IDOK, and OnCtlColor paints the box
 * white and the rest orange.
 */
#include "settings/SoundDlg.h"

#include "resources/zentavo/resource.h"

namespace zentavo {

namespace {

constexpr COLORREF kOrange = RGB(226, 153, 38);

}  // namespace

IMPLEMENT_DYNAMIC(CSoundDlg, CDialog)

BEGIN_MESSAGE_MAP(CSoundDlg, CDialog)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CSoundDlg::CSoundDlg() : CDialog(IDD_SOUND) {}

CSoundDlg::~CSoundDlg() = default;

void CSoundDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDC_SOUND_CHOICE, m_strSound);
}

void CSoundDlg::OnOK()
{
    UpdateData(TRUE);
    EndDialog(IDOK);
}

BOOL CSoundDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_hbrCombo.Renew(kWhite);
    m_hbrDialog.Renew(kOrange);
    return TRUE;
}

HBRUSH CSoundDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hbr = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    // Transparent mode lets text drawn by each control passing through here show the returned
    // brush behind it, instead of a solid text background.
    pDC->SetBkMode(TRANSPARENT);
    return AnswerCtlColor(pDC, pWnd, nCtlColor, hbr, {
        {{IDC_SOUND_CHOICE}, kKeepColour, kKeepColour, m_hbrCombo},
        {{kCtlTheDialog, kCtlEveryStatic, IDOK, IDCANCEL}, kKeepColour, kKeepColour, m_hbrDialog},
    });
}

}  // namespace zentavo
