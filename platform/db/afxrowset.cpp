#include "db/afxoledb.h"

#include "core/afxcodepage.h"
#include "db/afxdbconnection.h"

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

struct CRowsetCore::State {
    std::shared_ptr<CDatabaseConnection> connection;
    std::string table;                   // quoted
    std::vector<std::string> columns;    // quoted, in ordinal order
    std::vector<CColumnBinding> bindings;
    bool bCanChange = false;
    std::vector<int64_t> keys;           // the snapshot, ascending
    long nCurrent = -1;                  // index of the current row, or -1
    long nNext = 0;                      // where a forward fetch starts

    sqlite3* Db() const { return connection->Handle(); }
    // The table's keys in order, into rows; a failure leaves rows as they were.
    HRESULT ReadKeys(std::vector<int64_t>& rows) const;
    long IndexOf(int64_t key) const;
    // Row nIndex of rows (the snapshot, or a fresh one that becomes it) into the record as the
    // current row; a failed read changes nothing.
    HRESULT Fetch(std::vector<int64_t>& rows, long nIndex);
    // A fresh snapshot and its first or last row.
    HRESULT FetchEnd(bool bLast);
    HRESULT Read(int64_t key);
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

HRESULT CRowsetCore::State::Fetch(std::vector<int64_t>& rows, long nIndex)
{
    bool bInside = nIndex >= 0 && nIndex < long(rows.size());
    if (bInside) {
        if (HRESULT hr = Read(rows[size_t(nIndex)]); hr != S_OK)
            return hr;
    }
    if (&rows != &keys)
        keys.swap(rows);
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
    std::vector<int64_t> rows;
    if (HRESULT hr = ReadKeys(rows); hr != S_OK)
        return hr;
    return Fetch(rows, bLast ? long(rows.size()) - 1 : 0);
}

HRESULT CRowsetCore::State::Read(int64_t key)
{
    std::string sql = "SELECT ";
    for (size_t i = 0; i < columns.size(); ++i)
        sql += (i ? "," : "") + columns[i];
    sql += " FROM " + table + " WHERE " + columns.front() + "=?";
    CDatabaseStatement statement(Db(), sql);
    statement.BindInt(1, key);
    int rc = statement.Step();
    if (rc == SQLITE_DONE)
        return DB_E_DELETEDROW;   // another process removed it since the snapshot
    if (rc != SQLITE_ROW)
        return AfxDatabaseFailure(rc);
    for (const CColumnBinding& binding : bindings) {
        int nColumn = int(binding.nOrdinal) - 1;
        DBSTATUS status = DBSTATUS_S_OK;
        size_t nLength = 0;
        if (binding.wType == DBTYPE_I4) {
            LONG value = LONG(statement.ColumnInt(nColumn));
            std::memcpy(binding.pValue, &value, sizeof value);
            nLength = sizeof value;
        } else {
            std::string utf8 = statement.ColumnIsNull(nColumn) ? std::string() : statement.ColumnText(nColumn);
            std::string text = AfxUtf8ToCp1252(utf8.substr(0, utf8.find('\0')));
            nLength = text.size();
            size_t nCopy = std::min(nLength, binding.nMaxLength - 1);
            if (nCopy < nLength)
                status = DBSTATUS_S_TRUNCATED;
            std::memset(binding.pValue, 0, binding.nMaxLength);
            std::memcpy(binding.pValue, text.data(), nCopy);
        }
        StoreLength(binding, nLength);
        if (binding.pStatus)
            *binding.pStatus = status;
    }
    return S_OK;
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
    keys.swap(rows);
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
    return m_state->Fetch(m_state->keys, m_state->nNext);
}

HRESULT CRowsetCore::MovePrev()
{
    if (!m_state)
        return E_UNEXPECTED;
    long nFrom = m_state->nCurrent >= 0 ? m_state->nCurrent : m_state->nNext;
    return m_state->Fetch(m_state->keys, nFrom - 1);
}

HRESULT CRowsetCore::GetData()
{
    if (!m_state)
        return E_UNEXPECTED;
    if (m_state->nCurrent < 0)
        return DB_E_BADROWHANDLE;
    return m_state->Read(m_state->keys[size_t(m_state->nCurrent)]);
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
    m_state->keys.swap(rows);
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
