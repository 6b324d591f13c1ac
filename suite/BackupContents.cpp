#include "suite/BackupContents.h"

#include "suite/LineFile.h"
#include "suite/PathExists.h"
#include "suite/SuiteFiles.h"

#include <set>
#include <vector>

namespace {

constexpr SuiteFile kInvoiceLists[] = {
    SuiteFile::OpenInvoices,     SuiteFile::PaidInvoices,     SuiteFile::ReminderInvoices,
    SuiteFile::Dunning1Invoices, SuiteFile::Dunning2Invoices, SuiteFile::LastDunningInvoices,
};

// So many missing records are named; the rest are counted.
constexpr int kRecordsNamed = 5;

// The archive's names in capitals, as Windows finds a name in any case: one listing, not one
// lookup per record.
std::set<CString> ArchiveNames(const CString& strArchive)
{
    std::set<CString> names;
    CFileFind finder;
    BOOL bMore = finder.FindFile(strArchive + "\\*.*");
    while (bMore) {
        bMore = finder.FindNextFile();
        if (!finder.IsDirectory())
            names.insert(finder.GetFileName().MakeUpper());
    }
    return names;
}

// What is wrong with the backup's customer database, as its line says; "" when Orvada can use it.
// Read as it lies: a database of an older installation, which Orvada converts at its first opening, serves.
CString DatabaseFault(const CString& strDatabase)
{
    switch (AfxCheckDatabaseFile(strDatabase, kCustomerTableName)) {
    case AfxDatabaseCheck::Sound: return "";
    case AfxDatabaseCheck::NotADatabase: return " (keine Datenbank)";
    case AfxDatabaseCheck::Damaged: return " (beschädigt)"; // display text
    case AfxDatabaseCheck::NoTable: return " (ohne Kundentabelle)";
    case AfxDatabaseCheck::Unreadable: break;
    }
    return " (nicht lesbar)";
}

}  // namespace

CString MissingFromBackup(const CString& strBackupFolder)
{
    CString strMissing;
    const CString strDatabase = strBackupFolder + "\\" + SuiteFileName(SuiteFile::CustomerDatabase);
    if (!PathExists(strDatabase) || FolderExists(strDatabase))
        strMissing += strDatabase + "\n";
    else if (const CString strFault = DatabaseFault(strDatabase); !strFault.IsEmpty())
        strMissing += strDatabase + strFault + "\n";
    const CString strArchive = strBackupFolder + "\\" + kArchiveFolderName;
    const std::set<CString> archived = ArchiveNames(strArchive);
    int nRecordsMissing = 0;
    for (SuiteFile list : kInvoiceLists) {
        const CString strList = strBackupFolder + "\\" + SuiteFileName(list);
        std::vector<CString> entries;
        if (!ReadLineFile(strList, entries)) {
            strMissing += strList + (PathExists(strList) ? " (nicht lesbar)\n" : "\n");
            continue;
        }
        for (const CString& strEntry : entries) {
            CString strRecord = strEntry + ".dat";
            if (strEntry.IsEmpty() || archived.count(strRecord.MakeUpper()))
                continue;
            if (++nRecordsMissing <= kRecordsNamed)
                strMissing += strArchive + "\\" + strEntry + ".dat\n";
        }
    }
    if (nRecordsMissing > kRecordsNamed) {
        CString strMore;
        strMore.Format("und %d weitere Rechnungen in %s\n", nRecordsMissing - kRecordsNamed, strArchive.GetString());
        strMissing += strMore;
    }
    return strMissing;
}
