// One operation of the suite on the data folder under ZENTAVO_DRIVE_ROOT, run by the crash test with
// its crash points: crash_helper <operation> prepare|run|recover. "prepare" lays out the state before
// it, "run" does it as the programs do, "recover" does what the next start or backup does first.
// crash_helper <operation> fail <before> <out> <n> runs it on copies of the drive root <before>, one
// for each of its n failure points failed with ENOSPC from there on and with EIO there alone, each
// followed by the recovery: <out>/<ENOSPC|EIO>-<k> is each copy afterwards, <out>/<...>-<k>.txt
// "saved" or "failed" and the messages the user was shown.
#include "customerdb/CustomerTable.h"
#include "customerdb/NewCustomerDatabase.h"
#include "records/InvoiceArchiveSave.h"
#include "records/InvoiceListSave.h"
#include "records/ProductListFile.h"
#include "settings/BackupPlace.h"
#include "settings/SettingFiles.h"
#include "suite/ChangeJournal.h"
#include "suite/DataFolderSwap.h"

#include "platform/test/failpoints.h"
#include "platform/core/afxmodalhook.h"

#include <QApplication>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

using namespace orvada;
using namespace zentavo;

namespace {

const char kBackupParent[] = "C:\\Sicherung";
const CString kEntryA = InvoiceArchiveName("02.05.2024", 1001);
const CString kEntryB = InvoiceArchiveName("03.05.2024", 1002);
const CString kEntryC = InvoiceArchiveName("06.05.2024", 1003);
// The same number under the day before: the counter was set back.
const CString kEntryCTheDayBefore = InvoiceArchiveName("05.05.2024", 1003);

CString DataFolder()
{
    return SuiteFolderPath(kSuiteBasePath, SuiteFolder::Data);
}

CString InstallFolder()
{
    return SuiteFolderPath(kSuiteBasePath, SuiteFolder::Install);
}

// What a failed step's caller shows; the helper's own steps that only lay out a state ignore it.
CString g_strError;

bool Reported(BOOL bSaved, const FileChangeFailure& failure)
{
    if (!bSaved)
        g_strError = failure.strReason;
    return bSaved;
}

bool WriteLists(std::vector<InvoiceListContent> lists)
{
    FileChangeFailure failure;
    return Reported(SaveInvoiceListsAsOneChange(kSuiteBasePath, lists, failure), failure);
}

// As the layout dialog's OK saves the letterhead's bank and tax identifiers.
bool WriteLetterhead(const char* pszIban, const char* pszBic, const char* pszBank, const char* pszTaxNumber)
{
    CFileChange change(kSuiteBasePath);
    const std::pair<SuiteFile, const char*> settings[] = {
        {SuiteFile::Iban, pszIban}, {SuiteFile::Bic, pszBic}, {SuiteFile::BankName, pszBank}, {SuiteFile::TaxNumber, pszTaxNumber}};
    for (const auto& [file, pszValue] : settings)
        AddSettingString(change, SuiteFilePath(kSuiteBasePath, file), pszValue);
    FileChangeFailure failure;
    return Reported(change.Save(failure), failure);
}

// As the print archives an invoice: the record with its line in the open list unless a list holds it;
// with strReplaced, in the place of that record of its number, which the user confirmed.
bool ArchiveInvoice(const CString& strName, const CString& strCustomer, const CString& strReplaced = CString())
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
    FileChangeFailure failure;
    return Reported(SaveListedArchiveRecord(kSuiteBasePath, strName, record, failure, strReplaced), failure);
}

bool WriteProducts(int nRows)
{
    std::vector<ProductRow> rows;
    for (int i = 1; i <= nRows; ++i) {
        CString strText;
        strText.Format("Kantholz %d x %d mm", 40 + i, 60 + i);
        rows.push_back({strText, "lfm", ListPriceOfTyped("4,80"), "Fichte, gehobelt"});
    }
    CString& strError = g_strError;
    return WriteProductList(SuiteFilePath(kSuiteBasePath, ProductListFile(1)), rows, strError);
}

// A failure whose caller shows its own text.
bool Refused(const char* pszMessage)
{
    g_strError = pszMessage;
    return false;
}

