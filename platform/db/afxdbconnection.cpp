#include "platform/db/afxdbconnection_p.h"

#include "platform/core/afxcodepage.h"
#include "platform/core/afxsafesave_p.h"
#include "platform/db/afxdbcrashvfs_p.h"
#include "platform/db/afxoledbtypes.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>

#include <vector>

namespace {

// Windows-1252 text with letters beyond ASCII is almost never valid UTF-8 ("Müller" is not);
// a value that is valid UTF-8 was written by another tool and is left as it is.
bool IsUtf8(std::string_view text)
{
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const size_t nLength = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (nLength == 0 || i + nLength > text.size() || (nLength == 2 && lead < 0xC2))
            return false;
        for (size_t k = 1; k < nLength; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2)
                return false;
        i += nLength;
    }
    return true;
}

// afx_cp1252_to_utf8(value): a text's Windows-1252 bytes as UTF-8; any other value as it is.
void Cp1252ToUtf8Function(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) != SQLITE_TEXT) {
        sqlite3_result_value(context, argv[0]);
        return;
    }
    // The bytes as stored, whatever SQLite thinks their encoding is.
    const char* bytes = static_cast<const char*>(sqlite3_value_blob(argv[0]));
    const std::string_view stored(bytes ? bytes : "", size_t(sqlite3_value_bytes(argv[0])));
    if (IsUtf8(stored)) {
        sqlite3_result_value(context, argv[0]);
        return;
    }
    std::string utf8 = AfxCp1252ToUtf8(stored);
    sqlite3_result_text(context, utf8.data(), int(utf8.size()), SQLITE_TRANSIENT);
}

int ReadUserVersion(sqlite3* db, int& nVersion)
{
    CDatabaseStatement statement(db, "PRAGMA user_version");
    int rc = statement.Step();
    if (rc != SQLITE_ROW)
        return rc;
    nVersion = int(statement.ColumnInt(0));
    return SQLITE_OK;
}

