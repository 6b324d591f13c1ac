/*
 * Opens the customer table through a session built from a connection string, and moves the seven
 * text columns between the bound record buffers and a CCustomerTexts. OpenCustomerDatabase passes
 * the string to OpenCustomerDatabaseFrom, which opens the session and calls OpenCustomerTable, and
 * that records in m_bOpen whether the table opened. CloseCustomerDatabase closes the rowset and
 * then the session. GetRecordTexts reads the current row; SetRecordTexts and SetRecordNumber fill
 * the buffers before a write, and only SetRecordNumber sets the customer number.
 */
#include "customerdb/CustomerTable.h"

#include "suite/SuiteFiles.h"

#include <cstring>

namespace orvada {

namespace {

// The connection to the installed database, as the framework's wizard wrote it.
CString ConnectionString()
{
    // The data source is the customer database file under the suite base path, opened read-write.
    return "Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;"
           "Data Source=" + SuiteFilePath(kSuiteBasePath, SuiteFile::CustomerDatabase) + ";Mode=ReadWrite;"
           "Extended Properties=\"\";Jet OLEDB:System database=\"\";Jet OLEDB:Registry Path=\"\";"
           "Jet OLEDB:Database Password=\"\";Jet OLEDB:Engine Type=4;Jet OLEDB:Database Locking Mode=0;"
           "Jet OLEDB:Global Partial Bulk Ops=2;Jet OLEDB:Global Bulk Transactions=1;"
           "Jet OLEDB:New Database Password=\"\";Jet OLEDB:Create System Database=False;"
           "Jet OLEDB:Encrypt Database=False;Jet OLEDB:Don't Copy Locale on Compact=False;"
           "Jet OLEDB:Compact Without Replica Repair=False;Jet OLEDB:SFP=False";
}

} // namespace

HRESULT CCustomerTable::OpenCustomerDatabase()
{
    return OpenCustomerDatabaseFrom(ConnectionString());
}

HRESULT CCustomerTable::OpenCustomerDatabaseFrom(const char* pszInitializationString)
{
    // The data source is local and is closed on both paths once the session open has been tried.
    CDataSource dataSource;
    HRESULT hr = dataSource.OpenFromInitializationString(pszInitializationString);
    if (FAILED(hr))
        return hr;
    hr = m_session.Open(dataSource);
    // The session keeps the connection once the data source is released.
    dataSource.Close();
    if (FAILED(hr))
        return hr;

    // Backward fetch and scroll are marked optional, so the open can succeed without them; change,
    // delete and insert are requested too.
    CDBPropSet propSet(DBPROPSET_ROWSET);
    propSet.AddProperty(DBPROP_CANFETCHBACKWARDS, true, DBPROPOPTIONS_OPTIONAL);
    propSet.AddProperty(DBPROP_CANSCROLLBACKWARDS, true, DBPROPOPTIONS_OPTIONAL);
    propSet.AddProperty(DBPROP_IRowsetChange, true);
    propSet.AddProperty(DBPROP_UPDATABILITY, LONG(DBPROPVAL_UP_CHANGE | DBPROPVAL_UP_DELETE | DBPROPVAL_UP_INSERT));
    hr = OpenCustomerTable(m_session, &propSet);
    propSet.RemoveAll();
    return hr;
}

HRESULT CCustomerTable::OpenCustomerTable(const CSession& session, CDBPropSet* pPropSet)
{
    // The DBID only points into this string's buffer, which lives until Open returns.
    std::wstring name = L"ZentavoKunden";
    DBID table;
    table.eKind = DBKIND_NAME;
    table.uName.pwszName = name.data();
    HRESULT hr = Open(session, table, pPropSet);
    // A failed open leaves IsOpen false, even after an earlier success.
    m_bOpen = SUCCEEDED(hr);
    return hr;
}

void CCustomerTable::CloseCustomerDatabase()
{
    Close();
    m_session.Close();
    m_bOpen = FALSE;
}

CCustomerTexts CCustomerTable::GetRecordTexts() const
{
    auto text = [](const char* szColumn, DBSTATUS dwStatus) {
        // A NULL column gives an empty string, whatever bytes its buffer still holds from another
        // row.
        return dwStatus == DBSTATUS_S_ISNULL ? CString() : CString(szColumn);
    };
    CCustomerTexts texts;
    texts.m_strLastName = text(m_szName, m_dwNameStatus);
    texts.m_strFirstName = text(m_szFirstName, m_dwFirstNameStatus);
    texts.m_strStreet = text(m_szStreet, m_dwStreetStatus);
    texts.m_strTown = text(m_szTown, m_dwTownStatus);
    texts.m_strPhone = text(m_szPhone, m_dwPhoneStatus);
    texts.m_strFax = text(m_szFax, m_dwFaxStatus);
    texts.m_strEmail = text(m_szEmail, m_dwEmailStatus);
    return texts;
}

BOOL CCustomerTable::SetRecordTexts(const CCustomerTexts& texts)
{
    struct Column {
        char* pszValue;
        DBSTATUS& dwStatus;
        DWORD& dwLength;
        const CString& strText;
    };
    const Column columns[] = {
        {m_szName, m_dwNameStatus, m_dwNameLength, texts.m_strLastName},
        {m_szFirstName, m_dwFirstNameStatus, m_dwFirstNameLength, texts.m_strFirstName},
        {m_szStreet, m_dwStreetStatus, m_dwStreetLength, texts.m_strStreet},
        {m_szTown, m_dwTownStatus, m_dwTownLength, texts.m_strTown},
        {m_szPhone, m_dwPhoneStatus, m_dwPhoneLength, texts.m_strPhone},
        {m_szFax, m_dwFaxStatus, m_dwFaxLength, texts.m_strFax},
        {m_szEmail, m_dwEmailStatus, m_dwEmailLength, texts.m_strEmail},
    };
    // Every length is checked before any buffer is written, so a single 201-byte text leaves all
    // seven columns as they were; 200 bytes still fit.
    for (const Column& column : columns) {
        if (column.strText.GetLength() > CCustomerRecord::kMaxTextLength)
            return FALSE;
    }
    for (const Column& column : columns) {
        // Clearing all 201 bytes drops the tail of a longer earlier value and leaves a NUL after
        // the copy.
        std::memset(column.pszValue, 0, CCustomerRecord::kMaxTextLength + 1);
        std::memcpy(column.pszValue, column.strText.GetString(), size_t(column.strText.GetLength()));
        column.dwStatus = DBSTATUS_S_OK;
        // The length leaves out the NUL: "Meier" gives 5.
        column.dwLength = DWORD(column.strText.GetLength());
    }
    return TRUE;
}

void CCustomerTable::SetRecordNumber(LONG lCustomerNumber)
{
    m_lCustomerNumber = lCustomerNumber;
    // Status and length are set with the value, so the number is written as not NULL.
    m_dwCustomerNumberStatus = DBSTATUS_S_OK;
    m_dwCustomerNumberLength = sizeof m_lCustomerNumber;
}

}  // namespace orvada
