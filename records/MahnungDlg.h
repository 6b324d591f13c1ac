// CMahnungDlg: "Zahlungserinnerung u. Mahnungen...", what a payment reminder or dunning letter
// states: the customer's address, the invoice number, the open amount, fees, interest, their total
// and the due date. The main view owns one instance and fills and reads its members.
#pragma once

#include "money/Money.h"
#include "platform/afx.h"
#include "settings/DialogBrush.h"
#include "shell/base/StateTable.h"

namespace zentavo {

class CMahnungDlg : public CDialog {
    DECLARE_DYNAMIC(CMahnungDlg)
public:
    CMahnungDlg();
    ~CMahnungDlg() override;

    CString m_strCustomerName;
    CString m_strCustomerStreet;
    CString m_strCustomerTown;
    CString m_strInvoiceNumber;      // without "Rechnungsnummer: "
    CString m_strOpenAmount;         // as typed, with a decimal comma
    CString m_strFees;
    CString m_strInterest;
    CString m_strTotal;              // "1234,50"
    CString m_strOpenAmountText;     // the amounts as counted, "1234,50"
    CString m_strFeesText;
    CString m_strInterestText;
    COleDateTime m_dtDueDate;
    CString m_strDueDate;            // "%d.%m.%Y"; emptied when the due date is refused
    CString m_strPickerDate;         // nothing in the dialog sets it
    CDialogBrush m_hbrBlue;
    CDialogBrush m_hbrWhite;
    CButton m_btnOk;
    CButton m_btnCancel;

    // The three amounts read, added and shown; an amount that is no number counts as 0.
    virtual void CalculateTotal();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    template <int nField> afx_msg void OnAmountChanged() { AmountChanged(nField); }
    afx_msg void OnDueDateChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnAcceptReminder();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    // Open amount, fees and interest in the order of their edits.
    static constexpr int kAmounts = 3;
    CString& AmountField(int nField);
    CEdit* AmountEdit(int nField);
    void AmountChanged(int nField);
    void ShowAmountField(int nField, int nCaret);
};

// Module globals of the dialog: the three amounts as counted and their total.
#define REMINDER_DIALOG_STATE(X)                    \
    X(Money, g_dReminderOpenAmount, Money())        \
    X(Money, g_dReminderFees, Money())              \
    X(Money, g_dReminderInterest, Money())          \
    X(Money, g_dReminderTotal, Money())

REMINDER_DIALOG_STATE(STATE_TABLE_DECLARE)

}  // namespace zentavo
