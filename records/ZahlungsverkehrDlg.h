// CZahlungsverkehrDlg: "Rechnungen - Verwalten...", the six invoice lists (open, paid, payment
// reminder, 1st, 2nd and last dunning letter), moving entries between them, opening an archived
// invoice and deleting records. The main view owns one instance for its whole life.
#pragma once

#include "platform/afx.h"
#include "records/InvoiceArchiveEntry.h"
#include "records/InvoiceArchiveRecord.h"
#include "settings/DialogBrush.h"
#include "settings/FileChange.h"
#include "shell/base/StateTable.h"

namespace zentavo {

class CZahlungsverkehrDlg : public CDialog {
    DECLARE_DYNAMIC(CZahlungsverkehrDlg)
public:
    static constexpr int kLists = 6;

    CZahlungsverkehrDlg();
    ~CZahlungsverkehrDlg() override;

    CListCtrl m_listInvoices[kLists];
    CButton m_btnBack;
    CString m_strBasePath;
    CString m_strInvoiceOpened;          // "Ein" once an invoice was opened
    CString m_strArchivedInvoiceShown;   // "OK" once an invoice was opened; the view sets "NO"
    CString m_strBackToForm;             // "NO" after "Zurück zur Rechnungsseite"
    InvoiceArchiveRecord m_record;       // the opened invoice, line by line
    CString m_strMovedText;
    CDialogBrush m_hbrBackground;

    // Empties all lists and renews the archive folder from the installed template.
    virtual void ResetInvoiceStore();

    // Writes every loaded list to its file as one change; a list whose file could not be read keeps
    // its file. When one cannot be written, the lists on disk stay as they were and the user is told.
    void SaveInvoiceLists();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    template <int nList> afx_msg void OnListClicked(NMHDR*, LRESULT* pResult) { ListClicked(nList, pResult); }
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    template <int nTarget> afx_msg void OnMoveToList() { MoveToList(nTarget); }
    afx_msg void OnOpenInvoice();
    afx_msg void OnBackToInvoicePage();
    afx_msg void OnDeleteInvoice();
    afx_msg void OnDeletePaidInvoices();
    afx_msg void OnDeleteAllInvoices();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void LoadInvoiceLists();
    void ListClicked(int nList, LRESULT* pResult);
    void MoveToList(int nTarget);
    // Each list's first selected index into its selection global.
    void ReadSelections();
    // The chosen list: the one clicked last, when it has a selected entry; -1 otherwise.
    int ChosenListWithSelection() const;
    BOOL AnyListHasSelection() const;
    void EnableEntryButtons(BOOL bEnable);
    void ClearLastClicked();
    // The record path of an entry, or the refusal's message and FALSE.
    BOOL RecordPathOfEntry(const CString& strEntry, CString& rPath);
    void ReportRefusedEntry(const CString& strEntry, ArchiveEntryPath refusal);
    void ReportUnloadedList(int nList);
    void ReportUnsavedLists(const FileChangeFailure& failure);
    // The globals of list nList.
    static CString& LastClickedOf(int nList);
    static int& SelectionOf(int nList);

    // A list whose file exists but could not be read is neither saved nor changed.
    BOOL m_bListLoaded[kLists] = {};
};

// Module globals of the dialog: per list, its first selected index (-1 for none) and whether it
// is the list clicked last ("OK"). They last as long as the process.
#define INVOICE_MANAGER_STATE(X)                   \
    X(int, g_nSelOpen, 0)                          \
    X(int, g_nSelPaid, 0)                          \
    X(int, g_nSelReminder, 0)                      \
    X(int, g_nSelDunning1, 0)                      \
    X(int, g_nSelDunning2, 0)                      \
    X(int, g_nSelDunningLast, 0)                   \
    X(CString, g_strLastClickedOpen, "")           \
    X(CString, g_strLastClickedPaid, "")           \
    X(CString, g_strLastClickedReminder, "")       \
    X(CString, g_strLastClickedDunning1, "")       \
    X(CString, g_strLastClickedDunning2, "")       \
    X(CString, g_strLastClickedDunningLast, "")

INVOICE_MANAGER_STATE(STATE_TABLE_DECLARE)

}  // namespace zentavo
