#include "render/ScreenRefresh.h"

#include "settings/InvoiceCounter.h"
#include "settings/LetterheadLines.h"
#include "settings/SettingFiles.h"
#include "render/InvoiceForm.h"
#include "shell/base/VaroState.h"

namespace zentavo {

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

} // namespace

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

void RefreshTaxSettings(InvoiceForm& form)
{
    ReadTaxNumberForPaint();
    ReadCreatedStringSetting(SuiteFile::VatId, g_strVatId);
    ReadSettingInt(g_strBasePath, SuiteFile::TaxIdOption, g_nTaxIdOption);
    form.m_dlgLayout.m_nTaxIdOption = g_nTaxIdOption;
    // Unlike the layout command, the forms empty the line for "none".
    if (form.m_dlgLayout.m_nTaxIdOption == 2)
        g_strTaxLine = "";
    else
        BuildTaxLine(form.m_dlgLayout.m_nTaxIdOption, g_strTaxNumber, g_strVatId, g_strTaxLine);
}

}  // namespace zentavo
