// Any bytes as a backup's customer database, after a line of the open-invoice list: the restore's
// content check changes no byte of the backup and adds no file to it, names each file in one line
// of its own below the backup, and passes the database only when its customer table reads whole.
// The input's first byte is the length of the list's text that follows; the rest is the database.
#include "FuzzFiles.h"
#include "suite/BackupContents.h"
#include "suite/SuiteFiles.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

const char kBackup[] = "C:\\Sicherung\\Data";

// The backup's names with their bytes, as the restore's copy would find them.
std::map<std::string, std::string> BackupFiles()
{
    std::map<std::string, std::string> files;
    for (const CString& strFolder : {CString(kBackup), CString(kBackup) + "\\" + kArchiveFolderName}) {
        CFileFind finder;
        for (BOOL bMore = finder.FindFile(strFolder + "\\*.*"); bMore;) {
            bMore = finder.FindNextFile();
            if (!finder.IsDots())
                files[finder.GetFilePath().GetString()] = finder.IsDirectory() ? "" : FuzzFileBytes(finder.GetFilePath()).GetString();
        }
    }
    return files;
}

// Whether every row of the customer table reads, as an SQLite tool reads the file.
bool CustomerTableReadsWhole(const CString& strDatabase)
{
    sqlite3* db = nullptr;
    const std::string uri = "file:" + AfxNativePath(strDatabase) + "?mode=ro&immutable=1";
    bool bWhole = false;
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        sqlite3_stmt* rows = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT * FROM ZentavoKunden", -1, &rows, nullptr) == SQLITE_OK) {
            int rc;
            while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
            }
            bWhole = rc == SQLITE_DONE;
        }
        sqlite3_finalize(rows);
    }
    sqlite3_close(db);
    return bWhole;
}

void PutBackup(const uint8_t* pData, size_t nSize)
{
    const size_t nList = nSize == 0 ? 0 : std::min<size_t>(pData[0], nSize - 1);
    MakeFuzzFolders(CString(kBackup) + "\\" + kArchiveFolderName);
    const uint8_t kRecord[] = "R1";
    PutFuzzFile(CString(kBackup) + "\\" + kArchiveFolderName + "\\R1.dat", kRecord, 2);
    for (SuiteFile list : {SuiteFile::OpenInvoices, SuiteFile::PaidInvoices, SuiteFile::ReminderInvoices,
                           SuiteFile::Dunning1Invoices, SuiteFile::Dunning2Invoices, SuiteFile::LastDunningInvoices})
        PutFuzzFile(CString(kBackup) + "\\" + SuiteFileName(list), pData + 1, list == SuiteFile::OpenInvoices ? nList : 0);
    const size_t nHead = nSize == 0 ? 0 : nList + 1;
    PutFuzzFile(CString(kBackup) + "\\" + SuiteFileName(SuiteFile::CustomerDatabase), pData + nHead, nSize - nHead);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    PutBackup(pData, nSize);
    const std::map<std::string, std::string> before = BackupFiles();

    const CString strMissing = MissingFromBackup(kBackup);
    FUZZ_EXPECT(BackupFiles() == before);

    const CString strDatabase = CString(kBackup) + "\\" + SuiteFileName(SuiteFile::CustomerDatabase);
    const std::string missing(strMissing.GetString(), size_t(strMissing.GetLength()));
    const std::string backup = std::string(kBackup) + "\\";
    int nDatabaseLines = 0;
    for (size_t nStart = 0; nStart < missing.size();) {
        const size_t nEnd = missing.find('\n', nStart);
        FUZZ_EXPECT(nEnd != std::string::npos && nEnd > nStart);
        const std::string line = missing.substr(nStart, nEnd - nStart);
        FUZZ_EXPECT(line.starts_with(backup) || line.starts_with("und "));
        if (line.starts_with(strDatabase.GetString()))
            ++nDatabaseLines;
        nStart = nEnd + 1;
    }
    FUZZ_EXPECT(nDatabaseLines <= 1);
    if (nDatabaseLines == 0)
        FUZZ_EXPECT(CustomerTableReadsWhole(strDatabase));
    return 0;
}
