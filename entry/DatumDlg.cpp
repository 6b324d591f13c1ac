/*
 * A dialog on the IDD_CALENDAR template whose statics, buttons and calendar parts are coloured sky
 * blue with a brush made each time it opens.
 */
#include "entry/DatumDlg.h"

#include "resources/zentavo/resource.h"

namespace zentavo {

IMPLEMENT_DYNAMIC(CDatumDlg, CDialog)

BEGIN_MESSAGE_MAP(CDatumDlg, CDialog)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CDatumDlg::CDatumDlg(CWnd* pParent) : CDialog(IDD_CALENDAR, pParent) {}

CDatumDlg::~CDatumDlg() = default;

void CDatumDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

BOOL CDatumDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The brush is made on each opening, before any control asks for its colours, and OnCtlColor
    // hands out that one brush.
    m_hbrDialog.Renew(kSkyBlue);
    return TRUE;
}

// The month calendar keeps its own colours unless it asks as a static.
HBRUSH CDatumDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hbr = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    // Statics get black text; the dialog, both pickers, the edit and OK and Cancel keep their own
    // text colour. Controls not listed get the base class's hbr.
    return AnswerCtlColor(pDC, pWnd, nCtlColor, hbr, {
        {{kCtlEveryStatic}, kSkyBlue, kBlack, m_hbrDialog},
        {{kCtlTheDialog, IDC_CALENDAR_PICKER_1, IDC_CALENDAR_PICKER_2, IDC_CALENDAR_EDIT, IDOK, IDCANCEL}, kSkyBlue,
         kKeepColour, m_hbrDialog},
    });
}

}  // namespace zentavo
