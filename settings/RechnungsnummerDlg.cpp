/*
 * Edits the invoice counters that the caller put in the members. The raise and lower buttons step
 * the first last number, each pointer move sets both next numbers to last + 1, and a base number
 * typed by the user can reset the first counter after a confirmation. ShowMembers and OnInitDialog
 * raise m_bShowingMembers while the fields are written, so OnChangeBaseNumber ignores those
 * writes. OnOK closes with IDOK only when the fields hold numbers and the base number is in range.
 */
#include "settings/RechnungsnummerDlg.h"

#include "settings/DialogBrush.h"
#include "settings/InvoiceCounter.h"
#include "resources/zentavo/resource.h"

#include <cstdlib>

namespace zentavo {

namespace {

// The field holds a whole number and nothing else.
BOOL ParseWholeNumber(const CString& strText, long& rValue)
{
    CString strTrimmed = strText;
    strTrimmed.Trim();
    if (strTrimmed.IsEmpty())
        return FALSE;
    char* pszEnd = nullptr;
    rValue = std::strtol(strTrimmed, &pszEnd, 10);
    // strtol stops at the first character it cannot read, so only a stop at the end of the text
    // means the whole field was a number: " 0 " gives 0 and TRUE, while "12a" gives 12 and FALSE.
    return *pszEnd == '\0';
}

}  // namespace

IMPLEMENT_DYNAMIC(CRechnungsnummerDlg, CDialog)

BEGIN_MESSAGE_MAP(CRechnungsnummerDlg, CDialog)
    ON_BN_CLICKED(IDC_RAISE_LAST_NUMBER, &CRechnungsnummerDlg::OnRaiseLastNumber)
    ON_BN_CLICKED(IDC_LOWER_LAST_NUMBER, &CRechnungsnummerDlg::OnLowerLastNumber)
    ON_WM_MOUSEMOVE()
    ON_EN_CHANGE(IDC_BASE_NUMBER, &CRechnungsnummerDlg::OnChangeBaseNumber)
    ON_BN_CLICKED(IDC_USE_BASE_NUMBER, &CRechnungsnummerDlg::OnUseBaseNumber)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CRechnungsnummerDlg::CRechnungsnummerDlg() : CDialog(IDD_INVOICE_NUMBER) {}

CRechnungsnummerDlg::~CRechnungsnummerDlg() = default;

// On UpdateData(TRUE), a field that holds no number makes the exchange fail. On FALSE, the members
// are written into the fields, and that write raises the base field's change notification.
void CRechnungsnummerDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LAST_NUMBER, m_nLastNumber);
    DDX_Text(pDX, IDC_LAST_NUMBER_2, m_nLastNumber2);
    DDX_Text(pDX, IDC_NEXT_NUMBER, m_nNextNumber);
    DDX_Text(pDX, IDC_NEXT_NUMBER_2, m_nNextNumber2);
    DDX_Text(pDX, IDC_BASE_NUMBER, m_nBaseNumber);
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
}

BOOL CRechnungsnummerDlg::OnInitDialog()
{
    // CDialog::OnInitDialog writes the members into the fields; the flag keeps that write of the
    // default base 0 from bringing up the zero notice or enabling the use button.
    m_bShowingMembers = TRUE;
    CDialog::OnInitDialog();
    m_bShowingMembers = FALSE;
    m_hIcon = ::LoadIcon(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDI_OK));
    m_btnOk.SetIcon(m_hIcon);
    m_hIcon = ::LoadIcon(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDI_CANCEL));
    m_btnCancel.SetIcon(m_hIcon);
    m_hbrDialog.Renew(kSkyBlue);
    m_hbrControls.Renew(kWhite);
    GetDlgItem(IDC_USE_BASE_NUMBER)->EnableWindow(FALSE);
    return TRUE;
}

void CRechnungsnummerDlg::ShowMembers()
{
    m_bShowingMembers = TRUE;
    UpdateData(FALSE);
    m_bShowingMembers = FALSE;
}

