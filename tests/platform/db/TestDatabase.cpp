/*
 * Support for the database tests. It opens the customer table through the OLE DB classes with
 * backward scrolling and, when asked, change, insert and delete. It also fills a record with fixed
 * texts, creates a fresh table file and inserts numbered rows into it, and runs SQL on a file over
 * a separate SQLite connection.
 */
#include "TestDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>

HRESULT TestTable::OpenFile(const std::string& path, bool bChangeable)
{
    CDataSource dataSource;
    std::string init = "Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=" + path + ";Mode=ReadWrite;Jet OLEDB:SFP=False";
    HRESULT hr = dataSource.OpenFromInitializationString(std::wstring(init.begin(), init.end()).c_str());
    if (FAILED(hr))
        return hr;
    CSession session;
    hr = session.Open(dataSource);
    // The session keeps the connection once the data source is gone.
    dataSource.Close();
    if (FAILED(hr))
        return hr;
    CDBPropSet propSet(DBPROPSET_ROWSET);
    // Optional properties: the open does not fail if the provider lacks them.
    propSet.AddProperty(DBPROP_CANFETCHBACKWARDS, true, DBPROPOPTIONS_OPTIONAL);
    propSet.AddProperty(DBPROP_CANSCROLLBACKWARDS, true, DBPROPOPTIONS_OPTIONAL);
    // Without these properties the rowset cannot write, which the read-only record view test
    // relies on.
    if (bChangeable) {
        propSet.AddProperty(DBPROP_IRowsetChange, true);
        propSet.AddProperty(DBPROP_UPDATABILITY, LONG(DBPROPVAL_UP_CHANGE | DBPROPVAL_UP_DELETE | DBPROPVAL_UP_INSERT));
    }
    DBID table;
    table.eKind = DBKIND_NAME;
    std::wstring name = L"ZentavoKunden";
    // The DBID only points at the name, which lives until Open returns.
    table.uName.pwszName = name.data();
    return Open(session, table, &propSet);
}

void TestTable::Fill(LONG lNumber, const char* pszName)
{
    // Clearing first means no field of a row filled earlier is carried into this one.
    ClearRecord();
    m_lNumber = lNumber;
    std::strncpy(m_szName, pszName, sizeof m_szName - 1);
    std::strcpy(m_szFirstName, "Anna");
    std::strcpy(m_szStreet, "Hauptstraße 1");
    std::strcpy(m_szTown, "12345 Musterstadt");
    std::strcpy(m_szPhone, "0123");
    std::strcpy(m_szFax, "0456");
    std::strcpy(m_szEmail, "anna@example.org");
    // All eight length parts are set to 201, including the number's entry.
    for (DWORD& length : m_length)
        length = 201;
}

std::string TestDatabaseFolder::CreateTable(std::initializer_list<LONG> numbers)
{
    // The file name is fixed, so every call on the same folder uses the same path.
    std::string path = Path("Orvada.mdb");
    EXPECT_EQ(AfxCreateDatabaseTable(path.c_str(), "ZentavoKunden", 7), S_OK);
    TestTable table;
    EXPECT_EQ(table.OpenFile(path), S_OK);
    for (LONG number : numbers) {
        CString name;
        name.Format("Kunde %d", int(number));
        table.Fill(number, name);
        EXPECT_EQ(table.Insert(), S_OK);
    }
    return path;
}

void TestDatabaseFolder::Execute(const std::string& path, const char* pszSql) const
{
    sqlite3* db = nullptr;
    // ASSERT in this void function returns early when the open fails; otherwise the connection is
    // closed after the statement.
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, pszSql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}
