// CHandeingabeDlg: "Manuelle Eingabe...", the customer address and 24 invoice lines on two pages
// of 12 rows, with line totals, net, VAT and gross. The main view owns one instance for its whole
// life, so everything typed stays in the members between openings.
#pragma once

#include "entry/DatumDlg.h"
#include "entry/EntryRows.h"
#include "money/Money.h"
#include "platform/afx.h"
#include "shell/base/StateTable.h"

namespace zentavo {

class CHandeingabeDlg : public CDialog {
    DECLARE_DYNAMIC(CHandeingabeDlg)
public:
    static constexpr int kRows = 12;
    static constexpr int kSlots = 2 * kRows;

    // Line slot s (0 to 23) is row s % 12 (counted from 0) of page s / 12 + 1.
    static constexpr int PageOfSlot(int nSlot) { return nSlot / kRows + 1; }
    static constexpr int RowOfSlot(int nSlot) { return nSlot % kRows; }
    // The page stores that hold one line slot.
    template <class Text>
    struct SlotStoresOf {
        Text& qty;
        Text& unit;
        Text& unitPrice;
        Text& description;
        Text& lineTotal;
    };
    using SlotStores = SlotStoresOf<CString>;
    using ConstSlotStores = SlotStoresOf<const CString>;
    SlotStores Slot(int nSlot);
    ConstSlotStores Slot(int nSlot) const;

    explicit CHandeingabeDlg(CWnd* pParent = NULL);
    ~CHandeingabeDlg() override;

    int m_nDescLineLen[kSlots][2];
    // The numbers of the rows and the totals are exact decimals and cents.
    Decimal m_dQtyPage1[kRows];
    Decimal m_dUnitPricePage1[kRows];
    Money m_dLineTotalPage1[kRows];
    Money m_dNetTotal;
    Money m_dVatAmount;
    Money m_dGrossTotal;
    Decimal m_dQtyPage2[kRows];
    Decimal m_dUnitPricePage2[kRows];
    Money m_dLineTotalPage2[kRows];
    CString m_strRowQty[kRows];
    CString m_strRowUnit[kRows];
    CString m_strRowUnitPrice[kRows];
    CString m_strRowDescription[kRows];
    CString m_strRowLineTotal[kRows];
    CString m_strLineTotalPage1[kRows];
    CString m_strLineTotalPage2[kRows];
    CString m_strCustomerLastName;
    CString m_strCustomerFirstName;
    CString m_strCustomerStreet;
    CString m_strCustomerTown;
    CString m_strNetTotal;
    CString m_strVatAmount;
    CString m_strGrossTotal;
    CString m_strQtyPage1[kRows];
    CString m_strUnitPage1[kRows];
    CString m_strUnitPricePage1[kRows];
    CString m_strDescriptionPage1[kRows];
    CString m_strQtyPage2[kRows];
    CString m_strUnitPage2[kRows];
    CString m_strUnitPricePage2[kRows];
    CString m_strDescriptionPage2[kRows];
    bool m_bShiftPage1[kRows];
    bool m_bShiftPage2[kRows];
    CString m_strBasePath;
    Decimal m_dVatRate;
    int m_nPage;
    CString m_strDescLine[kSlots][2];
    CEdit m_editDescription[kRows];
    bool m_bOpenProductList;
    CString m_strVatRateText;
    CDatumDlg m_dlgCalendar;
    CButton m_btnCalculator;
    CButton m_btnCalendar;
    CButton m_btnOk;

    // How long the dialog waits for the customer database's window to appear after starting it.
    static constexpr int kCustomerDbStartBoundMs = 30000;
    // How long it waits for Name.dat once that window has gone.
    static constexpr int kHandOverFileBoundMs = 3000;

