/*
 * Checks the money the manual-entry dialog shows. Parameterized cases fill page-1 slots and set
 * the VAT rate before opening. They then compare each shown line total and the net, VAT and gross
 * fields, and after closing they compare the totals stored on the dialog. Further tests type into
 * fields and switch pages. They check that the screen shows commas while the stores keep points,
 * and how page-2 rows enter the totals.
 */
#include "EntryTestSupport.h"

#include <vector>

using namespace zentavo;

namespace {

// The name becomes the test's name through the instantiation below, so it has to be unique and
// made only of letters, digits and underscores.
struct TotalsCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> rows;   // quantity and unit price of page-1 rows
    const char* pszVatRate;
    // Compared by index through kEntryRows, so entry i belongs to rows[i], and it may be shorter
    // than rows.
    std::vector<const char*> lineTotals;                      // shown line totals of those rows
    const char* net;
    const char* vat;
    const char* gross;
};

// Every amount is exact to the cent, half a cent away from zero; the net is the sum of the
// rounded line totals.
const TotalsCase kTotalsCases[] = {
    {"EmptyRow", {{"", ""}}, "19", {"0,00 €"}, "0,00 €", "0,00 €", "0,00 €"},
    {"PriceWithoutQuantity", {{"", "5,00"}}, "19", {"0,00 €"}, "0,00 €", "0,00 €", "0,00 €"},
    {"CommaQuantityAndPrice", {{"1,5", "2,50"}}, "0", {"3,75 €"}, "3,75 €", "0,00 €", "3,75 €"},
    {"HalfACentRoundsUp", {{"1", "0,125"}}, "0", {"0,13 €"}, "0,13 €", "0,00 €", "0,13 €"},
    {"ThreeEighthsRoundUp", {{"3", "0,125"}}, "0", {"0,38 €"}, "0,38 €", "0,00 €", "0,38 €"},
    {"NegativeHalfACentRoundsAwayFromZero", {{"-1", "0,125"}}, "0", {"-0,13 €"}, "-0,13 €", "0,00 €", "-0,13 €"},
    {"NetIsTheSumOfTheRoundedLines", {{"1", "0,004"}, {"1", "0,004"}, {"1", "0,004"}}, "0",
     {"0,00 €", "0,00 €", "0,00 €"}, "0,00 €", "0,00 €", "0,00 €"},
    {"LinesThatAddUpToTheNet", {{"1", "80,745"}, {"1", "80,745"}}, "0", {"80,75 €", "80,75 €"}, "161,50 €",
     "0,00 €", "161,50 €"},
    {"AmountNearZeroHasNoSign", {{"-1", "0,004"}}, "19", {"0,00 €"}, "0,00 €", "0,00 €", "0,00 €"},
    {"HundredAtNineteen", {{"1", "100"}}, "19", {"100,00 €"}, "100,00 €", "19,00 €", "119,00 €"},
    {"VatOfTenFiveRoundsUp", {{"1", "10,05"}}, "19", {"10,05 €"}, "10,05 €", "1,91 €", "11,96 €"},
    {"VatHalfACentRoundsUp", {{"1", "56,50"}}, "19", {"56,50 €"}, "56,50 €", "10,74 €", "67,24 €"},
    {"RateWithDecimals", {{"1", "100"}}, "7.25", {"100,00 €"}, "100,00 €", "7,25 €", "107,25 €"},
    {"RateZero", {{"2", "7"}}, "0", {"14,00 €"}, "14,00 €", "0,00 €", "14,00 €"},
    {"NegativeQuantity", {{"-5", "1"}}, "19", {"-5,00 €"}, "-5,00 €", "-0,95 €", "-5,95 €"},
    {"NoGrouping", {{"1", "1234567,891"}}, "0", {"1234567,89 €"}, "1234567,89 €", "0,00 €", "1234567,89 €"},
    {"LargestLine", {{"1", "999999999,99"}, {"1", "999999999,99"}}, "19", {"999999999,99 €", "999999999,99 €"},
     "1999999999,98 €", "380000000,00 €", "2379999999,98 €"},
    {"UnitPriceCountsWithFourDecimals", {{"10", "0,12345"}}, "0", {"1,24 €"}, "1,24 €", "0,00 €", "1,24 €"},
    {"TextReadAsLeadingNumber", {{"12 Stück", "1"}, {"abc", "3"}, {"2", "12,50 € "}}, "0",
     {"12,00 €", "0,00 €", "25,00 €"}, "37,00 €", "0,00 €", "37,00 €"},
    {"ExponentHexNanAndInfCountNothing", {{"1e3", "1"}, {"0x10", "1"}, {"nan", "1"}, {"2", "inf"}, {"2", "1e308"}},
     "0", {"0,00 €", "0,00 €", "0,00 €", "0,00 €", "0,00 €"}, "0,00 €", "0,00 €", "0,00 €"},
    {"SecondDecimalSignCountsNothing", {{"1,5,0", "2"}, {"1", "1,234,56"}, {"1", "12.345,67 € "}}, "0",
     {"0,00 €", "0,00 €", "0,00 €"}, "0,00 €", "0,00 €", "0,00 €"},
};

