// List entries as record names: only a name of one file in the archive folder becomes a path, and
// the archive folder's reset after everything was deleted.
#include "records/InvoiceArchiveEntry.h"
#include "records/InvoiceArchiveFolder.h"
#include "records/InvoiceArchiveRecord.h"

#include "tests/suite/DriveRootFiles.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace zentavo;

namespace {

// The longest name the program gives a record, and that name with one character more.
const std::string kLongestName = InvoiceArchiveName("31.12.2026", INT_MIN).GetString();
// No generated name is longer than kLongestName, and one character more must be refused, as the
// longer_than_any_name case checks.
const std::string kLongerName = InvoiceArchiveName("31.12.2026", INT_MIN).GetString() + std::string("0");

const std::string kInstall = "Users/Public/QUENTARO/Zentavo/";
// The same archive folder as a Windows path with a trailing backslash; an accepted entry becomes
// this path plus the entry plus .dat.
const CString kArchivePath = "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\RechnungenVerwalten\\";

struct EntryCase {
    const char* pszName;
    std::string entry;
    bool bAccepted;
};

class ArchiveEntry : public ::testing::TestWithParam<EntryCase> {
protected:
    // Each test starts with one record in the archive and a file outside it, Data/Mwst.dat, which
    // the parent-folder cases aim at.
    void SetUp() override
    {
        Put(kArchive + "Datum 05.06.2026  -  Rechnungsnummer 42.dat", "record");
        Put(kInstall + "Data/Mwst.dat", "19");
    }
};

TEST_P(ArchiveEntry, BecomesARecordPathOnlyInsideTheArchive)
{
    const EntryCase& c = GetParam();
    // Built with the explicit length, so an embedded NUL and the characters after it stay part of
    // the entry.
    const CString strEntry(c.entry.data(), int(c.entry.size()));
    CString strPath = "unchanged";
    EXPECT_EQ(ArchiveRecordPathOfEntry(kBasePath, strEntry, strPath),
              c.bAccepted ? ArchiveEntryPath::Record : ArchiveEntryPath::NoRecordName);
    // A refused entry leaves strPath exactly as it was.
    EXPECT_EQ(strPath, c.bAccepted ? kArchivePath + strEntry + ".dat" : CString("unchanged"));
}

// A record need not exist to be accepted, and the empty entry is accepted too. Dots inside a name
// pass. '..', any separator, drive letters, wildcards, an embedded NUL and names longer than any
// generated one are refused.
INSTANTIATE_TEST_SUITE_P(Table, ArchiveEntry, ::testing::Values(
    EntryCase{"archive_name", "Datum 05.06.2026  -  Rechnungsnummer 42", true},
    EntryCase{"record_not_there", "Datum 06.06.2026  -  Rechnungsnummer 43", true},
    EntryCase{"empty_entry", "", true},
    EntryCase{"single_dots", "a.b.c", true},
    EntryCase{"two_dots_in_a_name", "Rechnung..alt", true},
    EntryCase{"parent_alone", "..", false},
    EntryCase{"parent_and_backslash", "..\\Mwst", false},
    EntryCase{"parent_and_slash", "../Mwst", false},
    EntryCase{"deeper_parent", "..\\..\\..\\Zentavo\\Data\\Mwst", false},
    EntryCase{"subfolder", "alt\\Rechnung", false},
    EntryCase{"absolute_drive", "C:\\Windows\\x", false},
    EntryCase{"posix_absolute", "/etc/passwd", false},
    EntryCase{"star", "*", false},
    EntryCase{"question_mark", "Datum ??.06.2026", false},
    EntryCase{"embedded_nul", std::string("abc\0/../x", 9), false},
    EntryCase{"longest_name", kLongestName, true},
    EntryCase{"longer_than_any_name", kLongerName, false},
    EntryCase{"megabyte", std::string(1 << 20, 'x'), false}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.pszName); });

// A record that is a link to a file elsewhere is not inside the archive, whatever its name.
TEST_F(ArchiveEntry, ALinkOutOfTheArchiveIsRefused)
{
    // The link's plain name would pass the name checks, so the LeadsOut result comes from where it
    // points; the target file must survive untouched.
    std::filesystem::create_symlink(Native(kInstall + "Data/Mwst.dat"), Native(kArchive + "Verweis.dat"));
    CString strPath = "unchanged";
    EXPECT_EQ(ArchiveRecordPathOfEntry(kBasePath, "Verweis", strPath), ArchiveEntryPath::LeadsOut);
    EXPECT_EQ(strPath, CString("unchanged"));
    EXPECT_TRUE(std::filesystem::exists(Native(kInstall + "Data/Mwst.dat")));
}

// An archive folder that is a link elsewhere holds no record of its own: its files lie outside.
TEST_F(ArchiveEntry, NoEntryOfAnArchiveFolderThatLinksElsewhereIsARecord)
{
    std::filesystem::rename(Native(kArchive), Native("Anderswo"));
    // The trailing slash is cut from kArchive because the link takes the folder's own path.
    std::filesystem::create_directory_symlink(Native("Anderswo"), Native(kArchive.substr(0, kArchive.size() - 1)));
    Put("Anderswo/Notiz1.dat", "privat");
    // Every entry yields LeadsOut, even one with no file behind it, so the refusal does not depend
    // on the file.
    for (const char* pszEntry : {"Notiz1", "Datum 05.06.2026  -  Rechnungsnummer 42", "fehlt"}) {
        CString strPath = "unchanged";
        EXPECT_EQ(ArchiveRecordPathOfEntry(kBasePath, pszEntry, strPath), ArchiveEntryPath::LeadsOut) << pszEntry;
        EXPECT_EQ(strPath, CString("unchanged")) << pszEntry;
    }
}

TEST_F(ArchiveEntry, DeletingARecordRemovesThatFileOnly)
{
    Put(kArchive + "andere.dat", "bleibt");
    EXPECT_TRUE(DeleteArchiveRecord(kArchivePath + "Datum 05.06.2026  -  Rechnungsnummer 42.dat"));
    EXPECT_FALSE(std::filesystem::exists(Native(kArchive + "Datum 05.06.2026  -  Rechnungsnummer 42.dat")));
    EXPECT_EQ(Content(kArchive + "andere.dat"), "bleibt");
    // A record that is not there makes DeleteArchiveRecord return false.
    EXPECT_FALSE(DeleteArchiveRecord(kArchivePath + "fehlt.dat"));
}

// What the archive folder holds after the reset, with and without the installed template.
TEST_F(ArchiveEntry, ResetLeavesThePlaceholderOrAnEmptyFolder)
{
    Put(kInstall + "RechnungenVerwalten/dummy.dat", "platzhalter");
    Put(kArchive + "alt/tief.dat", "x");
    // The reset removes the subfolder with its file and copies dummy.dat from the installed
    // RechnungenVerwalten template.
    ResetArchiveFolder(kBasePath);
    std::vector<std::string> names;
    // The recursive walk lists files and folders at every depth, so a single name proves nothing
    // else is left.
    for (const auto& item : std::filesystem::recursive_directory_iterator(Native(kArchive)))
        names.push_back(item.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"dummy.dat"});
    EXPECT_EQ(Content(kArchive + "dummy.dat"), "platzhalter");

    std::filesystem::remove_all(Native(kInstall + "RechnungenVerwalten"));
    // Without the template, the reset still leaves the archive folder in place, just empty.
    ResetArchiveFolder(kBasePath);
    EXPECT_TRUE(std::filesystem::is_directory(Native(kArchive)));
    EXPECT_TRUE(std::filesystem::is_empty(Native(kArchive)));
}

}  // namespace
