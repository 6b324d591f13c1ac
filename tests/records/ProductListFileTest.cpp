// The product lists' file: four lines a row, continuation rows, the price text "x,yy € ".
#include "records/ProductListFile.h"

#include "tests/suite/DriveRootFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zentavo;

namespace {

// The file of list 2, relative to the drive root; FilesOfTheFiveListsAndTheirCaptions shows
// SuiteFilePath gives the same path under C:\.
const std::string kList2 = "Users/Public/QUENTARO/Zentavo/Data/Produktdaten2.dat";

using Rows = std::vector<ProductRow>;

class ProductFile : public ::testing::Test {
protected:
    // Creating the data folder lets Put and WriteProductList create the file.
    void SetUp() override { std::filesystem::create_directories(Native(kList2).parent_path()); }
};

struct ReadCase {
    const char* pszName;
    std::string bytes;
    Rows rows;
};

class ProductListRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ProductListRead, TakesFourLinesARow)
{
    Put(kList2, GetParam().bytes);
    // The stale row "alt" shows that reading replaces the vector instead of appending to it; the
    // empty_file case then expects no rows at all.
    Rows rows{{"alt", "", "", ""}};
    ASSERT_TRUE(ReadProductList(SuiteFilePath(kBasePath, ProductListFile(2)), rows));
    EXPECT_EQ(rows, GetParam().rows);
}

// The second case has twelve lines and gives three rows; the middle row keeps only gehobelt. A
// last line with no line end is still read, and a bare line feed ends a line just as CR LF does.
INSTANTIATE_TEST_SUITE_P(Table, ProductListRead, ::testing::Values(
    ReadCase{"empty_file", "", {}},
    ReadCase{"product_with_second_line_and_one_without",
             "Brett\r\nm\r\n4,50 \x80 \r\n\r\ngehobelt\r\n\r\n\r\n\r\nLeim\r\nkg\r\n9,00 \x80 \r\nD3\r\n",
             {{"Brett", "m", "4,50 \x80 ", ""}, {"gehobelt", "", "", ""}, {"Leim", "kg", "9,00 \x80 ", "D3"}}},
    // Six lines: the second row is cut short and so reads as a continuation row.
    ReadCase{"missing_lines_at_the_end_read_empty", "Brett\r\nm\r\n4,50 \x80 \r\n\r\nLeim\r\nkg\r\n",
             {{"Brett", "m", "4,50 \x80 ", ""}, {"Leim", "kg", "", ""}}},
    ReadCase{"last_line_without_its_end", "Leim\r\nkg\r\n9,00 \x80 \r\nD3", {{"Leim", "kg", "9,00 \x80 ", "D3"}}},
    ReadCase{"bare_line_feeds", "Leim\nkg\n9,00 \x80 \n\n", {{"Leim", "kg", "9,00 \x80 ", ""}}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.pszName); });

TEST_F(ProductFile, RowsAreWrittenAsFourLinesWithCrLfAndReadBackAlike)
{
    // Every field is followed by CR LF, including the empty ones, so each row takes exactly four
    // lines.
    const Rows rows{{"Brett", "m", "4,50 \x80 ", ""}, {"gehobelt", "", "", ""}, {"Kies", "m\xB3", "31,20 \x80 ", "gewaschen"}};
    CString strError;
    ASSERT_TRUE(WriteProductList(SuiteFilePath(kBasePath, ProductListFile(2)), rows, strError)) << strError;
    EXPECT_EQ(Content(kList2), "Brett\r\nm\r\n4,50 \x80 \r\n\r\ngehobelt\r\n\r\n\r\n\r\n"
                               "Kies\r\nm\xB3\r\n31,20 \x80 \r\ngewaschen\r\n");
    Rows back;
    ASSERT_TRUE(ReadProductList(SuiteFilePath(kBasePath, ProductListFile(2)), back));
    EXPECT_EQ(back, rows);
    // The row with only a first line is a continuation row; a row with all four fields is not.
    EXPECT_TRUE(back[1].IsContinuation());
    EXPECT_FALSE(back[2].IsContinuation());
}

TEST_F(ProductFile, AnEmptyListIsAnEmptyFile)
{
    // The file holds a product first, so the write has to shorten it to zero bytes.
    Put(kList2, "Leim\r\nkg\r\n9,00 \x80 \r\n\r\n");
    CString strError;
    ASSERT_TRUE(WriteProductList(SuiteFilePath(kBasePath, ProductListFile(2)), {}, strError));
    EXPECT_EQ(Content(kList2), "");
}

// A list that cannot be written says why and leaves the old file as it was.
TEST_F(ProductFile, AFailedWriteIsReportedAndKeepsNothingHalfWritten)
{
    // A directory at the file's own path makes the write fail; it is still a directory afterwards.
    std::filesystem::create_directories(Native(kList2) / "blocked");
    CString strError;
    EXPECT_FALSE(WriteProductList(SuiteFilePath(kBasePath, ProductListFile(2)), {{"Leim", "kg", "9,00 \x80 ", ""}},
                                  strError));
    EXPECT_FALSE(strError.IsEmpty());
    EXPECT_TRUE(std::filesystem::is_directory(Native(kList2) / "blocked"));
}

TEST_F(ProductFile, AMissingFileCannotBeRead)
{
    Rows rows;
    // No test here writes list 5's file, so the read finds nothing and fails.
    EXPECT_FALSE(ReadProductList(SuiteFilePath(kBasePath, ProductListFile(5)), rows));
}

TEST_F(ProductFile, FilesOfTheFiveListsAndTheirCaptions)
{
    for (int n = 1; n <= kProductLists; ++n) {
        EXPECT_EQ(SuiteFilePath(kBasePath, ProductListFile(n)),
                  CString(("C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Produktdaten" + std::to_string(n) + ".dat").c_str()));
        EXPECT_EQ(SuiteFilePath(kBasePath, ProductListCaptionFile(n)),
                  CString(("C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\ButtonProduktliste" + std::to_string(n) + ".dat")
                              .c_str()));
    }
}

struct PriceCase {
    const char* pszTyped;
    const char* pszListed;
};

class ListPrice : public ::testing::TestWithParam<PriceCase> {};

TEST_P(ListPrice, TheTypedPriceIsListedWithItsEuroSignAndComesBack)
{
    // The two conversions undo each other: "4" gets the price suffix added and loses it again.
    // Negative amounts and amounts with one decimal keep their digits as typed.
    EXPECT_EQ(ListPriceOfTyped(GetParam().pszTyped), CString(GetParam().pszListed));
    EXPECT_EQ(TypedPriceOfList(GetParam().pszListed), CString(GetParam().pszTyped));
}

INSTANTIATE_TEST_SUITE_P(Table, ListPrice, ::testing::Values(
    PriceCase{"12,50", "12,50 \x80 "}, PriceCase{"4", "4 \x80 "}, PriceCase{"-3,5", "-3,5 \x80 "}));

}  // namespace
