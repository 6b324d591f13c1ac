// CHandeingabeDlg: "Manuelle Eingabe...", the customer address and 24 invoice lines on two pages
// of 12 rows. The main view owns one instance for its whole life; the members keep the invoice
// being written between runs.
#pragma once

#include "platform/afx.h"

class CHandeingabeDlg : public CDialog {
public:
    static constexpr int kRows = 12;
    static constexpr int kSlots = 2 * kRows;

    explicit CHandeingabeDlg(CWnd* pParent = NULL) : CDialog(181, pParent) {}

    CString m_strBasePath;
    double m_dVatRate = 0.0;
    bool m_bOpenProductList = false;
    int m_nPage = 1;

    CString m_strCustomerLastName;
    CString m_strCustomerFirstName;
    CString m_strCustomerStreet;
    CString m_strCustomerTown;
    CString m_strNetTotal;
    CString m_strVatAmount;
    CString m_strGrossTotal;

    // The rows shown, and the stores of both pages.
    CString m_strRowQty[kRows];
    CString m_strRowUnit[kRows];
    CString m_strRowUnitPrice[kRows];
    CString m_strRowDescription[kRows];
    CString m_strRowLineTotal[kRows];
    CString m_strQtyPage1[kRows];
    CString m_strQtyPage2[kRows];
    CString m_strUnitPage1[kRows];
    CString m_strUnitPage2[kRows];
    CString m_strUnitPricePage1[kRows];
    CString m_strUnitPricePage2[kRows];
    CString m_strDescriptionPage1[kRows];
    CString m_strDescriptionPage2[kRows];
    CString m_strLineTotalPage1[kRows];
    CString m_strLineTotalPage2[kRows];
    double m_dLineTotalPage1[kRows] = {};
    double m_dLineTotalPage2[kRows] = {};

    // Print lines 1 and 2 of each slot's description and their lengths plus 1; [k][1] is 0
    // when the description has no second line.
    CString m_strDescLine[kSlots][2];
    int m_nDescLineLen[kSlots][2] = {};
};
