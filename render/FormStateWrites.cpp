/*
 * Writes the values that the screen and paper forms draw from: the dates, page-2 headers, totals
 * labels, contact lines and logo extent, most of them into global state. The anonymous helpers
 * supply today's date and the labels of the VAT rate.
 */
#include "render/FormStateWrites.h"

#include "records/InvoiceArchiveRecord.h"
#include "render/ScreenRefresh.h"
#include "render/InvoiceForm.h"
#include "shell/base/VaroState.h"

namespace zentavo {

namespace {

CString FormDateToday()
{
    // Day and month zero-padded, with a four-digit year, joined by dots.
    return CTime::GetCurrentTime().Format("%d.%m.%Y");
}

CString LabelWithComma(LPCTSTR pszFormat)
{
    CString strLabel;
    // "%%" prints a literal percent sign. A rate of 19.0 with "+ %.1f %% Mehrwertsteuer: " gives
    // "+ 19.0 % Mehrwertsteuer: " before the point is turned into a comma.
    strLabel.Format(pszFormat, g_dVatRate);
    return DecimalPointToComma(strLabel);
}

} // namespace

void BlankMissingContactLines(InvoiceForm& form)
{
    if (g_strCompanyMobile == "")
        form.m_strCompanyMobileLine = "";
    if (g_strCompanyEmail == "")
        form.m_strCompanyEmailLine = "";
}

void SetInvoiceDateOfIssue()
{
    CString strStoredDate;
    long nStoredNumber = 0;
    const BOOL bStored = ReadInvoiceArchiveName(InvoiceArchiveNameOfRecordPath(g_strBasePath, g_strLastArchiveFilePath),
                                                strStoredDate, nStoredNumber);
    // A failed read, or a record of another number, falls back to today's date.
    g_strInvoiceDate = bStored && nStoredNumber == g_nInvoiceNumber ? strStoredDate : FormDateToday();
}

void SetReminderDateToday(InvoiceForm& form)
{
    form.m_strReminderDate = FormDateToday();
}

void BuildPage2Header()
{
    // The number is read before the header is formatted, so the header shows the number as just
    // read.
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

void TakeLogoSize(InvoiceForm& form)
{
    form.m_sizeLogo = form.m_dibLogo.GetDimensions();
    form.m_sizeLogo.cy = -form.m_sizeLogo.cy;
}

}  // namespace zentavo
