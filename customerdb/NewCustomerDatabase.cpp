/*
 * Creates a fresh customer database and seeds it. The table is created first, then opened through
 * an OLE DB connection string built from the same path, given one placeholder row, and closed
 * again on every path after a successful open.
 */
#include "customerdb/NewCustomerDatabase.h"

#include "customerdb/CustomerTable.h"

namespace orvada {

const char kPlaceholderLastName[] = "Klicken Sie auf >>Neuen Kunden anlegen<<";

HRESULT CreateCustomerDatabase(const char* pszPath)
{
    HRESULT hr = AfxCreateDatabaseTable(pszPath, "ZentavoKunden", 7);
    if (FAILED(hr))
        return hr;
    CCustomerTable table;
    hr = table.OpenCustomerDatabaseFrom(CString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + pszPath);
    if (FAILED(hr))
        return hr;
    // The placeholder always gets number 1, so later numbers counted from the last row start at 2.
    table.SetRecordNumber(1);
    table.SetRecordTexts({kPlaceholderLastName, "", "", "", "", "", ""});
    hr = table.Insert();
    table.CloseCustomerDatabase();
    return hr;
}

}  // namespace orvada
