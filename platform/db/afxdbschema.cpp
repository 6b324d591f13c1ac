#include "db/afxdbschema.h"

#include "core/afxpath.h"
#include "db/afxdbconnection.h"

#include <sqlite3.h>

#include <string>

HRESULT AfxCreateDatabaseTable(const char* pszPath, const char* pszTable, int nTextColumns)
{
    if (!pszPath || !pszTable || !*pszTable || nTextColumns < 0)
        return E_INVALIDARG;
    std::string nativePath = AfxNativePath(pszPath);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(nativePath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return E_FAIL;
    }
    std::string sql = "PRAGMA journal_mode=DELETE; CREATE TABLE " + AfxQuoteIdentifier(pszTable) + " (\"Spalte1\" INTEGER PRIMARY KEY";
    for (int i = 0; i < nTextColumns; ++i)
        sql += ", \"Spalte" + std::to_string(i + 2) + "\" TEXT";
    sql += ")";
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc == SQLITE_OK ? S_OK : E_FAIL;
}
