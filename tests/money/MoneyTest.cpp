// The invoice's numbers: what is read from a text, how it rounds, what the money text says.
#include "money/Money.h"

#include <gtest/gtest.h>

using namespace zentavo;

namespace {

// One row of a read table: the text, the form the reader reports, and the value it leaves, given
// as Format(0).
struct ReadCase {
    const char* pszText;
    NumberForm form;
    const char* pszValue;   // Format(0) of what was read
};

class ReadDecimalTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadDecimalTest, ReadsThePlainNumberAtTheStart)
{
    const ReadCase& c = GetParam();
    // Starting at 7 rather than 0 shows that a None or Unusable read really sets the value to zero
    // instead of leaving it as it was.
    Decimal value = 7;
    EXPECT_EQ(ReadDecimal(c.pszText, value), c.form);
    EXPECT_EQ(value.Format(0), CString(c.pszValue));
}

// Reading stops at the first character that cannot continue a plain decimal, so "12,50" gives 12
// and "1.5.0" gives 1.5. A sign needs a digit or point right after it, so "- 5" is None. An "e" or
// "x" followed by digits, nan or inf is Unusable, though "2e" and "0x" read as 2 and 0. Twelve
// digits before the point with six after are taken; a thirteenth digit before it, or a seventh
// after it, is not.
INSTANTIATE_TEST_SUITE_P(Texts, ReadDecimalTest, ::testing::Values(
    ReadCase{"12", NumberForm::Plain, "12"},
    ReadCase{"12 Stück", NumberForm::Plain, "12"},
    ReadCase{" \t-3.50x", NumberForm::Plain, "-3.5"},
    ReadCase{"+.5", NumberForm::Plain, "0.5"},
    ReadCase{"5.", NumberForm::Plain, "5"},
    ReadCase{"0012.3400", NumberForm::Plain, "12.34"},
    ReadCase{"1.5.0", NumberForm::Plain, "1.5"},
    ReadCase{"12,50", NumberForm::Plain, "12"},
    ReadCase{"-0", NumberForm::Plain, "0"},
    ReadCase{"2e", NumberForm::Plain, "2"},
    ReadCase{"12Euro", NumberForm::Plain, "12"},
    ReadCase{"0x", NumberForm::Plain, "0"},
    ReadCase{"123456789012", NumberForm::Plain, "123456789012"},
    ReadCase{"123456789012.123456", NumberForm::Plain, "123456789012.123456"},
    ReadCase{"0.000000000000000001", NumberForm::Plain, "0.000000000000000001"},
    ReadCase{"", NumberForm::None, "0"},
    ReadCase{"abc", NumberForm::None, "0"},
    ReadCase{"-", NumberForm::None, "0"},
    ReadCase{".", NumberForm::None, "0"},
    ReadCase{"- 5", NumberForm::None, "0"},
    ReadCase{"1e3", NumberForm::Unusable, "0"},
    ReadCase{"1.E+3", NumberForm::Unusable, "0"},
    ReadCase{"1e308", NumberForm::Unusable, "0"},
    ReadCase{"0x1A", NumberForm::Unusable, "0"},
    ReadCase{"-0X.8", NumberForm::Unusable, "0"},
    ReadCase{"nan", NumberForm::Unusable, "0"},
    ReadCase{"NaN(1)", NumberForm::Unusable, "0"},
    ReadCase{"-inf", NumberForm::Unusable, "0"},
    ReadCase{"Infinity", NumberForm::Unusable, "0"},
    ReadCase{"1234567890123", NumberForm::Unusable, "0"},
    ReadCase{"0.1234567890123456789", NumberForm::Unusable, "0"},
    ReadCase{"123456789012.1234567", NumberForm::Unusable, "0"}));

