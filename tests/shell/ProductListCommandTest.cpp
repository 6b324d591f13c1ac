// "Produktliste": the entry dialog's line slots into the product list and back, and the entry
// dialog that products taken lead into.
#include "ZentavoFixture.h"

#include "resources/zentavo/resource.h"

#include "platform/test/afxtestinput.h"

#include <filesystem>

using namespace zentavo;

namespace {

constexpr char kBrett[] = "Brett\r\nm\r\n4,50 \x80 \r\n\r\ngehobelt\r\n\r\n\r\n\r\n";

class ProductListCommand : public StartedZentavoTest {
protected:
    void SetUp() override
    {
        StartedZentavoTest::SetUp();
        WriteFile(DataFile("Produktdaten1.dat"), kBrett);
    }

    // The product list's step that picks its first row nPicks times and ends with nEnd.
    void PickFirstRow(int nPicks, int nEnd = IDOK)
    {
        m_script.Dialog(IDD_PRODUCT_LIST, [=](CDialog& d) {
            AfxTestClickListItem(&d, IDC_PRODUCT_ROWS, 0);
            for (int i = 0; i < nPicks; ++i)
                AfxTestClick(&d, IDC_PRODUCT_PICK);
            AfxTestClick(&d, nEnd);
        });
    }
};

// Slots 0 to 12 have descriptions: the product goes to slot 13, page 2 row 2; its quantity stays.
TEST_F(ProductListCommand, APickLandsInTheFirstFreeSlotOfTheEntryDialog)
{
    for (int i = 0; i <= 12; ++i)
        m_pEntry->Slot(i).description = "belegt";
    m_pEntry->m_strQtyPage2[1] = "7";
    m_pEntry->m_strUnitPage2[2] = "nur Einheit";
    PickFirstRow(1);
    m_script.Dialog(IDD_MANUAL_ENTRY, [](CDialog& d) { d.EndDialog(IDCANCEL); });
    Command(ID_PRODUCT_LIST);
    EXPECT_EQ(m_pView->m_dlgProductList.m_nFreeSlots, 10);
    EXPECT_EQ(m_pEntry->m_strDescriptionPage2[1], CString("Brett\r\ngehobelt"));
    EXPECT_EQ(m_pEntry->m_strUnitPage2[1], CString("m"));
    EXPECT_EQ(m_pEntry->m_strUnitPricePage2[1], CString("4,50 \x80 "));
    EXPECT_EQ(m_pEntry->m_strQtyPage2[1], CString("7"));
    EXPECT_EQ(m_pEntry->m_strUnitPage2[2], CString("nur Einheit"));
    EXPECT_EQ(m_pEntry->m_strDescriptionPage2[0], CString("belegt"));
}

TEST_F(ProductListCommand, CancelOrNoPickOpensNoEntryDialogAndChangesNoSlot)
{
    m_pEntry->m_strUnitPage1[0] = "kg";
    PickFirstRow(1, IDCANCEL);
    Command(ID_PRODUCT_LIST);
    PickFirstRow(0);
    Command(ID_PRODUCT_LIST);
    EXPECT_EQ(m_pEntry->m_strDescriptionPage1[0], CString());
    EXPECT_EQ(m_pEntry->m_strUnitPage1[0], CString("kg"));
    EXPECT_EQ(m_script.Pending(), 0u);
}

TEST_F(ProductListCommand, AMissingCaptionFileReadsAsAnEmptyCaption)
{
    std::filesystem::remove(DataFile("ButtonProduktliste3.dat"));
    m_script.Dialog(IDD_PRODUCT_LIST, [](CDialog& d) {
        CString strCaption;
        d.GetDlgItemText(IDC_PRODUCT_LIST_3, strCaption);
        EXPECT_EQ(strCaption, CString());
        d.GetDlgItemText(IDC_PRODUCT_LIST_2, strCaption);
        EXPECT_EQ(strCaption, CString("Produktliste 2"));
        AfxTestClick(&d, IDCANCEL);
    });
    Command(ID_PRODUCT_LIST);
    EXPECT_TRUE(m_script.MessageBoxes().empty());
    EXPECT_EQ(ReadFile(DataFile("ButtonProduktliste3.dat")), "");
}

// The entry dialog the pick leads into takes the line over with OK.
TEST_F(ProductListCommand, ConfirmingTheEntryDialogPutsThePickOnTheInvoice)
{
    TypeOneLineInvoice(m_script);
    m_script.Dialog(IDD_MANUAL_ENTRY, [](CDialog& d) { AfxTestClick(&d, IDC_ENTRY_OPEN_PRODUCT_LIST); });
    PickFirstRow(1);
    m_script.Dialog(IDD_MANUAL_ENTRY, [](CDialog& d) {
        AfxTestType(&d, IDC_ENTRY_QTY_2, "3");
        AfxTestClick(&d, IDOK);
    });
    Command(ID_MANUAL_ENTRY);
    EXPECT_EQ(m_pView->m_form.m_strDescLine1[1], CString("Brett"));
    EXPECT_EQ(m_pView->m_form.m_strDescLine2[1], CString("gehobelt"));
    EXPECT_EQ(m_pView->m_form.m_strQtyUnit[1], CString("3 m"));
    EXPECT_EQ(m_pView->m_form.m_strUnitPrice[1], CString("4,50 \x80"));
    EXPECT_EQ(m_pView->m_form.m_strLinePrice[1], CString("13,50 \x80"));
    EXPECT_EQ(g_strNetTotal, CString("38,50 \x80"));
}

// Ended without OK, that entry dialog leaves the invoice as it was: no picked price beside a
// missing description.
TEST_F(ProductListCommand, AnEntryDialogEndedWithoutOkAfterAPickLeavesTheInvoiceAsItWas)
{
    TypeOneLineInvoice(m_script);
    m_script.Dialog(IDD_MANUAL_ENTRY, [](CDialog& d) { AfxTestClick(&d, IDC_ENTRY_OPEN_PRODUCT_LIST); });
    PickFirstRow(1);
    m_script.Dialog(IDD_MANUAL_ENTRY, [](CDialog& d) { d.EndDialog(IDCANCEL); });
    Command(ID_MANUAL_ENTRY);
    EXPECT_EQ(m_pView->m_form.m_strUnitPrice[1], CString());
    EXPECT_EQ(m_pView->m_form.m_strDescLine1[1], CString());
    EXPECT_EQ(m_pView->m_form.m_strLinePrice[0], CString("25,00 \x80"));
    EXPECT_EQ(g_strNetTotal, CString("25,00 \x80"));
    // The pick waits in the entry dialog for its next opening.
    EXPECT_EQ(m_pEntry->m_strDescriptionPage1[1], CString("Brett\r\ngehobelt"));
}

// Prices another program wrote into the list with grouping points are no prices the invoice can
// take: they count nothing in the entry dialog, and its OK names the first of them.
TEST_F(ProductListCommand, PickedPricesWithGroupingPointsAreRefusedInTheEntryDialog)
{
    WriteFile(DataFile("Produktdaten1.dat"), "Regal\r\nStück\r\n1.234 \x80 \r\n\r\n"
                                             "Platte\r\nStück\r\n12.345,67 \x80 \r\n\r\n");
    m_script.Dialog(IDD_PRODUCT_LIST, [](CDialog& d) {
        for (int nRow : {0, 1}) {
            AfxTestClickListItem(&d, IDC_PRODUCT_ROWS, nRow);
            AfxTestClick(&d, IDC_PRODUCT_PICK);
        }
        AfxTestClick(&d, IDOK);
    });
    m_script.Dialog(IDD_MANUAL_ENTRY, [this](CDialog& d) {
        auto Text = [&d](int nID) {
            CString strText;
            d.GetDlgItemText(nID, strText);
            return strText;
        };
        AfxTestType(&d, IDC_ENTRY_QTY_1, "1");
        AfxTestType(&d, IDC_ENTRY_QTY_2, "1");
        EXPECT_EQ(Text(IDC_ENTRY_LINE_TOTAL_1), CString("0,00 \x80"));
        EXPECT_EQ(Text(IDC_ENTRY_LINE_TOTAL_2), CString("0,00 \x80"));
        EXPECT_EQ(Text(IDC_ENTRY_NET_TOTAL), CString("0,00 \x80"));
        m_script.MessageBox(IDOK);
        AfxTestClick(&d, IDOK);
        d.EndDialog(IDCANCEL);
    });
    Command(ID_PRODUCT_LIST);
    const std::vector<AfxModalRequest> boxes = m_script.MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].strText.Left(44), CString("Seite 1, Zeile 1: Menge oder Preis ist keine"));
    EXPECT_EQ(boxes[0].strCaption, CString("Plausibilitäts - Prüfung..."));
    EXPECT_EQ(m_pView->m_form.m_strUnitPrice[0], CString());
}

}  // namespace
