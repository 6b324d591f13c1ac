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

// Where the cursor stands in the order of the keys: before every row, at a key (the current row's,
// or where a deleted row was) or after every row. The next row is the first one above it, the
// previous row the last one below it.
struct Place {
    enum Kind { Start, AtKey, End };
    Kind kind = Start;
    int64_t key = 0;

    // Whether a row of this key lies after the place.
    bool Precedes(int64_t rowKey) const { return kind == Start || (kind == AtKey && key < rowKey); }
    bool IsNotBefore(const Place& other) const
    {
        if (other.kind == Start || kind == End)
            return true;
        if (kind == Start || other.kind == End)
            return false;
        return key >= other.key;
    }
};

struct CRowsetCore::State {
    std::shared_ptr<CDatabaseConnection> connection;
    std::string table;                   // quoted
    std::vector<std::string> columns;    // quoted, in ordinal order; the first is the key
    std::vector<CColumnBinding> bindings;
    bool bCanChange = false;
    Place place;
    bool bOnRow = false;                 // the row at place.key is current
    // Each read prepared once: a run of rows from the start or after a key, the last row and the
    // row before a key.
    std::unique_ptr<CDatabaseStatement> firstRun, runAfter, lastRead, prevRead;
    // Rows read ahead for MoveNext: every statement takes and drops the file's read lock, which
    // costs many times the row itself, so a walk reads its rows a run at a time. The run holds the
    // rows after its place, in key order; bToEnd when the table's last row is among them. Only the
    // rows reached are ever read, so opening and moving cost the same at any size of the table.
    // Once it is old, the next move reads a new run from where it stands: the rows then are the
    // table's as it is, with those another process removed passed and those it added in place.
    struct ReadAhead {
        bool bRead = false;
        Place after;
        std::vector<int64_t> keys;
        std::vector<StoredRow> rows;         // rows[i] is that of keys[i]
        bool bToEnd = false;
        ReadStamp read;

        bool Covers(const Place& from) const { return bRead && from.IsNotBefore(after); }
        size_t FirstAfter(const Place& from) const
        {
            return size_t(std::partition_point(keys.begin(), keys.end(), [&](int64_t key) { return !from.Precedes(key); }) - keys.begin());
        }
    } ahead;

    sqlite3* Db() const { return connection->Handle(); }
    std::string Key() const { return columns.front(); }
    // The statement that reads the bound columns of the rows "where" selects, prepared at its first use.
    CDatabaseStatement& Prepared(std::unique_ptr<CDatabaseStatement>& statement, const std::string& where) const;
    StoredRow StoreRow(const CDatabaseStatement& statement) const;
    // Every row the statement gives, with its key; the statement is reset after.
    HRESULT ReadRows(CDatabaseStatement& statement, std::vector<int64_t>& keys, std::vector<StoredRow>& rows) const;
    // A run of rows from the start or after a key into ahead; a failed read leaves ahead as it was.
    HRESULT ReadRun(const Place& from);
    // The one row the statement selects as the current one; none passes the end given.
    HRESULT FetchOne(CDatabaseStatement& statement, Place::Kind passed);
    HRESULT MoveFirst();
    HRESULT MoveLast();
    HRESULT MoveNext();
    HRESULT MovePrev();
    // The row into the record as the current one.
    HRESULT Show(int64_t key, const StoredRow& row);
    HRESULT PassEnd(Place::Kind kind);
    void CopyColumns(const StoredRow& row) const;
    void BindRecord(CDatabaseStatement& statement) const;
    HRESULT Execute(CDatabaseStatement& statement) const;
    // The write as one transaction; pInsertedKey gets the new row's key. On failure nothing is
    // written. What was read ahead is read again after it.
    HRESULT Change(CDatabaseStatement& statement, int64_t* pInsertedKey = nullptr);
};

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

