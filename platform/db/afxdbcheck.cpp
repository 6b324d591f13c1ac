#include "platform/db/afxdbcheck.h"

#include "platform/core/afxcodepage.h"
#include "platform/core/afxpath.h"
#include "platform/db/afxdbconnection_p.h"
#include "platform/db/afxdbcopy_p.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <string>

namespace {

// "file:" and the path with every byte that could end or change it escaped.
std::string ImmutableFileUri(const std::string& nativePath)
{
    std::string uri = "file:";
    for (unsigned char c : nativePath) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-') {
            uri += char(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + "?mode=ro&immutable=1";
}

AfxDatabaseCheck CheckOfFailure(int rc)
{
    switch (rc & 0xFF) {
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
    case SQLITE_CANTOPEN:
        return AfxDatabaseCheck::Unreadable;
    case SQLITE_NOTADB:
        return AfxDatabaseCheck::NotADatabase;
    default:
        return AfxDatabaseCheck::Damaged;
    }
}

AfxDatabaseCheck CheckOpened(sqlite3* db, const std::string& table)
{
    CDatabaseStatement check(db, "PRAGMA quick_check(1)");
    int rc = check.Step();
    if (rc != SQLITE_ROW)
        return CheckOfFailure(rc);
    if (check.ColumnText(0) != "ok")
        return AfxDatabaseCheck::Damaged;
    // As the table rowset finds its table: by its columns, the name in any case.
    CDatabaseStatement columns(db, "SELECT count(*) FROM pragma_table_info(?)");
    columns.BindText(1, table);
    rc = columns.Step();
    if (rc != SQLITE_ROW)
        return CheckOfFailure(rc);
    return columns.ColumnInt(0) > 0 ? AfxDatabaseCheck::Sound : AfxDatabaseCheck::NoTable;
}

} // namespace

AfxDatabaseCheck AfxCheckDatabaseFile(LPCTSTR lpszPath, LPCTSTR lpszTable)
{
    const std::string native = AfxNativePath(lpszPath);
    // SQLite would take an empty file for an empty database, and wait on a FIFO's first read.
    if (!AfxIsDatabaseFile(native))
        return AfxDatabaseCheck::NotADatabase;
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(ImmutableFileUri(native).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const AfxDatabaseCheck check = rc == SQLITE_OK ? CheckOpened(db, AfxCp1252ToUtf8(lpszTable)) : CheckOfFailure(rc);
    sqlite3_close(db);
    return check;
}
