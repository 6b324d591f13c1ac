// The customer table "ZentavoKunden" of Orvada.mdb: connection, cursor and writes over one record.
#pragma once

#include "customerdb/CustomerRecord.h"

namespace orvada {

// The seven texts of a customer as the record form shows them.
struct CCustomerTexts {
    CString m_strLastName;
    CString m_strFirstName;
    CString m_strStreet;
    CString m_strTown;
    CString m_strPhone;
    CString m_strFax;
    CString m_strEmail;
};

class CCustomerTable : public CTable<CAccessor<CCustomerRecord>> {
public:
    // Connects to the database file and opens the table; 0 on success, else the failing result.
    HRESULT OpenCustomerDatabase();
    // The same over the database a connection string names (the installation lays one out).
    HRESULT OpenCustomerDatabaseFrom(const char* pszInitializationString);
    HRESULT OpenCustomerTable(const CSession& session, CDBPropSet* pPropSet);
    // Closes the rowset and releases the session; safe to repeat.
    void CloseCustomerDatabase();
    BOOL IsOpen() const { return m_bOpen; }

    // The record's texts, each up to its NUL; a NULL column reads as "".
    CCustomerTexts GetRecordTexts() const;
    // The texts into the record, each with status OK and its real length; FALSE, with the record
    // unchanged, when one is longer than a column holds. The number is not touched.
    BOOL SetRecordTexts(const CCustomerTexts& texts);
    void SetRecordNumber(LONG lCustomerNumber);

    CSession m_session;

private:
    BOOL m_bOpen = FALSE;
};

}  // namespace orvada
