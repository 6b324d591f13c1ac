// After a product leaves the shown list (deleted, or taken into the inputs to be edited) no row is
// selected: neither a pick nor a second delete takes a product the user did not choose.
#include "ProductListFixture.h"

#include "resources/zentavo/resource.h"

using namespace zentavo;

namespace {

struct LeavingProductCase {
    const char* pszName;
    int nList;           // the product list shown, 1 to 5
    int nRow;            // the row clicked
    UINT nButton;        // what takes the product out of the list
    int nRowsAfter;      // once the product is back or gone
    std::vector<int> answers;
    std::vector<std::string> captions;
};

class ProductLeavingTheList : public ProductListTest, public ::testing::WithParamInterface<LeavingProductCase> {};

TEST_P(ProductLeavingTheList, LeavesNoRowSelected)
{
    const LeavingProductCase& c = GetParam();
    WriteTestDataFile(("Produktdaten" + std::to_string(c.nList) + ".dat").c_str(), kBrettAndLeim);
    for (int nAnswer : c.answers)
        Answer(nAnswer);
    Run([&c](CProduktlisteDlg& d) {
        static const int kListButtons[] = {IDC_PRODUCT_LIST_1, IDC_PRODUCT_LIST_2, IDC_PRODUCT_LIST_3,
                                           IDC_PRODUCT_LIST_4, IDC_PRODUCT_LIST_5};
        AfxTestClick(&d, kListButtons[c.nList - 1]);
        AfxTestClickListItem(&d, IDC_PRODUCT_ROWS, c.nRow);
        AfxTestClick(&d, c.nButton);
        // An edited product goes back on top, as typed.
        if (c.nButton == IDC_PRODUCT_EDIT_ROW)
            AfxTestClick(&d, IDC_PRODUCT_INSERT_ROW);
        EXPECT_EQ(d.m_listProducts.GetNextItem(-1, LVNI_SELECTED), -1);
        EXPECT_EQ(d.m_listProducts.GetSelectedCount(), 0u);
        AfxTestClick(&d, IDC_PRODUCT_PICK);
        AfxTestClick(&d, IDC_PRODUCT_DELETE_ROW);
        EXPECT_EQ(d.m_listProducts.GetItemCount(), c.nRowsAfter);
        AfxTestClick(&d, IDCANCEL);
    });
    EXPECT_EQ(MessageCaptions(), c.captions);
    EXPECT_FALSE(dlg.m_bProductsTaken);
    EXPECT_EQ(dlg.m_strSlotDescription[0], CString());
    // Both refusals say what the user has to do first.
    for (const AfxModalRequest& box : script.MessageBoxes()) {
        if (box.strCaption == "Übernahme in Rechnung..." || box.strCaption == "Einträge löschen...") {
            EXPECT_EQ(box.strText, CString("Bitte wählen Sie zuerst eine Zeile aus.")) << box.strCaption.GetString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ProductLeavingTheList, ::testing::Values(
    LeavingProductCase{"product_of_two_rows_deleted", 1, 0, IDC_PRODUCT_DELETE_ROW, 1, {IDYES, IDOK, IDYES, IDOK},
                       {"Produktdaten - Löschen", "Übernahme in Rechnung...", "Produktdaten - Löschen", "Einträge löschen..."}},
    LeavingProductCase{"last_product_deleted", 3, 2, IDC_PRODUCT_DELETE_ROW, 2, {IDYES, IDOK, IDYES, IDOK},
                       {"Produktdaten - Löschen", "Übernahme in Rechnung...", "Produktdaten - Löschen", "Einträge löschen..."}},
    LeavingProductCase{"product_edited", 5, 0, IDC_PRODUCT_EDIT_ROW, 3, {IDOK, IDYES, IDOK},
                       {"Übernahme in Rechnung...", "Produktdaten - Löschen", "Einträge löschen..."}}),
    [](const ::testing::TestParamInfo<LeavingProductCase>& info) { return std::string(info.param.pszName); });

}  // namespace
