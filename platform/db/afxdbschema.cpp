#include "platform/db/afxdbschema.h"

#include "platform/core/afxcodepage.h"
#include "platform/core/afxpath.h"
#include "platform/db/afxdbconnection_p.h"

#include <sqlite3.h>

#include <string>

HRESULT AfxCreateDatabaseTable(const char* pszPath, const char* pszTable, int nTextColumns)
{
    if (!pszPath || !pszTable || !*pszTable || nTextColumns < 0)
        return E_INVALIDARG;
    // Opened as every database is, so a new file is marked as UTF-8 like the text it will hold.
    std::shared_ptr<CDatabaseConnection> connection;
    if (HRESULT hr = CDatabaseConnection::Open(AfxNativePath(pszPath), true, connection); FAILED(hr))
        return hr;
    std::string sql = "CREATE TABLE " + AfxQuoteIdentifier(AfxCp1252ToUtf8(pszTable)) + " (\"Spalte1\" INTEGER PRIMARY KEY";
    for (int i = 0; i < nTextColumns; ++i)
        sql += ", \"Spalte" + std::to_string(i + 2) + "\" TEXT";
    sql += ")";
    int rc = AfxExecute(connection->Handle(), sql);
    return rc == SQLITE_OK ? S_OK : AfxDatabaseFailure(rc);
}
