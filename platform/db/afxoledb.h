// The OLE DB consumer shapes over an SQLite file: data source, session and a table rowset.
//
// Cursor rules of the table rowset (where the consumer templates leave them open):
// - The rows are those of the table ordered by its first column (the key). Opening reads no row;
//   each move reads the row it reaches from the file as it is then, MoveNext a run of rows ahead
//   that it serves for a fifth of a second (after a write of this program, MoveFirst or MoveLast
//   it reads again from where it stands). So a walk in either direction meets the table as it is:
//   a row another process removed is passed, one it inserted (also between two keys) is met where
//   its key puts it.
// - At most one row is current; every move releases it first. A move that finds no row returns
//   DB_S_ENDOFROWSET, leaves the record as it was and leaves no current row.
// - MoveNext fetches the row after the last one fetched; past the end the position stays at the end.
// - MovePrev fetches the row before the current one; with no current row, the row before the
//   position (after running off the end, the last row; off the start, nothing).
// - After Insert the new row is current (the position follows it); after Delete no row is current
//   and the position is where the deleted row was: MoveNext gives the row after it, MovePrev the
//   row before it.
// - A move that cannot read (another process locks the file) returns a failure and changes
//   nothing: the same row stays current and the record keeps its values.
// Texts are the program's Windows-1252 bytes, written up to their NUL (a bound length shorter than
// that cuts them) and stored as UTF-8; lengths and the bound sizes count Windows-1252 bytes. NULL
// is read as "" with status OK. Writes that change no row or that the database refuses return a
// failure: STG_E_LOCKVIOLATION for a lock, STG_E_MEDIUMFULL for a full disk. Each write is one
// transaction that changes exactly one row, or nothing.
#pragma once

#include "platform/core/afxstr.h"
#include "platform/db/afxoledbaccessor.h"
#include "platform/db/afxoledbprop.h"

#include <memory>
#include <string>
#include <vector>

class CDatabaseConnection;

// Wide text of the OLE DB calls (names, connection strings) as the program's Windows-1252 bytes.
std::string AfxOleStringToCp1252(LPCOLESTR wsz);

class CDataSource {
public:
    // "Provider=...;Data Source=C:\...\Orvada.mdb;..." (any provider: the file is SQLite).
    // The file must exist and be a database; it is never created here. A file of earlier builds,
    // whose text is Windows-1252, is converted to UTF-8 when a table of it is first opened (with
    // its triggers off); a file without the table is left as it is. A file reached through a link
    // that a save would not follow is not opened: STG_E_ACCESSDENIED.
    HRESULT OpenFromInitializationString(LPCOLESTR szInitializationString, bool fPromptForInfo = false);
    HRESULT OpenFromInitializationString(const char* szInitializationString, bool fPromptForInfo = false);
    void Close();

private:
    friend class CSession;
    std::shared_ptr<CDatabaseConnection> m_connection;
};

class CSession {
public:
    HRESULT Open(const CDataSource& dataSource);
    void Close();

private:
    friend class CRowsetCore;
    std::shared_ptr<CDatabaseConnection> m_connection;
};

// The table rowset's work, independent of the record type.
class CRowsetCore {
public:
    CRowsetCore();
    ~CRowsetCore();
    CRowsetCore(const CRowsetCore&) = delete;
    CRowsetCore& operator=(const CRowsetCore&) = delete;

    HRESULT MoveFirst();
    HRESULT MoveLast();
    HRESULT MoveNext();
    HRESULT MovePrev();
    HRESULT SetData();
    HRESULT Insert(int nAccessor = 0, bool bGetHRow = false);
    HRESULT Delete();
    HRESULT Update();
    void Close();
    // An open rowset that accepts changes (DBPROP_IRowsetChange was asked for).
    bool CanChange() const;

protected:
    HRESULT OpenTable(const CSession& session, const std::string& tableName, const CDBPropSet* pPropSet,
                      std::vector<CColumnBinding> bindings);

private:
    struct State;
    // Whether a write may go ahead: an open rowset that accepts changes, and a current row where one is needed.
    HRESULT CheckWrite(bool bNeedsRow) const;
    std::unique_ptr<State> m_state;
};

template <class TAccessor>
class CTable : public TAccessor, public CRowsetCore {
public:
    HRESULT Open(const CSession& session, const char* szTableName, CDBPropSet* pPropSet = nullptr, ULONG ulPropSets = 1)
    {
        (void)ulPropSets;
        TAccessor::ClearRecord();
        return OpenTable(session, szTableName ? szTableName : "", pPropSet, TAccessor::GetColumnBindings());
    }
    HRESULT Open(const CSession& session, LPCOLESTR wszTableName, CDBPropSet* pPropSet = nullptr, ULONG ulPropSets = 1)
    {
        return Open(session, AfxOleStringToCp1252(wszTableName).c_str(), pPropSet, ulPropSets);
    }
    HRESULT Open(const CSession& session, const DBID& dbid, CDBPropSet* pPropSet = nullptr, ULONG ulPropSets = 1)
    {
        if (dbid.eKind != DBKIND_NAME)
            return DB_E_NOTABLE;
        return Open(session, static_cast<LPCOLESTR>(dbid.uName.pwszName), pPropSet, ulPropSets);
    }
};
