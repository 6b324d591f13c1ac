// CAdresseSaegewerkDlg: the letterhead and layout dialog, the view's member m_dlgLayout. The view
// fills its members before a run and reads them back after OK; the forms read the address
// choice and the tax option.
#pragma once

#include "platform/afx.h"
#include "zentavo/resource.h"

class CAdresseSaegewerkDlg : public CDialog {
public:
    explicit CAdresseSaegewerkDlg(CWnd* pParent = NULL) : CDialog(IDD, pParent) {}

    enum { IDD = IDD_LAYOUT };

    // Own address and contact.
    CString m_strCompanyName;
    CString m_strCompanyStreet;
    CString m_strCompanyTown;
    CString m_strCompanyPhone;
    CString m_strCompanyMobile;
    CString m_strCompanyEmail;

    // Bank.
    CString m_strIban;
    CString m_strBic;
    CString m_strBankName;

    // Tax: 0 tax number, 1 VAT identification number, 2 none.
    CString m_strTaxNumber;
    CString m_strVatId;
    int m_nTaxIdOption = 0;

    // 0 "Linien", 1 "Balken", 2 "Leer".
    int m_nLayout = 0;
    CString m_strHeaderLine;
    CString m_strVatPercent;

    BOOL m_bShowLogo = 0;
    BOOL m_bShowDeliveryDate = 0;
    BOOL m_bShowThanks = 0;
    BOOL m_bShowTransferNote = 0;
    BOOL m_bShowNoDeduction = 0;
    BOOL m_bSaveInvoices = 0;
    BOOL m_bSaveInk = 0;

    // Header colour, 0 to 255 each; "Ja" once a colour was chosen.
    int m_nHeaderRed = 0;
    int m_nHeaderGreen = 0;
    int m_nHeaderBlue = 0;
    CString m_strHeaderColourChosen;

    CString m_strBasePath;

    // 0 the first own address, 1 the second; the user cannot change it.
    int m_nAddressChoice = 0;
};
