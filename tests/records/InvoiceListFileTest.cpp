// The six invoice lists: read and written whole by the management dialog, appended to by the
// archive after a print.
#include "records/InvoiceListFile.h"

#include "tests/suite/DriveRootFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zentavo;

namespace {

// The list most cases use, the open invoices, named relative to the data folder the helpers read
// and write.
const std::string kOpen = kData + "RechnungListenfeldOffeneRechnungen.dat";

class InvoiceListFile : public ::testing::Test {
protected:
    // Each test starts with the data folder present.
    void SetUp() override { std::filesystem::create_directories(Native(kData)); }
};

using Entries = std::vector<CString>;

TEST_F(InvoiceListFile, TheSixListsInListOrder)
{
    const char* const names[] = {
        "RechnungListenfeldOffeneRechnungen.dat", "RechnungListenfeldBezahlteRechnungen.dat",
        "RechnungListenfeldZahlungserinnerung.dat", "RechnungListenfeldMahnung1.dat",
        "RechnungListenfeldMahnung2.dat", "RechnungListenfeldMahnung3.dat",
    };
    // Checks the count and the order: InvoiceListFiles()[i] must map to the i-th file name.
    ASSERT_EQ(InvoiceListFiles().size(), std::size(names));
    for (size_t i = 0; i < std::size(names); ++i)
        EXPECT_EQ(SuiteFilePath(kBasePath, InvoiceListFiles()[i]),
                  CString("C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\") + names[i]);
}

// What the file holds, the entries read from it, and the file the dialog writes back.
TEST_F(InvoiceListFile, EveryLineIsAnEntryAndIsWrittenBackWithCrLf)
{
    struct Case {
        std::string strFile;
        Entries entries;
        std::string strWritten;
    };
    // Each case is read and then written back: an empty file gives no entries and an empty file
    // again, a last line without its end is read and gets its CR LF on writing, and empty lines,
    // duplicates and non-ASCII bytes pass through unchanged.
    const Case cases[] = {
        {"", {}, ""},
        {"Datum 05.06.2026  -  Rechnungsnummer 42\r\n", {"Datum 05.06.2026  -  Rechnungsnummer 42"},
         "Datum 05.06.2026  -  Rechnungsnummer 42\r\n"},
        {"A\r\nohne Ende", {"A", "ohne Ende"}, "A\r\nohne Ende\r\n"},
        {"A\r\n\r\nB\r\n", {"A", "", "B"}, "A\r\n\r\nB\r\n"},
        {"Zweimal\r\nZweimal\r\n", {"Zweimal", "Zweimal"}, "Zweimal\r\nZweimal\r\n"},
        {"M\xFCller 5 \x80\r\n", {"M\xFCller 5 \x80"}, "M\xFCller 5 \x80\r\n"},
    };
    for (const Case& c : cases) {
        Put(kOpen, c.strFile);
        Entries read;
        ASSERT_TRUE(ReadInvoiceList(kBasePath, SuiteFile::OpenInvoices, read));
        EXPECT_EQ(read, c.entries) << c.strFile;
        CString strError;
        // Writing back what was read must give the bytes in strWritten.
        ASSERT_TRUE(WriteInvoiceList(kBasePath, SuiteFile::OpenInvoices, read, strError));
        EXPECT_EQ(Content(kOpen), c.strWritten);
    }
}

TEST_F(InvoiceListFile, AMissingListIsNotRead)
{
    Entries read{"bleibt"};
    // A missing list returns false and leaves the given entries as they were.
    EXPECT_FALSE(ReadInvoiceList(kBasePath, SuiteFile::PaidInvoices, read));
    EXPECT_EQ(read, Entries{"bleibt"});
}

// An added entry is a line of its own, also after a last line that had no end.
TEST_F(InvoiceListFile, AnAddedEntryIsOneLineAtTheEndOrAListOfItsOwn)
{
    struct Case {
        const char* pszBefore;   // null: no file
        std::string strAfter;
    };
    const Case cases[] = {
        {nullptr, "Neu\r\n"},
        {"", "Neu\r\n"},
        {"A\r\nB\r\n", "A\r\nB\r\nNeu\r\n"},
        {"A\r\nB", "A\r\nB\r\nNeu\r\n"},
        {"A\r\n\r\n", "A\r\n\r\nNeu\r\n"},
    };
    for (const Case& c : cases) {
        // Removed first so that each case starts from the file state it names.
        std::filesystem::remove(Native(kOpen));
        if (c.pszBefore)
            Put(kOpen, c.pszBefore);
        CString strBytes, strError;
        // The new bytes come back in strBytes; a missing or empty list gives only the new line,
        // and a list whose last line lacks its end gets a CR LF before the new entry.
        ASSERT_TRUE(InvoiceListWithEntryAdded(kBasePath, SuiteFile::OpenInvoices, "Neu", strBytes, strError));
        EXPECT_EQ(std::string(strBytes.GetString(), size_t(strBytes.GetLength())), c.strAfter)
            << (c.pszBefore ? c.pszBefore : "(none)");
    }
}

TEST_F(InvoiceListFile, AListThatCannotBeWrittenSaysWhyAndStaysAsItWas)
{
    // A folder in the list's place makes adding and writing fail with the access-denied text, and
    // the folder is left standing.
    std::filesystem::create_directories(Native(kOpen));
    CString strBytes, strError;
    EXPECT_FALSE(InvoiceListWithEntryAdded(kBasePath, SuiteFile::OpenInvoices, "Neu", strBytes, strError));
    EXPECT_EQ(strError, "Der Zugriff auf C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\"
                        "RechnungListenfeldOffeneRechnungen.dat wurde verweigert.");
    EXPECT_FALSE(WriteInvoiceList(kBasePath, SuiteFile::OpenInvoices, {"Neu"}, strError));
    EXPECT_TRUE(std::filesystem::is_directory(Native(kOpen)));
    // A list that cannot be read counts as not holding the entry.
    EXPECT_FALSE(AnyInvoiceListHolds(kBasePath, "Neu"));
}

// An entry counts wherever it stands, whole and exactly; a list that is missing holds nothing.
TEST_F(InvoiceListFile, AnEntryStandsInAnyOfTheSixLists)
{
    const CString strName = "Datum 05.06.2026  -  Rechnungsnummer 42";
    EXPECT_FALSE(AnyInvoiceListHolds(kBasePath, strName));
    for (SuiteFile list : InvoiceListFiles()) {
        // Each round refills all six lists with two near misses, a shorter and a longer number,
        // then puts the name into one list only; the lookup must fail before that and succeed
        // after, for every list in turn.
        for (SuiteFile other : InvoiceListFiles())
            Put(kData + SuiteFileName(other), "Datum 05.06.2026  -  Rechnungsnummer 4\r\n"
                                              "Datum 05.06.2026  -  Rechnungsnummer 421\r\n");
        EXPECT_FALSE(AnyInvoiceListHolds(kBasePath, strName)) << SuiteFileName(list);
        Put(kData + SuiteFileName(list), "Anderes\r\n" + std::string(strName) + "\r\n");
        EXPECT_TRUE(AnyInvoiceListHolds(kBasePath, strName)) << SuiteFileName(list);
    }
}

}  // namespace