void CRechnungsnummerDlg::OnOK()
{
    // A field that holds no number keeps the dialog open.
    if (!UpdateData(TRUE))
        return;
    // 0 is the base a new installation stores; anything outside the numbers is not.
    if (m_nBaseNumber < 0 || m_nBaseNumber > kHighestInvoiceNumber) {
        MessageBox("Bitte geben Sie als Basis - Rechnungsnummer eine   \n"
                   "Zahl von 1 bis 2147483646 ein!                     \n"
                   "                                                   \n"
                   "Die Eingabe wird nicht übernommen.                 \n",
                   "Ungültige Eingabe...", MB_OK);
        return;
    }
    EndDialog(IDOK);
}

// The next number must stay one an invoice can get.
void CRechnungsnummerDlg::OnRaiseLastNumber()
{
    UpdateData(TRUE);
    // The last number stops one below the highest, so the next number, last + 1, stays within
    // range; at that point a press only brings up the notice.
    if (m_nLastNumber < kHighestInvoiceNumber - 1)
        ++m_nLastNumber;
    else
        MessageBox("Die nächste Rechnungsnummer kann nicht höher       \n"
                   "als 2147483646 sein.                               \n",
                   "Rechnungsnummer ändern", MB_ICONINFORMATION | MB_OK);
    ShowMembers();
}

void CRechnungsnummerDlg::OnLowerLastNumber()
{
    UpdateData(TRUE);
    // Lowering stops at 1: a last number of 1 stays 1.
    if (m_nLastNumber > 1)
        --m_nLastNumber;
    ShowMembers();
}

// The next numbers follow the last ones whenever the pointer crosses the dialog.
void CRechnungsnummerDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    UpdateData(TRUE);
    const bool bFirstCounter = m_nAddressChoice == 0;
    // The three controls of the counter not chosen are disabled: with choice 0, the second
    // counter's raise and lower buttons and its last-number field; otherwise, the first counter's.
    const int nUnused[3] = {bFirstCounter ? IDC_RAISE_LAST_NUMBER_2 : IDC_LOWER_LAST_NUMBER,
                            bFirstCounter ? IDC_LOWER_LAST_NUMBER_2 : IDC_RAISE_LAST_NUMBER,
                            bFirstCounter ? IDC_LAST_NUMBER_2 : IDC_LAST_NUMBER};
    for (int nID : nUnused)
        GetDlgItem(nID)->EnableWindow(FALSE);
    // The next numbers are overwritten from the last ones: a last number of 41 shows 42 on this
    // move, whatever was typed into the next field.
    m_nNextNumber = m_nLastNumber + 1;
    m_nNextNumber2 = m_nLastNumber2 + 1;
    ShowMembers();
    CDialog::OnMouseMove(nFlags, point);
}

void CRechnungsnummerDlg::OnChangeBaseNumber()
{
    // The program's own writes to the field are skipped, so only the user's typing gets past here.
    if (m_bShowingMembers)
        return;
    CString strField;
    GetDlgItemText(IDC_BASE_NUMBER, strField);
    long nTyped = 0;
    // Only a field that is exactly a number equal to zero, such as "0" or " 00 ", brings up the
    // notice; "0a" or an empty field does not.
    if (ParseWholeNumber(strField, nTyped) && nTyped == 0) {
        MessageBox("Die Zahl 0 kann nicht eingegeben \n"
                   "werden.                          \n",
                   "Falscher Wert...", MB_ICONINFORMATION | MB_OK);
        m_nBaseNumber = 1;
    }
    // Any edit by the user enables the use button, even one that is not a number.
    GetDlgItem(IDC_USE_BASE_NUMBER)->EnableWindow(TRUE);
}

