// "Manuelle Eingabe" and the take-over of the entry dialog's address, lines and totals into the
// invoice state, with the dialog or without it.
#include "shell/VaroView.h"

#include "settings/SettingFiles.h"

#include <cstdlib>

namespace {

constexpr int kRows = CHandeingabeDlg::kRows;

// Opened with truncation and closed at once; a file that cannot be opened is skipped.
void EmptyFile(const CString& strPath)
{
    CFile file;
    if (file.Open(strPath, CFile::modeCreate | CFile::modeWrite))
        file.Close();
}

// A price as typed or stored: the number at its start, with "." or "," as the decimal point, so
// a price stored with a comma keeps its cents; text without a leading number is 0.
double LeadingPrice(const CString& strText)
{
    CString strNumber = strText;
    strNumber.Replace(',', '.');
    return std::strtod(strNumber, nullptr);
}

}  // namespace

void CVaroView::PrepareEntryDialog()
{
    m_dlgManualEntry.m_strBasePath = g_strBasePath;
    for (LPCTSTR pszName : {"Name.dat", "Vorname.dat", "Strasse.dat", "Ort.dat"})
        EmptyFile(SettingFilePath(g_strBasePath, pszName));
    ReadSettingDouble(SettingFilePath(g_strBasePath, "Mwst.dat"), m_dlgManualEntry.m_dVatRate, MissingSetting::Keep);
}

void CVaroView::OnManualEntry()
{
    PrepareEntryDialog();
    if (m_dlgManualEntry.DoModal() == IDOK) {
        // "Produktliste öffnen" ended the dialog; the product list may lead back here, nested.
        if (m_dlgManualEntry.m_bOpenProductList)
            OnProductList();
        m_bDisableShowPage1 = 0;
        if (!m_dlgManualEntry.m_bOpenProductList)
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
    m_nShownPage = 1;
    Invalidate(TRUE);
    UpdateWindow();
}

void CVaroView::TakeOverEntry()
{
    CHandeingabeDlg& dlg = m_dlgManualEntry;
    m_nShownPage = dlg.m_nPage;
    g_strNetTotal = dlg.m_strNetTotal;
    g_strVatAmount = dlg.m_strVatAmount;
    g_strGrossTotal = dlg.m_strGrossTotal;
    if (dlg.m_strCustomerLastName.IsEmpty())
        m_strCustomerName.Empty();
    else
        m_strCustomerName.Format("%s %s", static_cast<LPCTSTR>(dlg.m_strCustomerFirstName),
                                 static_cast<LPCTSTR>(dlg.m_strCustomerLastName));
    m_strCustomerFirstName = dlg.m_strCustomerFirstName;
    m_strCustomerStreet = dlg.m_strCustomerStreet;
    m_strCustomerTown = dlg.m_strCustomerTown;

    BOOL bLinesAfterEight = FALSE;
    for (int i = 0; i < kLineSlots; ++i) {
        const bool bPage1 = i < kRows;
        const int nRow = bPage1 ? i : i - kRows;
        CString& strQty = bPage1 ? dlg.m_strQtyPage1[nRow] : dlg.m_strQtyPage2[nRow];
        const CString& strUnit = bPage1 ? dlg.m_strUnitPage1[nRow] : dlg.m_strUnitPage2[nRow];
        CString& strUnitPrice = bPage1 ? dlg.m_strUnitPricePage1[nRow] : dlg.m_strUnitPricePage2[nRow];
        const CString& strDescription = bPage1 ? dlg.m_strDescriptionPage1[nRow] : dlg.m_strDescriptionPage2[nRow];
        // The zero test reads the page's own stored totals, not the rows the dialog shows.
        const CString& strLineTotal = bPage1 ? dlg.m_strLineTotalPage1[nRow] : dlg.m_strLineTotalPage2[nRow];

        m_strDescLine1[i] = dlg.m_strDescLine[i][0];
        m_strDescLine2[i] = dlg.m_strDescLine[i][1];

        strQty.Replace('.', ',');
        m_strQtyUnit[i].Format("%s %s", static_cast<LPCTSTR>(strQty), static_cast<LPCTSTR>(strUnit));

        if (!strUnitPrice.IsEmpty()) {
            m_dUnitPrice[i] = LeadingPrice(strUnitPrice);
            strUnitPrice.Format("%.2f", m_dUnitPrice[i]);
        }
        m_strUnitPrice[i] = strUnitPrice.IsEmpty() ? CString() : strUnitPrice + " €";
        m_strUnitPrice[i].Replace('.', ',');

        m_strLinePrice[i] = !bPage1 && strLineTotal == "0.00 €" ? CString() : strLineTotal;
        m_strLinePrice[i].Replace('.', ',');
        if (m_strLinePrice[i] == "0,00 €")
            m_strLinePrice[i].Empty();

        if (i >= 8 && !(strDescription.IsEmpty() && strQty.IsEmpty() && strUnitPrice.IsEmpty() && strUnit.IsEmpty()))
            bLinesAfterEight = TRUE;
    }
    m_bDisableShowPage2 = bLinesAfterEight ? 0 : 1;
}
