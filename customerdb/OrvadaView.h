// The record form over the customer table: stepping, new / insert / change / delete, the search,
// and the two buttons that hand an address to Zentavo and end the program.
#pragma once

#include "customerdb/CustomerTable.h"

namespace orvada {

class COrvadaDoc;

class COrvadaView : public COleDBRecordView {
    DECLARE_DYNCREATE(COrvadaView)
public:
    ~COrvadaView() override;
    COrvadaDoc* GetDocument() const;

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    CRowsetCore* OnGetRowset() override;
    virtual void ArrangeControls();

    CCustomerTable* m_pCustomerTable = nullptr;
    CString m_strCustomerLastName;
    CString m_strCustomerFirstName;
    CString m_strCustomerStreet;
    CString m_strCustomerTown;
    CString m_strCustomerPhone;
    CString m_strCustomerFax;
    CString m_strCustomerEmail;
    int m_nCustomerNumber = 0;
    CString m_strSearchName;
    CString m_strSearchFirstName;
    CString m_strSearchPhone;
    int m_nFirstCustomerNumber = 0;
    int m_nLastCustomerNumber = 0;
    int m_nSearchSteps = 0;
    CString m_strSearchHit;
    CString m_strStatusShown;
    int m_nStatusTicks = 0;
    CString m_strDatabaseState;
    CString m_strBasePath;
    CString m_strLayoutDone;
    int m_nScreenWidth = 0;
    int m_nHalfScreenWidth = 0;
    CStatic m_picStatus;
    CStatic m_picSearch;

protected:
    COrvadaView();
    DECLARE_MESSAGE_MAP()

    afx_msg void HandOverAddress();
    afx_msg void CancelHandOver();
    afx_msg void OnInsertCustomer();
    afx_msg void OnDeleteCustomer();
    afx_msg void OnSaveCustomer();
    afx_msg void OnSearchNameFirstName();
    afx_msg void OnSearchNameFirstNamePhone();
    afx_msg void OnFirstRecord();
    afx_msg void OnNextRecord();
    afx_msg void OnPrevRecord();
    afx_msg void OnLastRecord();
    afx_msg void OnNewCustomer();
    afx_msg void OnClearSearch();
    afx_msg void OnTakeSearchIntoForm();
    afx_msg void OnSearchFieldChange();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnPaint();
    afx_msg void OnDestroy();

private:
    // The record of the table into the members, and the members into the record (empty texts
    // become "---"); StoreRecord is FALSE when a text does not fit a column.
    void ShowRecord();
    BOOL StoreRecord();
    void SetPicture(CStatic& picture, UINT nIDBitmap);
    void EnableControl(int nID, BOOL bEnable);
    // Navigation buttons for the first row shown (1019, 1021 off), the last row shown (1020, 1022 off) or a row between.
    void EnableNavigation(BOOL bFirstAndPrev, BOOL bNextAndLast);
    void SetDatabaseState(const char* pszState);
    // Whether the table is open and, for row commands, shows a row.
    BOOL HasTable() const;
    BOOL HasCurrentRow() const;
    // A write the database refused (hr): reported, and the database state becomes "NO". A lock or a
    // full disk is named, with lpszFirstLine above it; any other refusal shows lpszText.
    void ReportRefusedWrite(HRESULT hr, LPCTSTR lpszText, LPCTSTR lpszFirstLine);
    void Search(BOOL bWithPhone);
    // Writes Name.dat, waits until it is there and ends the program; when the file cannot be
    // written, says so and stays.
    void EndWithHandOver(const CString& strLastName, const CString& strFirstName, const CString& strStreet,
                         const CString& strTown);
    void RemoveHandOverFile();

    // Stops the timer, closes the table and posts the quit message.
    void CloseAndQuit();
    // After a move: whether the table now has a current row, and the record into the members;
    // TRUE when a row was read. A failed read changes nothing and is told.
    BOOL ShowMovedRecord(HRESULT hrMove);
    void ReportFailedRead(HRESULT hr);
    // The search's walk from the first row: S_OK on the row that matches, DB_S_ENDOFROWSET when
    // none does, or the failure of a move that could not read.
    HRESULT WalkToMatch(BOOL bWithPhone);
    // A navigation step: the row moved to, the navigation buttons, the form shown; after a move
    // that could not read, the form and the buttons stay as they were.
    void ShowStep(HRESULT hrMove, BOOL bFirstAndPrev, BOOL bNextAndLast);
    void PaintFrame(CDC& dc, int nID, COLORREF crFrame);

    CBitmap m_bmpStatus;
    CBitmap m_bmpSearch;
    BOOL m_bRowShown = FALSE;
};

}  // namespace orvada
