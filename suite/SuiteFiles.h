// The suite's files: each one's name, its folder and what its reader does when it is missing, and
// the one way to build its path. Every program builds a path from a base folder, normally
// "C:\Users\Public": "<base>\QUENTARO\Zentavo" is the installation, "...\Data" the data folder.
#pragma once

#include "platform/afx.h"

#include <span>

// The base folder the programs start from.
extern const char kSuiteBasePath[];
// The names of the data folder and of the archive of printed invoices in it.
extern const char kDataFolderName[];
extern const char kArchiveFolderName[];
// The title of the customer database program's main window, by which the others find it.
extern const char kCustomerProgramWindowTitle[];
// The table of the customer database that it shows.
extern const char kCustomerTableName[];

enum class SuiteFolder {
    Install,           // <base>\QUENTARO\Zentavo: the programs, the help file, the backup place
    Data,              // Install\Data: settings, lists, notes, the customer database
    Archive,           // Data\RechnungenVerwalten: one record per printed invoice
    ArchiveTemplate,   // Install\RechnungenVerwalten: what an emptied archive starts again from
};

// What the reader of a file does when it is missing.
enum class MissingFile {
    Create,      // creates it holding the value in memory
    Keep,        // leaves the value in memory as it is and creates nothing
    MustExist,   // the installation brings it; its absence is an error (for a settings file, the
                 // framework's file exception)
};

enum class SuiteFile {
    // Own letterhead, bank and tax identifiers.
    CompanyName,
    CompanyStreet,
    CompanyTown,
    CompanyPhone,
    CompanyMobile,
    CompanyEmail,
    Iban,
    Bic,
    BankName,
    TaxNumber,
    VatId,
    TaxIdOption,
    HeaderLine,
    HeaderColour,
    AddressFormat1,
    AddressFormat2,
    // Layout and print options.
    Layout,
    ShowLogo,
    ShowDeliveryDate,
    ShowThanks,
    ShowTransferNote,
    ShowNoDeduction,
    SaveInk,
    SaveInvoices,
    VatRate,
    Copies,
    Sound,
    Logo,
    LogoPosition,
    // Invoice counters.
    InvoiceNumber,
    BaseInvoiceNumber,
    InvoiceNumber2,
    // Update check.
    UpdateSearchCount,
    InstalledVersion,
    FoundVersion,
    // The address handed over by the customer database program, and the files emptied with it.
    HandOverAddress,
    HandOverFirstName,
    HandOverStreet,
    HandOverTown,
    // The customer database program.
    DatabaseState,
    CustomerDatabase,
    CustomerProgram,
    // Product lists and the captions of their buttons, numbered 1 to 5 in order.
    ProductList1,
    ProductList2,
    ProductList3,
    ProductList4,
    ProductList5,
    ProductListCaption1,
    ProductListCaption2,
    ProductListCaption3,
    ProductListCaption4,
    ProductListCaption5,
    ListSavedSound,
    SlotsFullSound,
    // The six invoice lists.
    OpenInvoices,
    PaidInvoices,
    ReminderInvoices,
    Dunning1Invoices,
    Dunning2Invoices,
    LastDunningInvoices,
    ArchivePlaceholder,
    // Note pages and the captions of their buttons, numbered 1 to 3 in order.
    Note1,
    Note2,
    Note3,
    NoteCaption1,
    NoteCaption2,
    NoteCaption3,
    // Backup.
    BackupPlace,
    BackupMarker,
    // Help.
    Help,
};

struct SuiteFileEntry {
    SuiteFile file;
    LPCTSTR pszName;
    SuiteFolder folder;
    MissingFile missing;
};

// Every file, in the order of SuiteFile.
std::span<const SuiteFileEntry> SuiteFileTable();
LPCTSTR SuiteFileName(SuiteFile file);
MissingFile SuiteFileMissing(SuiteFile file);

// "<base>\QUENTARO\Zentavo", then "\Data", "\Data\RechnungenVerwalten" or "\RechnungenVerwalten";
// without a trailing backslash.
CString SuiteFolderPath(const CString& strBasePath, SuiteFolder folder);
// The file's folder, a backslash and its name.
CString SuiteFilePath(const CString& strBasePath, SuiteFile file);
