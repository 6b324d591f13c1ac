/*
 * Gives the customer-database tests a data folder and its Orvada.mdb on the host file system.
 * Every path is written Windows-style and mapped through AfxNativePath. The table is laid out by
 * AfxCreateDatabaseTable, then filled, changed and read straight through SQLite. Texts are
 * converted between Windows-1252 and UTF-8 each time they cross into or out of the file.
 * CreateDatabase has to run before Execute or ReadRows, because both open the file read-write or
 * read-only, without a create flag, and assert or expect that the open succeeds.
 */
#include "CustomerDataFolder.h"

#include "platform/core/afxcodepage.h"
#include "platform/test/filecontent.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

const char CustomerDataFolder::kBasePath[] = "C:\\Users\\Public";

CustomerDataFolder::CustomerDataFolder()
{
    // create_directories makes every missing parent and does nothing when the folder already
    // exists, so building a second instance in the same test is harmless.
    std::filesystem::create_directories(AfxNativePath("C:\\Users\\Public\\QUENTARO\\Zentavo\\Data"));
}

std::string CustomerDataFolder::NativePath(const char* pszName) const
{
    return AfxNativePath(CString("C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\") + pszName);
}

void CustomerDataFolder::CreateDatabase(const std::vector<CustomerRow>& rows)
{
    // The table comes from the layer's own function, so the tests exercise the layout the program
    // itself creates; only the rows go in through SQLite.
    ASSERT_EQ(AfxCreateDatabaseTable("C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Orvada.mdb", "ZentavoKunden", 7), S_OK);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(NativePath("Orvada.mdb").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    for (const CustomerRow& row : rows) {
        sqlite3_stmt* stmt = nullptr;
        // A statement is prepared for each row and finalized after its step, so nothing bound for
        // one row carries over to the next.
        ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO ZentavoKunden VALUES (?,?,?,?,?,?,?,?)", -1, &stmt, nullptr), SQLITE_OK);
        sqlite3_bind_int(stmt, 1, row.lNumber);
        int nParam = 2;
        // The seven texts go to parameters 2 to 8 in the order of CustomerRow's fields. A missing
        // text is left unbound, which SQLite stores as NULL, and nParam still advances so the
        // later columns keep their places. SQLITE_TRANSIENT makes SQLite copy utf8, which is
        // destroyed at the end of each pass.
        for (const std::optional<std::string>* text : {&row.name, &row.firstName, &row.street, &row.town, &row.phone, &row.fax, &row.email}) {
            if (*text) {
                std::string utf8 = AfxCp1252ToUtf8(**text);
                sqlite3_bind_text(stmt, nParam, utf8.data(), int(utf8.size()), SQLITE_TRANSIENT);
            }
            ++nParam;
        }
        EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
}

void CustomerDataFolder::Execute(const std::string& sql) const
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(NativePath("Orvada.mdb").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // The statement is converted like the rows are, so SQL with the program's non-ASCII texts
    // matches what is stored; on failure, sqlite3_errmsg shows why SQLite refused.
    EXPECT_EQ(sqlite3_exec(db, AfxCp1252ToUtf8(sql).c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::vector<std::vector<std::string>> CustomerDataFolder::ReadRows() const
{
    std::vector<std::vector<std::string>> rows;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(NativePath("Orvada.mdb").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT * FROM ZentavoKunden ORDER BY 1", -1, &stmt, nullptr), SQLITE_OK);
    // stmt stays null when the prepare failed, and the loop then yields no rows instead of
    // stepping a null statement.
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            const unsigned char* text = sqlite3_column_text(stmt, i);
            // The length comes from sqlite3_column_bytes rather than the terminator, and the bytes
            // go back to Windows-1252 so tests compare them with the program's own texts.
            row.push_back(text ? AfxUtf8ToCp1252(std::string(reinterpret_cast<const char*>(text), size_t(sqlite3_column_bytes(stmt, i)))) : "<NULL>");
        }
        rows.push_back(row);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

std::optional<std::string> CustomerDataFolder::ReadFile(const char* pszName) const
{
    return AfxTestReadFile(NativePath(pszName));
}

void CustomerDataFolder::WriteFile(const char* pszName, const std::string& bytes) const
{
    std::ofstream(NativePath(pszName), std::ios::binary) << bytes;
}

CustomerRow FullCustomer(LONG lNumber)
{
    std::string n = std::to_string(lNumber);
    return {lNumber, "Kunde " + n, "Vorname " + n, "Straße " + n, "1234" + n + " Ort", "0123-" + n, "0456-" + n, "k" + n + "@example.org"};
}
