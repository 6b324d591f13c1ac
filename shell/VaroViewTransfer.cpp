// "Manuelle Eingabe" and the take-over of the entry dialog's address, lines and totals into the
// invoice state, with the dialog or without it.
#include "shell/VaroView.h"

#include "settings/SettingFiles.h"
#include "suite/HandOverFile.h"

namespace zentavo {

void CVaroView::PrepareEntryDialog()
{
    m_dlgManualEntry.m_strBasePath = g_strBasePath;
    EmptyHandOverFiles(g_strBasePath);
    ReadSettingRate(g_strBasePath, SuiteFile::VatRate, m_dlgManualEntry.m_dVatRate);
}

void CVaroView::OnManualEntry()
{
    PrepareEntryDialog();
    if (m_dlgManualEntry.DoModal() == IDOK) {
        // "Produktliste öffnen" ended the dialog without its checks and its cut of the
        // descriptions. Products taken there lead into the entry dialog again, nested, which takes
        // the lines over when it ends with OK; cancelled, the invoice keeps what it had, and no
        // picked price stands beside an old description.
        const bool bProductListAsked = m_dlgManualEntry.m_bOpenProductList;
        if (bProductListAsked)
            OnProductList();
        m_bDisableShowPage1 = 0;
        if (!bProductListAsked)
            TakeOverEntry();
    }
    m_dlgManualEntry.m_bOpenProductList = false;
    Invalidate(TRUE);
    UpdateWindow();
}

void CVaroView::ApplyEntryToInvoice()
{
    PrepareEntryDialog();
    m_bDisableShowPage1 = 0;
    if (!m_dlgManualEntry.m_bOpenProductList)
        TakeOverEntry();
    g_nFormMode = 1;
    m_form.m_nShownPage = 1;
    Invalidate(TRUE);
    UpdateWindow();
}

void CVaroView::TakeOverEntry()
{
    CHandeingabeDlg& dlg = m_dlgManualEntry;
    m_form.m_nShownPage = dlg.m_nPage;
    g_strNetTotal = dlg.m_strNetTotal;
    g_strVatAmount = dlg.m_strVatAmount;
    g_strGrossTotal = dlg.m_strGrossTotal;
    if (dlg.m_strCustomerLastName.IsEmpty())
        m_form.m_strCustomerName.Empty();
    else
        m_form.m_strCustomerName.Format("%s %s", static_cast<LPCTSTR>(dlg.m_strCustomerFirstName),
                                 static_cast<LPCTSTR>(dlg.m_strCustomerLastName));
    m_form.m_strCustomerFirstName = dlg.m_strCustomerFirstName;
    m_form.m_strCustomerStreet = dlg.m_strCustomerStreet;
    m_form.m_strCustomerTown = dlg.m_strCustomerTown;

    BOOL bLinesAfterEight = FALSE;
    for (int i = 0; i < InvoiceForm::kLineSlots; ++i) {
        const bool bPage1 = CHandeingabeDlg::PageOfSlot(i) == 1;
        const CHandeingabeDlg::SlotStores slot = dlg.Slot(i);
        CString& strQty = slot.qty;
        const CString& strUnit = slot.unit;
        CString& strUnitPrice = slot.unitPrice;
        const CString& strDescription = slot.description;
        // The zero test reads the page's own stored totals, not the rows the dialog shows.
        const CString& strLineTotal = slot.lineTotal;

        m_form.m_strDescLine1[i] = dlg.m_strDescLine[i][0];
        m_form.m_strDescLine2[i] = dlg.m_strDescLine[i][1];

        strQty = DecimalPointToComma(strQty);
        m_form.m_strQtyUnit[i].Format("%s %s", static_cast<LPCTSTR>(strQty), static_cast<LPCTSTR>(strUnit));

        // The price the dialog computed with, with its decimals: quantity times the shown price is
        // the shown line total, also when the dialog computes again. A comma keeps its cents.
        if (!strUnitPrice.IsEmpty()) {
            ReadUnitPrice(strUnitPrice, m_form.m_dUnitPrice[i]);
            strUnitPrice = m_form.m_dUnitPrice[i].Format(2);
        }
        m_form.m_strUnitPrice[i] = strUnitPrice.IsEmpty() ? CString() : DecimalPointToComma(strUnitPrice + " €");

        m_form.m_strLinePrice[i] = DecimalPointToComma(!bPage1 && strLineTotal == "0.00 €" ? CString() : strLineTotal);
        if (m_form.m_strLinePrice[i] == "0,00 €")
            m_form.m_strLinePrice[i].Empty();

        if (i >= 8 && !(strDescription.IsEmpty() && strQty.IsEmpty() && strUnitPrice.IsEmpty() && strUnit.IsEmpty()))
            bLinesAfterEight = TRUE;
    }
    m_bDisableShowPage2 = bLinesAfterEight ? 0 : 1;
}

}  // namespace zentavo
