// Button 1008: the selected product into the first free line slot, the count of free slots, and
// the notice once all 24 are taken.
#include "ProductListFixture.h"

#include "resources/zentavo/resource.h"

using namespace zentavo;

namespace {

using Captions = std::vector<std::string>;

class ProductPick : public ProductListTest {
protected:
    void SetUp() override
    {
        ProductListTest::SetUp();
        WriteTestDataFile("Produktdaten1.dat", kBrettAndLeim);
    }

    // Every slot's description filled but those listed.
    void FillSlotsBut(std::initializer_list<int> free)
    {
        dlg.m_nFreeSlots = int(free.size());
        for (int k = 0; k < CProduktlisteDlg::kSlots; ++k)
            dlg.m_strSlotDescription[k] = std::find(free.begin(), free.end(), k) == free.end() ? "belegt" : "";
    }

    // Picks the row nRow (-1: none) nClicks times, then ends the dialog with nEnd.
    INT_PTR Pick(int nRow, int nClicks = 1, int nEnd = IDOK)
    {
        return Run([=](CProduktlisteDlg& d) {
            if (nRow >= 0)
                AfxTestClickListItem(&d, IDC_PRODUCT_ROWS, nRow);
            for (int i = 0; i < nClicks; ++i)
                AfxTestClick(&d, IDC_PRODUCT_PICK);
            AfxTestClick(&d, nEnd);
        });
    }
};

struct PickCase {
    const char* pszName;
    int nRow;
    const char* pszDescription;
    const char* pszUnit;
    const char* pszPrice;
};

class ProductPickRow : public ProductPick, public ::testing::WithParamInterface<PickCase> {};

// Slot 3 is the only free one of page 1; its old unit and price give way, its quantity is not ours.
TEST_P(ProductPickRow, FillsTheFirstFreeSlotAsTheListShowsIt)
{
    const PickCase& c = GetParam();
    FillSlotsBut({3, 12});
    dlg.m_strSlotUnit[3] = "alt";
    dlg.m_strSlotPrice[3] = "1,00";
    Pick(c.nRow);
    EXPECT_EQ(dlg.m_strSlotDescription[3], CString(c.pszDescription));
    EXPECT_EQ(dlg.m_strSlotUnit[3], CString(c.pszUnit));
    EXPECT_EQ(dlg.m_strSlotPrice[3], CString(c.pszPrice));
    EXPECT_EQ(dlg.m_strSlotDescription[12], CString());
    EXPECT_EQ(dlg.m_nFreeSlots, 1);
    EXPECT_TRUE(dlg.m_bProductsTaken);
    EXPECT_EQ(g_strFreeSlotsCaption, CString("Produkt für Rechnung wählen   >>   1  von  24  frei"));
}

INSTANTIATE_TEST_SUITE_P(Table, ProductPickRow, ::testing::Values(
    PickCase{"two_rows", 0, "Brett\r\ngehobelt", "m", "4,50 \x80 "},
    PickCase{"one_row_at_the_end", 2, "Leim\r\n", "kg", "9,00 \x80 "}),
    [](const ::testing::TestParamInfo<PickCase>& info) { return std::string(info.param.pszName); });

TEST_F(ProductPick, AOneRowProductBeforeAnotherGetsNoSecondLine)
{
    WriteTestDataFile("Produktdaten1.dat", std::string("Leim\r\nkg\r\n9,00 \x80 \r\nD3\r\n") + kBrettAndLeim);
    FillSlotsBut({0});
    Pick(0);
    EXPECT_EQ(dlg.m_strSlotDescription[0], CString("Leim\r\n"));
}

TEST_F(ProductPick, ASecondLineIsRefusedAndNoSlotChanges)
{
    FillSlotsBut({5});
    dlg.m_strSlotUnit[5] = "alt";
    Answer(IDOK);
    EXPECT_EQ(Pick(1), IDOK);
    EXPECT_EQ(MessageCaptions(), Captions{"Produkt in Rechnung übernehmen..."});
    EXPECT_EQ(dlg.m_strSlotDescription[5], CString());
    EXPECT_EQ(dlg.m_strSlotUnit[5], CString("alt"));
    EXPECT_EQ(dlg.m_nFreeSlots, 1);
    EXPECT_TRUE(dlg.m_bProductsTaken);
}

TEST_F(ProductPick, EachClickTakesOneSlotAndTheLastSlotTakenIsTheLastMark)
{
    Answer(IDOK);
    Pick(2, 25);
    for (int k = 0; k < CProduktlisteDlg::kSlots; ++k)
        EXPECT_EQ(dlg.m_strSlotDescription[k], CString("Leim\r\n")) << k;
    EXPECT_EQ(dlg.m_nFreeSlots, 0);
    EXPECT_EQ(dlg.m_bSlotFilled[23], 0);   // the 25th click handled no slot
    EXPECT_EQ(g_strFreeSlotsCaption, CString("Produkt für Rechnung wählen   >>   0  von  24  frei"));
    // The click that takes the last slot shows nothing; the 25th shows the notice.
    EXPECT_EQ(MessageCaptions(), Captions{"Produktübernahme in Rechnung..."});
    EXPECT_EQ(g_strSlotsFullNotice, CString("NO"));
}

TEST_F(ProductPick, ThePickOfTheLastSlotMarksIt)
{
    FillSlotsBut({23});
    Pick(2);
    EXPECT_EQ(dlg.m_bSlotFilled[23], 1);
    EXPECT_EQ(dlg.m_strSlotDescription[23], CString("Leim\r\n"));
}

// With no slot free from the start of the run, the first click only arms the notice.
TEST_F(ProductPick, AFullInvoiceShowsTheNoticeFromTheSecondClickOn)
{
    FillSlotsBut({});
    Answer(IDOK);
    Answer(IDOK);
    Pick(0, 3);
    EXPECT_EQ(MessageCaptions(), (Captions{"Produktübernahme in Rechnung...", "Produktübernahme in Rechnung..."}));
    // The state outlives the opening: the next one's first click shows the notice.
    Answer(IDOK);
    Pick(0, 1);
    EXPECT_EQ(MessageCaptions().size(), 3u);
}

TEST_F(ProductPick, NoRowSelectedIsToldFirstThenTheNotice)
{
    FillSlotsBut({});
    g_strSlotsFullNotice = "NO";
    Answer(IDOK);
    Answer(IDOK);
    Pick(-1);
    EXPECT_EQ(MessageCaptions(), (Captions{"Übernahme in Rechnung...", "Produktübernahme in Rechnung..."}));
    EXPECT_FALSE(dlg.m_bProductsTaken);
}

TEST_F(ProductPick, CancelDropsTheTakenMark)
{
    Pick(0, 1, IDCANCEL);
    EXPECT_FALSE(dlg.m_bProductsTaken);
}

}  // namespace
