// One operation of the suite on the data folder under ZENTAVO_DRIVE_ROOT, run by the crash test with
// its crash points: crash_helper <operation> prepare|run|recover. "prepare" lays out the state before
// it, "run" does it as the programs do, "recover" does what the next start or backup does first.
#include "customerdb/CustomerTable.h"
#include "customerdb/NewCustomerDatabase.h"
#include "install/BackupSwap.h"
#include "records/InvoiceArchiveRecord.h"
#include "records/InvoiceListSave.h"
#include "records/ProductListFile.h"
#include "settings/SettingFiles.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>

namespace {

const char kBackupParent[] = "C:\\Sicherung";
const CString kEntryA = InvoiceArchiveName("02.05.2024", 1001);
const CString kEntryB = InvoiceArchiveName("03.05.2024", 1002);
const CString kEntryC = InvoiceArchiveName("06.05.2024", 1003);

CString DataFolder()
{
    return SuiteFolderPath(kSuiteBasePath, SuiteFolder::Data);
}

CString InstallFolder()
{
    return SuiteFolderPath(kSuiteBasePath, SuiteFolder::Install);
}

bool WriteLists(std::vector<InvoiceListContent> lists)
{
    FileChangeFailure failure;
    return SaveInvoiceListsAsOneChange(kSuiteBasePath, lists, failure);
}

// As the print archives an invoice: the record, then its line in the open list unless a list holds it.
bool ArchiveInvoice(const CString& strName, const CString& strCustomer)
{
    InvoiceArchiveRecord record;
    record.strCustomerName = strCustomer;
    record.strInvoiceDate = "06.05.2024";
    record.strInvoiceNumberLine = "Rechnungsnummer: 1003";
    record.strDescLine1[0] = "Tischplatte Eiche geölt";
    record.strQtyUnit[0] = "2 Stück";
    record.strUnitPrice[0] = "120,00 €";
    record.strLinePrice[0] = "240,00 €";
    record.strGrossTotal = "285,60 €";
    CString strError;
    if (!WriteInvoiceArchiveRecord(InvoiceArchiveRecordPath(kSuiteBasePath, strName), record, strError))
        return false;
    return AnyInvoiceListHolds(kSuiteBasePath, strName)
        || AppendToInvoiceList(kSuiteBasePath, SuiteFile::OpenInvoices, strName, strError);
}

bool WriteProducts(int nRows)
{
    std::vector<ProductRow> rows;
    for (int i = 1; i <= nRows; ++i) {
        CString strText;
        strText.Format("Kantholz %d x %d mm", 40 + i, 60 + i);
        rows.push_back({strText, "lfm", ListPriceOfTyped("4,80"), "Fichte, gehobelt"});
    }
    CString strError;
    return WriteProductList(SuiteFilePath(kSuiteBasePath, ProductListFile(1)), rows, strError);
}

CCustomerTexts Customer(const char* pszName)
{
    return {pszName, "Jana", "Sägewerkstraße 4", "12345 Holzhausen", "0123 4567", "", "jana@example.org"};
}

// As Orvada's "Neuer Kunde" saves: the number after the last row's, then the insert.
bool InsertCustomer(const char* pszName)
{
    CCustomerTable table;
    if (table.OpenCustomerDatabase() != S_OK)
        return false;
    HRESULT hr = table.MoveLast();
    if (FAILED(hr))
        return false;
    table.SetRecordNumber(hr == DB_S_ENDOFROWSET ? 1 : table.m_lCustomerNumber + 1);
    if (!table.SetRecordTexts(Customer(pszName)) || table.Insert() != S_OK)
        return false;
    table.Update();
    return true;
}

bool UpdateFirstCustomer(const char* pszName)
{
    CCustomerTable table;
    if (table.OpenCustomerDatabase() != S_OK || table.MoveFirst() != S_OK || !table.SetRecordTexts(Customer(pszName)))
        return false;
    const HRESULT hr = table.SetData();
    table.Update();
    return SUCCEEDED(hr);
}

// The data folder as it was when the backup was made differs from the data folder now.
bool PrepareBackupAndChangeData()
{
    return CreateDirectoryA(kBackupParent, NULL) && ReplaceWithCopyOf(DataFolder(), kBackupParent) && ArchiveInvoice(kEntryC, "Jana Berger")
        && TryWriteSettingString(SuiteFilePath(kSuiteBasePath, SuiteFile::VatRate), "7") && InsertCustomer("Berger");
}

// A small data folder: a setting, an invoice list, the archive folder and the customers.
bool LayOutDataFolder()
{
    for (const char* pszFolder : {"C:\\Users", "C:\\Users\\Public", "C:\\Users\\Public\\QUENTARO"})
        CreateDirectoryA(pszFolder, NULL);
    return CreateDirectoryA(InstallFolder(), NULL) && CreateDirectoryA(DataFolder(), NULL)
        && CreateDirectoryA(SuiteFolderPath(kSuiteBasePath, SuiteFolder::Archive), NULL)
        && TryWriteSettingString(SuiteFilePath(kSuiteBasePath, SuiteFile::VatRate), "19")
        && WriteLists({{SuiteFile::OpenInvoices, {kEntryA}}})
        && CreateCustomerDatabase(SuiteFilePath(kSuiteBasePath, SuiteFile::CustomerDatabase)) == S_OK;
}

struct Operation {
    const char* pszName;
    std::function<bool()> prepare, run, recover;
    bool bShowsProgress = false; // a shell copy with its progress box needs the application
};

bool Nothing()
{
    return true;
}

const Operation kOperations[] = {
    {"setting", Nothing, [] { return TryWriteSettingString(SuiteFilePath(kSuiteBasePath, SuiteFile::VatRate), "7"); },
     Nothing},
    {"invoice_lists",
     [] { return WriteLists({{SuiteFile::OpenInvoices, {kEntryA, kEntryB}}}); },
     // The management dialog's save after moving one invoice from the open to the paid list.
     [] { return WriteLists({{SuiteFile::OpenInvoices, {kEntryB}}, {SuiteFile::PaidInvoices, {kEntryA}}}); },
     Nothing},
    // Moves that cross: the open and the paid list each gain one invoice and lose another.
    {"invoice_lists_crossed",
     [] {
         return WriteLists({{SuiteFile::OpenInvoices, {kEntryA}}, {SuiteFile::PaidInvoices, {kEntryB}},
                            {SuiteFile::ReminderInvoices, {kEntryC}}});
     },
     [] {
         return WriteLists({{SuiteFile::OpenInvoices, {kEntryC, kEntryB}}, {SuiteFile::PaidInvoices, {kEntryA}},
                            {SuiteFile::ReminderInvoices, {}}});
     },
     Nothing},
    {"archive_record", [] { return WriteLists({{SuiteFile::OpenInvoices, {kEntryA}}}); },
     [] { return ArchiveInvoice(kEntryC, "Jana Berger"); }, Nothing},
    {"archive_record_replaced", [] { return ArchiveInvoice(kEntryC, "Jana Berger"); },
     [] { return ArchiveInvoice(kEntryC, "Jana Berger-Lind"); }, Nothing},
    {"product_list", [] { return WriteProducts(3); }, [] { return WriteProducts(7); }, Nothing},
    {"customer_insert", [] { return InsertCustomer("Albers") && InsertCustomer("Brandt"); },
     [] { return InsertCustomer("Berger"); }, Nothing},
    {"customer_update", [] { return InsertCustomer("Albers") && InsertCustomer("Brandt"); },
     [] { return UpdateFirstCustomer("Albers-Kuhn"); }, Nothing},
    // The exit backup renews the backup; its next run first finishes a renewal cut short.
    {"exit_backup", PrepareBackupAndChangeData, [] { return bool(RefreshBackupCopy(DataFolder(), kBackupParent)); },
     [] { return bool(FinishInterruptedSwap(kBackupParent)); }, true},
    // The backup dialog's copy over an earlier backup at the place.
    {"backup_dialog", PrepareBackupAndChangeData, [] { return bool(ReplaceWithCopyOf(DataFolder(), kBackupParent)); },
     [] { return bool(FinishInterruptedSwap(kBackupParent)); }, true},
    // The restore replaces the data folder; the next start first finishes one cut short (as the
    // layout does before anything else).
    {"restore", PrepareBackupAndChangeData,
     [] { return bool(ReplaceWithCopyOf(CString(kBackupParent) + "\\Data", InstallFolder())); },
     [] { return FinishInterruptedRestore(InstallFolder()), true; }, true},
};

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc != 3)
        return 2;
    for (const Operation& operation : kOperations) {
        if (std::strcmp(argv[1], operation.pszName) != 0)
            continue;
        std::optional<QApplication> app;
        if (operation.bShowsProgress)
            app.emplace(argc, argv);
        if (std::strcmp(argv[2], "prepare") == 0)
            return LayOutDataFolder() && operation.prepare() ? 0 : 1;
        if (std::strcmp(argv[2], "run") == 0)
            return operation.run() ? 0 : 1;
        if (std::strcmp(argv[2], "recover") == 0)
            return operation.recover() ? 0 : 1;
        return 2;
    }
    std::fprintf(stderr, "unknown operation %s\n", argv[1]);
    return 2;
}
