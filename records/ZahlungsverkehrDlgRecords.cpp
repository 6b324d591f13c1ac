// Opening the chosen archived invoice, leaving the dialog, and the three delete commands.
#include "records/ZahlungsverkehrDlg.h"

#include "records/InvoiceArchiveEntry.h"
#include "records/InvoiceArchiveFolder.h"
#include "shell/base/VaroState.h"
#include "resources/zentavo/resource.h"

#include <vector>

namespace zentavo {

namespace {

// Index of the paid-invoices list in m_listInvoices, which holds the lists in the same order as
// the selection globals: open, paid, reminder, 1st, 2nd and last dunning letter.
constexpr int kPaidList = 1;
const char kManagerCaption[] = "Rechnungen verwalten...";
const char kChooseFirstText[] = "Bitte wählen Sie zuerst eine Zeile aus.";
// Appended to both kinds of refusal message, so the user knows the row was left alone.
const char kRefusedEntryStays[] = "Es wird keine Datei geöffnet oder gelöscht; der Eintrag bleibt in der Liste.";

}  // namespace

// Resolves the entry through ArchiveRecordPathOfEntry and shows the refusal message itself, so a
// caller only has to return when FALSE comes back.
BOOL CZahlungsverkehrDlg::RecordPathOfEntry(const CString& strEntry, CString& rPath)
{
    const ArchiveEntryPath found = ArchiveRecordPathOfEntry(m_strBasePath, strEntry, rPath);
    if (found == ArchiveEntryPath::Record)
        return TRUE;
    ReportRefusedEntry(strEntry, found);
    return FALSE;
}

void CZahlungsverkehrDlg::ReportRefusedEntry(const CString& strEntry, ArchiveEntryPath refusal)
{
    CString strText;
    // An entry that leads out of the folder is shown as the resolved path from
    // InvoiceArchiveRecordPath, not as the typed entry.
    if (refusal == ArchiveEntryPath::LeadsOut) {
        strText.Format("Die Datei\n"
                       "\n"
                       "%s\n"
                       "\n"
                       "ist keine gespeicherte Rechnung (sie verweist auf eine Datei\n"
                       "außerhalb des Ordners der gespeicherten Rechnungen).\n"
                       "%s",
                       static_cast<LPCTSTR>(InvoiceArchiveRecordPath(m_strBasePath, strEntry)), kRefusedEntryStays);
    } else {
        // Only the length decides which reason is shown. An entry one character longer than
        // LongestInvoiceArchiveName() gets the length reason even if it also holds a slash; any
        // shorter refused entry gets the character reason.
        const char* const pszReason = strEntry.GetLength() > LongestInvoiceArchiveName()
                                          ? "er ist länger als jeder Name, den das Programm\n"
                                            "einer gespeicherten Rechnung gibt"
                                          : "er enthält \\, /, *, ? oder ..";
        strText.Format("Der Eintrag\n"
                       "\n"
                       "%s\n"
                       "\n"
                       "ist kein Name einer gespeicherten Rechnung (%s).\n"
                       "%s",
                       static_cast<LPCTSTR>(strEntry), pszReason, kRefusedEntryStays);
    }
    MessageBox(strText, kManagerCaption, MB_ICONINFORMATION | MB_OK);
}

void CZahlungsverkehrDlg::OnOpenInvoice()
{
    CString strEntry;
    // Only the list clicked last, and only while it has a selection, supplies the entry. Its
    // last-clicked mark is cleared here, before the remaining checks.
    const int nChosen = ChosenListWithSelection();
    if (nChosen != -1) {
        strEntry = m_listInvoices[nChosen].GetItemText(m_listInvoices[nChosen].GetNextItem(-1, LVNI_SELECTED), 0);
        LastClickedOf(nChosen) = "";
    }
    // The record is emptied before any check, so a refused or unreadable entry leaves no record
    // from an earlier opening.
    m_record = InvoiceArchiveRecord();
    // If some list has a selection but none was clicked last, strEntry stays "" and
    // RecordPathOfEntry decides what happens to it.
    if (!AnyListHasSelection()) {
        MessageBox(kChooseFirstText, "Eingaben bearbeiten...", MB_ICONINFORMATION | MB_OK);
        // The lists are written here and on every successful exit. A refused or unreadable record
        // returns without writing them.
        SaveInvoiceLists();
        return;
    }
    CString strPath;
    if (!RecordPathOfEntry(strEntry, strPath))
        return;
    if (!ReadInvoiceArchiveRecord(strPath, m_record)) {
        m_record = InvoiceArchiveRecord();
        CString strText;
        strText.Format("Die gespeicherte Rechnung kann nicht geöffnet werden:\n"
                       "\n"
                       "%s\n"
                       "\n"
                       "Die Datei wurde gelöscht oder ist nicht lesbar.",
                       static_cast<LPCTSTR>(strPath));
        MessageBox(strText, "Rechnung öffnen...", MB_ICONINFORMATION | MB_OK);
        return;
    }
    // Only a record that was read makes the archived-invoice form show it.
    g_bArchivedInvoiceOpened = 1;
    // These are the values the view reads after IDOK. m_strBackToForm is cleared so a leftover
    // "NO" from an earlier back-navigation is not taken up.
    m_strInvoiceOpened = "Ein";
    m_strArchivedInvoiceShown = "OK";
    m_strBackToForm = "";
    SaveInvoiceLists();
    g_nFormMode = 0;
    EndDialog(IDOK);
}

void CZahlungsverkehrDlg::OnBackToInvoicePage()
{
    SaveInvoiceLists();
    m_strBackToForm = "NO";
    // g_bArchivedInvoiceOpened is a process-wide flag. Once any archived invoice has been opened,
    // the form mode stays 0 on later back-navigation; before that it is 6.
    g_nFormMode = g_bArchivedInvoiceOpened == 1 ? 0 : 6;
    EndDialog(IDCANCEL);
}

void CZahlungsverkehrDlg::OnDeleteInvoice()
{
    // Any non-empty last-clicked mark counts here, but the loop below acts only on a list marked
    // exactly "OK".
    BOOL bAnyClicked = FALSE;
    for (int i = 0; i < kLists; ++i)
        bAnyClicked = bAnyClicked || LastClickedOf(i) != "";
    if (!bAnyClicked) {
        MessageBox(kChooseFirstText, kManagerCaption, MB_ICONINFORMATION | MB_OK);
        return;
    }
    if (MessageBox("Wollen Sie die ausgewählte Rechnung wirklich löschen? \n  \n", "Rechnung löschen...",
                   MB_ICONQUESTION | MB_YESNO) != IDYES)
        return;
    // Each list's selection global is refreshed in turn. The first list marked "OK" with a
    // selection is handled, and the method returns, so at most one entry is deleted.
    for (int i = 0; i < kLists; ++i) {
        CListCtrl& list = m_listInvoices[i];
        SelectionOf(i) = list.GetNextItem(-1, LVNI_SELECTED);
        if (LastClickedOf(i) != "OK" || SelectionOf(i) == -1)
            continue;
        const CString strEntry = list.GetItemText(SelectionOf(i), 0);
        CString strPath;
        if (!RecordPathOfEntry(strEntry, strPath))
            return;
        // The row leaves the list even when DeleteArchiveRecord fails. Only a successful delete
        // clears every list's selection index and last-clicked mark.
        list.DeleteItem(SelectionOf(i));
        if (DeleteArchiveRecord(strPath)) {
            for (int j = 0; j < kLists; ++j) {
                SelectionOf(j) = -1;
                LastClickedOf(j) = "";
            }
        }
        return;
    }
}

void CZahlungsverkehrDlg::OnDeletePaidInvoices()
{
    if (MessageBox("Wollen Sie wirklich alle Daten im Listenfeld \n< Bezahlte Rechnungen > löschen?",
                   "Alle bezahlten Rechnungen löschen...", MB_ICONQUESTION | MB_YESNO) != IDYES)
        return;
    CListCtrl& list = m_listInvoices[kPaidList];
    // An entry that names no record of the archive is refused once and stays.
    std::vector<CString> refused;
    // Only one message is shown for the whole list, so only the first refusal's kind is kept.
    ArchiveEntryPath firstRefusal = ArchiveEntryPath::Record;
    for (int nItem = 0; nItem < list.GetItemCount(); ++nItem) {
        const CString strEntry = list.GetItemText(nItem, 0);
        CString strPath;
        const ArchiveEntryPath found = ArchiveRecordPathOfEntry(m_strBasePath, strEntry, strPath);
        if (found == ArchiveEntryPath::Record) {
            // The result is not checked: each resolvable entry leaves the list whether or not its
            // file went.
            DeleteArchiveRecord(strPath);
            continue;
        }
        if (refused.empty())
            firstRefusal = found;
        refused.push_back(strEntry);
    }
    // The list is rebuilt from the refused entries in their old order. With A (record), B
    // (refused), C (record) and D (refused), the list becomes B, D and the message names B.
    list.DeleteAllItems();
    for (const CString& strEntry : refused)
        list.InsertItem(list.GetItemCount(), strEntry);
    if (!refused.empty())
        ReportRefusedEntry(refused.front(), firstRefusal);
}

void CZahlungsverkehrDlg::OnDeleteAllInvoices()
{
    // The button stays disabled after a confirmed reset and is enabled again only when the user
    // answers No.
    GetDlgItem(IDC_DELETE_ALL_INVOICES)->EnableWindow(FALSE);
    if (MessageBox("Wollen Sie wirklich alle Daten löschen?                 \n"
                   "  \n"
                   "VORSICHT:                                               \n"
                   "Es werden alle gespeicherten Rechnungen und alle        \n"
                   "Listenfelder gelöscht! Danach sind keine Daten mehr in  \n"
                   "< Rechnungen verwalten > verfügbar!",
                   "Alles löschen...", MB_ICONQUESTION | MB_YESNO) != IDYES) {
        GetDlgItem(IDC_DELETE_ALL_INVOICES)->EnableWindow(TRUE);
        return;
    }
    for (CListCtrl& list : m_listInvoices)
        list.DeleteAllItems();
    // Virtual, so a derived dialog can change how the store is renewed. The emptied lists are not
    // written here.
    ResetInvoiceStore();
}

void CZahlungsverkehrDlg::ResetInvoiceStore()
{
    ResetArchiveFolder(m_strBasePath);
}

}  // namespace zentavo
