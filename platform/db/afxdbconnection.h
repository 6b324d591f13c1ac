// An open SQLite database and its prepared statements. For the layer's own sources only.
#pragma once

#include "core/afxtypes.h"

#include <cstdint>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

class CDatabaseConnection {
public:
    // An existing database file, read-write, journal mode DELETE, with a busy time-out.
    static HRESULT Open(const std::string& nativePath, std::shared_ptr<CDatabaseConnection>& connection);
    ~CDatabaseConnection();
    sqlite3* Handle() const { return m_db; }

private:
    explicit CDatabaseConnection(sqlite3* db) : m_db(db) {}
    sqlite3* m_db;
};

// Busy time-out of every connection: how long a write waits for another process's lock.
const int kDatabaseBusyMilliseconds = 3000;

// A prepared statement with bound parameters, stepped row by row.
class CDatabaseStatement {
public:
    CDatabaseStatement(sqlite3* db, const std::string& sql);
    ~CDatabaseStatement();
    CDatabaseStatement(const CDatabaseStatement&) = delete;
    CDatabaseStatement& operator=(const CDatabaseStatement&) = delete;

    bool IsValid() const { return m_stmt != nullptr; }
    void BindInt(int nParam, int64_t value);
    void BindText(int nParam, const char* pch, size_t nLength);
    void BindNull(int nParam);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    int ColumnCount() const;
    bool ColumnIsNull(int nColumn) const;
    int64_t ColumnInt(int nColumn) const;
    std::string ColumnText(int nColumn) const;

private:
    sqlite3_stmt* m_stmt = nullptr;
};

// "name" quoted as an SQL identifier.
std::string AfxQuoteIdentifier(const std::string& name);
