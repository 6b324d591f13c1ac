#include "platform/db/afxoledb.h"

#include "platform/core/afxclock.h"
#include "platform/core/afxcodepage.h"
#include "platform/db/afxdbconnection_p.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace {

bool IsAcceptedTableName(const std::string& name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ' ';
    });
}

void StoreLength(const CColumnBinding& binding, size_t nLength)
{
    if (binding.nLengthSize == sizeof(uint32_t))
        *static_cast<uint32_t*>(binding.pLength) = uint32_t(nLength);
    else if (binding.nLengthSize == sizeof(uint64_t))
        *static_cast<uint64_t*>(binding.pLength) = uint64_t(nLength);
}

size_t BoundLength(const CColumnBinding& binding)
{
    if (binding.nLengthSize == sizeof(uint32_t))
        return *static_cast<const uint32_t*>(binding.pLength);
    if (binding.nLengthSize == sizeof(uint64_t))
        return size_t(*static_cast<const uint64_t*>(binding.pLength));
    return binding.nMaxLength;
}

// Which properties this rowset can give: all rowset properties of the consumer templates' usual set.
bool IsSupported(const CDBPropSet::Property& property)
{
    switch (property.dwPropertyID) {
    case DBPROP_CANFETCHBACKWARDS:
    case DBPROP_CANSCROLLBACKWARDS:
    case DBPROP_IRowsetChange:
        return true;
    case DBPROP_UPDATABILITY:
        return (property.lValue & ~(DBPROPVAL_UP_CHANGE | DBPROPVAL_UP_DELETE | DBPROPVAL_UP_INSERT)) == 0;
    default:
        return false;
    }
}

} // namespace

// One row as read, its bound columns in the order of the bindings.
struct StoredRow {
    struct Value {
        bool bNull = false;
        int64_t nInt = 0;
        std::string text;                   // the program's Windows-1252 bytes, up to the stored NUL
    };
    bool bFound = false;
    std::vector<Value> values;
};

// How long what was read is served again: changes of other processes show after that.
const int64_t kFreshMilliseconds = 200;

// When something was read from the database, to tell whether it may be served again: any write of
// this program on the connection, through whichever rowset, may have changed it.
struct ReadStamp {
    int64_t nChanges = -1;               // the connection's changes when read
    int64_t nReadAt = 0;                 // AfxClockMilliseconds() when read

    void Stamp(sqlite3* db)
    {
        nChanges = sqlite3_total_changes64(db);
        nReadAt = AfxClockMilliseconds();
    }
    bool IsFresh(sqlite3* db) const
    {
        int64_t nAge = AfxClockMilliseconds() - nReadAt;
        return nChanges == sqlite3_total_changes64(db) && nAge >= 0 && nAge <= kFreshMilliseconds;
    }
};
// How many rows one read ahead takes.
const long kReadAheadRows = 512;

struct CRowsetCore::State {
    std::shared_ptr<CDatabaseConnection> connection;
    std::string table;                   // quoted
    std::vector<std::string> columns;    // quoted, in ordinal order
    std::vector<CColumnBinding> bindings;
    bool bCanChange = false;
    std::vector<int64_t> keys;           // the snapshot, ascending
    ReadStamp keysRead;
    long nCurrent = -1;                  // index of the current row, or -1
    long nNext = 0;                      // where a forward fetch starts
    // The keyed read of one row and the read of a run of rows, each prepared once.
    std::unique_ptr<CDatabaseStatement> rowRead;
    std::unique_ptr<CDatabaseStatement> runRead;
    // Rows read ahead for MoveNext: every statement takes and drops the file's read lock, which
    // costs many times the row itself, so a walk reads its rows a run at a time.
    struct ReadAhead {
        long nFirst = 0;                     // snapshot index of rows[0]
        std::vector<StoredRow> rows;         // rows[i] is that of index nFirst + i
        ReadStamp read;
    } ahead;