HRESULT CRowsetCore::State::ReadRows(CDatabaseStatement& statement, std::vector<int64_t>& keys, std::vector<StoredRow>& rows) const
{
    int rc = statement.ForEachRow([&](CDatabaseStatement& read) {
        keys.push_back(read.ColumnInt(0));
        rows.push_back(StoreRow(read));
    });
    // A statement left on its row would keep the file's read lock.
    statement.Reset();
    return rc == SQLITE_DONE ? S_OK : AfxDatabaseFailure(rc);
}

HRESULT CRowsetCore::State::ReadRun(const Place& from)
{
    const std::string order = " ORDER BY " + Key() + " LIMIT " + std::to_string(kReadAheadRows);
    CDatabaseStatement& statement = from.kind == Place::Start ? Prepared(firstRun, "1" + order) : Prepared(runAfter, Key() + ">?" + order);
    if (from.kind == Place::AtKey)
        statement.BindInt(1, from.key);
    ReadAhead run;
    if (HRESULT hr = ReadRows(statement, run.keys, run.rows); hr != S_OK)
        return hr;
    run.bRead = true;
    run.after = from;
    run.bToEnd = long(run.keys.size()) < kReadAheadRows;
    run.read.Stamp(Db());
    ahead = std::move(run);
    return S_OK;
}

HRESULT CRowsetCore::State::FetchOne(CDatabaseStatement& statement, Place::Kind passed)
{
    std::vector<int64_t> keys;
    std::vector<StoredRow> rows;
    if (HRESULT hr = ReadRows(statement, keys, rows); hr != S_OK)
        return hr;
    return keys.empty() ? PassEnd(passed) : Show(keys.front(), rows.front());
}

HRESULT CRowsetCore::State::MoveFirst()
{
    if (HRESULT hr = ReadRun(Place{}); hr != S_OK)
        return hr;
    return ahead.keys.empty() ? PassEnd(Place::Start) : Show(ahead.keys.front(), ahead.rows.front());
}

HRESULT CRowsetCore::State::MoveLast()
{
    HRESULT hr = FetchOne(Prepared(lastRead, "1 ORDER BY " + Key() + " DESC LIMIT 1"), Place::Start);
    // The next move reads what is there now.
    if (SUCCEEDED(hr))
        ahead = ReadAhead();
    return hr;
}

HRESULT CRowsetCore::State::MoveNext()
{
    if (place.kind == Place::End)
        return PassEnd(Place::End);
    // What was read ahead serves while it holds the rows after the place as they are now: read from
    // before the place, reaching past it or to the end, and fresh.
    size_t nNext = ahead.FirstAfter(place);
    if (!ahead.Covers(place) || (nNext == ahead.keys.size() && !ahead.bToEnd) || !ahead.read.IsFresh(Db())) {
        if (HRESULT hr = ReadRun(place); hr != S_OK)
            return hr;
        nNext = 0;
    }
    if (nNext == ahead.keys.size())
        return PassEnd(Place::End);
    return Show(ahead.keys[nNext], ahead.rows[nNext]);
}

HRESULT CRowsetCore::State::MovePrev()
{
    if (place.kind == Place::Start)
        return PassEnd(Place::Start);
    if (place.kind == Place::End)
        return FetchOne(Prepared(lastRead, "1 ORDER BY " + Key() + " DESC LIMIT 1"), Place::Start);
    CDatabaseStatement& statement = Prepared(prevRead, Key() + "<? ORDER BY " + Key() + " DESC LIMIT 1");
    statement.BindInt(1, place.key);
    return FetchOne(statement, Place::Start);
}

HRESULT CRowsetCore::State::Show(int64_t key, const StoredRow& row)
{
    CopyColumns(row);
    place = Place{Place::AtKey, key};
    bOnRow = true;
    return S_OK;
}

