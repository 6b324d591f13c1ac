/*
 * Tests typing and page behaviour in the entry dialog. A point typed into a quantity or price is
 * refused by an information box and removed, while descriptions and units keep it. Edits go to the
 * store of the page shown, and the page 2 button follows the twelfth page 1 description. The tests
 * also check that unit combos show their stored text, that Escape and the close box leave the
 * dialog open, that typed data survives reopening and that delete buttons wait for the 250 ms
 * timer.
 */
#include "EntryTestSupport.h"

using namespace zentavo;

namespace {

const char kPointText[] = "Geben Sie Bitte ein Komma für die \nKommastellen ein. Beispiel: 99,99";

TEST_F(EntryDialogTest, ATypedPointIsRefusedOnceAndTheCaretStaysWhereItStood)
{
    FillSlot(1, "1", "", "4", "Ware");
    Run([this](CHandeingabeDlg& d) {
        AfxTestType(&d, IDC_ENTRY_QTY_1, "12");
        // Kept to prove that the refused point causes no recalculation of the total.
        const CString netBefore = Text(d, IDC_ENTRY_NET_TOTAL);
        script.MessageBox(IDOK);
        AfxTestType(&d, IDC_ENTRY_QTY_1, ".");
        EXPECT_EQ(Text(d, IDC_ENTRY_QTY_1), "12");
        EXPECT_EQ(d.m_strQtyPage1[0], "12");
        EXPECT_EQ(Text(d, IDC_ENTRY_NET_TOTAL), netBefore);
        AfxTestType(&d, IDC_ENTRY_QTY_1, "3");   // the caret stands where the point was
        EXPECT_EQ(Text(d, IDC_ENTRY_QTY_1), "123");
        Leave(d);
    });
    const auto boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].strText, kPointText);
    EXPECT_EQ(boxes[0].strCaption, "Falsches Zeichen...");
    EXPECT_EQ(boxes[0].nType & MB_ICONMASK, UINT(MB_ICONINFORMATION));
}

// The box runs its own loop: Enter closes it and presses nothing in the dialog behind it.
TEST_F(EntryDialogTest, EnterOnTheWrongCharacterBoxClosesOnlyTheBox)
{
    FillSlot(0, "", "", "3", "Ware");
    bool bOpenAfterBox = false;
    CString qtyAfterBox;
    // The callback runs once the dialog is modal; the nested Live answers the message box from
    // within the box's own loop by pressing Enter.
    script.Live(AfxModalKind::Dialog, [&] {
        AfxTestType(&dlg, IDC_ENTRY_QTY_1, "5");
        script.Live(AfxModalKind::MessageBox, [] { AfxTestKey(nullptr, 0, VK_RETURN); });
        AfxTestType(&dlg, IDC_ENTRY_QTY_1, ".");
        // Checked right after the box closes: the Enter must not have reached the entry dialog's
        // default button.
        bOpenAfterBox = dlg.ContinueModal() != FALSE;
        qtyAfterBox = Text(dlg, IDC_ENTRY_QTY_1);
        // Moves the caret to the end so that "12" is appended, giving 512.
        AfxTestKey(&dlg, IDC_ENTRY_QTY_1, VK_END);
        AfxTestType(&dlg, IDC_ENTRY_QTY_1, "12");
        AfxTestClick(&dlg, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(bOpenAfterBox);
    EXPECT_EQ(qtyAfterBox, "5");
    EXPECT_EQ(dlg.m_strQtyPage1[0], "512");
    // 512 × 3 = 1536, so the line total is computed from the whole quantity typed around the box.
    EXPECT_EQ(dlg.m_strLineTotalPage1[0], "1536,00 €");
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].strCaption, "Falsches Zeichen...");
}

TEST_F(EntryDialogTest, EnterOnThePlausibilityBoxClosesItWithoutASecondOne)
{
    // A line with a quantity and a description but no price fails the plausibility check on OK.
    FillSlot(0, "1", "", "", "Ohne Preis");
    bool bOpenAfterBox = false;
    script.Live(AfxModalKind::Dialog, [&] {
        script.Live(AfxModalKind::MessageBox, [] { AfxTestKey(nullptr, 0, VK_RETURN); });
        AfxTestClick(&dlg, IDOK);
        // The dialog must stay open after the refusal, and only one box may have been shown.
        bOpenAfterBox = dlg.ContinueModal() != FALSE;
        Leave(dlg);
    });
    dlg.DoModal();
    EXPECT_TRUE(bOpenAfterBox);
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].strCaption, "Plausibilitäts - Prüfung...");
}