// Every text value of every table from Windows-1252 to UTF-8.
int ConvertTables(sqlite3* db)
{
    std::vector<std::string> tables;
    CDatabaseStatement list(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    int rc = list.ForEachRow([&](CDatabaseStatement& row) { tables.push_back(row.ColumnText(0)); });
    if (rc != SQLITE_DONE)
        return rc;
    for (const std::string& table : tables) {
        std::string assignments;
        CDatabaseStatement info(db, "SELECT name FROM pragma_table_info(?)");
        info.BindText(1, table);
        rc = info.ForEachRow([&](CDatabaseStatement& row) {
            std::string column = AfxQuoteIdentifier(row.ColumnText(0));
            assignments += (assignments.empty() ? "" : ",") + column + "=afx_cp1252_to_utf8(" + column + ")";
        });
        if (rc != SQLITE_DONE)
            return rc;
        if (!assignments.empty() && (rc = AfxExecute(db, "UPDATE " + AfxQuoteIdentifier(table) + " SET " + assignments)) != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

// The same with the file's triggers off: the conversion changes no value, and a trigger another
// tool put in (one that deletes on every update, say) must not act on it.
int ConvertTablesWithoutTriggers(sqlite3* db)
{
    int bWereOn = 1;
    int rc = sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, &bWereOn);
    if (rc != SQLITE_OK)
        return rc;
    rc = ConvertTables(db);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, bWereOn, nullptr);
    return rc;
}

// A database of earlier builds is converted, and a new one marked, in one transaction: a lock or
// a full disk leaves the file as it was, to be converted at the next opening.
int ConvertOrMark(sqlite3* db)
{
    int nVersion = 0;
    int rc = ReadUserVersion(db, nVersion);
    if (rc != SQLITE_OK || nVersion != 0)
        return rc;
    if ((rc = AfxExecute(db, "BEGIN IMMEDIATE")) != SQLITE_OK)
        return rc;
    // Another process may have converted it in between.
    rc = ReadUserVersion(db, nVersion);
    if (rc == SQLITE_OK && nVersion == 0)
        rc = ConvertTablesWithoutTriggers(db);
    if (rc == SQLITE_OK && nVersion == 0)
        rc = AfxExecute(db, "PRAGMA user_version=" + std::to_string(kUtf8TextVersion));
    if (rc == SQLITE_OK)
        rc = AfxExecute(db, "COMMIT");
    if (rc != SQLITE_OK)
        AfxExecute(db, "ROLLBACK");
    return rc;
}

} // namespace

HRESULT CDatabaseConnection::Open(const std::string& nativePath, bool bCreate, std::shared_ptr<CDatabaseConnection>& connection)
{
    // Opened as a save would write it: where the user's own links lead, to a file of the user's own;
    // the file reached is opened by its path without links, and a link that comes in between is refused.
    std::string target;
    if (!AfxFinalSaveTarget(nativePath, target))
        return errno == EACCES ? STG_E_ACCESSDENIED : AfxDatabaseFailure(SQLITE_CANTOPEN);
    // A FIFO or a device in the database's place would keep its first read waiting for good.
    struct stat st;
    if (stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return AfxDatabaseFailure(SQLITE_CANTOPEN);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(target.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW | (bCreate ? SQLITE_OPEN_CREATE : 0),
                             AfxDatabaseFileSystem());
    if (rc != SQLITE_OK && sqlite3_extended_errcode(db) == SQLITE_CANTOPEN_SYMLINK) {
        sqlite3_close(db);
        return STG_E_ACCESSDENIED;
    }
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, kDatabaseBusyMilliseconds);
        rc = sqlite3_create_function(db, "afx_cp1252_to_utf8", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                     Cp1252ToUtf8Function, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) {
        // The first real read: a file that is not a database fails here. DELETE keeps the database
        // one self-contained file for folder copies.
        CDatabaseStatement journal(db, "PRAGMA journal_mode=DELETE");
        rc = journal.Step();
        if (rc == SQLITE_ROW)
            rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        return AfxDatabaseFailure(rc);
    }
    std::shared_ptr<CDatabaseConnection> opened(new CDatabaseConnection(db));
    // A new file is marked at once; an existing one only once a table of it is read, so that a
    // file without the table asked for is left as it is.
    if (bCreate) {
        if (HRESULT hr = opened->MakeTextUtf8(); FAILED(hr))
            return hr;
    }
    connection = std::move(opened);
    return S_OK;
}

HRESULT CDatabaseConnection::MakeTextUtf8()
{
    if (m_bTextUtf8)
        return S_OK;
    if (int rc = ConvertOrMark(m_db); rc != SQLITE_OK)
        return AfxDatabaseFailure(rc);
    m_bTextUtf8 = true;
    return S_OK;
}

CDatabaseConnection::~CDatabaseConnection()
{
    sqlite3_close(m_db);
}

HRESULT AfxDatabaseFailure(int rc)
{
    switch (rc & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return STG_E_LOCKVIOLATION;
    case SQLITE_FULL:
        return STG_E_MEDIUMFULL;
    case SQLITE_CONSTRAINT:
        return DB_E_INTEGRITYVIOLATION;
    default:
        return E_FAIL;
    }
}

int AfxExecute(sqlite3* db, const std::string& sql)
{
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

CDatabaseStatement::CDatabaseStatement(sqlite3* db, const std::string& sql)
{
    m_rcPrepare = sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &m_stmt, nullptr);
    if (m_rcPrepare != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    } else if (!m_stmt) {
        m_rcPrepare = SQLITE_MISUSE;   // no statement in the text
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

void CDatabaseStatement::BindText(int nParam, std::string_view utf8)
{
    sqlite3_bind_text(m_stmt, nParam, utf8.data(), int(utf8.size()), SQLITE_TRANSIENT);
}

void CDatabaseStatement::BindNull(int nParam)
{
    sqlite3_bind_null(m_stmt, nParam);
}

void CDatabaseStatement::Reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int CDatabaseStatement::Step()
{
    return m_stmt ? sqlite3_step(m_stmt) : m_rcPrepare;
}

int CDatabaseStatement::ForEachRow(const std::function<void(CDatabaseStatement&)>& onRow)
{
    int rc;
    while ((rc = Step()) == SQLITE_ROW)
        onRow(*this);
    return rc;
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
    return std::string(ColumnBytes(nColumn));
}

std::string_view CDatabaseStatement::ColumnBytes(int nColumn) const
{
    // The bytes as stored, a NUL inside included.
    const void* blob = sqlite3_column_blob(m_stmt, nColumn);
    int nBytes = sqlite3_column_bytes(m_stmt, nColumn);
    return blob ? std::string_view(static_cast<const char*>(blob), size_t(nBytes)) : std::string_view();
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