    BOOL OnInitDialog() override;
    virtual void RecalcTotals();
    virtual void UpdateDeleteButtonsPage1();
    virtual void UpdateDeleteButtonsPage2();
    virtual void UpdatePage2Button();
    virtual void CheckPlausibility();
    // The check's message for the page stores as they are now, "" when they can go into the
    // invoice: every line complete, every number one the invoice can carry.
    CString StoresRefusal() const;
    // Shows that message on pOwner; FALSE (and nothing shown) when the stores pass.
    BOOL ReportIncompleteStores(CWnd* pOwner) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnTakeOver();
    afx_msg void OnOpenProductList();
    afx_msg void OnCancelCommand();
    afx_msg void OnShowPage1();
    afx_msg void OnShowPage2();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnPaint();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    afx_msg void OnStartCustomerDatabase();
    afx_msg void OnDeleteAddress();
    afx_msg void OnCalculator();
    afx_msg void OnCalendar();
    template <int nEdit> afx_msg void OnAddressChanged() { AddressChanged(nEdit); }
    template <int nRow> afx_msg void OnQuantityChanged()
    {
        AmountChanged(nRow, kEntryRows[nRow].nQty, m_strRowQty, m_strQtyPage1, m_strQtyPage2);
    }
    template <int nRow> afx_msg void OnUnitPriceChanged()
    {
        AmountChanged(nRow, kEntryRows[nRow].nUnitPrice, m_strRowUnitPrice, m_strUnitPricePage1, m_strUnitPricePage2);
    }
    template <int nRow> afx_msg void OnDescriptionChanged() { DescriptionChanged(nRow); }
    template <int nRow> afx_msg void OnUnitChanged() { UnitChanged(nRow); }
    afx_msg void OnUnitCloseUp() {}
    template <int nRow> afx_msg void OnDeleteRow() { DeleteRow(nRow); }
    afx_msg void OnDeleteAll();
    DECLARE_MESSAGE_MAP()

private:
    // The dialog's timers, set in the sources of their concerns.
    static constexpr UINT_PTR kHandOverTimer = 1;
    static constexpr UINT_PTR kRefreshTimer = 2;

    // The page store a shown row's field goes to.
    CString* StoreOfShownPage(CString (&page1)[kRows], CString (&page2)[kRows]) const
    {
        return m_nPage == 2 ? page2 : page1;
    }
    void ShowPage(int nPage);
    void SetDeleteButtonsFromStore(const CString* pQty, const CString* pUnit, const CString* pPrice,
                                   const CString* pDescription);
    void EnablePage2ButtonWhenPage1Full();
    // The four address members in the order of their edits and of Name.dat's lines.
    static constexpr int kAddressFields = 4;
    CString& AddressField(int nField);
    BOOL HasAddress();
    void EmptyAddress();
    void AddressChanged(int nEdit);
    void AmountChanged(int nRow, int nIDEdit, CString (&shown)[kRows], CString (&page1)[kRows],
                       CString (&page2)[kRows]);
    void DescriptionChanged(int nRow);
    void UnitChanged(int nRow);
    void DeleteRow(int nRow);
    void ShiftLinesUp(int nSlot);
    void ShiftShownRowsUp(int nRow);
    void EmptySlot(int nSlot);
    void EmptyShownRow(int nRow);
    BOOL AllSlotsEmpty();
    void CutDescriptions(int nFirstSlot);
    void WatchCustomerDatabase();
    void TakeHandOverFile();
    void ReportCustomerDatabaseNotStarted();
    void ShowControl(int nID, BOOL bShow);

    bool m_bCustomerDbWindowSeen = false;
    int64_t m_nCustomerDbStartedAt = 0;
};

// Module globals of the dialog, shared by all instances.
#define ENTRY_DIALOG_STATE(X)              \
    X(bool, g_bEntryIncomplete, false)     \
    X(bool, g_bAddressFileFound, false)    \
    X(int, g_nEntryFindPos, 0)             \
    X(int, g_nRowDeleteAnswer, 0)          \
    X(CString, g_strSkipRecalc, "")

ENTRY_DIALOG_STATE(STATE_TABLE_DECLARE)

}  // namespace zentavo