// The result of ReadDecimal is not checked, so text it refuses leaves whatever a default Decimal
// holds.
Decimal Number(const char* pszText)
{
    Decimal value;
    ReadDecimal(pszText, value);
    return value;
}

class EntryTotals : public EntryDialogTest, public ::testing::WithParamInterface<TotalsCase> {};

TEST_P(EntryTotals, OpeningComputesLineTotalsAndTotals)
{
    const TotalsCase& c = GetParam();
    // The slots are filled before Run because the dialog computes the totals when it opens; every
    // row gets an empty unit and the description "Ware".
    for (size_t i = 0; i < c.rows.size(); ++i)
        FillSlot(int(i), c.rows[i].first, "", c.rows[i].second, "Ware");
    // The rate is point text, as the store holds it: "7.25" on a net of 100 gives 7,25 € VAT.
    dlg.m_dVatRate = Number(c.pszVatRate);
    Run([&](CHandeingabeDlg& d) {
        for (size_t i = 0; i < c.lineTotals.size(); ++i)
            EXPECT_EQ(Text(d, kEntryRows[i].nLineTotal), c.lineTotals[i]) << "row " << i + 1;
        EXPECT_EQ(Text(d, IDC_ENTRY_NET_TOTAL), c.net);
        // The cases expect VAT as net times rate, rounded half away from zero: 10,05 at 19 is
        // 1,9095, shown as 1,91 €, with a gross of 11,96 €.
        EXPECT_EQ(Text(d, IDC_ENTRY_VAT_AMOUNT), c.vat);
        EXPECT_EQ(Text(d, IDC_ENTRY_GROSS_TOTAL), c.gross);
        Leave(d);
    });
    // After the dialog closes, the stored net and gross hold the same comma text the screen
    // showed, such as "161,50 €".
    EXPECT_EQ(dlg.m_strNetTotal, c.net);
    EXPECT_EQ(dlg.m_strGrossTotal, c.gross);
}

INSTANTIATE_TEST_SUITE_P(Cases, EntryTotals, ::testing::ValuesIn(kTotalsCases),
                         [](const ::testing::TestParamInfo<TotalsCase>& info) { return info.param.name; });

TEST_F(EntryDialogTest, TypingOneCommaFiveKeepsTheCommaOnScreenAndThePointInTheStore)
{
    Run([](CHandeingabeDlg& d) {
        AfxTestType(&d, IDC_ENTRY_QTY_1, "1,5");
        AfxTestType(&d, IDC_ENTRY_UNIT_PRICE_1, "2,50");
        EXPECT_EQ(Text(d, IDC_ENTRY_QTY_1), "1,5");
        EXPECT_EQ(d.m_strQtyPage1[0], "1.5");
        EXPECT_EQ(d.m_strUnitPricePage1[0], "2.50");
        EXPECT_EQ(Text(d, IDC_ENTRY_LINE_TOTAL_1), "3,75 €");
        EXPECT_EQ(Text(d, IDC_ENTRY_NET_TOTAL), "3,75 €");
        Leave(d);
    });
    // Typing a comma raises no message box.
    EXPECT_TRUE(script.MessageBoxes().empty());
}