// The setting as a dialog's OK writes it: a failure is the framework's report of the exception.
bool WriteSetting(const char* pszValue)
{
    try {
        WriteSettingString(SuiteFilePath(kSuiteBasePath, SuiteFile::VatRate), pszValue);
        return true;
    } catch (CFileException* e) {
        char szMessage[512];
        e->GetErrorMessage(szMessage, sizeof szMessage);
        e->Delete();
        return Refused(szMessage);
    }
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
        return Refused("Der Datensatz konnte nicht gespeichert werden!");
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
    return SUCCEEDED(hr) || Refused("Die geänderten Kundendaten konnten nicht gespeichert werden!");
}

// The data folder as it was when the backup was made, recorded as the backup place, differs from
// the data folder now.
bool PrepareBackupAndChangeData()
{
    return CreateDirectoryA(kBackupParent, NULL) && ReplaceWithCopyOf(DataFolder(), kBackupParent)
        && TryWriteSettingString(SuiteFilePath(kSuiteBasePath, SuiteFile::BackupPlace), CString(kBackupParent) + "\\Data")
        && ArchiveInvoice(kEntryC, "Jana Berger") && TryWriteSettingString(SuiteFilePath(kSuiteBasePath, SuiteFile::VatRate), "7")
        && InsertCustomer("Berger");
}

// What a start of Zentavo, and the restore before it lets a backup be chosen, do for the recorded backup.
bool FinishBackupRenewal()
{
    CString strPlace;
    ReadSettingString(kSuiteBasePath, SuiteFile::BackupPlace, strPlace);
    FinishInterruptedBackupRenewal(strPlace, DataFolder());
    return true;
}

bool RenewBackup()
{
    return RefreshBackupCopy(DataFolder(), kBackupParent) || Refused("Die automatische Datensicherung ist fehlgeschlagen.");
}

bool RestoreBackup()
{
    return ReplaceWithCopyOf(CString(kBackupParent) + "\\Data", InstallFolder()) || Refused("Die Daten wurden nicht wiederhergestellt.");
}

// What every start does first for the data folder, as the layout does before anything else.
bool FinishRestore()
{
    FinishInterruptedRestore(InstallFolder());
    return true;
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
    bool bWithoutExchange = false; // as on a file system that cannot trade two names in one step
};

bool Nothing()
{
    return true;
}

// What every start does first: a change cut short is completed or dropped.
bool FinishChange()
{
    return FinishJournaledChange(kSuiteBasePath);
}

