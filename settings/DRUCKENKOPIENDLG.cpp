/*
 * Lets the user step the copy count up and down between kFewestCopies and kMostCopies with two
 * buttons, and disables each button at its end of the range. OnInitDialog clamps the incoming
 * m_nCopies before the first data exchange, so the edit box starts with a count printing would
 * use. OnOK asks for confirmation when a single copy is chosen; answering No sets two copies and
 * keeps the dialog open.
 */
#include "settings/DRUCKENKOPIENDLG.h"

#include "resources/zentavo/resource.h"

namespace zentavo {

IMPLEMENT_DYNAMIC(CDRUCKENKOPIENDLG, CDialog)

BEGIN_MESSAGE_MAP(CDRUCKENKOPIENDLG, CDialog)
    ON_BN_CLICKED(IDC_COPIES_MORE, &CDRUCKENKOPIENDLG::OnMore)
    ON_BN_CLICKED(IDC_COPIES_FEWER, &CDRUCKENKOPIENDLG::OnFewer)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CDRUCKENKOPIENDLG::CDRUCKENKOPIENDLG() : CDialog(IDD_COPIES) {}

CDRUCKENKOPIENDLG::~CDRUCKENKOPIENDLG() = default;

void CDRUCKENKOPIENDLG::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_COPIES_COUNT, m_nCopies);
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
}

// A count stored outside 1 to 5 is shown as the number printing makes of it.
BOOL CDRUCKENKOPIENDLG::OnInitDialog()
{
    // This comes before CDialog::OnInitDialog because that call runs DoDataExchange, which puts
    // m_nCopies into the edit box; a stored 0 shows 1, and 7 shows 5.
    m_nCopies = CopiesPrinted(m_nCopies);
    CDialog::OnInitDialog();
    // m_hIcon is reused for both buttons and keeps the cancel icon afterwards.
    m_hIcon = ::LoadIcon(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDI_OK));
    m_btnOk.SetIcon(m_hIcon);
    m_hIcon = ::LoadIcon(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDI_CANCEL));
    m_btnCancel.SetIcon(m_hIcon);
    // OnCtlColor hands out these brushes, so they are renewed before the dialog first paints.
    m_hbrControls.Renew(kWhite);
    m_hbrDialog.Renew(kSkyBlue);
    GetDlgItem(IDC_COPIES_MORE)->EnableWindow(m_nCopies < kMostCopies);
    GetDlgItem(IDC_COPIES_FEWER)->EnableWindow(m_nCopies > kFewestCopies);
    return TRUE;
}

void CDRUCKENKOPIENDLG::OnMore()
{
    // Reading the edit box first makes a number the user typed the base: from a typed 2, More
    // gives 3 and enables Fewer.
    UpdateData(TRUE);
    if (m_nCopies < kMostCopies)
        ++m_nCopies;
    // At 5 the More button is switched off; Fewer is switched on whenever the count has left 1.
    GetDlgItem(IDC_COPIES_MORE)->EnableWindow(m_nCopies < kMostCopies);
    if (m_nCopies > kFewestCopies)
        GetDlgItem(IDC_COPIES_FEWER)->EnableWindow(TRUE);
    UpdateData(FALSE);
}

void CDRUCKENKOPIENDLG::OnFewer()
{
    // Mirrors OnMore: the typed count is read, lowered by one, and the buttons follow the new ends
    // of the range.
    UpdateData(TRUE);
    if (m_nCopies > kFewestCopies)
        --m_nCopies;
    if (m_nCopies == kFewestCopies)
        GetDlgItem(IDC_COPIES_FEWER)->EnableWindow(FALSE);
    if (m_nCopies < kMostCopies)
        GetDlgItem(IDC_COPIES_MORE)->EnableWindow(TRUE);
    UpdateData(FALSE);
}

void CDRUCKENKOPIENDLG::OnOK()
{
    // The test uses m_nCopies as the last exchange left it; on No the count becomes 2, is shown,
    // and the dialog stays open.
    if (m_nCopies == kFewestCopies &&
        MessageBox("HINWEIS:                                \n"
                   "Sie sollten mindestens eine Kopie der   \n"
                   "Rechnungen für Ihre Unterlagen drucken! \n"
                   "Diese brauchen Sie z.B. bei einer       \n"
                   "Prüfung durch das Finanzamt.            \n"
                   "                                        \n"
                   "Wollen Sie die Rechnungen wirklich      \n"
                   "nur einmal Ausdrucken?                  \n",
                   "Kopien drucken...", MB_ICONINFORMATION | MB_YESNO) == IDNO) {
        m_nCopies = 2;
        UpdateData(FALSE);
        return;
    }
    CDialog::OnOK();
}

HBRUSH CDRUCKENKOPIENDLG::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hbr = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    // Three rows of control ids with colours and a brush: the count and the four buttons, every
    // static, and the dialog itself.
    return AnswerCtlColor(pDC, pWnd, nCtlColor, hbr, {
        {{IDC_COPIES_COUNT, IDOK, IDCANCEL, IDC_COPIES_MORE, IDC_COPIES_FEWER}, kWhite, kBlack, m_hbrControls},
        {{kCtlEveryStatic}, kSkyBlue, kBlack, m_hbrDialog},
        {{kCtlTheDialog}, kSkyBlue, kKeepColour, m_hbrDialog},
    });
}

}  // namespace zentavo
