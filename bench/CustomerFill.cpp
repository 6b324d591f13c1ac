/*
 * Makes the customer table through the schema call, then inserts the rows with one prepared
 * statement in one SQLite transaction; it exits with code 2 when the table cannot be made or the
 * commit fails.
 */
#include "CustomerFill.h"

#include "tests/customerdb/CustomerDataFolder.h"

#include "platform/db/afxdbschema.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

std::string CustomerDatabasePath()
{
    return CustomerDataFolder().NativePath("Orvada.mdb");
}

void FillCustomerDatabase(int nCustomers)
{
    CustomerDataFolder folder;
    if (AfxCreateDatabaseTable("C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Orvada.mdb", "ZentavoKunden", 7) != S_OK) {
        std::fprintf(stderr, "Orvada.mdb cannot be made\n");
        std::exit(2);
    }
    sqlite3* db = nullptr;
    sqlite3_open_v2(folder.NativePath("Orvada.mdb").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO ZentavoKunden VALUES (?,?,?,?,?,?,?,?)", -1, &stmt, nullptr);
    // Row n gets n in column 1 and seven texts derived from n; for n = 3 these include "Kunde 3"
    // and "12343 Ort".
    for (int n = 1; n <= nCustomers; ++n) {
        const std::string s = std::to_string(n);
        const std::string texts[] = {"Kunde " + s, "Vorname " + s, "Straße " + s, "1234" + s + " Ort",
                                     "0123-" + s, "0456-" + s, "k" + s + "@example.org"};
        sqlite3_bind_int(stmt, 1, n);
        for (int i = 0; i < 7; ++i)
            sqlite3_bind_text(stmt, i + 2, texts[i].c_str(), int(texts[i].size()), SQLITE_TRANSIENT);
        sqlite3_step(stmt);
        // The reset lets the same statement run for the next row, whose bindings replace every
        // value.
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "Orvada.mdb cannot be filled: %s\n", sqlite3_errmsg(db));
        std::exit(2);
    }
    sqlite3_close(db);
}
