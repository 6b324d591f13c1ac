/*
 * Two constant tables tie each setting of the invoice layout dialog to its suite file, the global
 * CString that holds its value and the matching member of CAdresseSaegewerkDlg. With them, one
 * loop can read every file into its global and another can copy values between the globals and the
 * dialog through the member pointers. The two accessors hand out read-only views of the tables.
 */
#include "settings/LayoutSettingFiles.h"

#include "shell/base/VaroState.h"

namespace zentavo {

namespace {

// Seven on/off options: each file's value passes through a CString global, while the dialog holds
// it as a BOOL.
const LayoutOnOffSetting kOnOffSettings[] = {
    {SuiteFile::ShowLogo, &g_strShowLogo, &CAdresseSaegewerkDlg::m_bShowLogo},
    {SuiteFile::ShowDeliveryDate, &g_strShowDeliveryDate, &CAdresseSaegewerkDlg::m_bShowDeliveryDate},
    {SuiteFile::ShowThanks, &g_strShowThanks, &CAdresseSaegewerkDlg::m_bShowThanks},
    {SuiteFile::ShowTransferNote, &g_strShowTransferNote, &CAdresseSaegewerkDlg::m_bShowTransferNote},
    {SuiteFile::ShowNoDeduction, &g_strShowNoDeduction, &CAdresseSaegewerkDlg::m_bShowNoDeduction},
    {SuiteFile::SaveInk, &g_strSaveInk, &CAdresseSaegewerkDlg::m_bSaveInk},
    {SuiteFile::SaveInvoices, &g_strSaveInvoices, &CAdresseSaegewerkDlg::m_bSaveInvoices},
};

const LayoutTextSetting kTextSettings[] = {
    {SuiteFile::CompanyName, &g_strCompanyName, &CAdresseSaegewerkDlg::m_strCompanyName},
    {SuiteFile::CompanyStreet, &g_strCompanyStreet, &CAdresseSaegewerkDlg::m_strCompanyStreet},
    {SuiteFile::CompanyTown, &g_strCompanyTown, &CAdresseSaegewerkDlg::m_strCompanyTown},
    {SuiteFile::CompanyPhone, &g_strCompanyPhone, &CAdresseSaegewerkDlg::m_strCompanyPhone},
    {SuiteFile::CompanyMobile, &g_strCompanyMobile, &CAdresseSaegewerkDlg::m_strCompanyMobile},
    {SuiteFile::CompanyEmail, &g_strCompanyEmail, &CAdresseSaegewerkDlg::m_strCompanyEmail},
    {SuiteFile::BankName, &g_strBankName, &CAdresseSaegewerkDlg::m_strBankName},
    {SuiteFile::Bic, &g_strBic, &CAdresseSaegewerkDlg::m_strBic},
    {SuiteFile::Iban, &g_strIban, &CAdresseSaegewerkDlg::m_strIban},
    {SuiteFile::TaxNumber, &g_strTaxNumberFile, &CAdresseSaegewerkDlg::m_strTaxNumber},
    {SuiteFile::VatId, &g_strVatIdFile, &CAdresseSaegewerkDlg::m_strVatId},
};

}  // namespace

// The arrays have static storage, so the returned span stays valid for the whole run.
std::span<const LayoutOnOffSetting> LayoutOnOffSettings()
{
    return kOnOffSettings;
}

std::span<const LayoutTextSetting> LayoutTextSettings()
{
    return kTextSettings;
}

}  // namespace zentavo
