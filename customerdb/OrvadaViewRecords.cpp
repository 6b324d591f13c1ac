// Stepping through the customers, and new / insert / change / delete.
#include "customerdb/OrvadaView.h"

#include "resources/orvada/resource.h"
#include "suite/DatabaseStateFile.h"

namespace orvada {

void COrvadaView::OnFirstRecord()
{
    UpdateData(TRUE);
    if (HasTable())
        ShowStep(m_pCustomerTable->MoveFirst(), FALSE, TRUE);
}

void COrvadaView::OnNextRecord()
{
    UpdateData(TRUE);
    // The number shown in the form decides: at or past the last known number there is nothing
    // further to step to.
    if (!HasTable() || m_nCustomerNumber >= m_nLastCustomerNumber)
        return;
    HRESULT hr = m_pCustomerTable->MoveNext();
    // Next and Last stay enabled until the reached row carries the last known number; with the
    // last at 12, stepping from 11 to 12 disables them.
    ShowStep(hr, TRUE, m_pCustomerTable->m_lCustomerNumber != m_nLastCustomerNumber);
}

void COrvadaView::OnPrevRecord()
{
    UpdateData(TRUE);
    // Mirrors the next step: at or before the first known number the step is refused, and First
    // and Prev go off on reaching it.
    if (!HasTable() || m_nCustomerNumber <= m_nFirstCustomerNumber)
        return;
    HRESULT hr = m_pCustomerTable->MovePrev();
    ShowStep(hr, m_pCustomerTable->m_lCustomerNumber != m_nFirstCustomerNumber, TRUE);
}

void COrvadaView::OnLastRecord()
{
    UpdateData(TRUE);
    if (HasTable())
        ShowStep(m_pCustomerTable->MoveLast(), TRUE, FALSE);
}

void COrvadaView::ShowStep(HRESULT hrMove, BOOL bFirstAndPrev, BOOL bNextAndLast)
{
    // The move result is shown or reported first; after a failed move the buttons and controls
    // keep their old state.
    ShowMovedRecord(hrMove);
    if (FAILED(hrMove))
        return;
    EnableNavigation(bFirstAndPrev, bNextAndLast);
    UpdateData(FALSE);
}

void COrvadaView::OnNewCustomer()
{
    for (CString* pText : {&m_strCustomerLastName, &m_strCustomerFirstName, &m_strCustomerStreet, &m_strCustomerTown,
                           &m_strCustomerPhone, &m_strCustomerFax, &m_strCustomerEmail})
        pText->Empty();
    // Only Insert stays usable on the blank form; New, Delete and Save wait until the row is
    // inserted.
    EnableControl(IDC_INSERT_CUSTOMER, TRUE);
    for (int nID : {IDC_NEW_CUSTOMER, IDC_DELETE_CUSTOMER, IDC_SAVE_CUSTOMER})
        EnableControl(nID, FALSE);
    UpdateData(FALSE);
    // Clearing the search hit drops any link between the form and the last search.
    m_strSearchHit.Empty();
}

void COrvadaView::OnInsertCustomer()
{
    UpdateData(TRUE);
    if (!HasTable())
        return;
    // The new number follows the last row's; an empty table starts with number 1. Without the
    // last row there is no number to give.
    HRESULT hr = m_pCustomerTable->MoveLast();
    // DB_S_ENDOFROWSET counts as success, so an empty table still goes on to the insert.
    BOOL bTableWasEmpty = hr == DB_S_ENDOFROWSET;
    if (SUCCEEDED(hr)) {
        // The new number is one above the last row's: after row 7 the new customer gets 8.
        m_pCustomerTable->SetRecordNumber(bTableWasEmpty ? 1 : m_pCustomerTable->m_lCustomerNumber + 1);
        // A text too long for its column stops the insert; the form shows the "---" fills and the
        // typed texts.
        if (!StoreRecord()) {
            UpdateData(FALSE);
            return;
        }
        hr = m_pCustomerTable->Insert();
    }
    // Any result other than S_OK is reported, whether it comes from the move or from the insert.
    if (hr != S_OK) {
        ReportRefusedWrite(hr,
                           "Der Datensatz konnte nicht gespeichert werden!        \n"
                           "  \n"
                           "Schliessen Sie das Fenster u. versuchen Sie es        \n"
                           "nochmals.                                             \n"
                           "Falls der Fehler dann immer noch auftritt u. Sie      \n"
                           "eine Datensicherung angelegt haben,                   \n"
                           "sollten Sie diese jetzt wiederherstellen.",
                           "Der Datensatz konnte nicht gespeichert werden!");
        return;
    }
    m_pCustomerTable->Update();
    // The inserted row becomes the current row, so row commands work on it right away.
    ShowMovedRecord(S_OK);
    EnableControl(IDC_INSERT_CUSTOMER, FALSE);
    for (int nID : {IDC_NEW_CUSTOMER, IDC_DELETE_CUSTOMER, IDC_SAVE_CUSTOMER})
        EnableControl(nID, TRUE);
    // The new row is the last one: Next and Last go off.
    EnableNavigation(TRUE, FALSE);
    UpdateData(FALSE);
    SetPicture(m_picStatus, IDB_STATUS_NEW_SAVED);
    m_strStatusShown = "OK";
    // The remembered ends follow the new row; a table that was empty gets the new row as its first
    // end too.
    m_nLastCustomerNumber = m_nCustomerNumber;
    if (bTableWasEmpty)
        m_nFirstCustomerNumber = m_nCustomerNumber;
    SetDatabaseState(kDatabaseStateOK);
}

void COrvadaView::OnSaveCustomer()
{
    UpdateData(TRUE);
    // Saving needs a row that was really read; after a move past the end there is nothing to
    // change.
    if (!HasCurrentRow())
        return;
    if (!StoreRecord()) {
        UpdateData(FALSE);
        return;
    }
    // The change is sent from the record buffer filled by StoreRecord; the form is refreshed
    // before the result is judged.
    HRESULT hr = m_pCustomerTable->SetData();
    m_pCustomerTable->Update();
    UpdateData(FALSE);
    m_strSearchHit.Empty();
    if (FAILED(hr)) {
        ReportRefusedWrite(hr,
                           "Die geänderten Kundendaten konnten nicht gespeichert werden!\n"
                           "Die Datenbank hat die Änderung nicht angenommen.",
                           "Die geänderten Kundendaten konnten nicht gespeichert werden!");
        return;
    }
    SetPicture(m_picStatus, IDB_STATUS_CHANGED_SAVED);
    SetDatabaseState(kDatabaseStateOK);
    m_strStatusShown = "OK";
}

void COrvadaView::OnDeleteCustomer()
{
    if (!HasCurrentRow())
        return;
    // The row with the first known number is never deleted, so the table never loses its first row
    // through this button.
    if (m_nCustomerNumber == m_nFirstCustomerNumber) {
        MessageBox("Dies ist der erste Datensatz in der      \n"
                   "Datenbank.                               \n"
                   "Der erste Datensatz der Datenbank kann   \n"
                   "nicht gelöscht werden!                   \n"
                   "                                         \n"
                   "Sie können jedoch die Daten im Datensatz \n"
                   "ändern.",
                   "Meldung von Datenbank...", MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (MessageBox("Wollen Sie diese Kundendaten wirklich löschen? \n",
                   "                                               \nKundendaten löschen...",
                   MB_YESNO | MB_ICONQUESTION) != IDYES) {
        // On No, the edits in the form are read back into the members and nothing else changes.
        UpdateData(TRUE);
        m_strSearchHit.Empty();
        return;
    }
    UpdateData(FALSE);
    // Delete acts on the table's current row, the one HasCurrentRow checked.
    HRESULT hr = m_pCustomerTable->Delete();
    m_pCustomerTable->Update();
    m_strSearchHit.Empty();
    if (FAILED(hr)) {
        // Nothing was deleted: the form stays on the row it shows.
        ReportRefusedWrite(hr,
                           "Die Kundendaten konnten nicht gelöscht werden!\n"
                           "Die Datenbank hat das Löschen nicht angenommen.",
                           "Die Kundendaten konnten nicht gelöscht werden!");
        return;
    }
    // Only rows really read renew the ends: a first number taken from a failed read would let the
    // first row be deleted next.
    const HRESULT hrFirst = m_pCustomerTable->MoveFirst();
    BOOL bFirstRead = ShowMovedRecord(hrFirst);
    if (bFirstRead)
        m_nFirstCustomerNumber = m_nCustomerNumber;
    // After a failed read the last row is not tried: the failure is told once.
    if (SUCCEEDED(hrFirst) && ShowMovedRecord(m_pCustomerTable->MoveLast())) {
        m_nLastCustomerNumber = m_nCustomerNumber;
        EnableNavigation(TRUE, FALSE);
    } else if (bFirstRead) {
        // Only the first row could be read: it is shown, so First and Prev go off.
        EnableNavigation(FALSE, TRUE);
    }
    UpdateData(FALSE);
    SetPicture(m_picStatus, IDB_STATUS_DELETED);
    m_strStatusShown = "OK";
}

}  // namespace orvada
