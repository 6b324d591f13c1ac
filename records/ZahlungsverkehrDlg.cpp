/*
 * Runs the invoice manager: six invoice lists (open, paid, reminder and three dunning stages) are
 * loaded from their files, entries move between them, and the loaded lists are saved together as
 * one change. At opening any unfinished journaled change is completed first. A list whose file
 * exists but cannot be shown is marked unloaded, so it is left out of saving and no entry moves
 * into or out of it. A 500 ms timer copies each list's selection into process-wide variables and
 * enables the entry buttons while any list has one. A click marks its list as the move source, and
 * a move button takes that list's selected entry to the top of the target list.
 */
#include "records/ZahlungsverkehrDlg.h"

#include "records/InvoiceListSave.h"
#include "suite/LineFile.h"
#include "suite/PathExists.h"
#include "resources/zentavo/resource.h"

namespace zentavo {

// Defines the variables named in INVOICE_MANAGER_STATE, with their starting values.
INVOICE_MANAGER_STATE(STATE_TABLE_DEFINE)

namespace {

// Timer id of the button check; OnDestroy kills it.
constexpr UINT_PTR kButtonTimer = 2;
constexpr UINT kButtonTimerPeriodMs = 500;
constexpr DWORD kOpeningWaitMs = 1500;
constexpr COLORREF kListColour = RGB(234, 234, 0);
constexpr int kRedFrameWidth = 5;

// The six lists in list order, each with the button that moves an entry into it.
struct InvoiceListRow {
    UINT nListID;
    LPCTSTR pszCaption;
    UINT nMoveButtonID;
    // These are references, not copies: the table is const, yet ListClicked, ReadSelections and
    // MoveToList write through them into process-wide variables that outlive the dialog.
    int& rSelection;
    CString& rLastClicked;
};

// Index i is the list's index everywhere: in m_listInvoices, m_bListLoaded, InvoiceListFiles() and
// the template argument n of the handlers.
const InvoiceListRow kListRows[CZahlungsverkehrDlg::kLists] = {
    {IDC_LIST_OPEN, "Offene Rechnungen", IDC_MOVE_TO_OPEN, g_nSelOpen, g_strLastClickedOpen},
    {IDC_LIST_PAID, "Bezahlte Rechnungen", IDC_MOVE_TO_PAID, g_nSelPaid, g_strLastClickedPaid},
    {IDC_LIST_REMINDER, "Zahlungserinnerung", IDC_MOVE_TO_REMINDER, g_nSelReminder, g_strLastClickedReminder},
    {IDC_LIST_DUNNING_1, "1. Mahnung", IDC_MOVE_TO_DUNNING_1, g_nSelDunning1, g_strLastClickedDunning1},
    {IDC_LIST_DUNNING_2, "2. Mahnung", IDC_MOVE_TO_DUNNING_2, g_nSelDunning2, g_strLastClickedDunning2},
    {IDC_LIST_LAST_DUNNING, "Letzte Mahnung", IDC_MOVE_TO_LAST_DUNNING, g_nSelDunningLast,
     g_strLastClickedDunningLast},
};

const char kListMissingText[] =
    "Fehler beim Laden der Rechnungslisten! \n"
    "Eine Datei wurde entweder gelöscht oder beschädigt. \n"
    "  \n"
    "Die Datei kann mit der Datensicherung wiederhergestellt werden. \n"
    "  \n"
    "  \n"
    "ACHTUNG: \n"
    "Falls die automatische Datensicherung aktiviert ist, müssen \n"
    "die Daten jetzt sofort wiederhergestellt werden!!! \n"
    "Gehen Sie im Menü auf < Datensicherung > u. klicken Sie auf   \n"
    "< Automatische Datensicherung wiederherstellen >.  \n"
    " \n"
    "Falls keine Datensicherung vorhanden ist, wird eine neue (leere) \n"
    "Rechnungsliste angelegt. \n";

}  // namespace

IMPLEMENT_DYNAMIC(CZahlungsverkehrDlg, CDialog)

using ListNotifyHandler = void (CZahlungsverkehrDlg::*)(NMHDR*, LRESULT*);
using MoveHandler = void (CZahlungsverkehrDlg::*)();
// Routes each list's click and its move button to the handlers instantiated for list n.
#define LIST_MESSAGES(n, listID, moveID)                                                                   \
    ON_NOTIFY(NM_CLICK, listID, static_cast<ListNotifyHandler>(&CZahlungsverkehrDlg::OnListClicked<n>)) \
    ON_BN_CLICKED(moveID, static_cast<MoveHandler>(&CZahlungsverkehrDlg::OnMoveToList<n>))

BEGIN_MESSAGE_MAP(CZahlungsverkehrDlg, CDialog)
    LIST_MESSAGES(0, IDC_LIST_OPEN, IDC_MOVE_TO_OPEN)
    LIST_MESSAGES(1, IDC_LIST_PAID, IDC_MOVE_TO_PAID)
    LIST_MESSAGES(2, IDC_LIST_REMINDER, IDC_MOVE_TO_REMINDER)
    LIST_MESSAGES(3, IDC_LIST_DUNNING_1, IDC_MOVE_TO_DUNNING_1)
    LIST_MESSAGES(4, IDC_LIST_DUNNING_2, IDC_MOVE_TO_DUNNING_2)
    LIST_MESSAGES(5, IDC_LIST_LAST_DUNNING, IDC_MOVE_TO_LAST_DUNNING)
    ON_WM_TIMER()
    ON_BN_CLICKED(IDOK, &CZahlungsverkehrDlg::OnOpenInvoice)
    ON_BN_CLICKED(IDC_BACK_TO_INVOICE_PAGE, &CZahlungsverkehrDlg::OnBackToInvoicePage)
    ON_BN_CLICKED(IDC_DELETE_INVOICE, &CZahlungsverkehrDlg::OnDeleteInvoice)
    ON_BN_CLICKED(IDC_DELETE_PAID_INVOICES, &CZahlungsverkehrDlg::OnDeletePaidInvoices)
    ON_BN_CLICKED(IDC_DELETE_ALL_INVOICES, &CZahlungsverkehrDlg::OnDeleteAllInvoices)
    ON_WM_CTLCOLOR()
    ON_WM_PAINT()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

#undef LIST_MESSAGES

CZahlungsverkehrDlg::CZahlungsverkehrDlg() : CDialog(IDD_INVOICE_MANAGER) {}

CZahlungsverkehrDlg::~CZahlungsverkehrDlg() = default;

void CZahlungsverkehrDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < kLists; ++i)
        DDX_Control(pDX, kListRows[i].nListID, m_listInvoices[i]);
    DDX_Control(pDX, IDC_BACK_TO_INVOICE_PAGE, m_btnBack);
}

