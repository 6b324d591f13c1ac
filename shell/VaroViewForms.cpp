// The form commands: the invoice being written (form mode 1), the four reminder forms (modes 2 to
// 5), and the reminder dialog that fills them.
#include "shell/VaroView.h"

namespace zentavo {

namespace {

// The prefix is stripped when the reminder dialog is filled and put back after it closes.
// "Rechnungsnummer: 42" becomes "42" and returns as "Rechnungsnummer: 42", so both uses must keep
// this exact text.
const char kInvoiceNumberPrefix[] = "Rechnungsnummer: ";

}  // namespace

void CVaroView::OnFormInvoice()
{
    m_form.m_nShownPage = 1;
    g_bArchivedInvoiceOpened = 0;
    m_dlgInvoiceManager.m_strArchivedInvoiceShown = "NO";
    g_strReminderFormOpen = "NO";
    g_strPrintFinished = "NO";
    g_strInvoicePrinted = "NO";
    g_strInvoiceFormReady = "OK";
    m_bDisableReminderDlg = 1;
    m_bDisableNewInvoice = 0;
    m_bDisableInvoiceNumberDlg = 0;
    m_bDisableLayoutDlg = 0;
    m_bDisableChangeDate = 0;
    // Three cases: "OK" enables taking over data, an empty word disables it, and any other word
    // leaves the flag as it was.
    if (g_strNewInvoiceCreated == "OK")
        m_bDisableTakeOverData = 0;
    else if (g_strNewInvoiceCreated == "")
        m_bDisableTakeOverData = 1;
    // This only enables; with no new invoice created, the two flags keep whatever they held.
    if (g_bNewInvoiceCreated == 1) {
        m_bDisableManualEntry = 0;
        m_bDisableProductList = 0;
    }
    m_bDisableShowPage2 = 1;
    g_nFormMode = 1;

    LoadCopiesAndOptionFiles();
    LoadLetterheadAndLayoutFiles();
    // The invoice date becomes today on every opening, as day.month.year with two-digit day and
    // month, after the option and letterhead files are read.
    g_strInvoiceDate = CTime::GetCurrentTime().Format("%d.%m.%Y");

    // The entry dialog's stores may have changed since its last OK (the product list writes them
    // without the check): lines that would not pass it stay out of a printable invoice.
    if (m_form.m_strUnitPrice[0] != "" && !m_dlgManualEntry.ReportIncompleteStores(this))
        ApplyEntryToInvoice();
    Invalidate(TRUE);
    UpdateWindow();
}

void CVaroView::OnFormPaymentReminder() { ChooseReminderForm(2); }
void CVaroView::OnFormFirstDunning() { ChooseReminderForm(3); }
void CVaroView::OnFormSecondDunning() { ChooseReminderForm(4); }
void CVaroView::OnFormLastDunning() { ChooseReminderForm(5); }

void CVaroView::ChooseReminderForm(int nFormMode)
{
    // The reminder dialog and the invoice form stay reachable while the nine commands below are
    // disabled. The previous reminder's amounts, dates and dialog fields are emptied before the
    // new mode is set.
    m_bDisableReminderDlg = 0;
    m_bDisableInvoiceForm = 0;
    for (BYTE* pFlag : {&m_bDisableNewInvoice, &m_bDisableInvoiceNumberDlg, &m_bDisableLayoutDlg, &m_bDisableChangeDate,
                        &m_bDisableTakeOverData, &m_bDisableManualEntry, &m_bDisableProductList, &m_bDisableShowPage1,
                        &m_bDisableShowPage2})
        *pFlag = 1;
    g_bArchivedInvoiceOpened = 0;
    for (CString* pAmount : {&g_strReminderOpenAmount, &g_strReminderFees, &g_strReminderInterest, &g_strReminderTotal})
        pAmount->Empty();
    m_form.m_strReminderDate.Empty();
    m_form.m_strReminderDueDate.Empty();
    ClearReminderDialog();
    g_nFormMode = nFormMode;
    g_strReminderPrinted = "NO";
    g_strReminderFormOpen = "OK";
    g_strPrintFinished = "NO";
    Invalidate(TRUE);
    UpdateWindow();
}

void CVaroView::ClearReminderDialog()
{
    CMahnungDlg& dlg = m_dlgReminder;
    for (CString* pField : {&dlg.m_strOpenAmount, &dlg.m_strFees, &dlg.m_strInterest, &dlg.m_strTotal,
                            &dlg.m_strInvoiceNumber, &dlg.m_strCustomerName, &dlg.m_strCustomerStreet,
                            &dlg.m_strCustomerTown, &dlg.m_strDueDate})
        pField->Empty();
}

void CVaroView::OnReminderDlg()
{
    CMahnungDlg& dlg = m_dlgReminder;
    // For an archived invoice on show, the dialog is prefilled from it: the customer, the number
    // without its prefix and the gross total as the open amount. The other four fields are
    // emptied.
    if (m_dlgInvoiceManager.m_strArchivedInvoiceShown == "OK") {
        dlg.m_strCustomerName = m_form.m_strCustomerName;
        dlg.m_strCustomerStreet = m_form.m_strCustomerStreet;
        dlg.m_strCustomerTown = m_form.m_strCustomerTown;
        dlg.m_strInvoiceNumber = g_strInvoiceNumberLine;
        dlg.m_strInvoiceNumber.Replace(kInvoiceNumberPrefix, "");
        dlg.m_strOpenAmount = g_strGrossTotal;
        if (dlg.m_strOpenAmount.Find(',') != -1)
            dlg.m_strOpenAmount.Remove('\x80');
        for (CString* pField : {&dlg.m_strFees, &dlg.m_strInterest, &dlg.m_strTotal, &dlg.m_strDueDate})
            pField->Empty();
    }
    // The prefill runs before this check, so a refused call still leaves the dialog filled and the
    // shown flag at "OK".
    if (g_strReminderFormOpen != "OK") {
        MessageBox("Sie müssen zuerst entweder das Formular: Zahlungserinnerung \n"
                   "oder ein Formular für eine Mahnung öffnen.",
                   "Dialog Mahnungen", MB_ICONINFORMATION | MB_OK);
        return;
    }
    // Cancel leaves the form and the globals untouched.
    if (dlg.DoModal() != IDOK)
        return;
    g_strInvoiceNumberLine.Format("%s%s", kInvoiceNumberPrefix, static_cast<LPCTSTR>(dlg.m_strInvoiceNumber));
    // Three amounts take the dialog's text members and the total takes m_strTotal. Each gets " €"
    // appended, so "12,50" shows as "12,50 €".
    const std::pair<CString*, const CString*> kAmounts[] = {
        {&g_strReminderOpenAmount, &dlg.m_strOpenAmountText},
        {&g_strReminderFees, &dlg.m_strFeesText},
        {&g_strReminderInterest, &dlg.m_strInterestText},
        {&g_strReminderTotal, &dlg.m_strTotal},
    };
    for (auto [pAmount, pText] : kAmounts)
        pAmount->Format("%s €", static_cast<LPCTSTR>(*pText));
    m_form.m_strReminderDate = dlg.m_strPickerDate;
    m_form.m_strReminderDueDate = dlg.m_strDueDate;
    m_form.m_strCustomerName = dlg.m_strCustomerName;
    m_form.m_strCustomerStreet = dlg.m_strCustomerStreet;
    m_form.m_strCustomerTown = dlg.m_strCustomerTown;
    g_strReminderPrinted = "NO";
    // The shown flag goes back to "NO", so the next opening of the dialog keeps what the user
    // typed instead of prefilling again.
    m_dlgInvoiceManager.m_strArchivedInvoiceShown = "NO";
    Invalidate(TRUE);
    UpdateWindow();
}

}  // namespace zentavo
