// The VAT rate as the layout dialog takes it and Mwst.dat keeps it: a value of at most one
// decimal, however many zeros follow it.
#include "money/VatRateText.h"

#include <gtest/gtest.h>

using namespace zentavo;

namespace {

struct RateCase {
    const char* pszDialog;   // as typed in the layout dialog
    const char* pszRate;     // Format(0) of the rate; nullptr when it is none
};

const RateCase kRateCases[] = {
    {"19", "19"},         {"7,5", "7.5"},      {"19,00", "19"},     {"7,50", "7.5"},
    {"7,0", "7"},         {" 16,000 ", "16"},  {"100,0", "100"},    {"19,", "19"},
    {"0", "0"},           {"19,55", nullptr},  {"7,25", nullptr},   {"7,05", nullptr},
    {"100,01", nullptr},  {"1,2,0", nullptr},  {"-7", nullptr},     {"abc", nullptr},
    {",", nullptr},       {"1e1", nullptr},
};

class VatRateText : public ::testing::TestWithParam<RateCase> {};

TEST_P(VatRateText, IsARateWhenItsValueHasAtMostOneDecimal)
{
    const RateCase& c = GetParam();
    EXPECT_EQ(IsVatRateText(c.pszDialog), c.pszRate != nullptr) << c.pszDialog;
    // Mwst.dat holds the dialog's text with a point in place of the comma.
    Decimal rate = 16;
    const StoredVatRate stored = ReadStoredVatRate(DecimalCommaToPoint(c.pszDialog), rate);
    EXPECT_EQ(stored, c.pszRate ? StoredVatRate::Rate : StoredVatRate::Damaged) << c.pszDialog;
    EXPECT_EQ(rate.Format(0), CString(c.pszRate ? c.pszRate : "16")) << c.pszDialog;
    // A file's point is no comma for the dialog, nor the other way round.
    if (CString(c.pszDialog).Find(',') != -1) {
        EXPECT_EQ(ReadStoredVatRate(c.pszDialog, rate), StoredVatRate::Damaged) << c.pszDialog;
        EXPECT_FALSE(IsVatRateText(DecimalCommaToPoint(c.pszDialog))) << c.pszDialog;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, VatRateText, ::testing::ValuesIn(kRateCases));

TEST(StoredVatRate, AnEmptyFileIsNoVat)
{
    Decimal rate = 16;
    EXPECT_EQ(ReadStoredVatRate(" \r\n", rate), StoredVatRate::Empty);
    EXPECT_EQ(rate.Format(0), CString("16"));
}

}  // namespace
