// "Dialog: Rechnungen - Verwalten": the invoice management, and an archived invoice it opened
// taken into the invoice state for form mode 0.
#include "shell/VaroView.h"

#include "render/LineSlotsInUse.h"

#include <cstdlib>

namespace zentavo {

// Opening the manager always switches to form mode 0 and marks nothing printed. The manual-entry
// and product-list commands stay disabled even when the dialog is cancelled. The opened word is
// reset to "Aus" first, so only a run that opened an invoice this time reads "Ein".
void CVaroView::OnInvoiceManagerDlg()
{
    CZahlungsverkehrDlg& dlg = m_dlgInvoiceManager;
    dlg.m_strInvoiceOpened = "Aus";
    dlg.m_strBasePath = g_strBasePath;
    g_strInvoicePrinted = "NO";
    g_nFormMode = 0;
    m_bDisableInvoiceForm = 0;
    m_bDisableManualEntry = 1;
    m_bDisableProductList = 1;

    if (dlg.DoModal() == IDOK) {
        if (dlg.m_strInvoiceOpened == "Ein") {
            // With an archived invoice open, these six commands are disabled, and of the form
            // commands only the invoice form is left enabled.
            for (BYTE* pFlag : {&m_bDisableNewInvoice, &m_bDisableLayoutDlg, &m_bDisableInvoiceNumberDlg,
                                &m_bDisableReminderDlg, &m_bDisableTakeOverData, &m_bDisableChangeDate})
                *pFlag = 1;
            m_bDisableInvoiceForm = 0;
        }
        m_strBackToForm = dlg.m_strBackToForm;
        // Only the exit word "NO" skips the take-over; any other word, an empty one included,
        // copies the record over the invoice state.
        if (m_strBackToForm != "NO")
            TakeOverArchivedInvoice(dlg.m_record);
        // Page 2 carries the totals of an invoice that reaches past row 8, as on paper.
        if (SlotsEightToTwentyThreeInUse(m_form)) {
            m_bDisableShowPage2 = 0;
        } else {
            // Without a page 2 the shown page is forced back to 1, so the view never stays on a
            // page whose command is now disabled.
            m_bDisableShowPage2 = 1;
            m_form.m_nShownPage = 1;
        }
        m_bDisableShowPage1 = 0;
    }
    Invalidate(TRUE);
    UpdateWindow();
}

void CVaroView::TakeOverArchivedInvoice(const InvoiceArchiveRecord& record)
{
    m_form.m_strCustomerName = record.strCustomerName;
    m_form.m_strCustomerStreet = record.strCustomerStreet;
    m_form.m_strCustomerTown = record.strCustomerTown;
    g_strInvoiceDate = record.strInvoiceDate;
    g_strInvoiceNumberLine = record.strInvoiceNumberLine;
    g_strTaxLine = record.strTaxLine;
    // std::atoi and std::atof return 0 for text that starts with no number, so a damaged option or
    // rate field comes back as 0 rather than failing.
    m_dlgLayout.m_nTaxIdOption = std::atoi(record.strLayoutTaxIdOption);
    g_nTaxIdOption = std::atoi(record.strTaxIdOption);
    g_strShowDeliveryDate = record.strShowDeliveryDate;
    g_strShowNoDeduction = record.strShowNoDeduction;
    g_strShowThanks = record.strShowThanks;
    g_strShowTransferNote = record.strShowTransferNote;
    for (int i = 0; i < InvoiceForm::kLineSlots; ++i) {
        m_form.m_strDescLine1[i] = record.strDescLine1[i];
        m_form.m_strDescLine2[i] = record.strDescLine2[i];
        m_form.m_strQtyUnit[i] = record.strQtyUnit[i];
        m_form.m_strUnitPrice[i] = record.strUnitPrice[i];
        m_form.m_strLinePrice[i] = record.strLinePrice[i];
    }
    g_strNetTotal = record.strNetTotal;
    g_strVatAmount = record.strVatAmount;
    g_strGrossTotal = record.strGrossTotal;
    g_dVatRate = std::atof(record.strVatRate);
}

}  // namespace zentavo
