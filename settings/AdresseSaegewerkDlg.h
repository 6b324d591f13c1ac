// CAdresseSaegewerkDlg: the letterhead and layout dialog, the view's member m_dlgLayout. The view
// fills its members before a run and reads them back after OK; the forms read the address
// choice and the tax option. It writes the header colour and the logo when they are chosen, and
// at an accepted OK the header line and every other setting it shows, as one change: when that
// fails it says so and stays open.
#pragma once

#include "platform/afx.h"
#include "settings/DialogBrush.h"
#include "settings/FileChange.h"
#include "resources/zentavo/resource.h"

namespace zentavo {

class CAdresseSaegewerkDlg : public CDialog {
    DECLARE_DYNAMIC(CAdresseSaegewerkDlg)
public:
    explicit CAdresseSaegewerkDlg(CWnd* pParent = NULL);
    ~CAdresseSaegewerkDlg() override;

    enum { IDD = IDD_LAYOUT };

    CString m_strBasePath;
    CString m_strCompanyName;
    CString m_strCompanyStreet;
    CString m_strCompanyTown;
    CString m_strCompanyPhone;
    CString m_strCompanyMobile;
    CString m_strCompanyEmail;
    CString m_strHeaderLine;
    // Header colour, 0 to 255 each; "Ja" once a colour was chosen in this dialog object.
    int m_nHeaderRed = 0;
    int m_nHeaderGreen = 0;
    int m_nHeaderBlue = 0;
    CString m_strHeaderColourChosen;
    BOOL m_bShowLogo = 0;
    BOOL m_bShowDeliveryDate = 0;
    BOOL m_bShowThanks = 0;
    BOOL m_bShowTransferNote = 0;
    BOOL m_bShowNoDeduction = 0;
    BOOL m_bSaveInvoices = 0;
    BOOL m_bSaveInk = 0;
    // Tax: 0 tax number, 1 VAT identification number, 2 none.
    int m_nTaxIdOption = 0;
    CString m_strTaxNumber;
    CString m_strVatId;
    CString m_strVatPercent;
    // 0 "Linien", 1 "Balken", 2 "Leer".
    int m_nLayout = 0;
    CString m_strIban;
    CString m_strBic;
    CString m_strBankName;
    // 0 the first own address, 1 the second; the user cannot change it.
    int m_nAddressChoice = 0;

    CButton m_btnOk;
    CButton m_btnCancel;
    CProgressCtrl m_progressLogo;
    CDialogBrush m_hbrBlue;
    CDialogBrush m_hbrWhite;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnChangeCompanyField();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnShowLogo();
    afx_msg void OnChangeHeaderLine();
    afx_msg void OnChangeVatRate();
    afx_msg void OnDeleteAddress();
    afx_msg void OnHeaderColour();
    afx_msg void OnImportLogo();
    afx_msg void OnPaint();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    CString DataFile(LPCTSTR pszName) const;
    void EnableDeleteAddress();
    // The four checks of the fields and the rate's own; each failing one shows its message.
    BOOL FieldsAccepted();
    // The writes of the fields' settings files, the header line first.
    CFileChange SettingsChange() const;
    // Hides OK and Cancel while the progress bar runs once from 0 to 99.
    void ShowLogoProgress();
};

}  // namespace zentavo
