// The entry dialog's content taken over into the invoice: with the dialog ("Manuelle Eingabe") and
// without it (ApplyEntryToInvoice), the text rules per line slot, the address and the page-2 flag.
#include "ZentavoFixture.h"

#include "resources/zentavo/resource.h"

#include "platform/test/afxtestinput.h"

using namespace zentavo;

namespace {

class Transfer : public StartedZentavoTest {};

struct SlotCase {
    const char* pszName;
    int nSlot;
    const char* pszQty;
    const char* pszUnit;
    const char* pszUnitPrice;
    const char* pszLineTotal;        // the page's stored line total
    const char* pszShownRowTotal;    // what the dialog's shown row of that number holds
    const char* pszQtyUnit;
    const char* pszUnitPriceText;
    const char* pszLinePrice;
    const char* pszUnitPriceStore;   // the dialog's store afterwards
};

class TransferSlot : public Transfer, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(TransferSlot, FollowsTheTextRules)
{
    const SlotCase& c = GetParam();
    const CHandeingabeDlg::SlotStores slot = m_pEntry->Slot(c.nSlot);
    slot.qty = c.pszQty;
    slot.unit = c.pszUnit;
    slot.unitPrice = c.pszUnitPrice;
    slot.lineTotal = c.pszLineTotal;
    m_pEntry->m_strRowLineTotal[CHandeingabeDlg::RowOfSlot(c.nSlot)] = c.pszShownRowTotal;
    m_pEntry->m_strDescLine[c.nSlot][0] = "Hobelbank";
    m_pEntry->m_strDescLine[c.nSlot][1] = "aus Buche";
    m_pView->ApplyEntryToInvoice();
    EXPECT_EQ(m_pView->m_form.m_strQtyUnit[c.nSlot], CString(c.pszQtyUnit));
    EXPECT_EQ(m_pView->m_form.m_strUnitPrice[c.nSlot], CString(c.pszUnitPriceText));
    EXPECT_EQ(m_pView->m_form.m_strLinePrice[c.nSlot], CString(c.pszLinePrice));
    EXPECT_EQ(slot.unitPrice, CString(c.pszUnitPriceStore));
    EXPECT_EQ(m_pView->m_form.m_strDescLine1[c.nSlot], CString("Hobelbank"));
    EXPECT_EQ(m_pView->m_form.m_strDescLine2[c.nSlot], CString("aus Buche"));
}

INSTANTIATE_TEST_SUITE_P(Table, TransferSlot, ::testing::Values(
    SlotCase{"point_decimals", 0, "2.5", "Stück", "12.5", "31,25 €", "31,25 €", "2,5 Stück", "12,50 €", "31,25 €", "12.50"},
    SlotCase{"comma_keeps_its_cents", 1, "1", "Std.", "12,50", "12,50 €", "12,50 €", "1 Std.", "12,50 €", "12,50 €", "12.50"},
    SlotCase{"empty_line", 2, "", "", "", "", "", " ", "", "", ""},
    SlotCase{"price_without_number", 3, "1", "kg", "abc", "0,00 €", "0,00 €", "1 kg", "0,00 €", "", "0.00"},
    SlotCase{"negative_price", 4, "3", "m", "-3", "-9,00 €", "-9,00 €", "3 m", "-3,00 €", "-9,00 €", "-3.00"},
    SlotCase{"page_1_zero_read_from_its_store", 5, "1", "", "0", "0,00 €", "7,00 €", "1 ", "0,00 €", "", "0.00"},
    SlotCase{"page_1_total_kept_whatever_row_is_shown", 6, "1", "", "7", "7,00 €", "0,00 €", "1 ", "7,00 €", "7,00 €", "7.00"},
    SlotCase{"page_2_point_zero", 12, "1", "Stk", "5", "0.00 €", "", "1 Stk", "5,00 €", "", "5.00"},
    SlotCase{"page_2_comma_zero", 13, "1", "Stk", "5", "0,00 €", "", "1 Stk", "5,00 €", "", "5.00"},
    SlotCase{"page_2_line", 14, "2", "x", "5.5", "11,00 €", "", "2 x", "5,50 €", "11,00 €", "5.50"},
    SlotCase{"third_decimal_kept", 7, "10", "", "0.125", "1,25 €", "1,25 €", "10 ", "0,125 €", "1,25 €", "0.125"},
    SlotCase{"fifth_decimal_rounded", 15, "10", "", "0,12345", "1,24 €", "", "10 ", "0,1235 €", "1,24 €", "0.1235"},
    SlotCase{"zero_decimals_dropped", 16, "1", "", "1.5000", "1,50 €", "", "1 ", "1,50 €", "1,50 €", "1.50"},
    SlotCase{"unusable_price", 17, "1", "", "1e5", "0,00 €", "", "1 ", "0,00 €", "", "0.00"}),
    [](const ::testing::TestParamInfo<SlotCase>& info) { return std::string(info.param.pszName); });

struct NameCase {
    const char* pszFirstName;
    const char* pszLastName;
    const char* pszNameLine;
};

class TransferName : public Transfer, public ::testing::WithParamInterface<NameCase> {};

TEST_P(TransferName, NameLineIsFirstNameAndName)
{
    m_pEntry->m_strCustomerFirstName = GetParam().pszFirstName;
    m_pEntry->m_strCustomerLastName = GetParam().pszLastName;
    m_pEntry->m_strCustomerStreet = "Waldweg 3";
    m_pView->ApplyEntryToInvoice();
    EXPECT_EQ(m_pView->m_form.m_strCustomerName, CString(GetParam().pszNameLine));
    EXPECT_EQ(m_pView->m_form.m_strCustomerFirstName, CString(GetParam().pszFirstName));
    EXPECT_EQ(m_pView->m_form.m_strCustomerStreet, CString("Waldweg 3"));
}

INSTANTIATE_TEST_SUITE_P(Table, TransferName, ::testing::Values(
    NameCase{"Anna", "Berger", "Anna Berger"},
    NameCase{"", "Berger", " Berger"},
    NameCase{"Anna", "", ""}));

TEST_F(Transfer, PageTwoIsOfferedOnlyWhenLinesNineToTwentyFourHoldText)
{
    m_pView->ApplyEntryToInvoice();
    EXPECT_EQ(m_pView->m_bDisableShowPage2, 1);
    EXPECT_EQ(m_pView->m_bDisableShowPage1, 0);
    m_pEntry->m_strUnitPage1[8] = "k";
    m_pView->ApplyEntryToInvoice();
    EXPECT_EQ(m_pView->m_bDisableShowPage2, 0);
}

TEST_F(Transfer, WithoutTheDialogTheFormShowsPageOneAndTheFilesAreEmptied)
{
    WriteFile(DataFile("Name.dat"), "Berger\r\nAnna\r\n");
    WriteFile(DataFile("Mwst.dat"), "7.5");
    m_pEntry->m_nPage = 2;
    m_pEntry->m_strNetTotal = "25,00 €";
    g_nFormMode = 0;
    m_pView->ApplyEntryToInvoice();
    EXPECT_EQ(g_nFormMode, 1);
    EXPECT_EQ(m_pView->m_form.m_nShownPage, 1);
    EXPECT_EQ(g_strNetTotal, CString("25,00 €"));
    EXPECT_EQ(m_pEntry->m_dVatRate.Format(0), CString("7.5"));
    for (const char* pszName : {"Name.dat", "Vorname.dat", "Strasse.dat", "Ort.dat"})
        EXPECT_EQ(ReadFile(DataFile(pszName)), "") << pszName;
}

TEST_F(Transfer, AnOpenProductListRequestSkipsTheTakeOver)
{
    m_pEntry->m_bOpenProductList = true;
    m_pEntry->m_strNetTotal = "25,00 €";
    g_strNetTotal = "1,00 €";
    m_pView->ApplyEntryToInvoice();
    EXPECT_EQ(g_strNetTotal, CString("1,00 €"));
    EXPECT_TRUE(m_pEntry->m_bOpenProductList);
    EXPECT_EQ(g_nFormMode, 1);
}

TEST_F(Transfer, ManualEntryTakesTheTypedInvoiceOver)
{
    g_nInvoiceNumber = 4;
    TypeOneLineInvoice(m_script);
    EXPECT_EQ(m_pView->m_form.m_strCustomerName, CString("Anna Berger"));
    EXPECT_EQ(m_pView->m_form.m_strCustomerTown, CString("72070 Tübingen"));
    EXPECT_EQ(m_pView->m_form.m_strDescLine1[0], CString("Hobelbank"));
    EXPECT_EQ(m_pView->m_form.m_strUnitPrice[0], CString("12,50 €"));
    EXPECT_EQ(m_pView->m_form.m_strLinePrice[0], CString("25,00 €"));
    EXPECT_EQ(g_strNetTotal, CString("25,00 €"));
    EXPECT_EQ(g_strGrossTotal, CString("29,75 €"));
    EXPECT_EQ(m_pView->m_form.m_strQtyUnit[1], CString(" "));
    EXPECT_FALSE(m_pEntry->m_bOpenProductList);
}

// Quantity times the shown price is the shown line total, and a second OK computes the same.
TEST_F(Transfer, ReopeningTheEntryAfterTheTakeOverChangesNoAmount)
{
    m_script.Dialog(IDD_MANUAL_ENTRY, [](CDialog& d) {
        AfxTestType(&d, IDC_ENTRY_QTY_1, "10");
        AfxTestType(&d, IDC_ENTRY_UNIT_PRICE_1, "0,125");
        AfxTestType(&d, IDC_ENTRY_DESCRIPTION_1, "Schrauben");
        AfxTestType(&d, IDC_ENTRY_QTY_2, "3");
        AfxTestType(&d, IDC_ENTRY_UNIT_PRICE_2, "56,50");
        AfxTestType(&d, IDC_ENTRY_DESCRIPTION_2, "Leim");
        AfxTestClick(&d, IDOK);
    });
    Command(ID_MANUAL_ENTRY);
    EXPECT_EQ(m_pView->m_form.m_strUnitPrice[0], CString("0,125 €"));
    EXPECT_EQ(m_pView->m_form.m_strLinePrice[0], CString("1,25 €"));
    EXPECT_EQ(m_pView->m_form.m_strLinePrice[1], CString("169,50 €"));
    EXPECT_EQ(g_strNetTotal, CString("170,75 €"));
    EXPECT_EQ(g_strVatAmount, CString("32,44 €"));
    EXPECT_EQ(g_strGrossTotal, CString("203,19 €"));

    CString strShownPrice;
    m_script.Dialog(IDD_MANUAL_ENTRY, [&](CDialog& d) {
        d.GetDlgItemText(IDC_ENTRY_UNIT_PRICE_1, strShownPrice);
        AfxTestClick(&d, IDOK);
    });
    Command(ID_MANUAL_ENTRY);
    EXPECT_EQ(strShownPrice, CString("0,125"));
    EXPECT_EQ(m_pView->m_form.m_strUnitPrice[0], CString("0,125 €"));
    EXPECT_EQ(m_pView->m_form.m_strLinePrice[0], CString("1,25 €"));
    EXPECT_EQ(g_strNetTotal, CString("170,75 €"));
    EXPECT_EQ(g_strGrossTotal, CString("203,19 €"));
}

TEST_F(Transfer, CancelledEntryTakesNothingButEmptiesTheAddressFiles)
{
    WriteFile(DataFile("Name.dat"), "Berger\r\n");
    m_pEntry->m_strNetTotal = "25,00 €";
    g_strNetTotal = "1,00 €";
    m_script.Dialog(IDD_MANUAL_ENTRY, [](CDialog& d) { d.EndDialog(IDCANCEL); });
    Command(ID_MANUAL_ENTRY);
    EXPECT_EQ(g_strNetTotal, CString("1,00 €"));
    EXPECT_EQ(ReadFile(DataFile("Name.dat")), "");
}

TEST_F(Transfer, NewInvoiceEmptiesTheEntryDialogAndItsPrintLines)
{
    m_pEntry->m_strDescriptionPage2[3] = "Alt";
    m_pEntry->m_strLineTotalPage2[3] = "9,00 €";
    m_pEntry->m_strDescLine[15][0] = "Alt";
    m_pEntry->m_nDescLineLen[15][0] = 4;
    m_pEntry->m_strCustomerLastName = "Berger";
    m_pEntry->m_dLineTotalPage1[0] = Money::FromCents(300);
    m_script.Dialog(IDD_NEW_INVOICE_NOTICE, [](CDialog&) { AfxTestAdvanceClock(1100); });
    Command(ID_NEW_INVOICE);
    EXPECT_TRUE(m_pEntry->m_strDescriptionPage2[3].IsEmpty());
    EXPECT_TRUE(m_pEntry->m_strLineTotalPage2[3].IsEmpty());
    EXPECT_TRUE(m_pEntry->m_strDescLine[15][0].IsEmpty());
    EXPECT_EQ(m_pEntry->m_nDescLineLen[15][0], 0);
    EXPECT_TRUE(m_pEntry->m_strCustomerLastName.IsEmpty());
    EXPECT_EQ(m_pEntry->m_dLineTotalPage1[0].Text(), CString("0,00 €"));
    m_pView->ApplyEntryToInvoice();
    EXPECT_TRUE(m_pView->m_form.m_strDescLine1[15].IsEmpty());
    EXPECT_TRUE(m_pView->m_form.m_strLinePrice[15].IsEmpty());
}

}  // namespace
