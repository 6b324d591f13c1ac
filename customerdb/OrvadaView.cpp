/*
 * Core of the record form. The form's edit fields and the table's current row meet only through
 * the view's member strings. ShowRecord copies the row into the members and StoreRecord copies
 * them back, while UpdateData moves the members to and from the controls. ShowMovedRecord is the
 * single place that turns a move result into m_bRowShown, which HasCurrentRow then guards row
 * commands with. Write failures go through ReportRefusedWrite, which also marks the database state
 * file broken via SetDatabaseState.
 */
#include "customerdb/OrvadaView.h"

#include "customerdb/OrvadaDoc.h"
#include "resources/orvada/resource.h"
#include "suite/DatabaseStateFile.h"

namespace orvada {

IMPLEMENT_DYNCREATE(COrvadaView, COleDBRecordView)

BEGIN_MESSAGE_MAP(COrvadaView, COleDBRecordView)
    ON_BN_CLICKED(IDC_HAND_OVER_ADDRESS, &COrvadaView::HandOverAddress)
    ON_BN_CLICKED(IDC_CANCEL_HAND_OVER, &COrvadaView::CancelHandOver)
    ON_BN_CLICKED(IDC_INSERT_CUSTOMER, &COrvadaView::OnInsertCustomer)
    ON_BN_CLICKED(IDC_DELETE_CUSTOMER, &COrvadaView::OnDeleteCustomer)
    ON_BN_CLICKED(IDC_SAVE_CUSTOMER, &COrvadaView::OnSaveCustomer)
    ON_BN_CLICKED(IDC_SEARCH_NAME_FIRST_NAME, &COrvadaView::OnSearchNameFirstName)
    ON_BN_CLICKED(IDC_SEARCH_NAME_FIRST_NAME_PHONE, &COrvadaView::OnSearchNameFirstNamePhone)
    ON_BN_CLICKED(IDC_FIRST_RECORD, &COrvadaView::OnFirstRecord)
    ON_BN_CLICKED(IDC_NEXT_RECORD, &COrvadaView::OnNextRecord)
    ON_BN_CLICKED(IDC_PREV_RECORD, &COrvadaView::OnPrevRecord)
    ON_BN_CLICKED(IDC_LAST_RECORD, &COrvadaView::OnLastRecord)
    ON_BN_CLICKED(IDC_NEW_CUSTOMER, &COrvadaView::OnNewCustomer)
    ON_BN_CLICKED(IDC_CLEAR_SEARCH, &COrvadaView::OnClearSearch)
    ON_BN_CLICKED(IDC_TAKE_SEARCH_INTO_FORM, &COrvadaView::OnTakeSearchIntoForm)
    ON_EN_CHANGE(IDC_SEARCH_NAME, &COrvadaView::OnSearchFieldChange)
    ON_EN_CHANGE(IDC_SEARCH_FIRST_NAME, &COrvadaView::OnSearchFieldChange)
    ON_EN_CHANGE(IDC_SEARCH_PHONE, &COrvadaView::OnSearchFieldChange)
    ON_WM_TIMER()
    ON_WM_PAINT()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

COrvadaView::COrvadaView() : COleDBRecordView(IDD_ORVADA_FORM)
{
}

COrvadaView::~COrvadaView() = default;

// Binds the two picture statics as controls and the eleven text and number fields as values;
// UpdateData(TRUE) reads them from the dialog, UpdateData(FALSE) writes them out.
void COrvadaView::DoDataExchange(CDataExchange* pDX)
{
    COleDBRecordView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STATUS_PICTURE, m_picStatus);
    DDX_Control(pDX, IDC_SEARCH_PICTURE, m_picSearch);
    DDX_Text(pDX, IDC_CUSTOMER_LAST_NAME, m_strCustomerLastName);
    DDX_Text(pDX, IDC_CUSTOMER_FIRST_NAME, m_strCustomerFirstName);
    DDX_Text(pDX, IDC_CUSTOMER_STREET, m_strCustomerStreet);
    DDX_Text(pDX, IDC_CUSTOMER_TOWN, m_strCustomerTown);
    DDX_Text(pDX, IDC_CUSTOMER_PHONE, m_strCustomerPhone);
    DDX_Text(pDX, IDC_CUSTOMER_FAX, m_strCustomerFax);
    DDX_Text(pDX, IDC_CUSTOMER_EMAIL, m_strCustomerEmail);
    DDX_Text(pDX, IDC_CUSTOMER_NUMBER, m_nCustomerNumber);
    DDX_Text(pDX, IDC_SEARCH_NAME, m_strSearchName);
    DDX_Text(pDX, IDC_SEARCH_FIRST_NAME, m_strSearchFirstName);
    DDX_Text(pDX, IDC_SEARCH_PHONE, m_strSearchPhone);
}