const Operation kOperations[] = {
    {"setting", Nothing, [] { return WriteSetting("7"); }, Nothing},
    {"invoice_lists",
     [] { return WriteLists({{SuiteFile::OpenInvoices, {kEntryA, kEntryB}}}); },
     // The management dialog's save after moving one invoice from the open to the paid list.
     [] { return WriteLists({{SuiteFile::OpenInvoices, {kEntryB}}, {SuiteFile::PaidInvoices, {kEntryA}}}); },
     FinishChange},
    // Two moves at once ("Offene" to "Bezahlte", "1. Mahnung" to "2. Mahnung").
    {"invoice_lists_two_moves",
     [] {
         return WriteLists({{SuiteFile::OpenInvoices, {kEntryA, kEntryB}}, {SuiteFile::Dunning1Invoices, {kEntryC}}});
     },
     [] {
         return WriteLists({{SuiteFile::OpenInvoices, {kEntryB}}, {SuiteFile::PaidInvoices, {kEntryA}},
                            {SuiteFile::Dunning1Invoices, {}}, {SuiteFile::Dunning2Invoices, {kEntryC}}});
     },
     FinishChange},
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
     FinishChange},
    {"archive_record", [] { return WriteLists({{SuiteFile::OpenInvoices, {kEntryA}}}); },
     [] { return ArchiveInvoice(kEntryC, "Jana Berger"); }, FinishChange},
    {"archive_record_replaced", [] { return ArchiveInvoice(kEntryC, "Jana Berger"); },
     [] { return ArchiveInvoice(kEntryC, "Jana Berger-Lind"); }, FinishChange},
    // "Ja" to the question for the number stored under the day before: the new invoice under its
    // own date, the old record and its line gone.
    {"archive_record_replaced_under_another_date",
     [] { return ArchiveInvoice(kEntryB, "Tom Albers") && ArchiveInvoice(kEntryCTheDayBefore, "Jana Berger"); },
     [] { return ArchiveInvoice(kEntryC, "Jana Berger-Lind", kEntryCTheDayBefore); }, FinishChange},
    {"letterhead", [] { return WriteLetterhead("DE02 1203 0000 0000 2020 51", "BYLADEM1001", "Sparkasse Holzhausen", "12/345/67890"); },
     [] { return WriteLetterhead("DE89 3704 0044 0532 0130 00", "COBADEFFXXX", "Commerzbank Köln", "21/543/09876"); },
     FinishChange},
    {"product_list", [] { return WriteProducts(3); }, [] { return WriteProducts(7); }, Nothing},
    {"customer_insert", [] { return InsertCustomer("Albers") && InsertCustomer("Brandt"); },
     [] { return InsertCustomer("Berger"); }, Nothing},
    {"customer_update", [] { return InsertCustomer("Albers") && InsertCustomer("Brandt"); },
     [] { return UpdateFirstCustomer("Albers-Kuhn"); }, Nothing},
    // The exit backup renews the backup; its next run first finishes a renewal cut short.
    {"exit_backup", PrepareBackupAndChangeData, RenewBackup, [] { return bool(FinishInterruptedSwap(kBackupParent)); }, true},
    // The same with the removal of yesterday's backup after the window has gone; the next exit
    // backup ends a removal cut short.
    {"exit_backup_and_removal", PrepareBackupAndChangeData,
     [] {
         const bool bRenewed = RenewBackup();
         RemoveSupersededCopies();
         return bRenewed;
     },
     [] { return bool(FinishInterruptedSwap(kBackupParent)); }, true},
    // Through two renames, finished by the next start.
    {"exit_backup_two_renames", PrepareBackupAndChangeData, RenewBackup, FinishBackupRenewal, true, true},
    // The backup dialog's copy over an earlier backup at the place.
    {"backup_dialog", PrepareBackupAndChangeData,
     [] { return ReplaceWithCopyOf(DataFolder(), kBackupParent) || Refused("Die Datensicherung ist fehlgeschlagen."); },
     [] { return bool(FinishInterruptedSwap(kBackupParent)); }, true},
    // The restore replaces the data folder; the next start first finishes one cut short.
    {"restore", PrepareBackupAndChangeData, RestoreBackup, FinishRestore, true},
    {"restore_two_renames", PrepareBackupAndChangeData, RestoreBackup, FinishRestore, true, true},
};

// The messages shown while the operation runs, answered with OK, then the caller's own.
std::string g_strShown;

void AnswerEveryMessage()
{
    AfxSetModalHook([](const AfxModalRequest& request, AfxModalAnswer& answer) {
        g_strShown += std::string(request.strText.GetString()) + "\n";
        answer.nResult = request.kind == AfxModalKind::ShellPrompt ? IDYES : IDOK;
        return true;
    });
}

// One run in one process for each failure point: copying a drive root costs less than starting a process.
int FailAtEveryPoint(const Operation& operation, const std::filesystem::path& before, const std::filesystem::path& out,
                     long nPoints)
{
    namespace fs = std::filesystem;
    AnswerEveryMessage();
    const struct {
        const char* pszName;
        int nErrno;
        bool bPersistent;
    } kinds[] = {{"ENOSPC", ENOSPC, true}, {"EIO", EIO, false}};
    for (const auto& kind : kinds) {
        for (long n = 1; n <= nPoints; ++n) {
            const fs::path root = out / (std::string(kind.pszName) + "-" + std::to_string(n));
            fs::copy(before, root, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
            AfxSetDriveRoot(root.string());
            g_strError.Empty();
            g_strShown.clear();
            AfxArmFailPoints(n, kind.nErrno, kind.bPersistent);
            const bool bSaved = operation.run();
            AfxArmFailPoints(0, 0, false);
            operation.recover();
            std::ofstream(root.string() + ".txt", std::ios::binary)
                << (bSaved ? "saved\n" : "failed\n") << g_strShown << g_strError.GetString();
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc != 3 && !(argc == 6 && std::strcmp(argv[2], "fail") == 0))
        return 2;
    for (const Operation& operation : kOperations) {
        if (std::strcmp(argv[1], operation.pszName) != 0)
            continue;
        if (operation.bWithoutExchange)
            setenv("ZENTAVO_NO_RENAME_EXCHANGE", "1", 1);
        std::optional<QApplication> app;
        if (operation.bShowsProgress)
            app.emplace(argc, argv);
        if (argc == 6)
            return FailAtEveryPoint(operation, argv[3], argv[4], std::strtol(argv[5], nullptr, 10));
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