    sqlite3* Db() const { return connection->Handle(); }
    // The table's keys in order, into rows; a failure leaves rows as they were.
    HRESULT ReadKeys(std::vector<int64_t>& rows) const;
    long IndexOf(int64_t key) const;
    // Row nIndex of rows (the snapshot, or a fresh one that becomes it) into the record as the
    // current row; a failed read changes nothing. bAhead serves it from rows read ahead.
    HRESULT Fetch(std::vector<int64_t>& rows, long nIndex, bool bAhead = false);
    // A fresh snapshot and its first or last row.
    HRESULT FetchEnd(bool bLast);
    // rows becomes the snapshot; what was read ahead belonged to the old one.
    void NewSnapshot(std::vector<int64_t>& rows);
    // The statement that reads the bound columns of the rows "where" selects, prepared at its first use.
    CDatabaseStatement& Prepared(std::unique_ptr<CDatabaseStatement>& statement, const std::string& where) const;
    StoredRow StoreRow(const CDatabaseStatement& statement) const;
    HRESULT Read(int64_t key, StoredRow& row);
    // The snapshot's rows from nFirst on, a run of them, into ahead.
    HRESULT ReadRun(long nFirst);
    // Row nIndex as read ahead, while that is fresh; else nullptr.
    const StoredRow* ReadAheadRow(long nIndex) const;
    void CopyColumns(const StoredRow& row) const;
    void BindRecord(CDatabaseStatement& statement) const;
    HRESULT Execute(CDatabaseStatement& statement) const;
    // The write and the read of the new snapshot as one transaction; rows gets the snapshot and
    // pInsertedKey the new row's key. On failure nothing is written.
    HRESULT Change(CDatabaseStatement& statement, std::vector<int64_t>& rows, int64_t* pInsertedKey = nullptr) const;
    void MakeCurrent(std::vector<int64_t>& rows, int64_t key);
};

HRESULT CRowsetCore::State::ReadKeys(std::vector<int64_t>& rows) const
{
    CDatabaseStatement statement(Db(), "SELECT " + columns.front() + " FROM " + table + " ORDER BY " + columns.front());
    std::vector<int64_t> read;
    int rc = statement.ForEachRow([&](CDatabaseStatement& row) { read.push_back(row.ColumnInt(0)); });
    if (rc != SQLITE_DONE)
        return AfxDatabaseFailure(rc);
    rows.swap(read);
    return S_OK;
}

long CRowsetCore::State::IndexOf(int64_t key) const
{
    auto it = std::lower_bound(keys.begin(), keys.end(), key);
    return it != keys.end() && *it == key ? long(it - keys.begin()) : -1;
}

HRESULT CRowsetCore::State::Fetch(std::vector<int64_t>& rows, long nIndex, bool bAhead)
{
    bool bInside = nIndex >= 0 && nIndex < long(rows.size());
    if (bInside) {
        StoredRow read;
        const StoredRow* pRow = &read;
        if (bAhead && &rows == &keys) {
            pRow = ReadAheadRow(nIndex);
            if (!pRow) {
                if (HRESULT hr = ReadRun(nIndex); hr != S_OK)
                    return hr;
                pRow = &ahead.rows.front();
            }
            if (!pRow->bFound)
                return DB_E_DELETEDROW;   // another process removed it since the snapshot
        } else if (HRESULT hr = Read(rows[size_t(nIndex)], read); hr != S_OK) {
            return hr;
        }
        CopyColumns(*pRow);
    }
    if (&rows != &keys)
        NewSnapshot(rows);
    if (!bInside) {
        nCurrent = -1;
        nNext = nIndex < 0 ? 0 : long(keys.size());
        return DB_S_ENDOFROWSET;
    }
    nCurrent = nIndex;
    nNext = nIndex + 1;
    return S_OK;
}

HRESULT CRowsetCore::State::FetchEnd(bool bLast)
{
    // A snapshot just taken (at the open, say) is that of now.
    if (keysRead.IsFresh(Db()))
        return Fetch(keys, bLast ? long(keys.size()) - 1 : 0);
    std::vector<int64_t> rows;
    if (HRESULT hr = ReadKeys(rows); hr != S_OK)
        return hr;
    return Fetch(rows, bLast ? long(rows.size()) - 1 : 0);
}

void CRowsetCore::State::NewSnapshot(std::vector<int64_t>& rows)
{
    keys.swap(rows);
    keysRead.Stamp(Db());
    ahead = ReadAhead();
}

