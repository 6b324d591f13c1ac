// The record of a printed invoice as the archive writes it and the management dialog reads it.
#include "records/InvoiceArchiveRecord.h"

#include "tests/suite/DriveRootFiles.h"

#include <gtest/gtest.h>

#include <string>

using namespace zentavo;

namespace {

// The record path as the program passes it; the checks read the same file back through kArchive,
// so the two have to name one place.
constexpr char kRecordPath[] = "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\RechnungenVerwalten\\Rechnung.dat";

// Each test starts with the archive folder present; the missing-folder test removes it itself.
class InvoiceArchiveRecordFile : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(Native(kArchive)); }
};

// A record with a different text on every line: line n holds "Zeile n".
InvoiceArchiveRecord NumberedRecord()
{
    InvoiceArchiveRecord record;
    int nLine = 0;
    // next numbers its texts from 1 on every call, so the order of the assignments below is the
    // order of lines the writer must produce; a field assigned out of file order would still pass
    // the round trip but fail the first test's line-by-line check.
    auto next = [&] {
        CString strText;
        strText.Format("Zeile %d", ++nLine);
        return strText;
    };
    for (CString* pValue : {&record.strCustomerName, &record.strCustomerStreet, &record.strCustomerTown,
                            &record.strInvoiceDate, &record.strInvoiceNumberLine, &record.strTaxLine,
                            &record.strLayoutTaxIdOption, &record.strTaxIdOption, &record.strShowDeliveryDate,
                            &record.strShowNoDeduction, &record.strShowThanks, &record.strShowTransferNote})
        *pValue = next();
    for (int i = 0; i < kArchiveLineSlots; ++i) {
        record.strDescLine1[i] = next();
        record.strDescLine2[i] = next();
    }
    // Quantities, unit prices and line prices each fill a block of kArchiveLineSlots lines one
    // after another; the lines the tests expect (quantity slot 23 on 84, unit price slot 0 on 85,
    // line price slot 12 on 121) fit 24 slots.
    for (CString* pSlots : {record.strQtyUnit, record.strUnitPrice, record.strLinePrice}) {
        for (int i = 0; i < kArchiveLineSlots; ++i)
            pSlots[i] = next();
    }
    // The five closing values take the last lines: 12 + 2·24 + 3·24 + 5 gives the 137 lines
    // checked below.
    for (CString* pValue : {&record.strNetTotal, &record.strVatAmount, &record.strGrossTotal, &record.strVatRate,
                            &record.strTaxIdOption2})
        *pValue = next();
    return record;
}

// Builds the expected file text for lines nFirst to nLast, each ended by CR LF, matching what
// NumberedRecord puts on those lines; nFirst greater than nLast gives an empty string.
std::string NumberedLines(int nFirst, int nLast)
{
    std::string text;
    for (int n = nFirst; n <= nLast; ++n)
        text += "Zeile " + std::to_string(n) + "\r\n";
    return text;
}

// Compares a sample of the header and closing values but every slot of all five arrays; the slot
// index goes into each failure message, so a shifted block shows where it starts.
void ExpectEqual(const InvoiceArchiveRecord& a, const InvoiceArchiveRecord& b)
{
    EXPECT_EQ(a.strCustomerName, b.strCustomerName);
    EXPECT_EQ(a.strInvoiceNumberLine, b.strInvoiceNumberLine);
    EXPECT_EQ(a.strShowTransferNote, b.strShowTransferNote);
    for (int i = 0; i < kArchiveLineSlots; ++i) {
        EXPECT_EQ(a.strDescLine1[i], b.strDescLine1[i]) << i;
        EXPECT_EQ(a.strDescLine2[i], b.strDescLine2[i]) << i;
        EXPECT_EQ(a.strQtyUnit[i], b.strQtyUnit[i]) << i;
        EXPECT_EQ(a.strUnitPrice[i], b.strUnitPrice[i]) << i;
        EXPECT_EQ(a.strLinePrice[i], b.strLinePrice[i]) << i;
    }
    EXPECT_EQ(a.strNetTotal, b.strNetTotal);
    EXPECT_EQ(a.strVatRate, b.strVatRate);
    EXPECT_EQ(a.strTaxIdOption2, b.strTaxIdOption2);
}