TEST(ReadDecimal, TypedNumbersTakeACommaAsWell)
{
    // ReadTypedDecimal also takes the comma, and Format(2) shows more than two decimals when the
    // value has them.
    Decimal value;
    EXPECT_EQ(ReadTypedDecimal("12,50 € ", value), NumberForm::Plain);
    EXPECT_EQ(value.Format(2), CString("12.50"));
    // ReadUnitPrice rounds to four decimals, half away from zero: 0,12345 becomes 0.1235.
    EXPECT_EQ(ReadUnitPrice("0,12345", value), NumberForm::Plain);
    EXPECT_EQ(value.Format(2), CString("0.1235"));
    EXPECT_EQ(ReadUnitPrice("1,5e2", value), NumberForm::Unusable);
    EXPECT_EQ(value.Format(2), CString("0.00"));
    // The largest unit price the tests take is twelve digits before the comma and four after.
    EXPECT_EQ(ReadUnitPrice("999999999999,9999", value), NumberForm::Plain);
    EXPECT_EQ(value.Format(2), CString("999999999999.9999"));
    // Rounded to four decimals it would need a thirteenth digit before the comma.
    EXPECT_EQ(ReadUnitPrice("999999999999,99995", value), NumberForm::Unusable);
    EXPECT_EQ(value.Format(2), CString("0.00"));
}

class ReadLineAmountTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadLineAmountTest, IsANumberWithOneDecimalSignOrUnusable)
{
    const ReadCase& c = GetParam();
    // As in ReadDecimalTest, the 7 shows that a failed read sets zero.
    Decimal value = 7;
    EXPECT_EQ(ReadLineAmount(c.pszText, value), c.form) << c.pszText;
    EXPECT_EQ(value.Format(0), CString(c.pszValue)) << c.pszText;
}

// Here a comma or a point is the decimal sign, but only one of them. After the number only text
// without digits may follow, so "12,5 Stück, lang" is taken and "12 Stück à 5" is not. Blank text
// is None, while text with no number at all is Unusable; ReadDecimal calls "-" None.
INSTANTIATE_TEST_SUITE_P(Texts, ReadLineAmountTest, ::testing::Values(
    ReadCase{"12 Stück", NumberForm::Plain, "12"},
    ReadCase{"12,50 € ", NumberForm::Plain, "12.5"},
    ReadCase{"1.5", NumberForm::Plain, "1.5"},
    ReadCase{" -,5", NumberForm::Plain, "-0.5"},
    ReadCase{"5.", NumberForm::Plain, "5"},
    ReadCase{"12,5 Stück, lang", NumberForm::Plain, "12.5"},
    ReadCase{"5 €", NumberForm::Plain, "5"},
    ReadCase{"", NumberForm::None, "0"},
    ReadCase{" \t ", NumberForm::None, "0"},
    // Never the leading part of something else: a number followed by digits, or no number at all.
    ReadCase{"1 234,56", NumberForm::Unusable, "0"},
    ReadCase{"1 000", NumberForm::Unusable, "0"},
    ReadCase{"12 Stück à 5", NumberForm::Unusable, "0"},
    ReadCase{"2 x 3", NumberForm::Unusable, "0"},
    ReadCase{"€5", NumberForm::Unusable, "0"},
    ReadCase{"Stück", NumberForm::Unusable, "0"},
    ReadCase{" - 5", NumberForm::Unusable, "0"},
    ReadCase{"-", NumberForm::Unusable, "0"},
    ReadCase{",", NumberForm::Unusable, "0"},
    ReadCase{"1,234,56", NumberForm::Unusable, "0"},
    ReadCase{"1.234.56", NumberForm::Unusable, "0"},
    ReadCase{"12.345,67 € ", NumberForm::Unusable, "0"},
    ReadCase{"1..234 € ", NumberForm::Unusable, "0"},
    ReadCase{"4,50,", NumberForm::Unusable, "0"},
    ReadCase{"-1,,5", NumberForm::Unusable, "0"},
    ReadCase{"1,5e2", NumberForm::Unusable, "0"}));