CDatabaseStatement& CRowsetCore::State::Prepared(std::unique_ptr<CDatabaseStatement>& statement, const std::string& where) const
{
    if (!statement || !statement->IsPrepared()) {
        std::string sql = "SELECT ";
        for (size_t i = 0; i < columns.size(); ++i)
            sql += (i ? "," : "") + columns[i];
        statement = std::make_unique<CDatabaseStatement>(Db(), sql + " FROM " + table + " WHERE " + where);
    }
    return *statement;
}

StoredRow CRowsetCore::State::StoreRow(const CDatabaseStatement& statement) const
{
    StoredRow row;
    row.bFound = true;
    for (const CColumnBinding& binding : bindings) {
        int nColumn = int(binding.nOrdinal) - 1;
        StoredRow::Value value;
        value.bNull = statement.ColumnIsNull(nColumn);
        if (binding.wType == DBTYPE_I4)
            value.nInt = statement.ColumnInt(nColumn);
        else if (!value.bNull) {
            std::string_view utf8 = statement.ColumnBytes(nColumn);
            value.text = AfxUtf8ToCp1252(utf8.substr(0, utf8.find('\0')));
        }
        row.values.push_back(std::move(value));
    }
    return row;
}

HRESULT CRowsetCore::State::Read(int64_t key, StoredRow& row)
{
    CDatabaseStatement& statement = Prepared(rowRead, columns.front() + "=?");
    statement.BindInt(1, key);
    int rc = statement.Step();
    HRESULT hr = S_OK;
    if (rc == SQLITE_ROW)
        row = StoreRow(statement);
    else
        hr = rc == SQLITE_DONE ? DB_E_DELETEDROW : AfxDatabaseFailure(rc);
    // A statement left on its row would keep the file's read lock.
    statement.Reset();
    return hr;
}

HRESULT CRowsetCore::State::ReadRun(long nFirst)
{
    long nLast = std::min(nFirst + kReadAheadRows, long(keys.size())) - 1;
    CDatabaseStatement& statement = Prepared(runRead, columns.front() + " BETWEEN ? AND ? ORDER BY " + columns.front());
    statement.BindInt(1, keys[size_t(nFirst)]);
    statement.BindInt(2, keys[size_t(nLast)]);
    std::vector<StoredRow> rows(size_t(nLast - nFirst + 1));
    // Rows another process inserted since the snapshot are not the snapshot's; rows it deleted stay unfound.
    int rc = statement.ForEachRow([&](CDatabaseStatement& read) {
        long nIndex = IndexOf(read.ColumnInt(0));
        if (nIndex >= nFirst && nIndex <= nLast)
            rows[size_t(nIndex - nFirst)] = StoreRow(read);
    });
    statement.Reset();
    if (rc != SQLITE_DONE)
        return AfxDatabaseFailure(rc);
    ahead.nFirst = nFirst;
    ahead.rows.swap(rows);
    ahead.read.Stamp(Db());
    return S_OK;
}

const StoredRow* CRowsetCore::State::ReadAheadRow(long nIndex) const
{
    if (nIndex < ahead.nFirst || nIndex >= ahead.nFirst + long(ahead.rows.size()))
        return nullptr;
    if (!ahead.read.IsFresh(Db()))
        return nullptr;
    return &ahead.rows[size_t(nIndex - ahead.nFirst)];
}

void CRowsetCore::State::CopyColumns(const StoredRow& row) const
{
    for (size_t i = 0; i < bindings.size(); ++i) {
        const CColumnBinding& binding = bindings[i];
        const StoredRow::Value& value = row.values[i];
        DBSTATUS status = DBSTATUS_S_OK;
        size_t nLength = 0;
        if (binding.wType == DBTYPE_I4) {
            LONG number = LONG(value.nInt);
            std::memcpy(binding.pValue, &number, sizeof number);
            nLength = sizeof number;
        } else {
            nLength = value.text.size();
            size_t nCopy = std::min(nLength, binding.nMaxLength - 1);
            if (nCopy < nLength)
                status = DBSTATUS_S_TRUNCATED;
            std::memcpy(binding.pValue, value.text.data(), nCopy);
            std::memset(static_cast<char*>(binding.pValue) + nCopy, 0, binding.nMaxLength - nCopy);
        }
        StoreLength(binding, nLength);
        if (binding.pStatus)
            *binding.pStatus = status;
    }
}

