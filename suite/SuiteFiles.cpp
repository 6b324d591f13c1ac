/*
 * Keeps one table of every suite file, giving each file's name, its folder and what its reader
 * does when the file is missing. Lookups index that table directly by the SuiteFile value, and a
 * compile-time check ties each row's position to that value. SuiteFolderPath derives every folder
 * from the installation folder under the base path, and SuiteFilePath joins a row's folder with
 * its name, so all paths are built in one place.
 */
#include "suite/SuiteFiles.h"

#include <iterator>

// The default base only: SuiteFolderPath appends "\QUENTARO\Zentavo" to whatever base its caller
// passes.
const char kSuiteBasePath[] = "C:\\Users\\Public";
const char kDataFolderName[] = "Data";
const char kArchiveFolderName[] = "RechnungenVerwalten";
const char kCustomerProgramWindowTitle[] = "Orvada - Datenbank Bereit";
const char kCustomerTableName[] = "ZentavoKunden";

namespace {

using enum SuiteFile;
using enum MissingFile;
// Short names for the folders the table uses; no row lies in SuiteFolder::Archive.
constexpr SuiteFolder kInstall = SuiteFolder::Install;
constexpr SuiteFolder kData = SuiteFolder::Data;
constexpr SuiteFolder kTemplate = SuiteFolder::ArchiveTemplate;

// Row i must describe SuiteFile i, because EntryOf indexes by the enumerator's value. A new file's
// row therefore goes at the same place as its enumerator, and the static_assert below rejects a
// table that is out of order or short of rows.
constexpr SuiteFileEntry kSuiteFiles[] = {
    {CompanyName, "Adresse1Vorname.dat", kData, Create},
    {CompanyStreet, "Adresse1Strasse.dat", kData, Create},
    {CompanyTown, "Adresse1Ort.dat", kData, Create},
    {CompanyPhone, "Adresse1Telefon.dat", kData, Create},
    {CompanyMobile, "Adresse1Handy.dat", kData, Create},
    {CompanyEmail, "Adresse1Fax.dat", kData, Create}, // the e-mail address, not a fax number
    {Iban, "Kontonummer.dat", kData, Create},          // the IBAN
    {Bic, "Bankleitzahl.dat", kData, Create},          // the BIC
    {BankName, "BankName.dat", kData, Create},
    {TaxNumber, "Steuernummer.dat", kData, Create},
    {VatId, "UmsatzsteuerIDNummer.dat", kData, Create},
    {TaxIdOption, "OptionSteuerID.dat", kData, Keep},
    {HeaderLine, "Kopfzeile.dat", kData, Create},
    {HeaderColour, "RGB-Kopfzeile.dat", kData, Keep},
    {AddressFormat1, "AdresseFormat1.dat", kData, Keep},
    {AddressFormat2, "AdresseFormat2.dat", kData, Keep},

    {Layout, "OptionLayout.dat", kData, Keep},
    {ShowLogo, "LogoAnzeigen.dat", kData, Create},
    {ShowDeliveryDate, "RechnungLieferdatum.dat", kData, Create},
    {ShowThanks, "DankeEinkauf.dat", kData, Create},
    {ShowTransferNote, "Ueberweisen.dat", kData, Create},
    {ShowNoDeduction, "OhneAbzug.dat", kData, Create},
    {SaveInk, "TinteSparen.dat", kData, Create},
    {SaveInvoices, "RechnungenSpeichernJaNein.dat", kData, Create},
    {VatRate, "Mwst.dat", kData, Keep},
    {Copies, "KopieAnzahl.dat", kData, Create},
    {Sound, "Sound.dat", kData, MustExist},
    {Logo, "Logo.bmp", kData, MustExist},
    {LogoPosition, "LogoKor.dat", kData, Keep},

    {InvoiceNumber, "Rechnungsnummer1.dat", kData, Keep},
    {BaseInvoiceNumber, "Basis-Rechnungsnummer.dat", kData, Keep},
    {InvoiceNumber2, "Rechnungsnummer2.dat", kData, Keep},

    {UpdateSearchCount, "Update-Suche.dat", kData, Keep},
    {InstalledVersion, "Version.dat", kData, MustExist},
    {FoundVersion, "VersionInternet.dat", kData, Keep},

    {HandOverAddress, "Name.dat", kData, Keep},
    {HandOverFirstName, "Vorname.dat", kData, Keep},
    {HandOverStreet, "Strasse.dat", kData, Keep},
    {HandOverTown, "Ort.dat", kData, Keep},

    {DatabaseState, "SicherungOKDatenbank.dat", kData, MustExist},
    {CustomerDatabase, "Orvada.mdb", kData, MustExist},
    {CustomerProgram, "Orvada.exe", kInstall, MustExist},

    {ProductList1, "Produktdaten1.dat", kData, MustExist},
    {ProductList2, "Produktdaten2.dat", kData, MustExist},
    {ProductList3, "Produktdaten3.dat", kData, MustExist},
    {ProductList4, "Produktdaten4.dat", kData, MustExist},
    {ProductList5, "Produktdaten5.dat", kData, MustExist},
    {ProductListCaption1, "ButtonProduktliste1.dat", kData, Create},
    {ProductListCaption2, "ButtonProduktliste2.dat", kData, Create},
    {ProductListCaption3, "ButtonProduktliste3.dat", kData, Create},
    {ProductListCaption4, "ButtonProduktliste4.dat", kData, Create},
    {ProductListCaption5, "ButtonProduktliste5.dat", kData, Create},
    {ListSavedSound, "BLEEP3.wav", kData, MustExist},
    {SlotsFullSound, "BUTTONS1.wav", kData, MustExist},

    {OpenInvoices, "RechnungListenfeldOffeneRechnungen.dat", kData, Create},
    {PaidInvoices, "RechnungListenfeldBezahlteRechnungen.dat", kData, Create},
    {ReminderInvoices, "RechnungListenfeldZahlungserinnerung.dat", kData, Create},
    {Dunning1Invoices, "RechnungListenfeldMahnung1.dat", kData, Create},
    {Dunning2Invoices, "RechnungListenfeldMahnung2.dat", kData, Create},
    {LastDunningInvoices, "RechnungListenfeldMahnung3.dat", kData, Create},
    {ArchivePlaceholder, "dummy.dat", kTemplate, MustExist},

    {Note1, "Notiz1.dat", kData, MustExist},
    {Note2, "Notiz2.dat", kData, MustExist},
    {Note3, "Notiz3.dat", kData, MustExist},
    {NoteCaption1, "ButtonNotiz1.dat", kData, MustExist},
    {NoteCaption2, "ButtonNotiz2.dat", kData, MustExist},
    {NoteCaption3, "ButtonNotiz3.dat", kData, MustExist},

    {BackupPlace, "SicherungZentavo.dat", kInstall, MustExist},
    {BackupMarker, "Datensicherung wiederherstellen.sic", kData, MustExist},

    {Help, "Hilfe.chm", kInstall, MustExist},
};

// A lookup by position: each row stands where its file's number says.
constexpr bool InFileOrder()
{
    // Each row's file must equal its index; for example, row 5 must hold CompanyEmail, the sixth
    // enumerator.
    for (size_t i = 0; i < std::size(kSuiteFiles); ++i) {
        if (size_t(kSuiteFiles[i].file) != i)
            return false;
    }
    // The loop alone would pass a table that stops early. Since Help is the last enumerator, the
    // size must be Help + 1, so that every file has a row.
    return size_t(Help) + 1 == std::size(kSuiteFiles);
}
// Evaluated at compile time, so a misplaced row stops the build instead of making a lookup return
// another file's name or folder.
static_assert(InFileOrder(), "the table's rows follow SuiteFile");

// There is no range check: file must be a declared enumerator, and the static_assert proves each
// of those has a row.
const SuiteFileEntry& EntryOf(SuiteFile file)
{
    return kSuiteFiles[size_t(file)];
}

}  // namespace