BOOL CZahlungsverkehrDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_btnBack.SetIcon(::LoadIcon(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDI_OK)));
    m_hbrBackground.Renew(kSkyBlue);
    // The timer runs from here to OnDestroy; until its first tick the move buttons stay off as set
    // below.
    SetTimer(kButtonTimer, kButtonTimerPeriodMs, NULL);
    for (int i = 0; i < kLists; ++i) {
        m_listInvoices[i].SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
        m_listInvoices[i].InsertColumn(0, kListRows[i].pszCaption, LVCFMT_CENTER, 500);
    }
    for (CListCtrl& list : m_listInvoices) {
        list.SetBkColor(kListColour);
        list.SetTextBkColor(kListColour);
    }
    GetDlgItem(IDC_DELETE_ALL_INVOICES)->EnableWindow(TRUE);
    for (const InvoiceListRow& row : kListRows)
        GetDlgItem(row.nMoveButtonID)->EnableWindow(FALSE);
    SetCursor(LoadCursor(NULL, IDC_WAIT));
    // The wait cursor shows during a fixed 1.5 s pause that blocks the dialog before the lists are
    // read.
    Sleep(kOpeningWaitMs);
    SetCursor(LoadCursor(NULL, IDC_ARROW));
    LoadInvoiceLists();
    return TRUE;
}