HRESULT CRowsetCore::State::PassEnd(Place::Kind kind)
{
    place = Place{kind, 0};
    bOnRow = false;
    return DB_S_ENDOFROWSET;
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

HRESULT CRowsetCore::State::Change(CDatabaseStatement& statement, int64_t* pInsertedKey)
{
    if (int rc = AfxExecute(Db(), "BEGIN IMMEDIATE"); rc != SQLITE_OK)
        return AfxDatabaseFailure(rc);
    HRESULT hr = Execute(statement);
    if (hr == S_OK && pInsertedKey)
        *pInsertedKey = sqlite3_last_insert_rowid(Db());
    if (hr == S_OK) {
        if (int rc = AfxExecute(Db(), "COMMIT"); rc != SQLITE_OK)
            hr = AfxDatabaseFailure(rc);
    }
    if (hr != S_OK)
        AfxExecute(Db(), "ROLLBACK");
    else
        ahead = ReadAhead();
    return hr;
}

HRESULT CRowsetCore::CheckWrite(bool bNeedsRow) const
{
    if (!m_state)
        return E_UNEXPECTED;
    if (!m_state->bCanChange)
        return E_NOINTERFACE;
    if (bNeedsRow && !m_state->bOnRow)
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
    if (HRESULT hr = state->connection->MakeTextUtf8(); FAILED(hr))
        return hr;
    for (const CColumnBinding& binding : bindings) {
        if (binding.nOrdinal < 1 || binding.nOrdinal > state->columns.size())
            return DB_E_ERRORSOCCURRED;
    }
    std::sort(bindings.begin(), bindings.end(), [](const CColumnBinding& a, const CColumnBinding& b) { return a.nOrdinal < b.nOrdinal; });
    state->bindings = std::move(bindings);
    state->bCanChange = bCanChange;
    m_state = std::move(state);
    return S_OK;
}

HRESULT CRowsetCore::MoveFirst()
{
    return m_state ? m_state->MoveFirst() : E_UNEXPECTED;
}

HRESULT CRowsetCore::MoveLast()
{
    return m_state ? m_state->MoveLast() : E_UNEXPECTED;
}

HRESULT CRowsetCore::MoveNext()
{
    return m_state ? m_state->MoveNext() : E_UNEXPECTED;
}

HRESULT CRowsetCore::MovePrev()
{
    return m_state ? m_state->MovePrev() : E_UNEXPECTED;
}

HRESULT CRowsetCore::SetData()
{
    if (HRESULT hr = CheckWrite(true); hr != S_OK)
        return hr;
    std::string sql = "UPDATE " + m_state->table + " SET ";
    for (size_t i = 0; i < m_state->bindings.size(); ++i)
        sql += (i ? "," : "") + m_state->columns[m_state->bindings[i].nOrdinal - 1] + "=?" + std::to_string(m_state->bindings[i].nOrdinal);
    sql += " WHERE " + m_state->Key() + "=?" + std::to_string(m_state->columns.size() + 1);
    CDatabaseStatement statement(m_state->Db(), sql);
    m_state->BindRecord(statement);
    statement.BindInt(int(m_state->columns.size() + 1), m_state->place.key);
    if (HRESULT hr = m_state->Change(statement); hr != S_OK)
        return hr;
    // The key may have been changed with the rest: stay on the same row.
    for (const CColumnBinding& binding : m_state->bindings) {
        if (binding.nOrdinal == 1 && binding.wType == DBTYPE_I4) {
            LONG value;
            std::memcpy(&value, binding.pValue, sizeof value);
            m_state->place.key = value;
        }
    }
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
    int64_t key = 0;
    if (HRESULT hr = m_state->Change(statement, &key); hr != S_OK)
        return hr;
    m_state->place = Place{Place::AtKey, key};
    m_state->bOnRow = true;
    return S_OK;
}

HRESULT CRowsetCore::Delete()
{
    if (HRESULT hr = CheckWrite(true); hr != S_OK)
        return hr;
    CDatabaseStatement statement(m_state->Db(), "DELETE FROM " + m_state->table + " WHERE " + m_state->Key() + "=?");
    statement.BindInt(1, m_state->place.key);
    if (HRESULT hr = m_state->Change(statement); hr != S_OK)
        return hr;
    // The place stays where the row was, between its neighbours.
    m_state->bOnRow = false;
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
