/*
 * Runs the payment reminder dialog. It keeps a running total of three amount edits, strips points
 * and euro signs from an amount as it is typed, and on OK refuses to close until the address,
 * invoice number, amounts and a future due date are given. UpdateData(TRUE) pulls the controls
 * into the members, CalculateTotal counts them into the g_dReminder globals, and UpdateData(FALSE)
 * shows the results. Each amount edit's change notice goes through OnAmountChanged<n> to
 * AmountChanged. The index n picks from AmountField and AmountEdit in the order open amount, fees,
 * interest.
 */
#include "records/MahnungDlg.h"

#include "money/AmountEditing.h"

#include "resources/zentavo/resource.h"

namespace zentavo {

// Expands the dialog's state list with STATE_TABLE_DEFINE, the counterpart of the header's
// STATE_TABLE_DECLARE, for the four Money globals.
REMINDER_DIALOG_STATE(STATE_TABLE_DEFINE)

namespace {

// Pixels added on each side of the total's rectangle in OnPaint. A 100 by 20 total becomes a 110
// by 30 green area.
constexpr int kGreenFrameWidth = 5;
const char kWrongCharacterCaption[] = "Falsches Zeichen...";
const char kCheckCaption[] = "Zahlungserinnerungen u. Mahnungen";

// The amount in whole cents, read as an invoice line's amount is: "100 Euro" is 100, an empty
// field is 0, and so is an unusable one ("1,234,56", "1 234,56"), which the check refuses.
Money AmountOf(const CString& strText)
{
    Decimal amount;
    ReadLineAmount(strText, amount);
    return Money::RoundedToCents(amount);
}

BOOL IsUnusableAmount(const CString& strText)
{
    Decimal amount;
    return ReadLineAmount(strText, amount) == NumberForm::Unusable;
}

}  // namespace

IMPLEMENT_DYNAMIC(CMahnungDlg, CDialog)

using AmountHandler = void (CMahnungDlg::*)();
// The cast turns each template instance into the plain member pointer type that the message map
// entries take.
#define AMOUNT_HANDLER(n) static_cast<AmountHandler>(&CMahnungDlg::OnAmountChanged<n>)

// The indexes 0 to 2 given to the amount handlers must match the order of AmountField and
// AmountEdit.
BEGIN_MESSAGE_MAP(CMahnungDlg, CDialog)
    ON_EN_CHANGE(IDC_REMINDER_OPEN_AMOUNT, AMOUNT_HANDLER(0))
    ON_EN_CHANGE(IDC_REMINDER_FEES, AMOUNT_HANDLER(1))
    ON_EN_CHANGE(IDC_REMINDER_INTEREST, AMOUNT_HANDLER(2))
    ON_NOTIFY(DTN_DATETIMECHANGE, IDC_REMINDER_DUE_DATE, &CMahnungDlg::OnDueDateChanged)
    ON_BN_CLICKED(IDOK, &CMahnungDlg::OnAcceptReminder)
    ON_WM_CTLCOLOR()
    ON_WM_PAINT()
END_MESSAGE_MAP()

#undef AMOUNT_HANDLER

CMahnungDlg::CMahnungDlg() : CDialog(IDD_REMINDER) {}

CMahnungDlg::~CMahnungDlg() = default;

void CMahnungDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_REMINDER_NAME, m_strCustomerName);
    DDX_Text(pDX, IDC_REMINDER_STREET, m_strCustomerStreet);
    DDX_Text(pDX, IDC_REMINDER_TOWN, m_strCustomerTown);
    DDX_Text(pDX, IDC_REMINDER_INVOICE_NUMBER, m_strInvoiceNumber);
    DDX_Text(pDX, IDC_REMINDER_OPEN_AMOUNT, m_strOpenAmount);
    DDX_Text(pDX, IDC_REMINDER_FEES, m_strFees);
    DDX_Text(pDX, IDC_REMINDER_INTEREST, m_strInterest);
    DDX_Text(pDX, IDC_REMINDER_TOTAL, m_strTotal);
    DDX_DateTimeCtrl(pDX, IDC_REMINDER_DUE_DATE, m_dtDueDate);
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
}