// An unchecked cast: the document template pairs this view with COrvadaDoc.
COrvadaDoc* COrvadaView::GetDocument() const
{
    return static_cast<COrvadaDoc*>(m_pDocument);
}

// The record view drives the document's table, so the table lives as long as the document, not the
// view.
CRowsetCore* COrvadaView::OnGetRowset()
{
    return &GetDocument()->m_customerTable;
}

// Only members change here; the controls show the row after a later UpdateData(FALSE).
void COrvadaView::ShowRecord()
{
    CCustomerTexts texts = m_pCustomerTable->GetRecordTexts();
    m_nCustomerNumber = m_pCustomerTable->m_lCustomerNumber;
    m_strCustomerLastName = texts.m_strLastName;
    m_strCustomerFirstName = texts.m_strFirstName;
    m_strCustomerStreet = texts.m_strStreet;
    m_strCustomerTown = texts.m_strTown;
    m_strCustomerPhone = texts.m_strPhone;
    m_strCustomerFax = texts.m_strFax;
    m_strCustomerEmail = texts.m_strEmail;
}

BOOL COrvadaView::StoreRecord()
{
    // Empty fields are written as "---", and the members themselves are changed, so the form shows
    // "---" after the next UpdateData(FALSE).
    for (CString* pText : {&m_strCustomerLastName, &m_strCustomerFirstName, &m_strCustomerStreet, &m_strCustomerTown,
                           &m_strCustomerPhone, &m_strCustomerFax, &m_strCustomerEmail}) {
        if (pText->IsEmpty())
            *pText = "---";
    }
    CCustomerTexts texts {m_strCustomerLastName, m_strCustomerFirstName, m_strCustomerStreet, m_strCustomerTown,
                          m_strCustomerPhone, m_strCustomerFax, m_strCustomerEmail};
    // SetRecordTexts refuses the whole record when a text is too long for its column; nothing is
    // stored then, and the warning asks for a shorter entry.
    if (m_pCustomerTable->SetRecordTexts(texts))
        return TRUE;
    MessageBox("Ein Eintrag ist zu lang: jedes Feld fasst höchstens 200 Zeichen.\n"
               "Bitte kürzen Sie den Eintrag u. speichern Sie nochmals.",
               "Kundendaten...", MB_OK | MB_ICONWARNING);
    return FALSE;
}

BOOL COrvadaView::ShowMovedRecord(HRESULT hrMove)
{
    // The rowset stays on its row after a failed read, and the form on what it shows.
    if (FAILED(hrMove)) {
        ReportFailedRead(hrMove);
        return FALSE;
    }
    // A move to the end of the rowset succeeds but yields DB_S_ENDOFROWSET, not S_OK; the members
    // are still copied from the buffer, but no row counts as shown, so row commands stay blocked.
    m_bRowShown = hrMove == S_OK;
    ShowRecord();
    return m_bRowShown;
}

