// An editor that saves UTF-8 may put a byte-order mark before a small file's value: every reader of
// such a file (the settings, the counters, the hand-over, the database state) reads past it, as
// many marks as stand there, and takes the value as it would without them.
#include "settings/InvoiceCounter.h"
#include "settings/LogoPosition.h"
#include "settings/SettingFiles.h"
#include "suite/DatabaseStateFile.h"
#include "suite/HandOverFile.h"
#include "suite/SuiteFiles.h"

#include "tests/suite/DriveRootFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

using namespace zentavo;

namespace {

// The three bytes of the UTF-8 byte-order mark; because each mark is three bytes, the test divides
// a prefix's size by 3 to report how many marks it held.
const std::string kMark = "\xEF\xBB\xBF";

// One row of the table: the file to write, the bytes after the marks, the reader that turns the
// file into text, and the text that reader must give back.
struct MarkedFileCase {
    const char* pszName;
    SuiteFile file;
    std::string content;                 // what stands after the mark
    std::function<CString()> read;       // the value as the program's reader takes it
    // Compared with read() after zero, one and two marks; pszName gives the test instance its
    // name.
    const char* pszValue;
};

// Starts from "vorher" and turns a false return into "nicht gelesen", so a failed read gives text
// that no row expects.
CString StringOf(SuiteFile file)
{
    CString strValue = "vorher";
    return ReadSettingString(kBasePath, file, strValue) ? strValue : CString("nicht gelesen");
}

// The return value is ignored: if the reader stores nothing, the -1 stays and shows up in the
// compared text.
CString NumberOf(SuiteFile file)
{
    int nValue = -1;
    ReadSettingInt(kBasePath, file, nValue);
    CString strValue;
    strValue.Format("%d", nValue);
    return strValue;
}

// Joins the first nCount values with single spaces, for example 32, 64 and 128 become "32 64 128";
// the array has four slots, so nCount must be at most 4.
CString NumbersOf(SuiteFile file, int nCount)
{
    int values[4] = {-1, -1, -1, -1};
    ReadSettingInts(kBasePath, file, values, nCount);
    CString strValues;
    for (int i = 0; i < nCount; ++i)
        strValues.AppendFormat(i ? " %d" : "%d", values[i]);
    return strValues;
}

// Any answer other than StoredCounter::Number, including Missing, becomes "beschädigt", so only a
// number read from the file can match a row.
CString CounterOf(SuiteFile file)
{
    long nValue = -1;
    if (ReadInvoiceCounter(SuiteFilePath(kBasePath, file), nValue) != StoredCounter::Number)
        return "beschädigt";
    CString strValue;
    strValue.Format("%ld", nValue);
    return strValue;
}

// The rate starts at 7 and is returned only when the reader succeeds; otherwise the result is
// "beschädigt".
CString RateOf()
{
    Decimal rate = 7;
    return ReadSettingRate(kBasePath, SuiteFile::VatRate, rate) ? rate.Format(0) : CString("beschädigt");
}

// The four lines joined by "|", so a line that lands in the wrong field changes the text.
CString HandOverAddress()
{
    CString strLast, strFirst, strStreet, strTown;
    if (!ReadHandOverFile(kBasePath, strLast, strFirst, strStreet, strTown))
        return "nicht gelesen";
    return strLast + "|" + strFirst + "|" + strStreet + "|" + strTown;
}

// Screen y, screen x, print y, print x: the logo row expects the file's four lines back in this
// order.
CString LogoPlace()
{
    CPoint ptScreen, ptPrint;
    ReadLogoPosition(kBasePath, ptScreen, ptPrint);
    CString strPlace;
    strPlace.Format("%d %d %d %d", int(ptScreen.y), int(ptScreen.x), int(ptPrint.y), int(ptPrint.x));
    return strPlace;
}

// The bytes as the file, through the layer that maps the program's paths.
void PutBytes(const CString& strPath, const std::string& bytes)
{
    // modeCreate replaces any earlier content, so each round starts from exactly these bytes.
    CFile file(strPath, CFile::modeCreate | CFile::modeWrite);
    file.Write(bytes.data(), UINT(bytes.size()));
    file.Close();
}

// Several contents end in "\r\n", so the readers must also drop a line ending after the marks.
const MarkedFileCase kMarkedFiles[] = {
    {"vat_rate", SuiteFile::VatRate, "19", RateOf, "19"},
    {"vat_rate_fraction", SuiteFile::VatRate, "7.5\r\n", RateOf, "7.5"},
    {"company_name", SuiteFile::CompanyName, "Holzhandel K\xF6rner\r\n",
     [] { return StringOf(SuiteFile::CompanyName); }, "Holzhandel Körner"},
    {"header_line", SuiteFile::HeaderLine, "Holz aus der Region", [] { return StringOf(SuiteFile::HeaderLine); },
     "Holz aus der Region"},
    {"save_invoices", SuiteFile::SaveInvoices, "Ein", [] { return StringOf(SuiteFile::SaveInvoices); }, "Ein"},
    {"sound", SuiteFile::Sound, "Aus", [] { return StringOf(SuiteFile::Sound); }, "Aus"},
    {"installed_version", SuiteFile::InstalledVersion, "Version 3.2",
     [] { return StringOf(SuiteFile::InstalledVersion); }, "Version 3.2"},
    {"backup_place", SuiteFile::BackupPlace, "Z:\\media\\usb", [] { return StringOf(SuiteFile::BackupPlace); },
     "Z:\\media\\usb"},
    {"list_caption", SuiteFile::ProductListCaption1, "Bretter",
     [] { return StringOf(SuiteFile::ProductListCaption1); }, "Bretter"},
    {"note_caption", SuiteFile::NoteCaption2, "Lieferanten", [] { return StringOf(SuiteFile::NoteCaption2); },
     "Lieferanten"},
    {"copies", SuiteFile::Copies, "3", [] { return NumberOf(SuiteFile::Copies); }, "3"},
    {"layout", SuiteFile::Layout, "2\r\n", [] { return NumberOf(SuiteFile::Layout); }, "2"},
    {"update_search", SuiteFile::UpdateSearchCount, "5", [] { return NumberOf(SuiteFile::UpdateSearchCount); }, "5"},
    {"header_colour", SuiteFile::HeaderColour, "32\r\n64\r\n128\r\n",
     [] { return NumbersOf(SuiteFile::HeaderColour, 3); }, "32 64 128"},
    {"logo_position", SuiteFile::LogoPosition, "300\r\n-400\r\n-20\r\n600\r\n", LogoPlace, "300 -400 -20 600"},
    {"invoice_counter", SuiteFile::InvoiceNumber, "41", [] { return CounterOf(SuiteFile::InvoiceNumber); }, "41"},
    {"base_counter", SuiteFile::BaseInvoiceNumber, "30\r\n", [] { return CounterOf(SuiteFile::BaseInvoiceNumber); },
     "30"},
    {"second_counter", SuiteFile::InvoiceNumber2, "7", [] { return CounterOf(SuiteFile::InvoiceNumber2); }, "7"},
    {"hand_over", SuiteFile::HandOverAddress, "Berger\r\nAnna\r\nWaldweg 3\r\n72070 T\xFC" "bingen\r\n",
     HandOverAddress, "Berger|Anna|Waldweg 3|72070 Tübingen"},
    {"database_state", SuiteFile::DatabaseState, "NO", [] { return ReadDatabaseState(kBasePath); }, "NO"},
};

class MarkedSmallFile : public ::testing::TestWithParam<MarkedFileCase> {};

TEST_P(MarkedSmallFile, IsReadAsWithoutTheMark)
{
    const MarkedFileCase& c = GetParam();
    // The same path the reader uses for this file.
    const CString strPath = SuiteFilePath(kBasePath, c.file);
    // The data folder may not exist yet, and PutBytes cannot create it.
    std::filesystem::create_directories(Native(kData));
    // Each round rewrites the file: no mark, one mark, then two marks in a row.
    for (const std::string& marks : {std::string(), kMark, kMark + kMark}) {
        PutBytes(strPath, marks + c.content);
        // For example, two marks are six bytes, which gives "2 marks" in the failure message.
        EXPECT_EQ(c.read(), CString(c.pszValue)) << marks.size() / 3 << " marks";
    }
    // A file of a mark alone holds nothing, as an empty one.
    PutBytes(strPath, "");
    // What a reader makes of an empty file differs per reader (a placeholder, -1 or "beschädigt"),
    // so that result is the reference.
    const CString strEmpty = c.read();
    PutBytes(strPath, kMark);
    EXPECT_EQ(c.read(), strEmpty);
}

// Instances are named from pszName, so each name must be unique and usable as a test name.
INSTANTIATE_TEST_SUITE_P(Table, MarkedSmallFile, ::testing::ValuesIn(kMarkedFiles),
                         [](const ::testing::TestParamInfo<MarkedFileCase>& info) {
                             return std::string(info.param.pszName);
                         });

}  // namespace
