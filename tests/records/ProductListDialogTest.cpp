// The product-list dialog: the five lists, their files and captions, and the rows edited in place.
#include "ProductListFixture.h"

#include "tests/settings/FailureSweep.h"

#include "shell/base/VaroState.h"
#include "suite/ChangeJournal.h"
#include "resources/zentavo/resource.h"

#include <filesystem>

using namespace zentavo;

namespace {

using Rows = std::vector<ProductRow>;
using Captions = std::vector<std::string>;

// Rows as the control shows them: text, unit, price and note, the price keeping a blank, the euro
// sign and a blank as the file stores it.
const ProductRow kBrett{"Brett", "m", "4,50 \x80 ", ""};
// Brett's second line: a row with only a text belongs to the product above it.
const ProductRow kGehobelt{"gehobelt", "", "", ""};
// A one-row product with a note.
const ProductRow kLeim{"Leim", "kg", "9,00 \x80 ", "D3"};

TEST_F(ProductListTest, WithoutItsFileTheListOpensEmptyAfterTheLoadMessageAndOkCreatesTheFile)
{
    // Without the file the load fails before the dialog opens, so its message box is scripted
    // ahead of Run.
    std::filesystem::remove(TestDataFolder() + "/Produktdaten1.dat");
    script.MessageBox(IDOK);
    EXPECT_EQ(Run([](CProduktlisteDlg& d) {
                  EXPECT_TRUE(RowsOf(d).empty());
                  // OK writes the empty list, which creates the file.
                  AfxTestClick(&d, IDOK);
              }),
              IDOK);
    EXPECT_EQ(MessageCaptions(), Captions{"Fehler: Datei Laden"});
    EXPECT_TRUE(script.MessageBoxes()[0].strText.Find("Fehler beim Laden einer Produktdatei! \n") == 0);
    // The failed load also sets the flag that skips the backup on exit.
    EXPECT_EQ(g_bSkipBackupOnExit, 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(TestDataFolder() + "/Produktdaten1.dat"));
    EXPECT_EQ(ReadTestDataFile("Produktdaten1.dat"), "");
}

TEST_F(ProductListTest, OpeningShowsTheShownListTheCaptionsAndTheFreeSlots)
{
    WriteTestDataFile("Produktdaten1.dat", kBrettAndLeim);
    // The free slots given by the caller appear in the pick button's text as "7  von  24".
    dlg.m_nFreeSlots = 7;
    Run([](CProduktlisteDlg& d) {
        EXPECT_EQ(RowsOf(d), (Rows{kBrett, kGehobelt, kLeim}));
        const int nButtons[] = {IDC_PRODUCT_LIST_1, IDC_PRODUCT_LIST_2, IDC_PRODUCT_LIST_3, IDC_PRODUCT_LIST_4,
                                IDC_PRODUCT_LIST_5};
        // With the caption files as the fixture leaves them, the buttons read Liste 1 to Liste 5.
        for (int n = 1; n <= kProductLists; ++n)
            EXPECT_EQ(Text(d, nButtons[n - 1]), CString(("Liste " + std::to_string(n)).c_str()));
        EXPECT_EQ(Text(d, IDC_PRODUCT_PICK), CString("Produkt für Rechnung wählen   >>   7  von  24  frei."));
        // List 1 is shown on green, in the background and behind the text.
        EXPECT_EQ(d.m_listProducts.GetBkColor(), RGB(0, 255, 0));
        EXPECT_EQ(d.m_listProducts.GetTextBkColor(), RGB(0, 255, 0));
        // The caption edits and their take-over button stay hidden until caption editing is
        // started.
        EXPECT_FALSE(d.GetDlgItem(IDC_PRODUCT_LIST_CAPTION_1)->IsWindowVisible());
        EXPECT_FALSE(d.GetDlgItem(IDC_PRODUCT_TAKE_CAPTIONS)->IsWindowVisible());
        EXPECT_EQ(d.m_listProducts.GetColumnWidth(3), 330);
        AfxTestClick(&d, IDCANCEL);
    });
    EXPECT_TRUE(script.MessageBoxes().empty());
}

TEST_F(ProductListTest, AMissingCaptionFileIsCreatedHoldingTheCaptionOfThisRun)
{
    // Index 2 is list 3's caption; after the first run it holds the caption of the file, so the
    // second run shows Liste 3 and not the caller's text.
    dlg.m_strListCaption[2] = "vom Aufrufer";
    Run([](CProduktlisteDlg& d) { AfxTestClick(&d, IDCANCEL); });
    // Removed between the runs, so the second opening has to create it.
    std::filesystem::remove(TestDataFolder() + "/ButtonProduktliste3.dat");
    Run([](CProduktlisteDlg& d) {
        EXPECT_EQ(Text(d, IDC_PRODUCT_LIST_3), CString("Liste 3"));
        AfxTestClick(&d, IDCANCEL);
    });
    EXPECT_EQ(ReadTestDataFile("ButtonProduktliste3.dat"), "Liste 3");
    EXPECT_EQ(dlg.m_strListCaption[2], CString("Liste 3"));
}

// The new product goes on top, its unit exactly as typed, its price with the euro sign.
TEST_F(ProductListTest, InsertedProductsGoOnTopAndOkWritesTheShownList)
{
    WriteTestDataFile("Produktdaten1.dat", kBrettAndLeim);
    Run([](CProduktlisteDlg& d) {
        // Two text lines make a two-row product: the first row takes unit, price and note, the
        // second only its text.
        TypeProduct(d, "Kies", "gewaschen", "St", "31,20", "lose");
        AfxTestClick(&d, IDC_PRODUCT_INSERT_ROW);
        EXPECT_EQ(RowsOf(d), (Rows{{"Kies", "St", "31,20 \x80 ", "lose"}, {"gewaschen", "", "", ""}, kBrett, kGehobelt, kLeim}));
        // A successful insert clears the inputs.
        EXPECT_EQ(Text(d, IDC_PRODUCT_LINE_1), CString());
        EXPECT_EQ(Text(d, IDC_PRODUCT_UNIT), CString());
        AfxTestClick(&d, IDOK);
    });
    // Every row takes four lines, the second row's unit, price and note being empty lines, and the
    // new product comes before the rows that were there.
    EXPECT_EQ(ReadTestDataFile("Produktdaten1.dat"),
              std::string("Kies\r\nSt\r\n31,20 \x80 \r\nlose\r\ngewaschen\r\n\r\n\r\n\r\n") + kBrettAndLeim);
}

struct MissingInputCase {
    const char* pszName;
    const char* pszLine1;
    const char* pszUnit;
    const char* pszPrice;
    const char* pszCaption;
    const char* pszTextStart;
};

class ProductListInsert : public ProductListTest, public ::testing::WithParamInterface<MissingInputCase> {};

TEST_P(ProductListInsert, RefusesTheFirstMissingOrWrongInputAndKeepsTheInputs)
{
    const MissingInputCase& c = GetParam();
    // Answer queues the reply to the one message box expected.
    Answer(IDOK);
    Run([&](CProduktlisteDlg& d) {
        // Product text, unit and price are checked in that order, and the first that is missing or
        // no number gives the message; each case fails one check only, so only that message shows.
        TypeProduct(d, c.pszLine1, "zweite", c.pszUnit, c.pszPrice);
        AfxTestClick(&d, IDC_PRODUCT_INSERT_ROW);
        // Nothing is inserted and the inputs stay as typed.
        EXPECT_TRUE(RowsOf(d).empty());
        EXPECT_EQ(Text(d, IDC_PRODUCT_LINE_2), CString("zweite"));
        AfxTestClick(&d, IDCANCEL);
    });
    ASSERT_EQ(MessageCaptions(), Captions{c.pszCaption});
    EXPECT_EQ(script.MessageBoxes()[0].strText.Find(c.pszTextStart), 0) << script.MessageBoxes()[0].strText;
}

INSTANTIATE_TEST_SUITE_P(Table, ProductListInsert, ::testing::Values(
    MissingInputCase{"product", "", "m", "1", "Eingabe fehlt...", "Bitte geben Sie eine Produktbezeichnung ein."},
    MissingInputCase{"unit", "Brett", "", "1", "Eingabe fehlt...", "Bitte geben Sie die Einheit ein."},
    MissingInputCase{"price", "Brett", "m", "", "Eingabe fehlt...", "Bitte geben Sie den Preis ein."},
    MissingInputCase{"two_commas", "Brett", "m", "1,2,3", "Falsches Zeichen...", "Bitte geben Sie den Preis als Zahl ein"},
    MissingInputCase{"letters", "Brett", "m", "zwölf", "Falsches Zeichen...", "Bitte geben Sie den Preis als Zahl ein"}),
    [](const ::testing::TestParamInfo<MissingInputCase>& info) { return std::string(info.param.pszName); });

struct PriceFilterCase {
    const char* pszName;
    const char* pszEntered;
    bool bPasted;
    const char* pszShown;
    Captions messages;
    const char* pszTypedBefore = "";
};

class ProductListPrice : public ProductListTest, public ::testing::WithParamInterface<PriceFilterCase> {};

// Every point and euro sign goes at once, each kind with its message once, but for a paste with a comma.
TEST_P(ProductListPrice, PointsAndEuroSignsAreRemovedWithTheirMessages)
{
    const PriceFilterCase& c = GetParam();
    // One OK for each message expected; a case with none queues none.
    for (size_t i = 0; i < c.messages.size(); ++i)
        Answer(IDOK);
    Run([&](CProduktlisteDlg& d) {
        // Text typed before the case's input, as the 5 in the point-and-comma cases, shows what a
        // refused paste leaves.
        AfxTestType(&d, IDC_PRODUCT_PRICE, c.pszTypedBefore);
        if (c.bPasted)
            AfxTestPaste(&d, IDC_PRODUCT_PRICE, c.pszEntered);
        else
            AfxTestType(&d, IDC_PRODUCT_PRICE, c.pszEntered);
        EXPECT_EQ(Text(d, IDC_PRODUCT_PRICE), CString(c.pszShown));
        // The empty price leaves the filtered price in its edit, which the file check below relies
        // on.
        TypeProduct(d, "Brett", "", "m", "");
        AfxTestClick(&d, IDC_PRODUCT_INSERT_ROW);
        AfxTestClick(&d, IDOK);
    });
    EXPECT_EQ(MessageCaptions(), c.messages);
    // The stored price is the shown text followed by a blank, the euro sign and a blank; the empty
    // note is an empty line.
    EXPECT_EQ(ReadTestDataFile("Produktdaten1.dat"), std::string("Brett\r\nm\r\n") + c.pszShown + " \x80 \r\n\r\n");
}

// A typed point is dropped and not turned into a comma, so 4.50 becomes 450; a paste loses all its
// points or euro signs at once, with one message for each kind; a paste holding a point and a
// comma is dropped whole, and the 5 typed before stays.
INSTANTIATE_TEST_SUITE_P(Table, ProductListPrice, ::testing::Values(
    PriceFilterCase{"typed_point", "4.50", false, "450", {"Falsches Zeichen..."}},
    PriceFilterCase{"pasted_points", "1.234.56", true, "123456", {"Falsches Zeichen..."}},
    PriceFilterCase{"pasted_euro_signs", "12,50\x80\x80", true, "12,50", {"Zeichen nicht nötig..."}},
    PriceFilterCase{"pasted_both", "1.234\x80", true, "1234", {"Falsches Zeichen...", "Zeichen nicht nötig..."}},
    // Without its point "12,345.67" would be 12,34567, stored and picked as such: a paste holding a
    // point and a comma is not taken at all.
    PriceFilterCase{"pasted_point_and_comma", "12,345.67", true, "5", {"Falsches Zeichen..."}, "5"},
    PriceFilterCase{"pasted_point_comma_and_euro", "1.234,56\x80", true, "5", {"Falsches Zeichen..."}, "5"},
    PriceFilterCase{"plain", "7,25", false, "7,25", {}}),
    [](const ::testing::TestParamInfo<PriceFilterCase>& info) { return std::string(info.param.pszName); });

// While a product is only in the inputs, neither OK nor a list switch can save the list without
// it: a refused insert keeps edit mode on.
TEST_F(ProductListTest, EditModeEndsOnlyWithTheProductBackInTheList)
{
    WriteTestDataFile("Produktdaten1.dat", kBrettAndLeim);
    Answer(IDOK);
    Run([](CProduktlisteDlg& d) {
        // Row 0 is Brett's first row; editing takes the whole two-row product out of the list and
        // into the inputs.
        AfxTestClickListItem(&d, IDC_PRODUCT_ROWS, 0);
        AfxTestClick(&d, IDC_PRODUCT_EDIT_ROW);
        EXPECT_EQ(RowsOf(d), Rows{kLeim});
        EXPECT_EQ(Text(d, IDC_PRODUCT_LINE_1), CString("Brett"));
        EXPECT_EQ(Text(d, IDC_PRODUCT_LINE_2), CString("gehobelt"));
        EXPECT_EQ(Text(d, IDC_PRODUCT_UNIT), CString("m"));
        // The price comes back without its blanks and euro sign.
        EXPECT_EQ(Text(d, IDC_PRODUCT_PRICE), CString("4,50"));
        // The buttons that could save or change the list while the product is only in the inputs.
        const int nOff[] = {IDOK, IDC_PRODUCT_LIST_1, IDC_PRODUCT_LIST_5, IDC_PRODUCT_DELETE_ROW, IDC_PRODUCT_EDIT_ROW,
                            IDC_PRODUCT_CLEAR_INPUTS};
        for (int nID : nOff)
            EXPECT_FALSE(Enabled(d, nID)) << nID;

        // The comma gets into the edit, but the insert then refuses 4,50, with its one message.
        AfxTestType(&d, IDC_PRODUCT_PRICE, ",");   // "4,50," is no price
        AfxTestClick(&d, IDC_PRODUCT_INSERT_ROW);
        EXPECT_EQ(RowsOf(d), Rows{kLeim});
        for (int nID : nOff)
            EXPECT_FALSE(Enabled(d, nID)) << nID;
        // The disabled OK and list buttons and Enter in the price edit do nothing and show no
        // message: the dialog stays open and the only message is the refused insert's.
        AfxTestClick(&d, IDOK);
        AfxTestClick(&d, IDC_PRODUCT_LIST_2);
        AfxTestKey(&d, IDC_PRODUCT_PRICE, VK_RETURN);
        EXPECT_TRUE(d.IsWindowVisible());

        // Backspace removes the extra comma; the insert then succeeds, the product goes back on
        // top where it stood, and the buttons come back.
        AfxTestKey(&d, IDC_PRODUCT_PRICE, VK_BACK);
        AfxTestClick(&d, IDC_PRODUCT_INSERT_ROW);
        EXPECT_EQ(RowsOf(d), (Rows{kBrett, kGehobelt, kLeim}));
        for (int nID : nOff)
            EXPECT_TRUE(Enabled(d, nID)) << nID;
        AfxTestClick(&d, IDOK);
    });
    EXPECT_EQ(MessageCaptions(), Captions{"Falsches Zeichen..."});
    // The list switch tried during edit mode did not happen.
    EXPECT_EQ(g_nCurrentProductList, 1);
    // The file is written again with the same bytes.
    EXPECT_EQ(ReadTestDataFile("Produktdaten1.dat"), kBrettAndLeim);
}

// A list that cannot be written keeps its rows on screen: the switch is refused, OK stays open.
TEST_F(ProductListTest, AListThatCannotBeWrittenIsReportedAndStaysShown)
{
    WriteTestDataFile("Produktdaten1.dat", kBrettAndLeim);
    WriteTestDataFile("Produktdaten2.dat", "Leim\r\nkg\r\n9,00 \x80 \r\nD3\r\n");
    Answer(IDOK);
    Answer(IDOK);
    EXPECT_EQ(Run([](CProduktlisteDlg& d) {
                  // Blocked once the dialog runs, so the load succeeded and only the saves fail.
                  BlockDataFile("Produktdaten1.dat");
                  AfxTestClick(&d, IDC_PRODUCT_LIST_2);
                  // A switch whose save fails stays on list 1 with its rows.
                  EXPECT_EQ(g_nCurrentProductList, 1);
                  EXPECT_EQ(RowsOf(d), (Rows{kBrett, kGehobelt, kLeim}));
                  AfxTestClick(&d, IDOK);
                  // OK with a failing save keeps the dialog open; Cancel then ends it.
                  EXPECT_TRUE(d.IsWindowVisible());
                  EXPECT_EQ(RowsOf(d), (Rows{kBrett, kGehobelt, kLeim}));
                  AfxTestClick(&d, IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(MessageCaptions(), (Captions{"Fehler: Datei Speichern", "Fehler: Datei Speichern"}));
    EXPECT_EQ(script.MessageBoxes()[0].strText.Find("Die Produktliste konnte nicht gespeichert werden! \n"), 0);
    // List 2 was never loaded over list 1, and its file is untouched.
    EXPECT_EQ(ReadTestDataFile("Produktdaten2.dat"), "Leim\r\nkg\r\n9,00 \x80 \r\nD3\r\n");
}

// A product file with a NUL inside a line: the list control would end the text there and the
// save cut the line. The list is refused with a message and its file stays byte for byte, on a
// switch and on OK alike; rows typed into the refused list are refused too.
TEST_F(ProductListTest, AListWithANulByteIsRefusedAndItsFileStaysWhole)
{
    const std::string damaged = "Brett" + std::string(1500, 'a') + std::string(1, '\0') + std::string(1500, 'b') +
                          "\r\nm\r\n4,50 \x80 \r\n\r\n";
    WriteTestDataFile("Produktdaten1.dat", damaged);
    WriteTestDataFile("Produktdaten2.dat", kBrettAndLeim);
    script.MessageBox(IDOK);   // the list shown first loads before the dialog opens
    Answer(IDOK);
    // These two replies go to the second load message, when list 1 is chosen again, and to the
    // refused save at OK.
    Answer(IDOK);
    EXPECT_EQ(Run([](CProduktlisteDlg& d) {
                  EXPECT_TRUE(RowsOf(d).empty());
                  AfxTestClick(&d, IDC_PRODUCT_LIST_2);
                  // Leaving the refused list writes nothing over it, and list 2 loads.
                  EXPECT_EQ(g_nCurrentProductList, 2);
                  AfxTestClick(&d, IDC_PRODUCT_LIST_1);
                  TypeProduct(d, "Leim", "", "kg", "9,00", "D3");
                  // The row typed into the refused list is inserted on screen, but the save at OK
                  // refuses it.
                  AfxTestClick(&d, IDC_PRODUCT_INSERT_ROW);
                  AfxTestClick(&d, IDOK);
                  EXPECT_TRUE(d.IsWindowVisible());
                  AfxTestClick(&d, IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(MessageCaptions(), (Captions{"Fehler: Datei Laden", "Fehler: Datei Laden", "Fehler: Datei Speichern"}));
    EXPECT_EQ(script.MessageBoxes()[0].strText.Find("Die Produktliste 1 enthält in Zeile 1 ein Nullzeichen"), 0);
    // The refused load sets the backup-skip flag, as a failed load does.
    EXPECT_EQ(g_bSkipBackupOnExit, 1);
    EXPECT_EQ(ReadTestDataFile("Produktdaten1.dat"), damaged);
    EXPECT_EQ(ReadTestDataFile("Produktdaten2.dat"), kBrettAndLeim);
}

TEST_F(ProductListTest, TheListLeftIsSavedEvenWhenTheDialogIsCancelled)
{
    Run([](CProduktlisteDlg& d) {
        AfxTestClick(&d, IDC_PRODUCT_LIST_2);
        TypeProduct(d, "Leim", "", "kg", "9,00", "D3");
        AfxTestClick(&d, IDC_PRODUCT_INSERT_ROW);
        // Switching away saves list 2, so it is on disk although the dialog is cancelled later.
        AfxTestClick(&d, IDC_PRODUCT_LIST_4);
        // List 4 is shown on this blue.
        EXPECT_EQ(d.m_listProducts.GetBkColor(), RGB(123, 169, 255));
        TypeProduct(d, "Kies", "", "t", "20");
        AfxTestClick(&d, IDC_PRODUCT_INSERT_ROW);
        // The shown list's button reloads it and drops what was not saved.
        AfxTestClick(&d, IDC_PRODUCT_LIST_4);
        EXPECT_TRUE(RowsOf(d).empty());
        AfxTestClick(&d, IDCANCEL);
    });
    EXPECT_EQ(ReadTestDataFile("Produktdaten2.dat"), "Leim\r\nkg\r\n9,00 \x80 \r\nD3\r\n");
    // Nothing of the unsaved Kies row reached list 4's file.
    EXPECT_EQ(ReadTestDataFile("Produktdaten4.dat"), "");
    // The next opening shows list 4 again.
    Run([](CProduktlisteDlg& d) {
        // The list shown last is the one shown at the next opening.
        EXPECT_EQ(d.m_listProducts.GetBkColor(), RGB(123, 169, 255));
        AfxTestClick(&d, IDCANCEL);
    });
}

struct DeleteCase {
    const char* pszName;
    // nAnswer replies to the delete question; every later message gets IDOK.
    int nRow;        // -1: none selected
    int nAnswer;     // to the question
    Rows rows;       // afterwards
    Captions messages;
};

class ProductListDelete : public ProductListTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(ProductListDelete, DeletesAWholeProductFromItsFirstRow)
{
    const DeleteCase& c = GetParam();
    WriteTestDataFile("Produktdaten1.dat", kBrettAndLeim);
    for (size_t i = 0; i < c.messages.size(); ++i)
        Answer(i == 0 ? c.nAnswer : IDOK);
    Run([&](CProduktlisteDlg& d) {
        // -1 leaves the list without a selection.
        if (c.nRow >= 0)
            AfxTestClickListItem(&d, IDC_PRODUCT_ROWS, c.nRow);
        AfxTestClick(&d, IDC_PRODUCT_DELETE_ROW);
        EXPECT_EQ(RowsOf(d), c.rows);
        AfxTestClick(&d, IDCANCEL);
    });
    EXPECT_EQ(MessageCaptions(), c.messages);
}

// Row 0 removes Brett together with its second line; row 2 removes Leim alone; a second line as
// the selection, a No, or no selection at all removes nothing, and the question is asked in every
// case.
INSTANTIATE_TEST_SUITE_P(Table, ProductListDelete, ::testing::Values(
    DeleteCase{"two_rows", 0, IDYES, {kLeim}, {"Produktdaten - Löschen"}},
    DeleteCase{"last_row", 2, IDYES, {kBrett, kGehobelt}, {"Produktdaten - Löschen"}},
    DeleteCase{"second_line", 1, IDYES, {kBrett, kGehobelt, kLeim}, {"Produktdaten - Löschen", "Produkt löschen..."}},
    DeleteCase{"answered_no", 0, IDNO, {kBrett, kGehobelt, kLeim}, {"Produktdaten - Löschen"}},
    DeleteCase{"nothing_selected", -1, IDYES, {kBrett, kGehobelt, kLeim}, {"Produktdaten - Löschen", "Einträge löschen..."}}),
    [](const ::testing::TestParamInfo<DeleteCase>& info) { return std::string(info.param.pszName); });

TEST_F(ProductListTest, EditingNeedsTheFirstRowOfAProduct)
{
    WriteTestDataFile("Produktdaten1.dat", kBrettAndLeim);
    Answer(IDOK);
    Answer(IDOK);
    Run([](CProduktlisteDlg& d) {
        // Without a selection, edit gives the first message; with a product's second row selected
        // it gives the second, and edit mode is not entered, so OK stays enabled.
        AfxTestClick(&d, IDC_PRODUCT_EDIT_ROW);
        AfxTestClickListItem(&d, IDC_PRODUCT_ROWS, 1);
        AfxTestClick(&d, IDC_PRODUCT_EDIT_ROW);
        EXPECT_EQ(RowsOf(d), (Rows{kBrett, kGehobelt, kLeim}));
        EXPECT_TRUE(Enabled(d, IDOK));
        AfxTestClick(&d, IDCANCEL);
    });
    EXPECT_EQ(MessageCaptions(), (Captions{"Eingaben bearbeiten...", "Zeilen bearbeiten..."}));
}

TEST_F(ProductListTest, ClearingTheListEmptiesItsFileAtOk)
{
    WriteTestDataFile("Produktdaten1.dat", kBrettAndLeim);
    // The first question is answered No and keeps the rows, the second Yes.
    Answer(IDNO);
    Answer(IDYES);
    Run([](CProduktlisteDlg& d) {
        AfxTestClick(&d, IDC_PRODUCT_CLEAR_LIST);
        EXPECT_EQ(RowsOf(d).size(), 3u);
        AfxTestClick(&d, IDC_PRODUCT_CLEAR_LIST);
        EXPECT_TRUE(RowsOf(d).empty());
        // The emptied list is written at OK, which leaves an empty file.
        AfxTestClick(&d, IDOK);
    });
    EXPECT_EQ(MessageCaptions(), (Captions{"Produktliste löschen...", "Produktliste löschen..."}));
    EXPECT_EQ(ReadTestDataFile("Produktdaten1.dat"), "");
}

// The button follows its caption edit letter by letter; the file changes on "Beschriftung übernehmen".
TEST_F(ProductListTest, CaptionsAreEditedInPlaceAndStoredOnTakeOver)
{
    Run([](CProduktlisteDlg& d) {
        // Starting caption editing shows the edits and the take-over button and hides the edit
        // button.
        AfxTestClick(&d, IDC_PRODUCT_EDIT_CAPTIONS);
        EXPECT_TRUE(d.GetDlgItem(IDC_PRODUCT_LIST_CAPTION_2)->IsWindowVisible());
        EXPECT_TRUE(d.GetDlgItem(IDC_PRODUCT_TAKE_CAPTIONS)->IsWindowVisible());
        EXPECT_FALSE(d.GetDlgItem(IDC_PRODUCT_EDIT_CAPTIONS)->IsWindowVisible());
        // The caret goes to the end, so the typed text is appended to Liste 2.
        AfxTestKey(&d, IDC_PRODUCT_LIST_CAPTION_2, VK_END);
        AfxTestType(&d, IDC_PRODUCT_LIST_CAPTION_2, " Holz");
        EXPECT_EQ(Text(d, IDC_PRODUCT_LIST_2), CString("Liste 2 Holz"));
        // The button has followed the edit, but nothing has been written yet.
        EXPECT_EQ(ReadTestDataFile("ButtonProduktliste2.dat"), "Liste 2");
        AfxTestClick(&d, IDC_PRODUCT_TAKE_CAPTIONS);
        EXPECT_FALSE(d.GetDlgItem(IDC_PRODUCT_LIST_CAPTION_2)->IsWindowVisible());
        EXPECT_TRUE(d.GetDlgItem(IDC_PRODUCT_EDIT_CAPTIONS)->IsWindowVisible());
        AfxTestClick(&d, IDCANCEL);
    });
    // The take-over wrote the changed caption, and the later Cancel did not undo it; the untouched
    // caption keeps its text.
    EXPECT_EQ(ReadTestDataFile("ButtonProduktliste2.dat"), "Liste 2 Holz");
    EXPECT_EQ(ReadTestDataFile("ButtonProduktliste1.dat"), "Liste 1");
}

// Taking over captions with the disk failing at each step of their save, once or from then on: the
// user is told, the edits stay open with the captions typed, and every caption file is whole, old
// or new, and old when the failure passes.
TEST_F(ProductListTest, CaptionsThatCannotBeSavedStayInTheirEdits)
{
    // Opens caption editing and changes two of the five captions, so a save has more than one file
    // to change.
    const auto type = [](CProduktlisteDlg& d) {
        AfxTestClick(&d, IDC_PRODUCT_EDIT_CAPTIONS);
        d.SetDlgItemText(IDC_PRODUCT_LIST_CAPTION_1, "Holz");
        d.SetDlgItemText(IDC_PRODUCT_LIST_CAPTION_5, "Leim");
    };
    long nPoints = 0;
    Run([&](CProduktlisteDlg& d) {
        type(d);
        // A take-over run once without failures counts the points at which its disk steps can be
        // made to fail.
        nPoints = FailurePointsOf([&] { AfxTestClick(&d, IDC_PRODUCT_TAKE_CAPTIONS); });
        AfxTestClick(&d, IDCANCEL);
    });
    // At least one failure point has to exist, or the loop below would test nothing.
    ASSERT_GT(nPoints, 0);
    for (long nAt = 1; nAt <= nPoints; ++nAt) {
        // false fails only the nAt-th step, true that step and every later one.
        for (bool bPersistent : {false, true}) {
            // Tags each failure with its step, a plus marking the persistent run.
            const std::string where = "failing at " + std::to_string(nAt) + (bPersistent ? "+" : "");
            // Every caption file starts from its old text in each round.
            for (int n = 1; n <= 5; ++n)
                WriteTestDataFile(("ButtonProduktliste" + std::to_string(n) + ".dat").c_str(), "Liste " + std::to_string(n));
            // A change an earlier failed save could not put back is no part of the next try.
            std::filesystem::remove(TestDataFolder() + "/" + kChangeJournalName);
            // One OK for the save message.
            Answer(IDOK);
            Run([&](CProduktlisteDlg& d) {
                type(d);
                FailingAt(nAt, bPersistent, [&] { AfxTestClick(&d, IDC_PRODUCT_TAKE_CAPTIONS); });
                // The take-over button is still shown, so the edits stay open with the typed
                // captions in them.
                EXPECT_TRUE(d.GetDlgItem(IDC_PRODUCT_TAKE_CAPTIONS)->IsWindowVisible()) << where;
                EXPECT_EQ(Text(d, IDC_PRODUCT_LIST_CAPTION_5), CString("Leim")) << where;
                AfxTestClick(&d, IDCANCEL);
            });
            EXPECT_EQ(MessageCaptions().back(), "Fehler: Datei Speichern") << where;
            for (int n = 1; n <= 5; ++n) {
                const std::string caption = ReadTestDataFile(("ButtonProduktliste" + std::to_string(n) + ".dat").c_str());
                const std::string typed = n == 1 ? "Holz" : n == 5 ? "Leim" : "Liste " + std::to_string(n);
                // With the failure persisting, putting the old text back may fail as well, so each
                // file may hold its old or its typed caption but nothing else.
                if (bPersistent)
                    EXPECT_TRUE(caption == "Liste " + std::to_string(n) || caption == typed) << n << " " << where;
                else
                    EXPECT_EQ(caption, "Liste " + std::to_string(n)) << n << " " << where;
            }
        }
    }
}

}  // namespace
