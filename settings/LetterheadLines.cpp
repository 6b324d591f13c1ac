/*
 * Builds the letterhead, bank and tax lines from setting values with fixed German labels, all
 * through one printf-style helper.
 */
#include "settings/LetterheadLines.h"

namespace zentavo {

namespace {
CString Formatted(const char* pszFormat, const CString& strValue)
{
    CString strLine;
    // The CString is cast to LPCTSTR because Format takes its arguments through varargs.
    strLine.Format(pszFormat, static_cast<LPCTSTR>(strValue));
    return strLine;
}
}  // namespace

CString PhoneLine(const CString& strPhone)
{
    return Formatted("Telefon:  %s", strPhone);
}

CString MobileLine(const CString& strMobile)
{
    // No number gives an empty line, so the form shows no bare label.
    return strMobile.IsEmpty() ? CString() : Formatted("Mobil:  %s", strMobile);
}

CString EmailLine(const CString& strEmail)
{
    return strEmail.IsEmpty() ? CString() : Formatted("E - Mail:  %s", strEmail);
}

CString BicLine(const CString& strBic)
{
    return Formatted("BIC:  %s ", strBic);
}

CString IbanLine(const CString& strIban)
{
    return Formatted("IBAN:  %s ", strIban);
}

void BuildTaxLine(int nTaxIdOption, const CString& strTaxNumber, const CString& strVatId, CString& rTaxLine)
{
    if (nTaxIdOption == 0)
        rTaxLine = Formatted("Steuernummer: %s", strTaxNumber);
    else if (nTaxIdOption == 1)
        rTaxLine = Formatted("USt-Id-Nr.: %s", strVatId);
}

}  // namespace zentavo
