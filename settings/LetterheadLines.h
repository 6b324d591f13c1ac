// The letterhead, bank and tax lines as the forms draw them, built from the settings' values.
#pragma once

#include "platform/afx.h"

namespace zentavo {

CString PhoneLine(const CString& strPhone);     // "Telefon:  <number>"
CString MobileLine(const CString& strMobile);   // "Mobil:  <number>", "" for no number
CString EmailLine(const CString& strEmail);     // "E - Mail:  <address>", "" for no address
CString BicLine(const CString& strBic);         // "BIC:  <bic> "
CString IbanLine(const CString& strIban);       // "IBAN:  <iban> "
// Option 0 the tax number, 1 the VAT identification number; any other option leaves the line.
void BuildTaxLine(int nTaxIdOption, const CString& strTaxNumber, const CString& strVatId, CString& rTaxLine);

}  // namespace zentavo