// Parameters 1..n are the bound columns' values in ordinal order.
void CRowsetCore::State::BindRecord(CDatabaseStatement& statement) const
{
    for (const CColumnBinding& binding : bindings) {
        int nParam = int(binding.nOrdinal);
        if (binding.pStatus && *binding.pStatus == DBSTATUS_S_ISNULL) {
            statement.BindNull(nParam);
        } else if (binding.wType == DBTYPE_I4) {
            LONG value;
            std::memcpy(&value, binding.pValue, sizeof value);
            statement.BindInt(nParam, value);
        } else {
            const char* text = static_cast<const char*>(binding.pValue);
            size_t nLength = std::min(BoundLength(binding), binding.nMaxLength);
            statement.BindText(nParam, AfxCp1252ToUtf8(std::string_view(text, strnlen(text, nLength))));
        }
    }
}

HRESULT CRowsetCore::State::Execute(CDatabaseStatement& statement) const
{
    int rc = statement.Step();
    if (rc != SQLITE_DONE)
        return AfxDatabaseFailure(rc);
    return sqlite3_changes(Db()) == 1 ? S_OK : DB_E_ERRORSOCCURRED;
}

HRESULT CRowsetCore::State::Change(CDatabaseStatement& statement, std::vector<int64_t>& rows, int64_t* pInsertedKey) const
{
    if (int rc = AfxExecute(Db(), "BEGIN IMMEDIATE"); rc != SQLITE_OK)
        return AfxDatabaseFailure(rc);
    HRESULT hr = Execute(statement);
    if (hr == S_OK && pInsertedKey)
        *pInsertedKey = sqlite3_last_insert_rowid(Db());
    if (hr == S_OK)
        hr = ReadKeys(rows);
    if (hr == S_OK) {
        if (int rc = AfxExecute(Db(), "COMMIT"); rc != SQLITE_OK)
            hr = AfxDatabaseFailure(rc);
    }
    if (hr != S_OK)
        AfxExecute(Db(), "ROLLBACK");
    return hr;
}

void CRowsetCore::State::MakeCurrent(std::vector<int64_t>& rows, int64_t key)
{
    NewSnapshot(rows);
    nCurrent = IndexOf(key);
    nNext = nCurrent + 1;
}

HRESULT CRowsetCore::CheckWrite(bool bNeedsRow) const
{
    if (!m_state)
        return E_UNEXPECTED;
    if (!m_state->bCanChange)
        return E_NOINTERFACE;
    if (bNeedsRow && m_state->nCurrent < 0)
        return DB_E_BADROWHANDLE;
    return S_OK;
}

CRowsetCore::CRowsetCore() = default;
CRowsetCore::~CRowsetCore() = default;

HRESULT CRowsetCore::OpenTable(const CSession& session, const std::string& tableName, const CDBPropSet* pPropSet,
                               std::vector<CColumnBinding> bindings)
{
    Close();
    if (!session.m_connection)
        return E_FAIL;
    if (!IsAcceptedTableName(tableName))
        return DB_E_NOTABLE;
    bool bCanChange = false;
    if (pPropSet) {
        for (const CDBPropSet::Property& property : pPropSet->Properties()) {
            if (!IsSupported(property) && property.dwOptions == DBPROPOPTIONS_REQUIRED)
                return DB_E_ERRORSOCCURRED;
            if (property.dwPropertyID == DBPROP_IRowsetChange && property.lValue)
                bCanChange = true;
        }
    }
    auto state = std::make_unique<State>();
    state->connection = session.m_connection;
    state->table = AfxQuoteIdentifier(tableName);
    CDatabaseStatement info(state->Db(), "SELECT name FROM pragma_table_info(?) ORDER BY cid");
    info.BindText(1, tableName);
    int rc = info.ForEachRow([&](CDatabaseStatement& row) { state->columns.push_back(AfxQuoteIdentifier(row.ColumnText(0))); });
    if (rc != SQLITE_DONE)
        return AfxDatabaseFailure(rc);
    if (state->columns.empty())
        return DB_E_NOTABLE;
    for (const CColumnBinding& binding : bindings) {
        if (binding.nOrdinal < 1 || binding.nOrdinal > state->columns.size())
            return DB_E_ERRORSOCCURRED;
    }
    std::sort(bindings.begin(), bindings.end(), [](const CColumnBinding& a, const CColumnBinding& b) { return a.nOrdinal < b.nOrdinal; });
    state->bindings = std::move(bindings);
    state->bCanChange = bCanChange;
    if (HRESULT hr = state->ReadKeys(state->keys); hr != S_OK)
        return hr;
    state->keysRead.Stamp(state->Db());
    m_state = std::move(state);
    return S_OK;
}

