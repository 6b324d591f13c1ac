// Every reader of the suite's files meets its file there but unreadable: a folder in its place, a
// read that fails with an I/O error, or a file of 2 GB. Each reads all three as a file that cannot
// be opened (its documented result, or its file exception), and at once.
#include "records/InvoiceArchiveRecord.h"
#include "records/InvoiceListFile.h"
#include "records/ProductListFile.h"
#include "settings/InvoiceCounter.h"
#include "settings/NoteFile.h"
#include "settings/SettingFiles.h"
#include "shell/UpdateFiles.h"
#include "suite/DatabaseStateFile.h"
#include "suite/HandOverFile.h"
#include "suite/InstallLayout.h"

#include "tests/suite/DriveRootFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

using namespace zentavo;

namespace {

// The data folder in the Windows form the readers take, with a trailing backslash, so that
// DataPath only has to append a file name; pszFile below names the same folder with forward
// slashes below the drive root.
const char kDataPath[] = "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\";

// One reader of a suite file: the file it reads below the drive root, a callable that runs it on
// seeded values, and the outcome string that callable must end with.
struct ReaderCase {
    const char* pszName;
    const char* pszFile;       // below the drive root
    // What the reader ends with: its result and the values it was given, or "throws" when its
    // file exception naming the file leaves it.
    std::function<std::string()> read;
    const char* pszOutcome;
};

std::string DataPath(const char* pszName)
{
    return std::string(kDataPath) + pszName;
}

// Joins the returned flag and each value with single blanks, e.g. Result(FALSE, {"alt"}) gives
// "FALSE alt"; with the seeded values this shows both what the reader returned and whether it left
// its output untouched.
std::string Result(BOOL bRead, const std::vector<CString>& values)
{
    std::string text = bRead ? "TRUE" : "FALSE";
    for (const CString& strValue : values)
        text += std::string(" ") + strValue.GetString();
    return text;
}

const ReaderCase kReaders[] = {
    {"setting_string_created_when_missing", "Users/Public/QUENTARO/Zentavo/Data/Kopfzeile.dat",
     [] {
         // Seeded with "alt" so that "FALSE alt" proves the reader returned FALSE without
         // overwriting the value.
         CString strValue = "alt";
         return Result(ReadSettingString(kBasePath, SuiteFile::HeaderLine, strValue), {strValue});
     },
     "FALSE alt"},
    {"setting_number_kept_when_missing", "Users/Public/QUENTARO/Zentavo/Data/OptionLayout.dat",
     [] {
         int nValue = 7;
         // The returned flag is not looked at; only whether the seed 7 survives.
         ReadSettingInt(kBasePath, SuiteFile::Layout, nValue);
         return std::to_string(nValue);
     },
     "7"},
    {"setting_numbers", "Users/Public/QUENTARO/Zentavo/Data/LogoKor.dat",
     [] {
         int values[2] = {1, 2};
         ReadSettingInts(kBasePath, SuiteFile::LogoPosition, values, 2);
         return std::to_string(values[0]) + " " + std::to_string(values[1]);
     },
     "1 2"},
    {"vat_rate_is_damaged_not_empty", "Users/Public/QUENTARO/Zentavo/Data/Mwst.dat",
     [] {
         double dRate = 16;
         // int() truncates the rate, so the seed 16 comes back as "16" if the reader leaves it
         // alone.
         return Result(ReadSettingRate(kBasePath, SuiteFile::VatRate, dRate), {}) + " " + std::to_string(int(dRate));
     },
     "FALSE 16"},
    {"setting_that_must_exist", "Users/Public/QUENTARO/Zentavo/Data/Sound.dat",
     [] {
         CString strValue;
         ReadSettingString(kBasePath, SuiteFile::Sound, strValue);
         // Reaching this return would give "TRUE" and a value, which can never equal the expected
         // "throws".
         return Result(TRUE, {strValue});
     },
     "throws"},
    {"invoice_counter", "Users/Public/QUENTARO/Zentavo/Data/Rechnungsnummer1.dat",
     [] {
         long nValue = 41;
         ReadInvoiceCounter(DataPath("Rechnungsnummer1.dat").c_str(), nValue);
         return std::to_string(nValue);
     },
     "41"},
    {"update_search_count", "Users/Public/QUENTARO/Zentavo/Data/Update-Suche.dat",
     [] {
         int nCount = 3;
         // The table expects "4": the count goes up from 3 even though its file cannot be read.
         CountUpdateSearch(kBasePath, nCount);
         return std::to_string(nCount);
     },
     "4"},
    {"installed_version", "Users/Public/QUENTARO/Zentavo/Data/Version.dat",
     [] {
         CString strMarker = "alt";
         ReadInstalledVersion(kBasePath, strMarker);
         return Result(TRUE, {strMarker});
     },
     "throws"},
    {"installed_version_at_the_layout", "Users/Public/QUENTARO/Zentavo/Data/Version.dat",
     [] {
         // The same Version.dat as the case before, read this time by the layout step, which the
         // table expects to finish rather than throw.
         LayOutInstallation(ZENTAVO_SKELETON, kBasePath);
         return std::string("laid out");
     },
     "laid out"},
    {"invoice_list", "Users/Public/QUENTARO/Zentavo/Data/RechnungListenfeldMahnung1.dat",
     [] {
         std::vector<CString> entries = {"alt"};
         return Result(ReadInvoiceList(kBasePath, SuiteFile::Dunning1Invoices, entries), entries);
     },
     "FALSE alt"},
    {"archive_record", "Users/Public/QUENTARO/Zentavo/Data/RechnungenVerwalten/Rechnung.dat",
     [] {
         InvoiceArchiveRecord record;
         record.strCustomerName = "alt";
         return Result(ReadInvoiceArchiveRecord(DataPath("RechnungenVerwalten\\Rechnung.dat").c_str(), record),
                       {record.strCustomerName});
     },
     "FALSE alt"},
    {"product_list", "Users/Public/QUENTARO/Zentavo/Data/Produktdaten1.dat",
     [] {
         std::vector<ProductRow> rows;
         // rows starts empty and is not compared; only the returned flag counts.
         return Result(ReadProductList(SuiteFilePath(kBasePath, ProductListFile(1)), rows), {});
     },
     "FALSE"},
    {"handed_over_address", "Users/Public/QUENTARO/Zentavo/Data/Name.dat",
     [] {
         // All four are seeded so that one overwritten part shows in the outcome.
         CString strLast = "alt", strFirst = "alt", strStreet = "alt", strTown = "alt";
         return Result(ReadHandOverFile(kBasePath, strLast, strFirst, strStreet, strTown),
                       {strLast, strFirst, strStreet, strTown});
     },
     "FALSE alt alt alt alt"},
    {"database_state", "Users/Public/QUENTARO/Zentavo/Data/SicherungOKDatenbank.dat",
     [] { return Result(TRUE, {ReadDatabaseState(kBasePath)}); }, "throws"},
    {"note_page", "Users/Public/QUENTARO/Zentavo/Data/Notiz1.dat",
     [] {
         CString strText = "alt";
         ReadNoteFile(DataPath("Notiz1.dat").c_str(), strText);
         return Result(TRUE, {strText});
     },
     "throws"},
};

struct ReaderDamageCase {
    ReaderCase reader;
    FileDamage damage;
};

// Every reader under every damage, damage in the outer loop: three damages times the fifteen
// readers in kReaders give 45 cases.
std::vector<ReaderDamageCase> ReaderDamageCases()
{
    std::vector<ReaderDamageCase> cases;
    for (FileDamage damage : {FileDamage::Folder, FileDamage::ReadError, FileDamage::FarTooLarge})
        for (const ReaderCase& reader : kReaders)
            cases.push_back({reader, damage});
    return cases;
}

class DamagedFileReaders : public ::testing::TestWithParam<ReaderDamageCase> {};

TEST_P(DamagedFileReaders, ReadTheFileAsOneThatCannotBeOpened)
{
    const ReaderCase& reader = GetParam().reader;
    // A fresh skeleton before the damage, so the reader's own file is the only broken one.
    LayOutInstallation(ZENTAVO_SKELETON, kBasePath);
    PutDamageInPlaceOf(reader.pszFile, GetParam().damage);
    std::string outcome;
    // Timed around the read alone, to check that the reader gives up at once rather than waiting
    // or reading 2 GB.
    const auto start = std::chrono::steady_clock::now();
    try {
        outcome = reader.read();
    } catch (CFileException* e) {
        const std::string name = std::filesystem::path(reader.pszFile).filename().string();
        EXPECT_NE(e->m_strFileName.Find(name.c_str()), -1) << e->m_strFileName.GetString();
        e->Delete();
        outcome = "throws";
    }
    // 500 ms is the bound for "at once"; it covers both a returned result and a thrown exception.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_EQ(outcome, reader.pszOutcome);
}

// Names such as the damage name, an underscore and the reader's name; every reader name in
// kReaders is distinct, so each of the 45 names is unique.
INSTANTIATE_TEST_SUITE_P(Table, DamagedFileReaders, ::testing::ValuesIn(ReaderDamageCases()),
                         [](const ::testing::TestParamInfo<ReaderDamageCase>& info) {
                             return FileDamageName(info.param.damage) + "_" + info.param.reader.pszName;
                         });

}  // namespace
