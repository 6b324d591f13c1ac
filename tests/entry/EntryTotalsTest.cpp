#include "EntryTestSupport.h"

#include <vector>

namespace {

struct TotalsCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> rows;   // quantity and unit price of page-1 rows
    double dVatRate;
    std::vector<const char*> lineTotals;                      // shown line totals of those rows
    const char* net;
    const char* vat;
    const char* gross;
};

const TotalsCase kTotalsCases[] = {
    {"EmptyRow", {{"", ""}}, 19, {"0,00 €"}, "0,00 €", "0,00 €", "0,00 €"},
    {"PriceWithoutQuantity", {{"", "5,00"}}, 19, {"0,00 €"}, "0,00 €", "0,00 €", "0,00 €"},
    {"CommaQuantityAndPrice", {{"1,5", "2,50"}}, 0, {"3,75 €"}, "3,75 €", "0,00 €", "3,75 €"},
    {"TieRoundsDownToEven", {{"1", "0,125"}}, 0, {"0,12 €"}, "0,12 €", "0,00 €", "0,12 €"},
    {"TieRoundsUpToEven", {{"3", "0,125"}}, 0, {"0,38 €"}, "0,38 €", "0,00 €", "0,38 €"},
    {"LineTotalsAddedUnrounded", {{"1", "0,004"}, {"1", "0,004"}, {"1", "0,004"}}, 0, {"0,00 €", "0,00 €", "0,00 €"},
     "0,01 €", "0,00 €", "0,01 €"},
    {"HundredAtNineteen", {{"1", "100"}}, 19, {"100,00 €"}, "100,00 €", "19,00 €", "119,00 €"},
    {"VatOfTenFiveRoundsUp", {{"1", "10,05"}}, 19, {"10,05 €"}, "10,05 €", "1,91 €", "11,96 €"},
    {"RateZero", {{"2", "7"}}, 0, {"14,00 €"}, "14,00 €", "0,00 €", "14,00 €"},
    {"NegativeQuantity", {{"-5", "1"}}, 19, {"-5,00 €"}, "-5,00 €", "-0,95 €", "-5,95 €"},
    {"NoGrouping", {{"1", "1234567,891"}}, 0, {"1234567,89 €"}, "1234567,89 €", "0,00 €", "1234567,89 €"},
    {"TextReadAsLeadingNumber", {{"12 Stück", "1"}, {"abc", "3"}, {"1e3", "1"}}, 0, {"12,00 €", "0,00 €", "1000,00 €"},
     "1012,00 €", "0,00 €", "1012,00 €"},
    {"SeveralCommasReadUpToTheSecondPoint", {{"1,5,0", "2"}}, 0, {"3,00 €"}, "3,00 €", "0,00 €", "3,00 €"},
};

class EntryTotals : public EntryDialogTest, public ::testing::WithParamInterface<TotalsCase> {};

TEST_P(EntryTotals, OpeningComputesLineTotalsAndTotals)
{
    const TotalsCase& c = GetParam();
    for (size_t i = 0; i < c.rows.size(); ++i)
        FillSlot(int(i), c.rows[i].first, "", c.rows[i].second, "Ware");
    dlg.m_dVatRate = c.dVatRate;
    Run([&](CHandeingabeDlg& d) {
        for (size_t i = 0; i < c.lineTotals.size(); ++i)
            EXPECT_EQ(Text(d, kEntryRows[i].nLineTotal), c.lineTotals[i]) << "row " << i + 1;
        EXPECT_EQ(Text(d, IDC_ENTRY_NET_TOTAL), c.net);
        EXPECT_EQ(Text(d, IDC_ENTRY_VAT_AMOUNT), c.vat);
        EXPECT_EQ(Text(d, IDC_ENTRY_GROSS_TOTAL), c.gross);
        Leave(d);
    });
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
    EXPECT_TRUE(script.MessageBoxes().empty());
}

TEST_F(EntryDialogTest, VatRateIsShownWithCommaAndPercent)
{
    for (auto [dRate, pszShown] : {std::pair{19.0, "19,00 %"}, std::pair{7.5, "7,50 %"}, std::pair{0.0, "0,00 %"}}) {
        dlg.m_dVatRate = dRate;
        Run([&](CHandeingabeDlg& d) {
            EXPECT_EQ(Text(d, IDC_ENTRY_VAT_RATE), pszShown);
            Leave(d);
        });
    }
}

TEST_F(EntryDialogTest, WithPageOneShownEmptyPageTwoLinesCountZeroAndGetThePointText)
{
    for (int s = 0; s < 12; ++s)
        FillSlot(s, "1", "", "1", "Ware");
    FillSlot(12, "2", "", "5", "Zweite Seite");
    dlg.m_dLineTotalPage2[1] = 99;   // stale: row 2 of page 2 has neither quantity nor price
    dlg.m_strLineTotalPage2[1] = "99,00 €";
    Run([](CHandeingabeDlg& d) {
        EXPECT_EQ(d.m_dLineTotalPage2[1], 0.0);
        EXPECT_EQ(d.m_strLineTotalPage2[1], "0.00 €");
        EXPECT_EQ(d.m_strLineTotalPage2[0], "");   // page 2 not shown yet: its texts are not rewritten
        EXPECT_EQ(Text(d, IDC_ENTRY_NET_TOTAL), "12,00 €");
        AfxTestClick(&d, IDC_ENTRY_SHOW_PAGE_2);
        EXPECT_EQ(Text(d, IDC_ENTRY_LINE_TOTAL_1), "10,00 €");
        EXPECT_EQ(Text(d, IDC_ENTRY_LINE_TOTAL_2), "0,00 €");
        EXPECT_EQ(Text(d, IDC_ENTRY_NET_TOTAL), "22,00 €");
        EXPECT_EQ(d.m_strLineTotalPage1[0], "1,00 €");
        Leave(d);
    });
}

TEST_F(EntryDialogTest, PageSwitchShowsStoredPointsAsCommas)
{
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