// What the entry dialog's store takes of a list price, and whether that is a price it counts.
TEST(PickedUnitPrice, DoublesALonePointSoThatNoPointInAListPriceCounts)
{
    // One price as it is listed, the text stored from it, and the form ReadUnitPrice gives that
    // stored text.
    struct Case {
        const char* pszListed;
        const char* pszStored;
        NumberForm form;
    };
    // A lone point is doubled ("1.234" becomes "1..234"), so the stored price reads as Unusable. A
    // comma with a point, or several points, is kept as it is and is Unusable too.
    const Case cases[] = {
        {"4,50 € ", "4,50 € ", NumberForm::Plain},
        {"12 € inkl.", "12 € inkl.", NumberForm::Plain},
        {"", "", NumberForm::None},
        {"1.234 € ", "1..234 € ", NumberForm::Unusable},
        {"-.5 €", "-..5 €", NumberForm::Unusable},
        {"12.345,67 € ", "12.345,67 € ", NumberForm::Unusable},
        {"1.234.567 €", "1.234.567 €", NumberForm::Unusable},
    };
    for (const Case& c : cases) {
        const CString strStored = PickedUnitPrice(c.pszListed);
        EXPECT_EQ(strStored, CString(c.pszStored)) << c.pszListed;
        Decimal price;
        EXPECT_EQ(ReadUnitPrice(strStored, price), c.form) << c.pszListed;
        // The entry dialog shows the store with commas and reads its field back with points.
        EXPECT_EQ(ReadUnitPrice(DecimalCommaToPoint(DecimalPointToComma(strStored)), price), c.form) << c.pszListed;
    }
}

TEST(Decimal, RoundsHalfAwayFromZeroAndShowsItsDecimals)
{
    struct Case {
        const char* pszText;
        int nDecimals;
        const char* pszRounded;   // Format(2) of the rounded number
    };
    // Half away from zero on both signs: 0.125 becomes 0.13 and -0.125 becomes -0.13. 0.99995
    // rounded to four decimals carries to 1. -0.004 rounds to a zero with no minus. Rounding 0.125
    // to four decimals keeps its three decimals.
    const Case cases[] = {
        {"0.125", 2, "0.13"},      {"-0.125", 2, "-0.13"}, {"0.124999", 2, "0.12"}, {"0.12345", 4, "0.1235"},
        {"0.99995", 4, "1.00"},    {"-0.004", 2, "0.00"},  {"12.5", 4, "12.50"},    {"0.125", 4, "0.125"},
        {"-3", 4, "-3.00"},        {"7", 0, "7.00"},
    };
    for (const Case& c : cases) {
        Decimal value;
        // Every text here is plain, so the form is not checked.
        ReadDecimal(c.pszText, value);
        EXPECT_EQ(value.Rounded(c.nDecimals).Format(2), CString(c.pszRounded)) << c.pszText;
    }
}

// Gives the value ReadDecimal reads from the text; the tables pass only plain numbers.
Decimal Number(const char* pszText)
{
    Decimal value;
    ReadDecimal(pszText, value);
    return value;
}

struct MoneyCase {
    const char* pszLeft;
    // The operation names how the expected text is computed in the test below.
    char chOperation;   // '*': quantity times unit price; '%': the share of an amount at a rate; '=': the
                        // amount itself
    const char* pszRight;
    const char* pszText;
};

class MoneyArithmetic : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyArithmetic, ResultsAreExactToTheCentHalfAwayFromZero)
{
    const MoneyCase& c = GetParam();
    // The amount is rounded to cents before '%' uses it, while '*' passes the unrounded numbers to
    // Product, which rounds once. So 3 × 0.125 = 0.375 gives 0,38 and not 3 × 0,13 = 0,39, and
    // 10.05 at 19 % gives 1.9095, then 1,91.
    const Money amount = Money::RoundedToCents(Number(c.pszLeft));
    const Money result = c.chOperation == '*'   ? Money::Product(Number(c.pszLeft), Number(c.pszRight))
                         : c.chOperation == '%' ? amount.PercentOf(Number(c.pszRight))
                                                : amount;
    EXPECT_EQ(result.Text(), CString(c.pszText));
}

