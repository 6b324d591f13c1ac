#include "db/afxdbconnection.h"

#include <sqlite3.h>

HRESULT CDatabaseConnection::Open(const std::string& nativePath, std::shared_ptr<CDatabaseConnection>& connection)
{
    sqlite3* db = nullptr;
    // No SQLITE_OPEN_CREATE: a missing file is a failure, never an empty database.
    if (sqlite3_open_v2(nativePath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return E_FAIL;
    }
    sqlite3_busy_timeout(db, kDatabaseBusyMilliseconds);
    // The first real read: a file that is not a database fails here. DELETE keeps the database
    // one self-contained file for folder copies.
    CDatabaseStatement journal(db, "PRAGMA journal_mode=DELETE");
    if (!journal.IsValid() || journal.Step() != SQLITE_ROW) {
        sqlite3_close(db);
        return E_FAIL;
    }
    connection.reset(new CDatabaseConnection(db));
    return S_OK;
}

CDatabaseConnection::~CDatabaseConnection()
{
    sqlite3_close(m_db);
}

CDatabaseStatement::CDatabaseStatement(sqlite3* db, const std::string& sql)
{
    if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &m_stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

CDatabaseStatement::~CDatabaseStatement()
{
    sqlite3_finalize(m_stmt);
}

void CDatabaseStatement::BindInt(int nParam, int64_t value)
{
    sqlite3_bind_int64(m_stmt, nParam, value);
}

void CDatabaseStatement::BindText(int nParam, const char* pch, size_t nLength)
{
    sqlite3_bind_text(m_stmt, nParam, pch, int(nLength), SQLITE_TRANSIENT);
}

void CDatabaseStatement::BindNull(int nParam)
{
    sqlite3_bind_null(m_stmt, nParam);
}

int CDatabaseStatement::Step()
{
    return m_stmt ? sqlite3_step(m_stmt) : SQLITE_MISUSE;
}

int CDatabaseStatement::ColumnCount() const
{
    return sqlite3_column_count(m_stmt);
}

bool CDatabaseStatement::ColumnIsNull(int nColumn) const
{
    return sqlite3_column_type(m_stmt, nColumn) == SQLITE_NULL;
}

int64_t CDatabaseStatement::ColumnInt(int nColumn) const
{
    return sqlite3_column_int64(m_stmt, nColumn);
}

std::string CDatabaseStatement::ColumnText(int nColumn) const
{
    // Bytes as stored (the program's Windows-1252), whatever SQLite thinks the encoding is.
    const void* blob = sqlite3_column_blob(m_stmt, nColumn);
    int nBytes = sqlite3_column_bytes(m_stmt, nColumn);
    return blob ? std::string(static_cast<const char*>(blob), size_t(nBytes)) : std::string();
}

std::string AfxQuoteIdentifier(const std::string& name)
{
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}