void CZahlungsverkehrDlg::LoadInvoiceLists()
{
    // A change of the lists left unfinished, by a kill or by a failed save that could not put them
    // back, is completed before they are shown.
    FileChangeFailure unfinished;
    // On failure the lists are still loaded, and they show the files as they stood before the
    // unfinished change.
    if (!FinishJournaledChange(m_strBasePath, &unfinished))
        MessageBox(unfinished.strReason + "\n\nDie Listen zeigen ihren Stand vor dieser Änderung.", "Fehler: Datei Laden",
                   MB_ICONEXCLAMATION | MB_OK);
    for (int i = 0; i < kLists; ++i) {
        CListCtrl& list = m_listInvoices[i];
        list.DeleteAllItems();
        const SuiteFile file = InvoiceListFiles()[size_t(i)];
        std::vector<CString> entries;
        m_bListLoaded[i] = ReadInvoiceList(m_strBasePath, file, entries);
        // A NUL would end an entry in the list control, and the rest would be lost at the save.
        const size_t nNulLine = m_bListLoaded[i] ? FirstLineWithNul(entries) : 0;
        if (m_bListLoaded[i] && nNulLine == 0) {
            for (const CString& strEntry : entries)
                list.InsertItem(list.GetItemCount(), strEntry);
            continue;
        }
        const CString strPath = SuiteFilePath(m_strBasePath, file);
        // A missing file is recreated empty; a file that exists but failed to read, or holds a
        // NUL, is left as it is.
        if (nNulLine != 0 || PathExists(strPath)) {
            // It is there but cannot be shown: an empty list must not be saved over it.
            m_bListLoaded[i] = FALSE;
            CString strReason = "ist vorhanden, kann aber nicht gelesen werden";
            if (nNulLine != 0)
                strReason.Format("enthält in Zeile %d ein Nullzeichen (Byte 0) und kann nicht angezeigt werden",
                                 int(nNulLine));
            CString strText;
            strText.Format("Die Rechnungsliste \"%s\" %s:\n"
                           "%s\n"
                           "\n"
                           "Die Liste bleibt leer und ihre Datei unverändert. Es können keine\n"
                           "Rechnungen in diese Liste oder aus ihr verschoben werden.",
                           kListRows[i].pszCaption, static_cast<LPCTSTR>(strReason), static_cast<LPCTSTR>(strPath));
            MessageBox(strText, "Fehler: Datei Laden", MB_ICONEXCLAMATION | MB_OK);
            continue;
        }
        MessageBox(kListMissingText, "Fehler: Datei Laden", MB_ICONEXCLAMATION | MB_OK);
        CStdioFile fileCreated;
        // With modeNoTruncate any content the file has by the time it is opened stays; either way
        // the list counts as loaded and empty, so a later save writes it.
        if (fileCreated.Open(strPath, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::typeText))
            fileCreated.Close();
        m_bListLoaded[i] = TRUE;
    }
}

// Unloaded lists are left out, so their files are not written; the others go to
// SaveInvoiceListsAsOneChange together.
void CZahlungsverkehrDlg::SaveInvoiceLists()
{
    std::vector<InvoiceListContent> lists;
    for (int i = 0; i < kLists; ++i) {
        if (!m_bListLoaded[i])
            continue;
        const CListCtrl& list = m_listInvoices[i];
        InvoiceListContent& content = lists.emplace_back(InvoiceListContent{InvoiceListFiles()[size_t(i)], {}});
        for (int nItem = 0; nItem < list.GetItemCount(); ++nItem)
            content.entries.push_back(list.GetItemText(nItem, 0));
    }
    FileChangeFailure failure;
    if (!SaveInvoiceListsAsOneChange(m_strBasePath, lists, failure))
        ReportUnsavedLists(failure);
}