// The span covers the whole static table in SuiteFile order, so it stays valid for the program's
// life.
std::span<const SuiteFileEntry> SuiteFileTable()
{
    return kSuiteFiles;
}

LPCTSTR SuiteFileName(SuiteFile file)
{
    return EntryOf(file).pszName;
}

MissingFile SuiteFileMissing(SuiteFile file)
{
    return EntryOf(file).missing;
}

// Every folder hangs off the installation folder. For example, base "C:\Users\Public" with Archive
// gives "C:\Users\Public\QUENTARO\Zentavo\Data\RechnungenVerwalten". A backslash is always added
// after the base, so the base should come without a trailing one.
CString SuiteFolderPath(const CString& strBasePath, SuiteFolder folder)
{
    const CString strInstall = strBasePath + "\\QUENTARO\\Zentavo";
    switch (folder) {
    case SuiteFolder::Install: return strInstall;
    case SuiteFolder::Data: return strInstall + "\\" + kDataFolderName;
    case SuiteFolder::Archive: return strInstall + "\\" + kDataFolderName + "\\" + kArchiveFolderName;
    // The template sits directly in the installation folder, outside Data, under the same folder
    // name as the archive.
    case SuiteFolder::ArchiveTemplate: return strInstall + "\\" + kArchiveFolderName;
    }
    // Reached only for a value outside the four enumerators, and then yields the installation
    // folder rather than an empty path.
    return strInstall;
}

CString SuiteFilePath(const CString& strBasePath, SuiteFile file)
{
    const SuiteFileEntry& entry = EntryOf(file);
    // For example, Logo gives "<base>\QUENTARO\Zentavo\Data\Logo.bmp" and Help gives
    // "<base>\QUENTARO\Zentavo\Hilfe.chm".
    return SuiteFolderPath(strBasePath, entry.folder) + "\\" + entry.pszName;
}
