/*
 * Tests deleting one row and clearing all input in the entry dialog. Each test queues a
 * message-box answer, advances the test clock so the delete buttons are shown, then clicks. The
 * parameterised test compares all 24 slots against the expected upward shift and checks the net
 * total against the remaining quantities. Answering no leaves everything as it was.
 */
#include "EntryTestSupport.h"

#include <string>

using namespace zentavo;

namespace {

// The question for rows whose removal shifts several following slots up; its blank-padded lines
// are compared byte for byte with the box text.
const char kLongQuestion[] =
    "Wollen Sie diese Zeile wirklich löschen? \n                                         \n"
    "Falls Sie die Zeile löschen, werden die  \nnachfolgenden Einträge (falls vorhanden) \nnach oben verschoben.";
const char kSecondLastQuestion[] =
    "Wollen Sie diese Zeile wirklich löschen? \n                                         \n"
    "Falls Sie die Zeile löschen, wird der    \nletzte Eintrag (falls vorhanden) nach    \noben verschoben.";
// Asked only for the very last slot (page 2, row 12), where nothing follows that could move.
const char kLastQuestion[] = "Wollen Sie diese Zeile wirklich löschen? \n";

// Slot s holds quantity s + 1, unit "kg", price 1 and description "Zeile s".
std::string DescriptionOf(int s)
{
    return "Zeile " + std::to_string(s);
}

// One row deletion: how many slots are filled before the dialog opens, which page and row is
// deleted, the question expected and where the page ends up.
struct DeleteCase {
    const char* name;
    int nFilledSlots;
    int nPage;
    int nRow;            // 1 to 12
    const char* question;
    int nFirstMoved;     // slot that now holds its successor; slots before it keep theirs
    int nShownPage;      // the page shown afterwards
};

// Slots run 0 to 23, twelve per page, so page 2 row 5 is slot 16; the last two cases cover the
// shorter questions for slots 22 and 23.
const DeleteCase kDeleteCases[] = {
    {"PageOneRowThreeMovesAcrossThePages", 24, 1, 3, kLongQuestion, 2, 1},
    {"PageOneRowTwelveWithPageTwoEmpty", 12, 1, 12, kLongQuestion, 11, 1},
    {"PageTwoRowFiveLeavesPageOne", 24, 2, 5, kLongQuestion, 16, 2},
    {"PageTwoRowElevenAsksForTheLastEntry", 24, 2, 11, kSecondLastQuestion, 22, 2},
    {"PageTwoRowTwelveAsksShortly", 24, 2, 12, kLastQuestion, 23, 2},
};

class EntryDeleteRow : public EntryDialogTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(EntryDeleteRow, TheFollowingLinesMoveUpAndTheLastSlotEmpties)
{
    const DeleteCase& c = GetParam();
    for (int s = 0; s < c.nFilledSlots; ++s)
        FillSlot(s, std::to_string(s + 1).c_str(), "kg", "1", DescriptionOf(s).c_str());
    Run([&](CHandeingabeDlg& d) {
        if (c.nPage == 2)
            AfxTestClick(&d, IDC_ENTRY_SHOW_PAGE_2);
        // The delete buttons appear only after the dialog's 250 ms timer has run, so the clock is
        // advanced before any click.
        AfxTestAdvanceClock(250);
        // The answer is queued before the click so that the box raised during the click is
        // answered with yes.
        script.MessageBox(IDYES);
        AfxTestClick(&d, kEntryRows[c.nRow - 1].nDeleteRow);
        EXPECT_EQ(d.m_nPage, c.nShownPage);
        Leave(d);
    });
    const auto boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].strText, c.question);
    EXPECT_EQ(boxes[0].strCaption, "Zeile löschen...");
    EXPECT_EQ(boxes[0].nType & MB_TYPEMASK, UINT(MB_YESNO));
    // Slot index of the deleted row, e.g. page 2 row 5 gives (2 - 1) × 12 + 5 - 1 = 16, which the
    // table's nFirstMoved must match.
    const int nDeleted = (c.nPage - 1) * 12 + c.nRow - 1;
    EXPECT_EQ(c.nFirstMoved, nDeleted);
    for (int s = 0; s < 24; ++s) {
        // Slots before the deleted one keep their own line and later slots hold their successor's;
        // with 24 filled, slot 23 reads source 24, which is unfilled and so empty.
        const int nSource = s < nDeleted ? s : s + 1;
        const bool bFilled = nSource < c.nFilledSlots;
        const CHandeingabeDlg::SlotStores slot = dlg.Slot(s);
        EXPECT_EQ(slot.description, bFilled ? CString(DescriptionOf(nSource).c_str()) : CString()) << "slot " << s;
        EXPECT_EQ(slot.unit, bFilled ? "kg" : "") << "slot " << s;
    }
    // Totals of all remaining lines: quantities 1..n without the deleted one, price 1.
    const int nSum = c.nFilledSlots * (c.nFilledSlots + 1) / 2 - (nDeleted + 1);
    // With n lines of quantity 1..n at price 1, the total left is n(n+1)/2 minus the deleted
    // quantity; e.g. 24 lines with slot 2 deleted give 300 − 3 = 297, i.e. 29 700 cents.
    EXPECT_EQ(dlg.m_dNetTotal, Money::FromCents(100LL * nSum));
}

