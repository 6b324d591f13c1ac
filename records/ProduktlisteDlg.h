// CProduktlisteDlg: "Produktliste...", five product lists with button captions of the user's own,
// rows edited in place, products picked into the invoice's 24 line slots, and the shown list
// printed as a price list. The main view owns one instance for its whole life; it fills the slots
// and the free count before every run and copies the slots back after IDOK.
#pragma once

#include "platform/afx.h"
#include "records/ProductListFile.h"
#include "shell/base/StateTable.h"

#include <vector>

namespace zentavo {

class CProduktlisteDlg : public CDialog {
    DECLARE_DYNAMIC(CProduktlisteDlg)
public:
    static constexpr int kSlots = 24;

    CProduktlisteDlg();
    ~CProduktlisteDlg() override;

    CListCtrl m_listProducts;
    int m_nFreeSlots = 0;
    CString m_strBasePath;
    CString m_strProductLine1;
    CString m_strProductLine2;
    CString m_strUnit;
    CString m_strPrice;
    CString m_strShortNote;
    CString m_strSlotUnit[kSlots];
    CString m_strSlotDescription[kSlots];
    CString m_strSlotDescLine2[kSlots];
    CString m_strSlotPrice[kSlots];
    int m_bSlotFilled[kSlots] = {};
    CString m_strListCaption[kProductLists];
    bool m_bProductsTaken = false;
    // "Ein" plays the dialog's sounds; the view sets it from the program's sound setting.
    CString m_strSound;
    CButton m_btnOk;
    CButton m_btnCancel;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Saves the shown list and ends with IDOK; a list that cannot be saved keeps the dialog open.
    void OnOK() override;
    void OnCancel() override;

    template <int nList> afx_msg void OnShowList() { ShowProductList(nList); }
    afx_msg void OnInsertRow();
    afx_msg void OnDeleteRow();
    afx_msg void OnEditRow();
    afx_msg void OnClearInputs();
    afx_msg void OnClearList();
    afx_msg void OnEditCaptions();
    afx_msg void OnTakeCaptions();
    template <int nList> afx_msg void OnCaptionChanged() { CaptionChanged(nList); }
    afx_msg void OnPriceChanged();
    afx_msg void OnPrintPriceList();
    afx_msg void OnPickProduct();
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    // The five lists in list order: button, caption edit and colour.
    struct ListLook {
        int nButton;
        int nCaptionEdit;
        COLORREF color;
    };
    static const ListLook kListLooks[kProductLists];
    static const ListLook& LookOf(int nList) { return kListLooks[nList - 1]; }

    // Saves the shown list when another is chosen, then shows list nList; a shown list that
    // cannot be saved stays shown.
    void ShowProductList(int nList);
    // FALSE, after a message, when the shown rows could not be written to their file. A list
    // refused at loading is never written; rows added to it are refused with a message.
    BOOL SaveShownList();
    void LoadProductList(int nList);
    void ReadCaptions();
    void CaptionChanged(int nList);
    void ShowCaptionEdits(BOOL bShow);

    std::vector<ProductRow> ShownRows() const;
    ProductRow RowAt(int nRow) const;   // empty texts past the last row
    void InsertRow(int nRow, const ProductRow& row);
    int SelectedRow() const;            // -1 when none
    // Every input's check, in the order of the messages; FALSE after the message of the first
    // input missing or wrong.
    BOOL InputsComplete();
    // Edit mode keeps a product only in the inputs: OK, the list buttons and the row buttons
    // but insert are off while it lasts.
    void EnableOutsideEditMode(BOOL bEnable);
    void EmptyInputs();
    void ShowFreeSlots(LPCTSTR pszFormat);
    // Prints the shown rows as the price list on the printer DC, 20 rows a page; the message when
    // the job could not start or end, empty when it was printed.
    CString PrintPriceList(CDC& dc);

    // The shown list's file holds a line that the list cannot show whole.
    BOOL m_bShownListRefused = FALSE;
};

// The dialog's process-wide state; ResetProgramState puts it back to these values.
#define PRODUCT_LIST_STATE(X)                       \
    X(int, g_nCurrentProductList, 1)                \
    X(CString, g_strProductListCaption1, "")        \
    X(CString, g_strProductListCaption2, "")        \
    X(CString, g_strProductListCaption3, "")        \
    X(CString, g_strProductListCaption4, "")        \
    X(CString, g_strProductListCaption5, "")        \
    X(CString, g_strFreeSlotsCaption, "")           \
    X(CString, g_strSlotsFullNotice, "OK")

PRODUCT_LIST_STATE(STATE_TABLE_DECLARE)

}  // namespace zentavo