void CZahlungsverkehrDlg::ReportUnsavedLists(const FileChangeFailure& failure)
{
    // With an earlier change still unfinished, the message names no list: it reports that no move
    // was kept, with the reason.
    if (failure.bEarlierChangeUnfinished) {
        MessageBox("Die Verschiebungen wurden nicht gespeichert. Jede Rechnung steht\n"
                   "weiter in ihrer bisherigen Liste.\n"
                   "\n" + failure.strReason,
                   "Fehler", MB_ICONINFORMATION | MB_OK);
        return;
    }
    // The failing list is found by comparing each list file's path with the failure's, ignoring
    // case; with no match the caption stays empty.
    LPCTSTR pszList = "";
    for (int i = 0; i < kLists; ++i) {
        if (SuiteFilePath(m_strBasePath, InvoiceListFiles()[size_t(i)]).CompareNoCase(failure.strPath) == 0)
            pszList = kListRows[i].pszCaption;
    }
    // bRestored decides the last paragraph: either every entry stays in its old list, or the moves
    // are completed when the lists are next opened.
    CString strText;
    strText.Format("Fehler beim Öffnen der Datei - Speichern wurde abgebrochen\n"
                   "\n"
                   "Liste \"%s\":\n"
                   "%s\n"
                   "\n"
                   "%s",
                   pszList, static_cast<LPCTSTR>(failure.strReason),
                   failure.bRestored ? "Die Verschiebungen wurden nicht gespeichert. Jede Rechnung steht\n"
                                       "weiter in ihrer bisherigen Liste."
                                     : "Nicht alle Listen konnten zurückgesetzt werden: die Verschiebungen werden\n"
                                       "beim nächsten Öffnen der Listen vollständig gespeichert.");
    MessageBox(strText, "Fehler", MB_ICONINFORMATION | MB_OK);
}

void CZahlungsverkehrDlg::ListClicked(int nList, LRESULT* pResult)
{
    // Exactly one list, the clicked one, is marked "OK"; every other list loses its mark.
    for (int i = 0; i < kLists; ++i)
        kListRows[i].rLastClicked = i == nList ? "OK" : "";
    *pResult = 0;
}

CString& CZahlungsverkehrDlg::LastClickedOf(int nList)
{
    return kListRows[nList].rLastClicked;
}

int& CZahlungsverkehrDlg::SelectionOf(int nList)
{
    return kListRows[nList].rSelection;
}

void CZahlungsverkehrDlg::ReadSelections()
{
    // Each list's first selected item, or -1 when none is selected, goes into its process-wide
    // variable.
    for (int i = 0; i < kLists; ++i) {
        kListRows[i].rSelection = -1;
        kListRows[i].rSelection = m_listInvoices[i].GetNextItem(-1, LVNI_SELECTED);
    }
}

BOOL CZahlungsverkehrDlg::AnyListHasSelection() const
{
    for (const CListCtrl& list : m_listInvoices) {
        if (list.GetNextItem(-1, LVNI_SELECTED) != -1)
            return TRUE;
    }
    return FALSE;
}

int CZahlungsverkehrDlg::ChosenListWithSelection() const
{
    // The first list that is both marked as last clicked and has a selection; -1 when there is
    // none.
    for (int i = 0; i < kLists; ++i) {
        if (kListRows[i].rLastClicked == "OK" && m_listInvoices[i].GetNextItem(-1, LVNI_SELECTED) != -1)
            return i;
    }
    return -1;
}

void CZahlungsverkehrDlg::ClearLastClicked()
{
    for (const InvoiceListRow& row : kListRows)
        row.rLastClicked = "";
}

void CZahlungsverkehrDlg::EnableEntryButtons(BOOL bEnable)
{
    for (const InvoiceListRow& row : kListRows)
        GetDlgItem(row.nMoveButtonID)->EnableWindow(bEnable);
    GetDlgItem(IDOK)->EnableWindow(bEnable);
    GetDlgItem(IDC_DELETE_INVOICE)->EnableWindow(bEnable);
}

void CZahlungsverkehrDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kButtonTimer) {
        // Every 500 ms the selections are re-read and the entry buttons follow whether any list
        // has a selected item, so the buttons can lag a click by up to one period.
        ReadSelections();
        EnableEntryButtons(AnyListHasSelection());
    }
    CDialog::OnTimer(nIDEvent);
}

void CZahlungsverkehrDlg::ReportUnloadedList(int nList)
{
    CString strText;
    strText.Format("Die Liste \"%s\" konnte nicht geladen werden.\n"
                   "Es werden keine Rechnungen in diese Liste oder aus ihr verschoben.",
                   kListRows[nList].pszCaption);
    MessageBox(strText, "Rechnungen verwalten...", MB_ICONINFORMATION | MB_OK);
}

// Only the last-clicked list with a selection is a source, and ListClicked marks one list at most.
// Example: row 3 selected in the open list, last clicked, move to paid: the text goes to row 0 of
// the paid list and row 3 of the open list is deleted. Source and target differ, so that insert
// cannot shift the source's index.
void CZahlungsverkehrDlg::MoveToList(int nTarget)
{
    ReadSelections();
    for (int i = 0; i < kLists; ++i) {
        const InvoiceListRow& source = kListRows[i];
        if (i == nTarget || source.rSelection == -1 || source.rLastClicked != "OK")
            continue;
        // With either list unloaded the move is refused, naming the target if it is unloaded,
        // otherwise the source.
        if (!m_bListLoaded[nTarget] || !m_bListLoaded[i]) {
            ReportUnloadedList(m_bListLoaded[nTarget] ? i : nTarget);
            continue;
        }
        m_strMovedText = m_listInvoices[i].GetItemText(source.rSelection, 0);
        m_listInvoices[nTarget].InsertItem(0, m_strMovedText);
        m_listInvoices[i].DeleteItem(source.rSelection);
        source.rLastClicked = "";
    }
    // Without a new click no list is a source, so pressing a move button again moves nothing.
    ClearLastClicked();
    // The move buttons stay off until the next timer tick finds a selection.
    for (const InvoiceListRow& row : kListRows)
        GetDlgItem(row.nMoveButtonID)->EnableWindow(FALSE);
}

HBRUSH CZahlungsverkehrDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hbr = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    // The dialog and the listed controls get the sky-blue brush; the controls also get black text.
    return AnswerCtlColor(pDC, pWnd, nCtlColor, hbr, {
        {{kCtlTheDialog}, kSkyBlue, kKeepColour, m_hbrBackground},
        {{IDOK, IDC_BACK_TO_INVOICE_PAGE, IDC_MOVE_TO_PAID, IDC_MOVE_TO_OPEN, IDC_MOVE_TO_REMINDER, IDC_MOVE_TO_DUNNING_1,
          IDC_MOVE_TO_DUNNING_2, IDC_MOVE_TO_LAST_DUNNING, IDC_DELETE_PAID_INVOICES, IDC_DELETE_ALL_INVOICES,
          IDC_DELETE_INVOICE, IDC_LIST_OPEN, IDC_LIST_PAID, IDC_LIST_REMINDER, IDC_LIST_DUNNING_1, IDC_LIST_DUNNING_2,
          IDC_LIST_LAST_DUNNING},
         kSkyBlue, kBlack, m_hbrBackground},
    });
}

// "Alles löschen" stands in a red frame.
void CZahlungsverkehrDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetDlgItem(IDC_DELETE_ALL_INVOICES)->GetWindowRect(&rc);
    ScreenToClient(&rc);
    // The red rectangle reaches 5 pixels past the button on each side; the button drawn over it
    // leaves a red frame.
    rc.InflateRect(kRedFrameWidth, kRedFrameWidth);
    CBrush brush(kRed);
    dc.FillRect(&rc, &brush);
}

void CZahlungsverkehrDlg::OnDestroy()
{
    // The button timer ends with the window.
    KillTimer(kButtonTimer);
    CDialog::OnDestroy();
}

}  // namespace zentavo