// 56.50 at 19 % is 10.735, giving 10,74. 0.01 at 50 % is 0.005, giving 0,01, while at 49.9 % it is
// 0.00499, giving 0,00. The square of 123456789012 is shown in full to the cent.
INSTANTIATE_TEST_SUITE_P(Cases, MoneyArithmetic, ::testing::Values(
    MoneyCase{"1", '*', "0.125", "0,13 €"},
    MoneyCase{"3", '*', "0.125", "0,38 €"},
    MoneyCase{"-1", '*', "0.125", "-0,13 €"},
    MoneyCase{"1", '*', "-0.125", "-0,13 €"},
    MoneyCase{"-1", '*', "-0.125", "0,13 €"},
    MoneyCase{"-1", '*', "0.004", "0,00 €"},
    MoneyCase{"0.333", '*', "3", "1,00 €"},
    MoneyCase{"2.5", '*', "12.5", "31,25 €"},
    MoneyCase{"123456789012", '*', "0.0001", "12345678,90 €"},
    MoneyCase{"123456789012", '*', "123456789012", "15241578753153483936144,00 €"},
    MoneyCase{"0.000000000000000001", '*', "0.000000000000000001", "0,00 €"},
    MoneyCase{"0.125", '=', "", "0,13 €"},
    MoneyCase{"-0.125", '=', "", "-0,13 €"},
    MoneyCase{"-0.004", '=', "", "0,00 €"},
    MoneyCase{"100", '=', "", "100,00 €"},
    MoneyCase{"56.50", '%', "19", "10,74 €"},
    MoneyCase{"-56.50", '%', "19", "-10,74 €"},
    MoneyCase{"10.05", '%', "19", "1,91 €"},
    MoneyCase{"100", '%', "7.25", "7,25 €"},
    MoneyCase{"0.01", '%', "50", "0,01 €"},
    MoneyCase{"-0.01", '%', "50", "-0,01 €"},
    MoneyCase{"0.01", '%', "49.9", "0,00 €"},
    MoneyCase{"123.45", '%', "0", "0,00 €"},
    MoneyCase{"23999999999.76", '%', "19", "4559999999,95 €"}));

TEST(Money, ShareOfTheLargestAmountsStaysExact)
{
    // The largest product from the table above, so the share is taken of an amount with 23 digits
    // before the comma.
    const Money amount = Money::Product(Number("123456789012"), Number("123456789012"));
    EXPECT_EQ(amount.PercentOf(Number("19.5")).Text(), CString("2972107856864929367548,08 €"));
    // A rate of 100 gives back an amount equal to the original.
    EXPECT_EQ(amount.PercentOf(100), amount);
}

TEST(Money, TextHasADecimalCommaAndNoGrouping)
{
    // FromCents counts cents: 123450 gives "1234,50 €". No digits are grouped, and a minus comes
    // before a leading zero, as in "-0,05 €".
    const std::pair<long long, const char*> cases[] = {
        {0, "0,00 €"}, {-5, "-0,05 €"}, {7, "0,07 €"}, {123450, "1234,50 €"}, {99999999999LL, "999999999,99 €"},
        {-99999999999LL, "-999999999,99 €"},
    };
    for (auto [nCents, pszText] : cases)
        EXPECT_EQ(Money::FromCents(nCents).Text(), CString(pszText)) << nCents;
    // A sum that comes to zero is shown without a minus.
    EXPECT_EQ((Money::FromCents(-5) + Money::FromCents(5)).Text(), CString("0,00 €"));
}

TEST(Money, TheLineLimitIsNineHundredNinetyNineMillionAndMore)
{
    // 99999999999 cents, 999999999,99 €, is the largest total within the limit; one cent more
    // exceeds it, whatever the sign.
    EXPECT_FALSE(Money::FromCents(99999999999LL).Exceeds(MaxLineTotal()));
    EXPECT_FALSE(Money::FromCents(-99999999999LL).Exceeds(MaxLineTotal()));
    EXPECT_TRUE(Money::FromCents(100000000000LL).Exceeds(MaxLineTotal()));
    EXPECT_TRUE(Money::FromCents(-100000000000LL).Exceeds(MaxLineTotal()));
}

TEST(DecimalSeparators, TurnBothWays)
{
    // Each conversion swaps only the separator and leaves the other characters as they are.
    EXPECT_EQ(DecimalCommaToPoint("19,5"), CString("19.5"));
    EXPECT_EQ(DecimalPointToComma("2.5 Stück"), CString("2,5 Stück"));
}

}  // namespace