TEST_F(EntryDialogTest, VatRateIsShownWithCommaAndPercent)
{
    // "7.125" is expected as "7,13 %", so the rate's display rounds a half up to two decimals.
    for (auto [pszRate, pszShown] : {std::pair{"19", "19,00 %"}, std::pair{"7.5", "7,50 %"}, std::pair{"0", "0,00 %"},
                                     std::pair{"7.125", "7,13 %"}}) {
        dlg.m_dVatRate = Number(pszRate);
        // The same dlg is opened once for each rate.
        Run([&](CHandeingabeDlg& d) {
            EXPECT_EQ(Text(d, IDC_ENTRY_VAT_RATE), pszShown);
            Leave(d);
        });
    }
}

TEST_F(EntryDialogTest, WithPageOneShownEmptyPageTwoLinesCountZeroAndGetThePointText)
{
    // Slots 0 to 11 fill page 1 with twelve rows of 1 × 1, which gives 12,00 €; slot 12 is row 1
    // of page 2, with 2 × 5.
    for (int s = 0; s < 12; ++s)
        FillSlot(s, "1", "", "1", "Ware");
    FillSlot(12, "2", "", "5", "Zweite Seite");
    // A stale total is planted on page 2's row 2; opening resets it to zero with the point text
    // "0.00 €", while row 1's text stays empty.
    dlg.m_dLineTotalPage2[1] = Money::FromCents(9900);   // stale: row 2 of page 2 has neither quantity nor price
    dlg.m_strLineTotalPage2[1] = "99,00 €";
    Run([](CHandeingabeDlg& d) {
        EXPECT_EQ(d.m_dLineTotalPage2[1].Text(), "0,00 €");
        EXPECT_EQ(d.m_strLineTotalPage2[1], "0.00 €");
        EXPECT_EQ(d.m_strLineTotalPage2[0], "");   // page 2 not shown yet: its texts are not rewritten
        EXPECT_EQ(Text(d, IDC_ENTRY_NET_TOTAL), "12,00 €");
        // After the click, the first line-total control shows page 2's row 1 (2 × 5 = 10,00 €),
        // and the net grows from 12,00 € to 22,00 €.
        AfxTestClick(&d, IDC_ENTRY_SHOW_PAGE_2);
        EXPECT_EQ(Text(d, IDC_ENTRY_LINE_TOTAL_1), "10,00 €");
        EXPECT_EQ(Text(d, IDC_ENTRY_LINE_TOTAL_2), "0,00 €");
        EXPECT_EQ(Text(d, IDC_ENTRY_NET_TOTAL), "22,00 €");
        // Page 1's stored line text is now in comma form.
        EXPECT_EQ(d.m_strLineTotalPage1[0], "1,00 €");
        Leave(d);
    });
}

TEST_F(EntryDialogTest, PageSwitchShowsStoredPointsAsCommas)
{
    // Point text in every page-1 slot: the screen shows it with commas, and the store keeps the
    // point.
    for (int s = 0; s < 12; ++s)
        FillSlot(s, "2.5", "", "3.5", "Ware");
    Run([](CHandeingabeDlg& d) {
        EXPECT_EQ(Text(d, IDC_ENTRY_QTY_1), "2,5");
        EXPECT_EQ(Text(d, IDC_ENTRY_UNIT_PRICE_1), "3,5");
        EXPECT_EQ(d.m_strUnitPricePage1[0], "3.5");
        Leave(d);
    });
}

}  // namespace
