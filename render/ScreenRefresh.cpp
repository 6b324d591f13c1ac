#include "render/ScreenRefresh.h"

#include "settings/InvoiceCounter.h"
#include "settings/LetterheadLines.h"
#include "settings/SettingFiles.h"
#include "shell/VaroView.h"

namespace {

// A text setting created holding its value when missing; any other failure keeps the value.
void ReadCreatedStringSetting(SuiteFile setting, CString& rValue)
{
    try {
        ReadSettingString(g_strBasePath, setting, rValue);
    } catch (CFileException* e) {
        e->Delete();
    }
}

CString LabelWithComma(LPCTSTR pszFormat)
{
    CString strLabel;
    strLabel.Format(pszFormat, g_dVatRate);
    return DecimalPointToComma(strLabel);
}

} // namespace

CString FormDateToday()
{
    return CTime::GetCurrentTime().Format("%d.%m.%Y");
}

void ReadSaveInvoicesForPaint()
{
    g_strSaveInvoices = "";
    ReadSettingString(SuiteFilePath(g_strBasePath, SuiteFile::SaveInvoices), g_strSaveInvoices, MissingFile::MustExist);
}

void ReadInvoiceNumberForPaint()
{
    ReadInvoiceCounter(SuiteFilePath(g_strBasePath, SuiteFile::InvoiceNumber), g_nInvoiceNumber);
}

void ReadTaxNumberForPaint()
{
    ReadCreatedStringSetting(SuiteFile::TaxNumber, g_strTaxNumber);
}

void RefreshTaxSettings(CVaroView& view)
{
    ReadTaxNumberForPaint();
    ReadCreatedStringSetting(SuiteFile::VatId, g_strVatId);
    ReadSettingInt(g_strBasePath, SuiteFile::TaxIdOption, g_nTaxIdOption);
    view.m_dlgLayout.m_nTaxIdOption = g_nTaxIdOption;
    // Unlike the layout command, the forms empty the line for "none".
    if (view.m_dlgLayout.m_nTaxIdOption == 2)
        g_strTaxLine = "";
    else
        BuildTaxLine(view.m_dlgLayout.m_nTaxIdOption, g_strTaxNumber, g_strVatId, g_strTaxLine);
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
