// CRechnungsnummerDlg: steps the last issued invoice number or sets it from a base number. The
// caller fills the members before the run and takes them back after IDOK; no file is touched here.
#pragma once

#include "platform/afx.h"
#include "settings/DialogBrush.h"

namespace zentavo {

class CRechnungsnummerDlg : public CDialog {
    DECLARE_DYNAMIC(CRechnungsnummerDlg)
public:
    CRechnungsnummerDlg();
    ~CRechnungsnummerDlg() override;

    long m_nLastNumber = 0;
    long m_nLastNumber2 = 0;
    int m_nAddressChoice = 0;   // 0: the first counter's controls, 1: the second's
    long m_nNextNumber = 0;
    long m_nNextNumber2 = 0;
    CDialogBrush m_hbrDialog;
    CDialogBrush m_hbrControls;
    long m_nBaseNumber = 0;
    CString m_strNewInvoiceAllowed;
    CButton m_btnOk;
    CButton m_btnCancel;
    HICON m_hIcon = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Takes the fields in and closes, unless the base number lies outside the invoice numbers.
    void OnOK() override;
    afx_msg void OnRaiseLastNumber();
    afx_msg void OnLowerLastNumber();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnChangeBaseNumber();
    afx_msg void OnUseBaseNumber();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    // Shows the members; the base field's change notification of that write is not the user's.
    void ShowMembers();
    BOOL m_bShowingMembers = FALSE;
};

}  // namespace zentavo
