#include "render/FormStateWrites.h"

#include "render/ScreenRefresh.h"
#include "shell/VaroView.h"

namespace zentavo {

namespace {

CString FormDateToday()
{
    return CTime::GetCurrentTime().Format("%d.%m.%Y");
}

CString LabelWithComma(LPCTSTR pszFormat)
{
    CString strLabel;
    strLabel.Format(pszFormat, g_dVatRate);
    return DecimalPointToComma(strLabel);
}

} // namespace

void BlankMissingContactLines(CVaroView& view)
{
    if (g_strCompanyMobile == "")
        view.m_strCompanyMobileLine = "";
    if (g_strCompanyEmail == "")
        view.m_strCompanyEmailLine = "";
}

void SetInvoiceDateToday()
{
    g_strInvoiceDate = FormDateToday();
}

void SetReminderDateToday(CVaroView& view)
{
    view.m_strReminderDate = FormDateToday();
}

void BuildPage2Header()
{
    ReadInvoiceNumberForPaint();
    g_strPage2Header.Format("Seite 2 / Rechnungsnummer: %d", g_nInvoiceNumber);
}

void BuildArchivedPage2Header()
{
    g_strPage2Header.Format("Seite 2 / %s", (LPCTSTR)g_strInvoiceNumberLine);
}

void RebuildTotalsLabels()
{
    if (g_nTaxIdOption == 0 || g_nTaxIdOption == 2) {
        g_strGrossTotalLabel = LabelWithComma("Gesamtbetrag mit %.1f %% Mehrwertsteuer:");
        g_strVatLabel = LabelWithComma("+ %.1f %% Mehrwertsteuer: ");
    } else if (g_nTaxIdOption == 1) {
        g_strGrossTotalLabel = LabelWithComma("Gesamtbetrag mit %.1f %% Umsatzsteuer:");
        g_strVatLabel = LabelWithComma("+ %.1f %% Umsatzsteuer: ");
    }
}

void TakeLogoSize(CVaroView& view)
{
    view.m_sizeLogo = view.m_dibLogo.GetDimensions();
    view.m_sizeLogo.cy = -view.m_sizeLogo.cy;
}

}  // namespace zentavo
