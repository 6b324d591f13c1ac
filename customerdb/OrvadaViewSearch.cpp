// The search group: finding a customer by surname and first name (and telephone).
#include "customerdb/OrvadaView.h"

#include "resources/orvada/resource.h"

namespace orvada {

void COrvadaView::Search(BOOL bWithPhone)
{
    // The take-over button is off during the walk; it is turned on again only when the search
    // finds nothing.
    EnableControl(IDC_TAKE_SEARCH_INTO_FORM, FALSE);
    CWaitCursor wait;
    UpdateData(TRUE);
    // Without an open table the search does nothing beyond reading the form.
    if (!HasTable())
        return;
    SetPicture(m_picSearch, IDB_SEARCH_RUNNING);

    // The walk leaves the matching row, or the row it stopped on, in both the table and the
    // members.
    const HRESULT hrWalk = WalkToMatch(bWithPhone);
    if (FAILED(hrWalk)) {
        // A search that could not read every row found nothing and offers nothing: the form shows
        // the row it stopped on.
        ReportFailedRead(hrWalk);
        ShowRecord();
        UpdateData(FALSE);
        SetPicture(m_picSearch, IDB_SEARCH_BLANK);
        m_strSearchHit.Empty();
        // The buttons are set from the stopped row's number against the remembered ends, since the
        // walk may stop in the middle.
        EnableNavigation(m_nCustomerNumber != m_nFirstCustomerNumber, m_nCustomerNumber != m_nLastCustomerNumber);
        return;
    }
    if (hrWalk == S_OK) {
        UpdateData(FALSE);
        SetPicture(m_picSearch, IDB_SEARCH_FOUND);
        m_strSearchHit = "Ja";
    } else {
        // When nothing matches, the form moves to the last row.
        ShowMovedRecord(m_pCustomerTable->MoveLast());
        UpdateData(FALSE);
        SetPicture(m_picSearch, IDB_SEARCH_NOTHING_FOUND);
        m_strSearchHit.Empty();
    }
    // A search field can be offered for a new customer only when it matched no one.
    EnableControl(IDC_TAKE_SEARCH_INTO_FORM, m_strSearchHit.IsEmpty());
    EnableNavigation(TRUE, FALSE);
}

HRESULT COrvadaView::WalkToMatch(BOOL bWithPhone)
{
    HRESULT hr = m_pCustomerTable->MoveLast();
    if (FAILED(hr))
        return hr;
    // The loop bound is the last row's customer number, not a row count; the form's number field
    // is set to it as well.
    m_nCustomerNumber = m_nSearchSteps = m_pCustomerTable->m_lCustomerNumber;
    m_pCustomerTable->MoveFirst();
    // The fields show the row where the walk ends, filled once: filling them at every row was most of its cost.
    for (int i = 0; i <= m_nSearchSteps; ++i) {
        // Each row is copied into the members by ShowMovedRecord, and the comparison uses those
        // members, so a match ends with the form data on that row.
        hr = i == 0 ? m_pCustomerTable->MoveFirst() : m_pCustomerTable->MoveNext();
        // Past the last row every further step finds nothing again.
        if (hr != S_OK)
            return FAILED(hr) ? hr : DB_S_ENDOFROWSET;
        ShowMovedRecord(hr);
        // Compared exactly and case-sensitively; with bWithPhone the telephone must match too.
        if (m_strCustomerLastName == m_strSearchName && m_strCustomerFirstName == m_strSearchFirstName
            && (!bWithPhone || m_strCustomerPhone == m_strSearchPhone))
            return S_OK;
    }
    return DB_S_ENDOFROWSET;
}

void COrvadaView::OnSearchNameFirstName()
{
    Search(FALSE);
}

void COrvadaView::OnSearchNameFirstNamePhone()
{
    Search(TRUE);
}

void COrvadaView::OnClearSearch()
{
    EnableControl(IDC_TAKE_SEARCH_INTO_FORM, FALSE);
    m_strSearchName.Empty();
    m_strSearchFirstName.Empty();
    m_strSearchPhone.Empty();
    for (int nID : {IDC_SEARCH_NAME_FIRST_NAME, IDC_SEARCH_NAME_FIRST_NAME_PHONE, IDC_CLEAR_SEARCH})
        EnableControl(nID, FALSE);
    SetPicture(m_picSearch, IDB_SEARCH_BLANK);
    UpdateData(FALSE);
}

void COrvadaView::OnSearchFieldChange()
{
    EnableControl(IDC_TAKE_SEARCH_INTO_FORM, FALSE);
    SetPicture(m_picSearch, IDB_SEARCH_BLANK);
}

void COrvadaView::OnTakeSearchIntoForm()
{
    // After a hit, the searched customer already exists, so it is not taken over.
    if (m_strSearchHit == "Ja")
        return;
    if (MessageBox("Wollen Sie die Daten in die Orvada  \n"
                   "aufnehmen?                                      \n"
                   "Sie müssen dann nur noch die noch benötigten    \n"
                   "Daten vervollständigen u. diese über den        \n"
                   "Button < Neue Kundendaten einfügen > speichern. \n",
                   "Daten Kundensuche übernehmen...", MB_YESNO | MB_ICONQUESTION) == IDYES) {
        // The form is cleared first, then surname, first name and telephone come from the search;
        // the customer is stored only by a later Insert.
        OnNewCustomer();
        m_strCustomerLastName = m_strSearchName;
        m_strCustomerFirstName = m_strSearchFirstName;
        m_strCustomerPhone = m_strSearchPhone;
        EnableControl(IDC_TAKE_SEARCH_INTO_FORM, FALSE);
        UpdateData(FALSE);
    } else {
        EnableControl(IDC_TAKE_SEARCH_INTO_FORM, FALSE);
        UpdateData(TRUE);
    }
}

}  // namespace orvada
