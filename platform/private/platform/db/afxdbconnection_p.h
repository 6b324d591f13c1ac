// An open SQLite database and its prepared statements. For the layer's own sources only.
#pragma once

#include "platform/core/afxtypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// The database's user_version once its text is UTF-8. Files of earlier builds (0) hold the
// program's Windows-1252 bytes and are converted when first opened.
const int kUtf8TextVersion = 1;

class CDatabaseConnection {
public:
    // A database file, read-write, journal mode DELETE, with a busy time-out; a new one is marked UTF-8.
    // Without bCreate a missing file is a failure.
    static HRESULT Open(const std::string& nativePath, bool bCreate, std::shared_ptr<CDatabaseConnection>& connection);
    ~CDatabaseConnection();
    sqlite3* Handle() const { return m_db; }
    // Converts a file of earlier builds to UTF-8 (or marks a new one), once; before a table's first read.
    HRESULT MakeTextUtf8();

private:
    explicit CDatabaseConnection(sqlite3* db) : m_db(db) {}
    sqlite3* m_db;
    bool m_bTextUtf8 = false;
};

// Busy time-out of every connection: how long a read or a write waits for another process's lock.
const int kDatabaseBusyMilliseconds = 3000;

// The result of a failed SQLite call: a lock, a full disk, a refused constraint or any other failure.
HRESULT AfxDatabaseFailure(int rc);
// Runs SQL without results; an SQLite result code.
int AfxExecute(sqlite3* db, const std::string& sql);

// A prepared statement with bound parameters, stepped row by row. Texts are UTF-8, as SQLite keeps them.
class CDatabaseStatement {
public:
    CDatabaseStatement(sqlite3* db, const std::string& sql);
    ~CDatabaseStatement();
    CDatabaseStatement(const CDatabaseStatement&) = delete;
    CDatabaseStatement& operator=(const CDatabaseStatement&) = delete;

    void BindInt(int nParam, int64_t value);
    void BindText(int nParam, std::string_view utf8);
    void BindNull(int nParam);
    // Whether the SQL compiled; a statement that did not keeps failing with the preparation's code.
    bool IsPrepared() const { return m_stmt != nullptr; }
    // Back to before the first step, its bindings cleared, so that it runs again; ends the read
    // transaction a stepped statement holds open.
    void Reset();
    // SQLITE_ROW, SQLITE_DONE or the error code (of the preparation, when that failed).
    int Step();
    // Steps to the end, handing each row to onRow; SQLITE_DONE only when every row was read.
    int ForEachRow(const std::function<void(CDatabaseStatement&)>& onRow);
    bool ColumnIsNull(int nColumn) const;
    int64_t ColumnInt(int nColumn) const;
    std::string ColumnText(int nColumn) const;
    // The same bytes in place, valid until the next step or reset.
    std::string_view ColumnBytes(int nColumn) const;

private:
    sqlite3_stmt* m_stmt = nullptr;
    int m_rcPrepare = 0;
};

// "name" quoted as an SQL identifier.
std::string AfxQuoteIdentifier(const std::string& name);