INSTANTIATE_TEST_SUITE_P(Cases, EntryDeleteRow, ::testing::ValuesIn(kDeleteCases),
                         [](const ::testing::TestParamInfo<DeleteCase>& info) { return info.param.name; });

TEST_F(EntryDialogTest, AnsweringNoChangesNothing)
{
    FillSlot(0, "2", "kg", "3", "Eins");
    FillSlot(1, "4", "kg", "5", "Zwei");
    Run([this](CHandeingabeDlg& d) {
        AfxTestAdvanceClock(250);
        script.MessageBox(IDNO);
        AfxTestClick(&d, IDC_ENTRY_DELETE_ROW_1);
        EXPECT_EQ(Text(d, IDC_ENTRY_DESCRIPTION_1), "Eins");
        // 2 × 3 + 4 × 5 = 26, so this total proves that both lines are still counted.
        EXPECT_EQ(Text(d, IDC_ENTRY_NET_TOTAL), "26,00 €");
        AfxTestAdvanceClock(250);
        EXPECT_TRUE(Visible(d, IDC_ENTRY_DELETE_ROW_1));   // the timer brings the button back
        Leave(d);
    });
    EXPECT_EQ(dlg.m_strDescriptionPage1[0], "Eins");
    EXPECT_EQ(dlg.m_strDescriptionPage1[1], "Zwei");
}

TEST_F(EntryDialogTest, DeletingTheOnlyLineHidesClearAllAndZeroesTheTotals)
{
    FillSlot(0, "2", "kg", "3", "Eins");
    Run([this](CHandeingabeDlg& d) {
        AfxTestAdvanceClock(250);
        EXPECT_TRUE(Visible(d, IDC_ENTRY_DELETE_ALL));
        script.MessageBox(IDYES);
        AfxTestClick(&d, IDC_ENTRY_DELETE_ROW_1);
        EXPECT_FALSE(Visible(d, IDC_ENTRY_DELETE_ALL));
        EXPECT_EQ(Text(d, IDC_ENTRY_NET_TOTAL), "0,00 €");
        EXPECT_EQ(Text(d, IDC_ENTRY_GROSS_TOTAL), "0,00 €");
        Leave(d);
    });
}

TEST_F(EntryDialogTest, ClearAllEmptiesLinesTotalsAndAddressOnThePageShown)
{
    for (int s = 0; s < 14; ++s)
        FillSlot(s, "1", "kg", "2", "Ware");
    dlg.m_strCustomerLastName = "Muster";
    dlg.m_strCustomerTown = "12345 Ort";
    Run([this](CHandeingabeDlg& d) {
        AfxTestClick(&d, IDC_ENTRY_SHOW_PAGE_2);
        AfxTestAdvanceClock(250);
        script.MessageBox(IDYES);
        AfxTestClick(&d, IDC_ENTRY_DELETE_ALL);
        EXPECT_EQ(d.m_nPage, 2);
        EXPECT_EQ(Text(d, IDC_ENTRY_QTY_1), "");
        EXPECT_EQ(Text(d, IDC_ENTRY_LINE_TOTAL_1), "");
        EXPECT_EQ(Text(d, IDC_ENTRY_NET_TOTAL), "");
        EXPECT_EQ(Text(d, IDC_ENTRY_LAST_NAME), "");
        EXPECT_FALSE(Enabled(d, IDC_ENTRY_SHOW_PAGE_2));
        EXPECT_FALSE(Visible(d, IDC_ENTRY_DELETE_ALL));
        EXPECT_TRUE(Visible(d, IDC_ENTRY_DELETE_ADDRESS));   // left as it was
        Leave(d);
    });
    const auto boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].strText, "Wollen Sie wirklich alle Eingaben löschen? \n");
    EXPECT_EQ(boxes[0].strCaption, "Alles löschen...");
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(dlg.m_strQtyPage1[i].IsEmpty());
        EXPECT_TRUE(dlg.m_strDescriptionPage2[i].IsEmpty());
        // After clearing, page 1's numeric line totals read 0,00 € while page 2's line total
        // strings are empty.
        EXPECT_EQ(dlg.m_dLineTotalPage1[i].Text(), "0,00 €");
        EXPECT_TRUE(dlg.m_strLineTotalPage2[i].IsEmpty());
    }
    EXPECT_TRUE(dlg.m_strCustomerTown.IsEmpty());
    EXPECT_TRUE(dlg.m_strGrossTotal.IsEmpty());
}

TEST_F(EntryDialogTest, ClearAllAnsweredNoKeepsEverything)
{
    FillSlot(0, "1", "kg", "2", "Ware");
    Run([this](CHandeingabeDlg& d) {
        AfxTestAdvanceClock(250);
        script.MessageBox(IDNO);
        AfxTestClick(&d, IDC_ENTRY_DELETE_ALL);
        EXPECT_EQ(Text(d, IDC_ENTRY_NET_TOTAL), "2,00 €");
        Leave(d);
    });
    EXPECT_EQ(dlg.m_strDescriptionPage1[0], "Ware");
}

}  // namespace
