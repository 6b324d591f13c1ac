// Orvada's customer table walked from the first row to the last through the rowset, against
// SQLite's own scan of the same table reading every column; at three sizes, so that the cost per
// row shows whether the walk stays linear; at 100,000 rows the walk must stay within 5 times the scan.
#include "BenchHarness.h"
#include "CustomerFill.h"

#include "customerdb/CustomerTable.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

using namespace orvada;

namespace {

long WalkRowset()
{
    CCustomerTable table;
    if (table.OpenCustomerDatabase() != S_OK) {
        std::fprintf(stderr, "the customer table does not open\n");
        std::exit(2);
    }
    long nRows = 0;
    for (HRESULT hr = table.MoveFirst(); hr == S_OK; hr = table.MoveNext()) {
        if (!table.GetRecordTexts().m_strLastName.IsEmpty())
            ++nRows;
    }
    table.CloseCustomerDatabase();
    return nRows;
}

long ScanWithSqlite()
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(CustomerDatabasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM ZentavoKunden", -1, &stmt, nullptr);
    long nRows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        size_t nBytes = 0;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            sqlite3_column_text(stmt, i);
            nBytes += size_t(sqlite3_column_bytes(stmt, i));
        }
        if (nBytes > 0)
            ++nRows;
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return nRows;
}

} // namespace

int main(int argc, char** argv)
{
    CBenchRun run(argc, argv);
    const int sizes[] = {1000, 10000, 100000};
    double dFirstPerRow = 0;
    for (int nRows : sizes) {
        if (run.Quick() && nRows > 1000)
            break;
        run.FreshDriveRoot();
        FillCustomerDatabase(nRows);
        long nWalked = 0, nScanned = 0;
        const int nRuns = run.Repeats(nRows >= 100000 ? 3 : 7);
        const double dRowset = CBenchRun::MedianSeconds(nRuns, [&] { nWalked = WalkRowset(); });
        const double dSqlite = CBenchRun::MedianSeconds(nRuns, [&] { nScanned = ScanWithSqlite(); });
        if (nWalked != nRows || nScanned != nRows) {
            std::fprintf(stderr, "%d rows: the rowset walked %ld, SQLite scanned %ld\n", nRows, nWalked, nScanned);
            return 2;
        }
        // The goal holds for a shop's largest table; small walks are dominated by the open.
        run.Ratio("Rowset walk over " + std::to_string(nRows) + " customers", dRowset, "SQLite's scan", dSqlite,
                  nRows == 100000 ? 5.0 : 0);
        const double dPerRow = dRowset / nRows;
        if (dFirstPerRow == 0) {
            dFirstPerRow = dPerRow;
            run.Figure("  per row", dPerRow * 1e6, "us", 0);
        } else {
            // Linear means the same cost per row at every size; twice that of 1,000 rows would not be.
            run.Ratio("  per row against 1,000 rows", dPerRow, "per row at 1,000", dFirstPerRow, 2.0);
        }
    }
    return run.Result();
}