BOOL CMahnungDlg::OnInitDialog()
{
    // Set before CDialog::OnInitDialog, whose data exchange pushes the member into the date
    // picker. Without it the picker would start from the member's default value.
    m_dtDueDate = COleDateTime::GetCurrentTime();
    CDialog::OnInitDialog();
    m_btnOk.SetIcon(::LoadIcon(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDI_OK)));
    m_btnCancel.SetIcon(::LoadIcon(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDI_CANCEL)));
    m_hbrBlue.Renew(kSkyBlue);
    m_hbrWhite.Renew(kWhite);
    // CalculateTotal's UpdateData(TRUE) also reads the picker back into m_dtDueDate.
    CalculateTotal();
    // Set again after the exchange above, so that the shown text is formatted from the current
    // time.
    m_dtDueDate = COleDateTime::GetCurrentTime();
    m_strDueDate = m_dtDueDate.Format("%d.%m.%Y");
    UpdateData(FALSE);
    return TRUE;
}

CString& CMahnungDlg::AmountField(int nField)
{
    // The table holds this object's member addresses, so it is built on each call. nField must lie
    // between 0 and kAmounts - 1; nothing checks it.
    CString* const fields[kAmounts] = {&m_strOpenAmount, &m_strFees, &m_strInterest};
    return *fields[nField];
}

CEdit* CMahnungDlg::AmountEdit(int nField)
{
    static const int kAmountIDs[kAmounts] = {IDC_REMINDER_OPEN_AMOUNT, IDC_REMINDER_FEES, IDC_REMINDER_INTEREST};
    return static_cast<CEdit*>(GetDlgItem(kAmountIDs[nField]));
}

// The rewritten field puts the caret where typing goes on.
void CMahnungDlg::ShowAmountField(int nField, int nCaret)
{
    // Writes every member back to its control, so all fields are refreshed, not only nField.
    UpdateData(FALSE);
    AmountEdit(nField)->SetSel(nCaret, nCaret);
}

void CMahnungDlg::CalculateTotal()
{
    // Reads every edit first, so the counted amounts are the ones on screen.
    UpdateData(TRUE);
    g_dReminderOpenAmount = AmountOf(m_strOpenAmount);
    g_dReminderFees = AmountOf(m_strFees);
    g_dReminderInterest = AmountOf(m_strInterest);
    // The sum is in whole cents: 100,00 plus 5,00 plus 1,25 gives 106,25, shown as "106,25".
    g_dReminderTotal = g_dReminderOpenAmount + g_dReminderFees + g_dReminderInterest;
    m_strTotal = g_dReminderTotal.AmountText();
    m_strFeesText = g_dReminderFees.AmountText();
    m_strInterestText = g_dReminderInterest.AmountText();
    m_strOpenAmountText = g_dReminderOpenAmount.AmountText();
    UpdateData(FALSE);
}

// Points and euro signs go at once, all of them: a pasted "1.234.567,00" is 1234567,00.
void CMahnungDlg::AmountChanged(int nField)
{
    // The member still holds the field's text before the change.
    const CString strBefore = AmountField(nField);
    // From here the member holds the new text, while strBefore keeps the text from before the
    // keystroke for AmountWithoutPoints.
    UpdateData(TRUE);
    CString& strField = AmountField(nField);
    if (strField.Find('.') != -1) {
        int nSelStart = 0;
        int nCaret = 0;
        // The selection end is taken before the message box and before the text is rewritten.
        // AmountWithoutPoints may change nCaret, and ShowAmountField then uses the result.
        AmountEdit(nField)->GetSel(nSelStart, nCaret);
        MessageBox("Geben Sie Bitte ein Komma für die \nKommastellen ein. Beispiel: 99,99", kWrongCharacterCaption,
                   MB_ICONINFORMATION | MB_OK);
        strField = AmountWithoutPoints(strBefore, strField, nCaret);
        ShowAmountField(nField, nCaret);
    }
    // The single byte the message names as the euro sign.
    if (strField.Find('\x80') != -1) {
        MessageBox("Das € - Zeichen wird automatisch eingefügt. \nSie müssen dieses Zeichen nicht einfügen.   ",
                   kWrongCharacterCaption, MB_ICONINFORMATION | MB_OK);
        // Remove drops every occurrence, so "12€€" becomes "12".
        strField.Remove('\x80');
        // Typing goes on after the dropped character.
        ShowAmountField(nField, strField.GetLength());
    }
    // Runs on every change, cleaned or not, so the total follows each keystroke.
    CalculateTotal();
}

void CMahnungDlg::OnDueDateChanged(NMHDR*, LRESULT* pResult)
{
    UpdateData(TRUE);
    // Day, month and four-digit year, zero-padded and separated by dots. The text stays in step
    // with the picker, since DoDataExchange does not bind m_strDueDate.
    m_strDueDate = m_dtDueDate.Format("%d.%m.%Y");
    UpdateData(FALSE);
    *pResult = 0;
}