void CRechnungsnummerDlg::OnUseBaseNumber()
{
    if (!UpdateData(TRUE))
        return;
    // m_strNewInvoiceAllowed comes from the caller. "Nein" turns the button into a close through
    // OnOK, which still checks the base number's range.
    if (m_strNewInvoiceAllowed == "Nein") {
        MessageBox("Sie haben bereits eine neue Rechnung angelegt!     \n"
                   "Eine neue Rechnungsnummer wurde generiert.         \n"
                   "                                                   \n"
                   "Wenn Sie mit dieser Rechnungsnummer eine           \n"
                   "Rechnung gedruckt haben, können Sie wieder eine    \n"
                   "neue Basis-Rechnungsnummer anlegen.                \n"
                   "                                                   \n"
                   "Sie können jetzt auch das Programm schließen       \n"
                   "und dann gleich wieder öffnen. Somit wird die neue \n"
                   "Rechnungsnummer zurückgesetzt und Sie können eine  \n"
                   "neue Basis - Rechnungsnummer anlegen.                   \n",
                   "Neue Rechnung anlegen", MB_ICONINFORMATION | MB_OK);
        OnOK();
        return;
    }
    if (m_nBaseNumber < 1) {
        MessageBox("Bitte geben Sie eine Zahl größer Null ein!         \n"
                   "                                                   \n"
                   "Die Eingabe wird nicht als Basis - Rechnungsnummer \n"
                   "übernommen.                                        \n",
                   "Ungültige Eingabe...", MB_OK);
        // A base below 1, including 0, is replaced by 1, and ShowMembers below puts it in the
        // field.
        m_nBaseNumber = 1;
    } else if (m_nBaseNumber > kHighestInvoiceNumber) {
        MessageBox("Bitte geben Sie eine Zahl bis 2147483646 ein!      \n"
                   "                                                   \n"
                   "Die Eingabe wird nicht als Basis - Rechnungsnummer \n"
                   "übernommen.                                        \n",
                   "Ungültige Eingabe...", MB_OK);
        m_nBaseNumber = 1;
    } else if (MessageBox("HINWEIS:                                    \n"
                          "                                                       \n"
                          "Sie sind im Begriff die Rechnungsnummer zu verändern!  \n"
                          "Falls Sie vorher eine andere Rechnungsnummer als       \n"
                          ">>Basis - Rechnungsnummer<< angelegt haben, sind die   \n"
                          "Rechnungsnummern der Reihenfolge nach evtl. nicht mehr \n"
                          "plausibel.                                             \n"
                          "                                                       \n"
                          "Wollen Sie wirklich diese Rechnungsnummer als          \n"
                          "Basis - Rechnungsnummer verwenden?                     \n",
                          "Basis - Rechnungsnummer", MB_ICONQUESTION | MB_YESNO) == IDYES) {
        // Only the first counter follows the base: base 100 gives last 99 and next 100. The second
        // counter, and a No answer, leave the members as they were taken in.
        m_nLastNumber = m_nBaseNumber - 1;
        m_nNextNumber = m_nBaseNumber;
    }
    ShowMembers();
}

HBRUSH CRechnungsnummerDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // The dialog and its static texts share the sky-blue brush. The number fields, spin controls
    // and buttons get the white m_hbrControls renewed in OnInitDialog.
    HBRUSH hbr = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return AnswerCtlColor(pDC, pWnd, nCtlColor, hbr, {
        {{kCtlTheDialog}, kSkyBlue, kKeepColour, m_hbrDialog},
        {{IDC_STATIC, IDC_NUMBER_STATIC}, kSkyBlue, kBlack, m_hbrDialog},
        {{IDC_LAST_NUMBER, IDC_LAST_NUMBER_2, IDC_NEXT_NUMBER, IDC_NEXT_NUMBER_2, IDC_BASE_NUMBER, IDOK, IDCANCEL,
          IDC_SPIN_LAST_NUMBER_2, IDC_SPIN_NEXT_NUMBER_2, IDC_NUMBER_BUTTON_1, IDC_LOWER_LAST_NUMBER_2,
          IDC_RAISE_LAST_NUMBER_2, IDC_LOWER_LAST_NUMBER, IDC_RAISE_LAST_NUMBER, IDC_USE_BASE_NUMBER},
         kWhite, kBlack, m_hbrControls},
    });
}

}  // namespace zentavo