HRESULT CRowsetCore::MoveFirst()
{
    return m_state ? m_state->FetchEnd(false) : E_UNEXPECTED;
}

HRESULT CRowsetCore::MoveLast()
{
    return m_state ? m_state->FetchEnd(true) : E_UNEXPECTED;
}

HRESULT CRowsetCore::MoveNext()
{
    if (!m_state)
        return E_UNEXPECTED;
    return m_state->Fetch(m_state->keys, m_state->nNext, true);
}

HRESULT CRowsetCore::MovePrev()
{
    if (!m_state)
        return E_UNEXPECTED;
    long nFrom = m_state->nCurrent >= 0 ? m_state->nCurrent : m_state->nNext;
    return m_state->Fetch(m_state->keys, nFrom - 1);
}

HRESULT CRowsetCore::SetData()
{
    if (HRESULT hr = CheckWrite(true); hr != S_OK)
        return hr;
    std::string sql = "UPDATE " + m_state->table + " SET ";
    for (size_t i = 0; i < m_state->bindings.size(); ++i)
        sql += (i ? "," : "") + m_state->columns[m_state->bindings[i].nOrdinal - 1] + "=?" + std::to_string(m_state->bindings[i].nOrdinal);
    sql += " WHERE " + m_state->columns.front() + "=?" + std::to_string(m_state->columns.size() + 1);
    CDatabaseStatement statement(m_state->Db(), sql);
    m_state->BindRecord(statement);
    int64_t key = m_state->keys[size_t(m_state->nCurrent)];
    statement.BindInt(int(m_state->columns.size() + 1), key);
    std::vector<int64_t> rows;
    if (HRESULT hr = m_state->Change(statement, rows); hr != S_OK)
        return hr;
    // The key may have been changed with the rest: stay on the same row.
    for (const CColumnBinding& binding : m_state->bindings) {
        if (binding.nOrdinal == 1 && binding.wType == DBTYPE_I4) {
            LONG value;
            std::memcpy(&value, binding.pValue, sizeof value);
            key = value;
        }
    }
    m_state->MakeCurrent(rows, key);
    return S_OK;
}

HRESULT CRowsetCore::Insert(int, bool)
{
    if (HRESULT hr = CheckWrite(false); hr != S_OK)
        return hr;
    std::string names, values;
    for (const CColumnBinding& binding : m_state->bindings) {
        names += (names.empty() ? "" : ",") + m_state->columns[binding.nOrdinal - 1];
        values += (values.empty() ? "?" : ",?") + std::to_string(binding.nOrdinal);
    }
    CDatabaseStatement statement(m_state->Db(), "INSERT INTO " + m_state->table + " (" + names + ") VALUES (" + values + ")");
    m_state->BindRecord(statement);
    std::vector<int64_t> rows;
    int64_t key = 0;
    if (HRESULT hr = m_state->Change(statement, rows, &key); hr != S_OK)
        return hr;
    m_state->MakeCurrent(rows, key);
    return S_OK;
}

HRESULT CRowsetCore::Delete()
{
    if (HRESULT hr = CheckWrite(true); hr != S_OK)
        return hr;
    CDatabaseStatement statement(m_state->Db(), "DELETE FROM " + m_state->table + " WHERE " + m_state->columns.front() + "=?");
    statement.BindInt(1, m_state->keys[size_t(m_state->nCurrent)]);
    std::vector<int64_t> rows;
    if (HRESULT hr = m_state->Change(statement, rows); hr != S_OK)
        return hr;
    long nWhere = m_state->nCurrent;
    m_state->NewSnapshot(rows);
    m_state->nCurrent = -1;
    m_state->nNext = std::min(nWhere, long(m_state->keys.size()));
    return S_OK;
}

HRESULT CRowsetCore::Update()
{
    // Immediate update mode: every change is already in the file.
    return m_state ? S_OK : E_UNEXPECTED;
}

void CRowsetCore::Close()
{
    m_state.reset();
}

bool CRowsetCore::CanChange() const
{
    return m_state && m_state->bCanChange;
}