TEST_F(InvoiceArchiveRecordFile, HoldsItsValuesInTheirLinesEachEndedByCrLf)
{
    CString strError;
    // strError is printed so that a failed write explains itself.
    ASSERT_TRUE(WriteInvoiceArchiveRecord(kRecordPath, NumberedRecord(), strError)) << strError.GetString();
    // Line n holding "Zeile n" for n = 1 to 137 proves the order of every field and that every
    // line, the last one included, ends with CR LF.
    EXPECT_EQ(Content(kArchive + "Rechnung.dat"), NumberedLines(1, 137));
}

TEST_F(InvoiceArchiveRecordFile, SlotsRunDescriptionsInPairsThenQuantitiesPricesAndLinePrices)
{
    InvoiceArchiveRecord record;
    record.strDescLine1[1] = "Fichtenbretter";
    record.strDescLine2[1] = "gehobelt";
    record.strQtyUnit[23] = "3 Stück";
    record.strUnitPrice[0] = "12,50 €";
    record.strLinePrice[12] = "37,50 €";
    record.strVatRate = "7.5";
    CString strError;
    ASSERT_TRUE(WriteInvoiceArchiveRecord(kRecordPath, record, strError));
    const std::string content = Content(kArchive + "Rechnung.dat");
    std::vector<std::string> lines;
    // Splits at each CR LF; text after the last one is not collected, so a final line without its
    // end would make the count below come out short.
    for (size_t nStart = 0, nEnd; (nEnd = content.find("\r\n", nStart)) != std::string::npos; nStart = nEnd + 2)
        lines.push_back(content.substr(nStart, nEnd - nStart));
    // An empty record still writes all 137 lines, the empty ones included.
    ASSERT_EQ(lines.size(), 137u);
    struct Line {
        size_t nNumber;
        const char* pszText;
    };
    // Line numbers counted from 1 with the text expected there; the umlaut and euro sign are
    // compared as the escaped bytes given.
    const Line filled[] = {{15, "Fichtenbretter"}, {16, "gehobelt"}, {84, "3 St\xFC" "ck"},
                           {85, "12,50 \x80"},     {121, "37,50 \x80"}, {136, "7.5"}};
    for (const Line& line : filled)
        EXPECT_EQ(lines[line.nNumber - 1], line.pszText) << line.nNumber;
    size_t nEmpty = 0;
    for (const std::string& line : lines)
        nEmpty += line.empty();
    // Every line not listed must be empty: 137 - 6 = 131, so no value went onto a second line or
    // onto a neighbouring one.
    EXPECT_EQ(nEmpty, 137u - std::size(filled));
}

TEST_F(InvoiceArchiveRecordFile, ReadsBackWhatWasWritten)
{
    const InvoiceArchiveRecord written = NumberedRecord();
    CString strError;
    ASSERT_TRUE(WriteInvoiceArchiveRecord(kRecordPath, written, strError));
    InvoiceArchiveRecord read;
    ASSERT_TRUE(ReadInvoiceArchiveRecord(kRecordPath, read));
    // Writing and then reading gives back every value only if the reader walks the lines in the
    // writer's order.
    ExpectEqual(read, written);
}