void COrvadaView::ReportFailedRead(HRESULT hr)
{
    CString strText;
    // A lock held by another program gets its own explanation; any other failure gets the generic
    // one.
    strText.Format("Der Datensatz konnte nicht gelesen werden!\n\n%s\n"
                   "Das Formular zeigt weiter den bisherigen Datensatz.",
                   hr == STG_E_LOCKVIOLATION ? "Die Datenbank - Datei ist gerade von einem anderen\n"
                                               "Programm gesperrt. Versuchen Sie es nochmals, sobald\n"
                                               "das andere Programm die Datei freigibt."
                                             : "Die Datenbank - Datei kann gerade nicht gelesen werden.");
    MessageBox(strText, "Datenbank - Fehler", MB_OK | MB_ICONWARNING);
}

void COrvadaView::SetPicture(CStatic& picture, UINT nIDBitmap)
{
    // Each picture keeps its own bitmap member, which must outlive the static showing it; any
    // static other than m_picStatus uses m_bmpSearch.
    CBitmap& bitmap = &picture == &m_picStatus ? m_bmpStatus : m_bmpSearch;
    // Frees the previous bitmap before the new one is loaded into the same object.
    bitmap.DeleteObject();
    bitmap.LoadBitmap(nIDBitmap);
    picture.SetBitmap(bitmap);
}

void COrvadaView::EnableControl(int nID, BOOL bEnable)
{
    // A control missing from the dialog is skipped silently.
    if (CWnd* pControl = GetDlgItem(nID))
        pControl->EnableWindow(bEnable);
}

void COrvadaView::EnableNavigation(BOOL bFirstAndPrev, BOOL bNextAndLast)
{
    EnableControl(IDC_FIRST_RECORD, bFirstAndPrev);
    EnableControl(IDC_PREV_RECORD, bFirstAndPrev);
    EnableControl(IDC_NEXT_RECORD, bNextAndLast);
    EnableControl(IDC_LAST_RECORD, bNextAndLast);
}

// The member and the state file are set together, so the file always follows the last state the
// view set.
void COrvadaView::SetDatabaseState(const char* pszState)
{
    m_strDatabaseState = pszState;
    WriteDatabaseState(m_strBasePath, m_strDatabaseState);
}

BOOL COrvadaView::HasTable() const
{
    return m_pCustomerTable && m_pCustomerTable->IsOpen();
}

BOOL COrvadaView::HasCurrentRow() const
{
    return HasTable() && m_bRowShown;
}

void COrvadaView::ReportRefusedWrite(HRESULT hr, LPCTSTR lpszText, LPCTSTR lpszFirstLine)
{
    // Restoring a backup would be the wrong advice here: it throws away the newer customers.
    CString strText = lpszText;
    if (hr == STG_E_LOCKVIOLATION)
        strText.Format("%s\n\nDie Datenbank - Datei ist gerade von einem anderen\n"
                       "Programm gesperrt. Die Daten im Formular bleiben\n"
                       "erhalten. Versuchen Sie es nochmals, sobald das\n"
                       "andere Programm die Datei freigibt.",
                       lpszFirstLine);
    else if (hr == STG_E_MEDIUMFULL)
        strText.Format("%s\n\nDer Datenträger der Datenbank - Datei ist voll.\n"
                       "Die Daten im Formular bleiben erhalten. Schaffen\n"
                       "Sie Platz auf dem Datenträger u. versuchen Sie es\n"
                       "nochmals.",
                       lpszFirstLine);
    MessageBox(strText, "Datenbank - Fehler", MB_OK | MB_ICONWARNING);
    // Every refused write marks the database broken, whatever the cause.
    SetDatabaseState(kDatabaseStateBroken);
}

void COrvadaView::CloseAndQuit()
{
    // Timer 1 is stopped and the table closed before the quit message, so no tick runs against a
    // closed table.
    KillTimer(1);
    if (m_pCustomerTable)
        m_pCustomerTable->CloseCustomerDatabase();
    PostQuitMessage(0);
}

}  // namespace orvada
