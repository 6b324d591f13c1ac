/*
 * Drives Orvada from outside. AddCustomer opens the customer database, inserts one record with the
 * given number and texts, and closes it again. CustomerRows turns every record of a database file
 * into a string of the number and seven texts joined by "|". HandOverNextRecord posts two button
 * commands to the Orvada window.
 */
#include "OrvadaFromOutside.h"

#include "resources/orvada/resource.h"

using namespace orvada;

BOOL AddCustomer(LONG lNumber, const CCustomerTexts& texts)
{
    CCustomerTable table;
    // If opening fails, there is nothing to close, and the result is FALSE.
    if (FAILED(table.OpenCustomerDatabase()))
        return FALSE;
    table.SetRecordNumber(lNumber);
    // Insert runs only when the texts were set. The database is closed whichever way this turns
    // out.
    const BOOL bAdded = table.SetRecordTexts(texts) && table.Insert() == S_OK;
    table.CloseCustomerDatabase();
    return bAdded;
}

std::vector<std::string> CustomerRows(const std::string& strPath)
{
    std::vector<std::string> rows;
    CCustomerTable table;
    // A failed open returns an empty list, indistinguishable from a database with no records.
    if (FAILED(table.OpenCustomerDatabaseFrom(CString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + strPath.c_str())))
        return rows;
    // The walk stops at the first result other than S_OK, whether the end or an error.
    for (HRESULT hr = table.MoveFirst(); hr == S_OK; hr = table.MoveNext()) {
        const CCustomerTexts texts = table.GetRecordTexts();
        std::string row = std::to_string(table.m_lCustomerNumber);
        for (const CString* pText : {&texts.m_strLastName, &texts.m_strFirstName, &texts.m_strStreet, &texts.m_strTown,
                                     &texts.m_strPhone, &texts.m_strFax, &texts.m_strEmail})
            row += std::string("|") + pText->GetString();
        rows.push_back(row);
    }
    table.CloseCustomerDatabase();
    return rows;
}

// Both commands are posted, not sent, so they run later in this order: next record, then hand
// over. The second is not posted if the first post fails.
BOOL HandOverNextRecord(HWND hOrvadaWindow)
{
    // The frame routes a button's command to its form, as a click there sends it.
    return PostMessage(hOrvadaWindow, WM_COMMAND, MAKEWPARAM(IDC_NEXT_RECORD, BN_CLICKED), 0) &&
           PostMessage(hOrvadaWindow, WM_COMMAND, MAKEWPARAM(IDC_HAND_OVER_ADDRESS, BN_CLICKED), 0);
}
