// The entry dialog's content taken over into the invoice: with the dialog ("Manuelle Eingabe") and
// without it (ApplyEntryToInvoice), the text rules per line slot, the address and the page-2 flag.
#include "ZentavoFixture.h"

#include "resources/zentavo/resource.h"

#include "platform/test/afxtestinput.h"

using namespace zentavo;

namespace {

// Adds nothing to the started fixture. Each test reaches the entry dialog through m_pEntry and the
// view through m_pView. Dialogs that a command opens are answered by handlers registered on
// m_script before that command is sent.
class Transfer : public StartedZentavoTest {};

// What the entry dialog holds for one line slot before the take-over.
struct SlotEntry {
    const char* qty;
    const char* unit;
    const char* unitPrice;
    const char* lineTotal;        // the page's stored line total
    const char* shownRowTotal;    // what the dialog's shown row of that number holds
};

// What the invoice, and the dialog's store, hold afterwards.
struct SlotResult {
    // Texts expected after the take-over. The invoice shows a comma decimal and a trailing euro
    // sign, while the store keeps a point, e.g. a typed "12,50" is shown as "12,50 €" and stored
    // as "12.50".
    const char* qtyUnit;
    const char* unitPriceText;
    const char* linePrice;
    const char* unitPriceStore;   // the dialog's store afterwards
};

// pszName becomes the test's name suffix. nSlot indexes the per-slot arrays of both the dialog and
// the form; the case names place slots 5 and 6 on page 1 and slots 12 to 14 on page 2.
struct SlotCase {
    const char* pszName;
    int nSlot;
    SlotEntry entry;
    SlotResult result;
};

class TransferSlot : public Transfer, public ::testing::WithParamInterface<SlotCase> {};

// Fills one slot's stores and the shown row that RowOfSlot maps it to, then runs the take-over
// without opening the dialog. It checks the three texts the form shows, the unit price store as
// rewritten by the take-over, and that both description lines pass unchanged.
TEST_P(TransferSlot, FollowsTheTextRules)
{
    const SlotCase& c = GetParam();
    const CHandeingabeDlg::SlotStores slot = m_pEntry->Slot(c.nSlot);
    slot.qty = c.entry.qty;
    slot.unit = c.entry.unit;
    slot.unitPrice = c.entry.unitPrice;
    slot.lineTotal = c.entry.lineTotal;
    // The page_1 cases make this shown row disagree with lineTotal. Slot 5 shows 7,00 € over a
    // stored 0,00 € and still gets no line price; slot 6 shows 0,00 € over a stored 7,00 € and
    // keeps 7,00 €. So the line price follows the stored total.
    m_pEntry->m_strRowLineTotal[CHandeingabeDlg::RowOfSlot(c.nSlot)] = c.entry.shownRowTotal;
    m_pEntry->m_strDescLine[c.nSlot][0] = "Hobelbank";
    m_pEntry->m_strDescLine[c.nSlot][1] = "aus Buche";
    m_pView->ApplyEntryToInvoice();
    EXPECT_EQ(m_pView->m_form.m_strQtyUnit[c.nSlot], CString(c.result.qtyUnit));
    EXPECT_EQ(m_pView->m_form.m_strUnitPrice[c.nSlot], CString(c.result.unitPriceText));
    EXPECT_EQ(m_pView->m_form.m_strLinePrice[c.nSlot], CString(c.result.linePrice));
    EXPECT_EQ(slot.unitPrice, CString(c.result.unitPriceStore));
    EXPECT_EQ(m_pView->m_form.m_strDescLine1[c.nSlot], CString("Hobelbank"));
    EXPECT_EQ(m_pView->m_form.m_strDescLine2[c.nSlot], CString("aus Buche"));
}

INSTANTIATE_TEST_SUITE_P(Table, TransferSlot, ::testing::Values(
    SlotCase{"point_decimals", 0,
             {.qty = "2.5", .unit = "Stück", .unitPrice = "12.5", .lineTotal = "31,25 €", .shownRowTotal = "31,25 €"},
             {.qtyUnit = "2,5 Stück", .unitPriceText = "12,50 €", .linePrice = "31,25 €", .unitPriceStore = "12.50"}},
    SlotCase{"comma_keeps_its_cents", 1,
             {.qty = "1", .unit = "Std.", .unitPrice = "12,50", .lineTotal = "12,50 €", .shownRowTotal = "12,50 €"},
             {.qtyUnit = "1 Std.", .unitPriceText = "12,50 €", .linePrice = "12,50 €", .unitPriceStore = "12.50"}},
    SlotCase{"empty_line", 2,
             {.qty = "", .unit = "", .unitPrice = "", .lineTotal = "", .shownRowTotal = ""},
             {.qtyUnit = " ", .unitPriceText = "", .linePrice = "", .unitPriceStore = ""}},
    SlotCase{"price_without_number", 3,
             {.qty = "1", .unit = "kg", .unitPrice = "abc", .lineTotal = "0,00 €", .shownRowTotal = "0,00 €"},
             {.qtyUnit = "1 kg", .unitPriceText = "0,00 €", .linePrice = "", .unitPriceStore = "0.00"}},
    SlotCase{"negative_price", 4,
             {.qty = "3", .unit = "m", .unitPrice = "-3", .lineTotal = "-9,00 €", .shownRowTotal = "-9,00 €"},
             {.qtyUnit = "3 m", .unitPriceText = "-3,00 €", .linePrice = "-9,00 €", .unitPriceStore = "-3.00"}},
    SlotCase{"page_1_zero_read_from_its_store", 5,
             {.qty = "1", .unit = "", .unitPrice = "0", .lineTotal = "0,00 €", .shownRowTotal = "7,00 €"},
             {.qtyUnit = "1 ", .unitPriceText = "0,00 €", .linePrice = "", .unitPriceStore = "0.00"}},
    SlotCase{"page_1_total_kept_whatever_row_is_shown", 6,
             {.qty = "1", .unit = "", .unitPrice = "7", .lineTotal = "7,00 €", .shownRowTotal = "0,00 €"},
             {.qtyUnit = "1 ", .unitPriceText = "7,00 €", .linePrice = "7,00 €", .unitPriceStore = "7.00"}},
    SlotCase{"page_2_point_zero", 12,
             {.qty = "1", .unit = "Stk", .unitPrice = "5", .lineTotal = "0.00 €", .shownRowTotal = ""},
             {.qtyUnit = "1 Stk", .unitPriceText = "5,00 €", .linePrice = "", .unitPriceStore = "5.00"}},
    SlotCase{"page_2_comma_zero", 13,
             {.qty = "1", .unit = "Stk", .unitPrice = "5", .lineTotal = "0,00 €", .shownRowTotal = ""},
             {.qtyUnit = "1 Stk", .unitPriceText = "5,00 €", .linePrice = "", .unitPriceStore = "5.00"}},
    SlotCase{"page_2_line", 14,
             {.qty = "2", .unit = "x", .unitPrice = "5.5", .lineTotal = "11,00 €", .shownRowTotal = ""},
             {.qtyUnit = "2 x", .unitPriceText = "5,50 €", .linePrice = "11,00 €", .unitPriceStore = "5.50"}},
    SlotCase{"third_decimal_kept", 7,
             {.qty = "10", .unit = "", .unitPrice = "0.125", .lineTotal = "1,25 €", .shownRowTotal = "1,25 €"},
             {.qtyUnit = "10 ", .unitPriceText = "0,125 €", .linePrice = "1,25 €", .unitPriceStore = "0.125"}},
    SlotCase{"fifth_decimal_rounded", 15,
             {.qty = "10", .unit = "", .unitPrice = "0,12345", .lineTotal = "1,24 €", .shownRowTotal = ""},
             {.qtyUnit = "10 ", .unitPriceText = "0,1235 €", .linePrice = "1,24 €", .unitPriceStore = "0.1235"}},
    SlotCase{"zero_decimals_dropped", 16,
             {.qty = "1", .unit = "", .unitPrice = "1.5000", .lineTotal = "1,50 €", .shownRowTotal = ""},
             {.qtyUnit = "1 ", .unitPriceText = "1,50 €", .linePrice = "1,50 €", .unitPriceStore = "1.50"}},
    SlotCase{"unusable_price", 17,
             {.qty = "1", .unit = "", .unitPrice = "1e5", .lineTotal = "0,00 €", .shownRowTotal = ""},
             {.qtyUnit = "1 ", .unitPriceText = "0,00 €", .linePrice = "", .unitPriceStore = "0.00"}}),
    [](const ::testing::TestParamInfo<SlotCase>& info) { return std::string(info.param.pszName); });

struct NameCase {
    const char* pszFirstName;
    const char* pszLastName;
    const char* pszNameLine;
};

class TransferName : public Transfer, public ::testing::WithParamInterface<NameCase> {};

// Only the customer fields are set; the street is checked to show the other address lines pass
// alongside the name line.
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

// The name line is the first name, a blank, then the last name, so an empty first name leaves a
// leading blank. An empty last name empties the whole line even when a first name is given, while
// the first-name field still takes it over.
INSTANTIATE_TEST_SUITE_P(Table, TransferName, ::testing::Values(
    NameCase{"Anna", "Berger", "Anna Berger"},
    NameCase{"", "Berger", " Berger"},
    NameCase{"Anna", "", ""}));

// With nothing typed, the page-2 flag is set to 1 (disabled) and the page-1 flag to 0. A single
// unit at index 8, the ninth line, is enough for the next take-over to clear the page-2 flag.
TEST_F(Transfer, PageTwoIsOfferedOnlyWhenLinesNineToTwentyFourHoldText)
{
    m_pView->ApplyEntryToInvoice();
    EXPECT_EQ(m_pView->m_bDisableShowPage2, 1);
    EXPECT_EQ(m_pView->m_bDisableShowPage1, 0);
    m_pEntry->m_strUnitPage1[8] = "k";
    m_pView->ApplyEntryToInvoice();
    EXPECT_EQ(m_pView->m_bDisableShowPage2, 0);
}

// The entry stands on page 2 and form mode is 0, yet afterwards form mode is 1 and page 1 is
// shown. The net total is copied into the global, the rate in the VAT file is read into the entry,
// and the four address files are left empty after their content is used.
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

// A pending product-list request makes the take-over copy nothing: the global net total keeps its
// earlier 1,00 € and the request flag stays set. Form mode still reads 1 afterwards.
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

// Net 25,00 € with gross 29,75 € is a 19 % rate: 25,00 × 0,19 = 4,75. The untouched second slot
// still gets the joined blank " ", and the take-over clears the product-list request.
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
    // Reads the price the reopened dialog shows before pressing OK. Because that text keeps the
    // third decimal, the second OK recomputes 1,25 rather than a total from a price rounded to
    // cents.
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

// A cancelled dialog leaves the global net total at 1,00 € even though the entry holds 25,00 €.
// The address file is still emptied.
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

// Fills stores on both pages, including a description line length and a page-1 total in cents. The
// notice's handler only advances the test clock by 1100 and never clicks, so Command returns once
// that time has passed. A following take-over then finds slot 15 empty in the form too.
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