TEST_F(EntryDialogTest, APointInADescriptionOrAUnitIsAccepted)
{
    Run([](CHandeingabeDlg& d) {
        AfxTestType(&d, IDC_ENTRY_DESCRIPTION_1, "Art.-Nr. 5");
        AfxTestType(&d, IDC_ENTRY_UNIT_1, "Pck.");
        EXPECT_EQ(d.m_strDescriptionPage1[0], "Art.-Nr. 5");
        EXPECT_EQ(d.m_strUnitPage1[0], "Pck.");
        Leave(d);
    });
    EXPECT_TRUE(script.MessageBoxes().empty());
}

TEST_F(EntryDialogTest, WithPageTwoShownChangesGoToThePageTwoStore)
{
    for (int s = 0; s < 12; ++s)
        FillSlot(s, "1", "", "1", "Ware");
    Run([](CHandeingabeDlg& d) {
        AfxTestClick(&d, IDC_ENTRY_SHOW_PAGE_2);
        AfxTestType(&d, IDC_ENTRY_QTY_3, "7");
        AfxTestType(&d, IDC_ENTRY_DESCRIPTION_3, "Nachtrag");
        EXPECT_EQ(d.m_strQtyPage2[2], "7");
        EXPECT_EQ(d.m_strDescriptionPage2[2], "Nachtrag");
        // The page 1 stores at the same row keep their values, so the row controls write only to
        // the store of the page shown.
        EXPECT_EQ(d.m_strQtyPage1[2], "1");
        EXPECT_EQ(d.m_strDescriptionPage1[2], "Ware");
        Leave(d);
    });
}

TEST_F(EntryDialogTest, PageTwoButtonFollowsTheTwelfthPageOneDescription)
{
    // Eleven lines leave the twelfth page 1 description empty, so the page 2 button starts
    // disabled and follows typing and deleting in that field.
    for (int s = 0; s < 11; ++s)
        FillSlot(s, "1", "", "1", "Ware");
    Run([](CHandeingabeDlg& d) {
        EXPECT_FALSE(Enabled(d, IDC_ENTRY_SHOW_PAGE_2));
        AfxTestType(&d, IDC_ENTRY_DESCRIPTION_12, "X");
        EXPECT_TRUE(Enabled(d, IDC_ENTRY_SHOW_PAGE_2));
        AfxTestKey(&d, IDC_ENTRY_DESCRIPTION_12, VK_BACK);
        EXPECT_FALSE(Enabled(d, IDC_ENTRY_SHOW_PAGE_2));
        Leave(d);
    });
}

// The unit combos show the member's text exactly, whatever the list holds.
class EntryUnitText : public EntryDialogTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EntryUnitText, TheComboShowsTheStoredUnitByteForByte)
{
    const CString unit = GetParam();
    FillSlot(0, "1", unit, "1", "Ware");
    Run([&](CHandeingabeDlg& d) {
        EXPECT_EQ(Text(d, IDC_ENTRY_UNIT_1), unit);
        AfxTestMouseMove(&d, POINT{5, 390});   // a mouse move writes the members again
        EXPECT_EQ(Text(d, IDC_ENTRY_UNIT_1), unit);
        Leave(d);
    });
    EXPECT_EQ(dlg.m_strUnitPage1[0], unit);
}

// The values include case variants of list entries such as "stück" and "KG", which must not be
// replaced by the list's "Stück" or "kg".
INSTANTIATE_TEST_SUITE_P(Units, EntryUnitText, ::testing::Values("", "St", "h", "Stück", "stück", "KG"));