// Lines missing at the end leave their values empty; lines after the 137th are not read.
TEST_F(InvoiceArchiveRecordFile, AShortRecordLeavesTheRestEmptyAndALongOneIsCut)
{
    Put(kArchive + "Rechnung.dat", NumberedLines(1, 13) + "Zeile 14");
    // Prefilled with texts, so the checks for empty values below show that the reader clears
    // values whose lines are missing instead of keeping the old ones.
    InvoiceArchiveRecord read = NumberedRecord();
    ASSERT_TRUE(ReadInvoiceArchiveRecord(kRecordPath, read));
    EXPECT_EQ(read.strCustomerName, CString("Zeile 1"));
    EXPECT_EQ(read.strDescLine1[0], CString("Zeile 13"));
    EXPECT_EQ(read.strDescLine2[0], CString("Zeile 14"));
    EXPECT_TRUE(read.strDescLine1[1].IsEmpty());
    EXPECT_TRUE(read.strVatRate.IsEmpty());
    EXPECT_TRUE(read.strTaxIdOption2.IsEmpty());

    Put(kArchive + "Rechnung.dat", NumberedLines(1, 140));
    ASSERT_TRUE(ReadInvoiceArchiveRecord(kRecordPath, read));
    ExpectEqual(read, NumberedRecord());
}

TEST_F(InvoiceArchiveRecordFile, AMissingRecordIsNotRead)
{
    InvoiceArchiveRecord read;
    read.strCustomerName = "bleibt";
    // The failed read must leave the target as it was.
    EXPECT_FALSE(ReadInvoiceArchiveRecord(kRecordPath, read));
    EXPECT_EQ(read.strCustomerName, CString("bleibt"));
}

TEST_F(InvoiceArchiveRecordFile, ARecordThatCannotBeWrittenSaysWhyAndAFolderOfItsNameIsNoRecord)
{
    // A folder under the record's name counts as no record, and writing over it fails with the
    // access-denied text.
    std::filesystem::create_directories(Native(kArchive + "Rechnung.dat"));
    EXPECT_FALSE(InvoiceArchiveRecordExists(kRecordPath));
    CString strError;
    EXPECT_FALSE(WriteInvoiceArchiveRecord(kRecordPath, NumberedRecord(), strError));
    EXPECT_EQ(strError, CString("Der Zugriff auf ") + kRecordPath + " wurde verweigert.");

    // Any regular file in the archive folder counts as a record, whatever its name.
    Put(kArchive + "Alt.dat", "alt");
    EXPECT_TRUE(InvoiceArchiveRecordExists(
        "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\RechnungenVerwalten\\Alt.dat"));
}

TEST_F(InvoiceArchiveRecordFile, AWriteIntoAMissingFolderFailsAndCreatesNoFolder)
{
    // Without the archive folder the write fails with the missing-folder text, and no folder is
    // created on the way.
    std::filesystem::remove_all(Native(kArchive));
    CString strError;
    EXPECT_FALSE(WriteInvoiceArchiveRecord(kRecordPath, NumberedRecord(), strError));
    EXPECT_EQ(strError, CString(kRecordPath) + " ist nicht erreichbar, weil ein Ordner auf seinem Pfad fehlt.");
    EXPECT_FALSE(std::filesystem::exists(Native(kArchive)));
}

TEST(InvoiceArchiveName, IsDateAndNumberWithTwoBlanksAroundTheHyphen)
{
    // Two blanks stand on each side of the hyphen; the record path adds the archive folder in
    // front and .dat behind.
    EXPECT_EQ(InvoiceArchiveName("05.06.2026", 42), CString("Datum 05.06.2026  -  Rechnungsnummer 42"));
    EXPECT_EQ(InvoiceArchiveRecordPath(kBasePath, InvoiceArchiveName("05.06.2026", 42)),
              CString("C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\RechnungenVerwalten\\"
                      "Datum 05.06.2026  -  Rechnungsnummer 42.dat"));
}

