#include "render/ScreenRefresh.h"

#include "settings/InvoiceCounter.h"
#include "settings/LetterheadLines.h"
#include "settings/SettingFiles.h"
#include "shell/VaroView.h"

namespace {

CString DataFile(LPCTSTR pszName)
{
    return SettingFilePath(g_strBasePath, pszName);
}

// A text setting created holding its value when missing; any other failure keeps the value.
void ReadCreatedStringSetting(LPCTSTR pszName, CString& rValue)
{
    try {
        ReadSettingString(DataFile(pszName), rValue, MissingSetting::Create);
    } catch (CFileException* e) {
        e->Delete();
    }
}

} // namespace

void ReadSaveInvoicesForPaint()
{
    g_strSaveInvoices = "";
    ReadSettingString(DataFile("RechnungenSpeichernJaNein.dat"), g_strSaveInvoices, MissingSetting::MustExist);
}

void ReadInvoiceNumberForPaint()
{
    ReadInvoiceCounter(DataFile("Rechnungsnummer1.dat"), g_nInvoiceNumber);
}

void ReadTaxNumberForPaint()
{
    ReadCreatedStringSetting("Steuernummer.dat", g_strTaxNumber);
}

void RefreshTaxSettings(CVaroView& view)
{
    ReadTaxNumberForPaint();
    ReadCreatedStringSetting("UmsatzsteuerIDNummer.dat", g_strVatId);
    ReadSettingInt(DataFile("OptionSteuerID.dat"), g_nTaxIdOption, MissingSetting::Keep);
    view.m_dlgLayout.m_nTaxIdOption = g_nTaxIdOption;
    // Unlike the layout command, the forms empty the line for "none".
    if (view.m_dlgLayout.m_nTaxIdOption == 2)
        g_strTaxLine = "";
    else
        BuildTaxLine(view.m_dlgLayout.m_nTaxIdOption, g_strTaxNumber, g_strVatId, g_strTaxLine);
}