TEST_F(EntryDialogTest, TheUnitListHoldsTheSixteenUnitsSorted)
{
    Run([](CHandeingabeDlg& d) {
        auto* pCombo = static_cast<CComboBox*>(d.GetDlgItem(IDC_ENTRY_UNIT_1));
        std::vector<CString> items;
        for (int i = 0; i < pCombo->GetCount(); ++i) {
            CString item;
            pCombo->GetLBText(i, item);
            items.push_back(item);
        }
        // The sort ignores case, so "Kt" falls between "kg" and "Liter", and "VE" between "t" and
        // "Ztr".
        EXPECT_EQ(items, (std::vector<CString>{"dz", "g", "ha", "hl", "kg", "Kt", "Liter", "m", "m²", "m³", "ml", "Ster",
                                               "Stück", "t", "VE", "Ztr"}));
        Leave(d);
    });
}

TEST_F(EntryDialogTest, EscapeAndTheCloseBoxLeaveTheDialogOpen)
{
    Run([](CHandeingabeDlg& d) {
        // Escape is sent to an edit control, and the dialog must stay open, just as it must for
        // the close box.
        AfxTestKey(&d, IDC_ENTRY_LAST_NAME, VK_ESCAPE);
        EXPECT_TRUE(d.ContinueModal());
        AfxTestCloseBox(&d);
        EXPECT_TRUE(d.ContinueModal());
        Leave(d);
    });
}

TEST_F(EntryDialogTest, TypedDataStaysBetweenOpenings)
{
    Run([](CHandeingabeDlg& d) {
        AfxTestType(&d, IDC_ENTRY_LAST_NAME, "Muster");
        AfxTestType(&d, IDC_ENTRY_QTY_2, "3");
        AfxTestType(&d, IDC_ENTRY_UNIT_PRICE_2, "4,5");
        AfxTestType(&d, IDC_ENTRY_DESCRIPTION_2, "Schrauben");
        Leave(d);
    });
    EXPECT_EQ(dlg.m_nPage, 1);
    // The second opening reads everything back from the members, including the line total 3 × 4,5
    // = 13,50 € recalculated from them.
    Run([](CHandeingabeDlg& d) {
        EXPECT_EQ(Text(d, IDC_ENTRY_LAST_NAME), "Muster");
        EXPECT_EQ(Text(d, IDC_ENTRY_QTY_2), "3");
        EXPECT_EQ(Text(d, IDC_ENTRY_UNIT_PRICE_2), "4,5");
        EXPECT_EQ(Text(d, IDC_ENTRY_DESCRIPTION_2), "Schrauben");
        EXPECT_EQ(Text(d, IDC_ENTRY_LINE_TOTAL_2), "13,50 €");
        EXPECT_TRUE(Visible(d, IDC_ENTRY_DELETE_ADDRESS));
        Leave(d);
    });
}

TEST_F(EntryDialogTest, DeleteButtonsAppearWithinAQuarterSecond)
{
    // Only a quantity is filled, so row 1 gets a delete button while the empty row 2 does not.
    FillSlot(0, "1", "", "", "");
    Run([](CHandeingabeDlg& d) {
        EXPECT_FALSE(Visible(d, IDC_ENTRY_DELETE_ROW_1));
        EXPECT_FALSE(Visible(d, IDC_ENTRY_DELETE_ALL));
        AfxTestAdvanceClock(250);
        EXPECT_TRUE(Visible(d, IDC_ENTRY_DELETE_ROW_1));
        EXPECT_TRUE(Visible(d, IDC_ENTRY_DELETE_ALL));
        EXPECT_FALSE(Visible(d, IDC_ENTRY_DELETE_ROW_2));
        Leave(d);
    });
}

TEST_F(EntryDialogTest, BeforeTheFirstShowingThePageIsZero)
{
    // Without DoModal the page member has not yet been set to 1 or 2.
    EXPECT_EQ(dlg.m_nPage, 0);
}

}  // namespace