// A name is read back only in the form the program gives it; any other list entry or file name
// names no invoice.
TEST(InvoiceArchiveName, ReadsBackOnlyItsOwnForm)
{
    struct Case {
        const char* pszName;
        const char* pszDate;   // nullptr: not read
        long nNumber;
    };
    // Only the exact form is read: 2147483646 is accepted and 2147483648 refused, so the largest
    // number read lies between them; signs, a trailing blank, a missing number, single blanks, a
    // one-digit day and a date with hyphens are all refused.
    const Case cases[] = {
        {"Datum 05.06.2026  -  Rechnungsnummer 42", "05.06.2026", 42},
        {"Datum 17.12.2026  -  Rechnungsnummer 2147483646", "17.12.2026", 2147483646},
        {"Datum 17.12.2026  -  Rechnungsnummer 2147483648", nullptr, 0},
        {"Datum 17.12.2026  -  Rechnungsnummer 99999999999", nullptr, 0},
        {"Datum 17.12.2026  -  Rechnungsnummer -4", nullptr, 0},
        {"Datum 17.12.2026  -  Rechnungsnummer +4", nullptr, 0},
        {"Datum 17.12.2026  -  Rechnungsnummer 4 ", nullptr, 0},
        {"Datum 17.12.2026  -  Rechnungsnummer ", nullptr, 0},
        {"Datum 17.12.2026 - Rechnungsnummer 4", nullptr, 0},
        {"Datum 1.12.2026  -  Rechnungsnummer 4", nullptr, 0},
        {"Datum 17-12-2026  -  Rechnungsnummer 4", nullptr, 0},
        {"Anruf bei Nummer 99", nullptr, 0},
        {"", nullptr, 0},
    };
    for (const Case& c : cases) {
        // Sentinels: a refused name has to leave both outputs untouched.
        CString strDate = "vorher";
        long nNumber = 7;
        EXPECT_EQ(ReadInvoiceArchiveName(c.pszName, strDate, nNumber), c.pszDate != nullptr) << c.pszName;
        EXPECT_EQ(strDate, CString(c.pszDate ? c.pszDate : "vorher")) << c.pszName;
        EXPECT_EQ(nNumber, c.pszDate ? c.nNumber : 7) << c.pszName;
    }
    CString strDate;
    long nNumber = 0;
    // The CString is built with an explicit length, so it holds a NUL and a 2 after a valid name;
    // refusing it shows that the parse looks at the whole stored text and does not stop at the
    // NUL.
    EXPECT_FALSE(ReadInvoiceArchiveName(CString("Datum 17.12.2026  -  Rechnungsnummer 4\0" "2", 42), strDate, nNumber));
}

TEST(InvoiceArchiveName, IsFoundAgainInItsRecordPath)
{
    const CString strName = InvoiceArchiveName("05.06.2026", 42);
    // The name comes back out of the path built from it.
    EXPECT_EQ(InvoiceArchiveNameOfRecordPath(kBasePath, InvoiceArchiveRecordPath(kBasePath, strName)), strName);
    // Anything that is not a .dat file directly in the archive folder with a non-empty name gives
    // an empty name: a bare word, a file in the data folder, ".dat", a file in a subfolder and a
    // .txt file.
    for (const char* pszOther : {"1", "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Mwst.dat",
                                 "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\RechnungenVerwalten\\.dat",
                                 "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\RechnungenVerwalten\\a\\b.dat",
                                 "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\RechnungenVerwalten\\b.txt"})
        EXPECT_EQ(InvoiceArchiveNameOfRecordPath(kBasePath, pszOther), CString()) << pszOther;
}

TEST(InvoiceArchiveValues, VatRateIsWrittenAsAStreamWritesADouble)
{
    struct Case {
        double dRate;
        const char* pszText;
    };
    // Default stream formatting drops trailing zeros and keeps six significant digits, so
    // 19.1234567 rounds to 19.1235 and the double sum of 0.1 and 0.2 prints as 0.3.
    const Case cases[] = {{19, "19"},       {16, "16"},           {7.5, "7.5"},  {16.25, "16.25"},
                          {0, "0"},         {100, "100"},         {7.25, "7.25"}, {19.1234567, "19.1235"},
                          {0.1 + 0.2, "0.3"}};
    for (const Case& c : cases)
        EXPECT_EQ(ArchiveVatRateText(c.dRate), CString(c.pszText)) << c.dRate;
    // Options are written as plain integers.
    EXPECT_EQ(ArchiveOptionText(2), CString("2"));
}

}  // namespace
