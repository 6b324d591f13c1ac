// A database file in a temporary folder, laid out as the installation does, and a record of
// the customer table's shape to read it with.
#pragma once

#include "platform/afx.h"

#include <QTemporaryDir>

#include <string>

struct TestRecord {
    char m_szEmail[201];
    char m_szFax[201];
    char m_szName[201];
    char m_szTown[201];
    LONG m_lNumber;
    char m_szStreet[201];
    char m_szPhone[201];
    char m_szFirstName[201];
    DBSTATUS m_status[8];
    DWORD m_length[8];

    BEGIN_COLUMN_MAP(TestRecord)
        COLUMN_ENTRY_LENGTH_STATUS(8, m_szEmail, m_length[0], m_status[0])
        COLUMN_ENTRY_LENGTH_STATUS(7, m_szFax, m_length[1], m_status[1])
        COLUMN_ENTRY_LENGTH_STATUS(2, m_szName, m_length[2], m_status[2])
        COLUMN_ENTRY_LENGTH_STATUS(5, m_szTown, m_length[3], m_status[3])
        COLUMN_ENTRY_LENGTH_STATUS(1, m_lNumber, m_length[4], m_status[4])
        COLUMN_ENTRY_LENGTH_STATUS(4, m_szStreet, m_length[5], m_status[5])
        COLUMN_ENTRY_LENGTH_STATUS(6, m_szPhone, m_length[6], m_status[6])
        COLUMN_ENTRY_LENGTH_STATUS(3, m_szFirstName, m_length[7], m_status[7])
    END_COLUMN_MAP()
};

class TestTable : public CTable<CAccessor<TestRecord>> {
public:
    // Opens the file the way the customer program does; 0 on success.
    HRESULT OpenFile(const std::string& path, bool bChangeable = true);
    // Fills the record's texts (the length parts as the program sets them: 201) and its number.
    void Fill(LONG lNumber, const char* pszName);
};

class TestDatabaseFolder {
public:
    std::string Path(const char* pszName) const { return m_dir.filePath(pszName).toStdString(); }
    // An empty table of the customer shape; then each number in turn as a row named "Kunde <n>".
    std::string CreateTable(std::initializer_list<LONG> numbers = {});
    // Runs one statement on the file behind the layer's back.
    void Execute(const std::string& path, const char* pszSql) const;

private:
    QTemporaryDir m_dir;
};