void CMahnungDlg::OnAcceptReminder()
{
    // The current time is taken once, before the checks, and the due date is compared with it
    // further down.
    const COleDateTime now = COleDateTime::GetCurrentTime();
    UpdateData(TRUE);
    // Every check runs even after one fails, so several messages can appear in a row. Only the
    // amount loop stops at its first unusable field.
    BOOL bRefused = FALSE;
    auto refuse = [&](LPCTSTR pszText) {
        MessageBox(pszText, kCheckCaption, MB_ICONINFORMATION | MB_OK);
        bRefused = TRUE;
    };
    if (m_strCustomerName.IsEmpty() || m_strCustomerStreet.IsEmpty() || m_strCustomerTown.IsEmpty())
        refuse("Sie haben nicht alle Eingaben für die Adresse des Kunden vorgenommen!   \n"
               "                                                                        \n"
               "Bitte vervollständigen Sie Ihre Eingaben.");
    // The bare label text "Rechnungsnummer: " counts as no number.
    if (m_strInvoiceNumber.IsEmpty() || m_strInvoiceNumber == "Rechnungsnummer: ")
        refuse("Sie haben keine Rechnungsnummer angegeben!   \n"
               "                                             \n"
               "Bitte vervollständigen Sie Ihre Eingaben.");
    // Only the open amount must be filled in; empty fees or interest count as 0.
    if (m_strOpenAmount.IsEmpty())
        refuse("Sie haben den Rechnungsbetrag ( Offener Betrag ) nicht angegeben! \n"
               "                                                                  \n"
               "Bitte vervollständigen Sie Ihre Eingaben.");
    static const char* const kAmountLabels[kAmounts] = {"Offener Betrag", "Mahnspesen", "Verzugszinsen"};
    for (int nField = 0; nField < kAmounts; ++nField) {
        if (IsUnusableAmount(AmountField(nField))) {
            CString strText;
            strText.Format("Der Betrag \"%s\" ist keine gültige Zahl.\n%s", kAmountLabels[nField], kAmountFormHint);
            refuse(strText);
            break;
        }
    }
    if (m_strDueDate.IsEmpty())
        refuse("Sie haben kein Fälligkeitsdatum angegeben!   \n"
               "                                             \n"
               "Bitte vervollständigen Sie Ihre Eingaben.      ");
    // The comparison uses the full date and time, not the date alone. It is skipped when either
    // value is invalid.
    if (m_dtDueDate.GetStatus() == COleDateTime::valid && now.GetStatus() == COleDateTime::valid && m_dtDueDate < now) {
        refuse("Das ausgewählte Fälligkeitsdatum ist nicht       \n"
               "plausibel!                                       \n"
               "                                                 \n"
               "Bitte wählen Sie ein Fälligkeitsdatum, welches   \n"
               "in der Zukunft liegt.                            \n");
        // DoDataExchange does not refill m_strDueDate. So until the picker sends another change,
        // the next OK is also refused as having no due date.
        m_strDueDate.Empty();
    }
    // The dialog closes only when no check failed. CDialog::OnOK exchanges the data again and ends
    // the dialog with IDOK.
    if (!bRefused)
        CDialog::OnOK();
}

HBRUSH CMahnungDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hbr = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    // The listed edits, the picker and both buttons get a white background with black text; the
    // dialog and every static get sky blue.
    return AnswerCtlColor(pDC, pWnd, nCtlColor, hbr, {
        {{IDC_REMINDER_NAME, IDC_REMINDER_STREET, IDC_REMINDER_TOWN, IDC_REMINDER_INVOICE_NUMBER,
          IDC_REMINDER_OPEN_AMOUNT, IDC_REMINDER_FEES, IDC_REMINDER_INTEREST, IDC_REMINDER_TOTAL, IDC_REMINDER_DUE_DATE,
          IDOK, IDCANCEL},
         kWhite, kBlack, m_hbrWhite},
        {{kCtlTheDialog, kCtlEveryStatic}, kSkyBlue, kBlack, m_hbrBlue},
    });
}

// The total stands in a green frame.
void CMahnungDlg::OnPaint()
{
    // Fills a green rectangle behind the total. The total control paints over the middle, so only
    // a rim kGreenFrameWidth wide shows.
    CPaintDC dc(this);
    CRect rc;
    GetDlgItem(IDC_REMINDER_TOTAL)->GetWindowRect(&rc);
    // GetWindowRect gives screen coordinates; the paint DC needs the dialog's client coordinates.
    ScreenToClient(&rc);
    rc.InflateRect(kGreenFrameWidth, kGreenFrameWidth);
    CBrush brush(kGreen);
    dc.FillRect(&rc, &brush);
}

}  // namespace zentavo
