/*
 * Tests what happens when OK in the entry dialog takes the lines over into the invoice. The
 * plausibility check first refuses incomplete lines with one box. The number check then refuses
 * the first line whose quantity or price is no usable number, or whose total exceeds the limit,
 * and names its page and row. Accepted descriptions are cut into two print lines with stored
 * lengths. Further cases cover how typed, pasted and picked prices are shown and counted, the time
 * taken on a megabyte description, and the page shown after OK or after a refusal.
 */
#include "EntryTestSupport.h"

#include <chrono>
#include <string>

using namespace zentavo;

namespace {

// The plausibility box's text, padded with blanks to one width and compared byte for byte.
const char kIncompleteText[] =
    "Es fehlen Eingaben:                                       \n"
    "                                                          \n"
    "Bezeichnungen - Preise - Mengen...                        \n"
    "Bitte vervollständigen Sie die Daten.                     \n"
    "                                                          \n"
    "Oder löschen Sie die Zeilen in denen eine                 \n"
    "Eingabe fehlt aus Ihrer Rechnung (Manuelle Eingabe...).   \n"
    "                                                          \n"
    "Die Daten werden nicht in die Rechnung übernommen.        \n";

// Values for one of the 24 slots, numbered 0 to 23 across both pages, handed to FillSlot.
struct SlotFill {
    int nSlot;
    const char* qty;
    const char* unit;
    const char* price;
    const char* description;
};

// A set of slot fills and whether OK must be refused with the incomplete-input box.
struct PlausibilityCase {
    const char* name;
    std::vector<SlotFill> fills;
    bool bRefused;
};

// A line is refused when it has some but not all of quantity, price and description. The unit is
// not required, and a unit alone does not make the line count. A blank counts as filled.
const PlausibilityCase kPlausibilityCases[] = {
    {"AllEmpty", {}, false},
    {"CompleteLines", {{0, "1", "", "2", "A"}, {13, "3", "kg", "4", "B"}}, false},
    {"OnlyAUnit", {{5, "", "kg", "", ""}}, false},
    {"BlanksCountAsFilled", {{2, " ", "", " ", " "}}, false},
    {"NoPrice", {{0, "1", "", "", "A"}}, true},
    {"NoDescriptionOnPageTwo", {{20, "1", "", "2", ""}}, true},
    {"OnlyADescription", {{4, "", "", "", "A"}}, true},
    {"OnlyAQuantity", {{4, "1", "", "", ""}}, true},
    {"SeveralIncompleteLinesOneMessage", {{1, "1", "", "", ""}, {2, "", "", "1", ""}, {15, "", "", "", "A"}}, true},
};

class EntryPlausibility : public EntryDialogTest, public ::testing::WithParamInterface<PlausibilityCase> {};

TEST_P(EntryPlausibility, IncompleteLinesAreRefusedWithOneMessage)
{
    const PlausibilityCase& c = GetParam();
    for (const SlotFill& f : c.fills)
        FillSlot(f.nSlot, f.qty, f.unit, f.price, f.description);
    Run([&](CHandeingabeDlg& d) {
        TakeOver(d, c.bRefused);
    });
    const auto boxes = script.MessageBoxes();
    // Several incomplete lines still give exactly one box.
    ASSERT_EQ(boxes.size(), c.bRefused ? 1u : 0u);
    if (c.bRefused) {
        EXPECT_EQ(boxes[0].strText, kIncompleteText);
        EXPECT_EQ(boxes[0].strCaption, "Plausibilitäts - Prüfung...");
        // A refused take-over must leave the product-list flag set.
        EXPECT_EQ(dlg.m_bOpenProductList, true);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EntryPlausibility, ::testing::ValuesIn(kPlausibilityCases),
                         [](const ::testing::TestParamInfo<PlausibilityCase>& info) { return info.param.name; });

// Reason appended to the row name for a quantity or price that does not read as a number within 18
// digits, 12 of them before the comma.
const char kUnusableNumber[] =
    ": Menge oder Preis ist keine gültige Zahl.\n"
    "Bitte nur Ziffern und ein Komma eingeben,\n"
    "höchstens 18 Ziffern, davon 12 vor dem Komma.\n"
    "Beispiel: 99,99\n\n"
    "Die Daten werden nicht in die Rechnung übernommen.";
// Reason for a line whose quantity times price exceeds 999 999 999,99 € in magnitude, whether
// positive or negative.
const char kLineTooLarge[] =
    ": Der Betrag der Zeile ist zu groß.\n"
    "Menge mal Preis darf höchstens 999.999.999,99 € sein.\n"
    "Bitte teilen Sie die Position auf mehrere Zeilen auf.\n\n"
    "Die Daten werden nicht in die Rechnung übernommen.";

// A set of fills and the row the number check must name; the reason follows the row text directly.
struct NumberCase {
    const char* name;
    std::vector<SlotFill> fills;
    const char* pszRow;      // "" when the invoice is taken
    const char* pszReason;
};

// Only the first failing slot is named: in FirstOfSeveralIsNamed, slot 3 (page 1 row 4) is named
// although slot 16 also fails. 999999999999,99995 rounds up to thirteen digits before the comma. 1
// 000 000 000 × 1 and −2 × 500 000 000 exceed the limit, while ±999 999 999,99 is taken. Stored
// values with points alone are taken. Words after a number are ignored, but further digits after a
// blank are refused.
const NumberCase kNumberCases[] = {
    {"ExponentQuantity", {{2, "1e5", "", "2", "A"}}, "Seite 1, Zeile 3", kUnusableNumber},
    {"NanPriceOnPageTwo", {{14, "1", "", "nan", "A"}}, "Seite 2, Zeile 3", kUnusableNumber},
    {"InfinitePrice", {{0, "2", "", "-inf", "A"}}, "Seite 1, Zeile 1", kUnusableNumber},
    {"HexadecimalQuantity", {{5, "0x10", "", "1", "A"}}, "Seite 1, Zeile 6", kUnusableNumber},
    {"ThirteenDigitsBeforeTheComma", {{0, "1234567890123", "", "1", "A"}}, "Seite 1, Zeile 1", kUnusableNumber},
    {"PriceRoundedToThirteenDigits", {{0, "0", "", "999999999999,99995", "A"}}, "Seite 1, Zeile 1", kUnusableNumber},
    {"LineTotalAboveTheLimit", {{0, "1000000000", "", "1", "A"}}, "Seite 1, Zeile 1", kLineTooLarge},
    {"NegativeLineTotalBelowTheLimit", {{23, "-2", "", "500000000", "A"}}, "Seite 2, Zeile 12", kLineTooLarge},
    {"FirstOfSeveralIsNamed", {{16, "1e2", "", "1", "A"}, {3, "2", "", "999999999,99", "B"}}, "Seite 1, Zeile 4",
     kLineTooLarge},
    {"TwoCommasInAPrice", {{0, "1", "", "1,234,56", "A"}}, "Seite 1, Zeile 1", kUnusableNumber},
    {"TwoCommasInAQuantity", {{3, "1,5,0", "", "2", "A"}}, "Seite 1, Zeile 4", kUnusableNumber},
    {"PointAndCommaInAPriceOnPageTwo", {{14, "1", "", "12.345,67 € ", "A"}}, "Seite 2, Zeile 3", kUnusableNumber},
    {"PointAndCommaInAPriceOnPageOne", {{2, "1", "", "12.345,67 € ", "A"}}, "Seite 1, Zeile 3", kUnusableNumber},
    {"TrailingSecondComma", {{0, "1", "", "4,50,", "A"}}, "Seite 1, Zeile 1", kUnusableNumber},
    {"StoredPointsAreTaken", {{0, "1.5", "", "2.25", "A"}, {13, "2.5", "", "0.5", "B"}}, "", ""},
    {"WordsAndEuroSignAfterTheNumberAreTaken", {{0, "12 Stück", "", "12,50 € ", "A"}}, "", ""},
    {"LargestLineIsTaken", {{0, "1", "", "999999999,99", "A"}, {1, "-1", "", "999999999,99", "B"}}, "", ""},
    {"WordsWithoutANumberAreRefused", {{0, "abc", "", "1", "A"}}, "Seite 1, Zeile 1", kUnusableNumber},
    {"ANumberFollowedByDigitsIsRefused", {{15, "1 000", "", "1", "A"}}, "Seite 2, Zeile 4", kUnusableNumber},
};

class EntryNumbers : public EntryDialogTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(EntryNumbers, NumbersTheInvoiceCannotCarryAreRefusedNamingTheRow)
{
    const NumberCase& c = GetParam();
    for (const SlotFill& f : c.fills)
        FillSlot(f.nSlot, f.qty, f.unit, f.price, f.description);
    // An empty row text marks a case the invoice takes, so no box is expected.
    const bool bRefused = *c.pszRow != 0;
    Run([&](CHandeingabeDlg& d) {
        TakeOver(d, bRefused);
    });
    const auto boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), bRefused ? 1u : 0u);
    if (bRefused) {
        EXPECT_EQ(boxes[0].strText, CString(c.pszRow) + c.pszReason);
        EXPECT_EQ(boxes[0].strCaption, "Plausibilitäts - Prüfung...");
        EXPECT_EQ(boxes[0].nType & MB_ICONMASK, UINT(MB_ICONINFORMATION));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EntryNumbers, ::testing::ValuesIn(kNumberCases),
                         [](const ::testing::TestParamInfo<NumberCase>& info) { return info.param.name; });

// A quantity and price as they reach a row: the quantity typed (or in the store already, with a
// picked price), the price typed, pasted or picked from a product list. What the row shows and
// counts then, and what the check says when the invoice is taken.
enum class PriceInput { Typed, Pasted, Picked };

// Builds the full refusal text for the amount cases from the row name.
std::string UnusableIn(const char* pszRow)
{
    return std::string(pszRow) + kUnusableNumber;
}

// One row fed in by typing, pasting or a product-list pick, with what the row and the total show
// before OK and what OK yields.
struct AmountInputCase {
    const char* name;
    PriceInput input;
    int nSlot;
    const char* pszQty;
    const char* pszTypedBefore;   // typed into the price field before the paste
    const char* pszPrice;         // the list's price when picked
    const char* pszShownPrice;
    // How many point-refusal boxes the input raises; each is answered with OK in advance.
    int nPointBoxes;
    const char* pszShownLineTotal;
    std::string refusal;          // empty when the invoice is taken
    // The line total stored after a successful take-over; not checked when the case is refused.
    const char* pszTakenLineTotal = "";
};

// Picked prices are stored in the slot with unit Stück and description Regal before the dialog
// opens, while typed and pasted ones get the description Leiste. Refused amounts show 0,00 € as
// line and net total until OK names the row.
const AmountInputCase kAmountInputCases[] = {
    // 3 × 1 234,56 would be 3703,68 €; read as its leading 1 it was 3,00 €.
    {"TypedPriceGroupedByABlank", PriceInput::Typed, 1, "3", "", "1 234,56", "1 234,56", 0, "0,00 €",
     UnusableIn("Seite 1, Zeile 2")},
    {"PastedPriceGroupedByABlank", PriceInput::Pasted, 1, "3", "", "1 234,56", "1 234,56", 0, "0,00 €",
     UnusableIn("Seite 1, Zeile 2")},
    {"PickedPriceGroupedByABlank", PriceInput::Picked, 4, "3", "", "1 234,56 \x80 ", "1 234,56 € ", 0, "0,00 €",
     UnusableIn("Seite 1, Zeile 5")},
    {"TypedQuantityGroupedByABlank", PriceInput::Typed, 2, "1 000", "", "2", "2", 0, "0,00 €",
     UnusableIn("Seite 1, Zeile 3")},
    {"TypedEuroSignBeforeThePrice", PriceInput::Typed, 0, "1", "", "€5", "€5", 0, "0,00 €",
     UnusableIn("Seite 1, Zeile 1")},
    {"PickedEuroSignBeforeThePrice", PriceInput::Picked, 6, "2", "", "\x80" "5", "€5", 0, "0,00 €",
     UnusableIn("Seite 1, Zeile 7")},
    {"TypedQuantityWithoutANumber", PriceInput::Typed, 3, "viel", "", "2", "2", 0, "0,00 €",
     UnusableIn("Seite 1, Zeile 4")},
    // "1.234 €" in a product list is no 1,234: the pick doubles the point, so the price is plainly
    // no number.
    {"PickedWithALonePoint", PriceInput::Picked, 4, "1", "", "1.234 \x80 ", "1,,234 € ", 0, "0,00 €",
     UnusableIn("Seite 1, Zeile 5")},
    {"TypedWithTwoCommas", PriceInput::Typed, 1, "1", "", "1,234,56", "1,234,56", 0, "0,00 €",
     UnusableIn("Seite 1, Zeile 2")},
    // 12 × 2,50 = 30,00 €: words after the number count for nothing.
    {"WordsAfterTheQuantityAreTaken", PriceInput::Typed, 0, "12 Stück", "", "2,50", "2,50", 0, "30,00 €", "",
     "30,00 €"},
    // The box takes the point out; the caret stays where it stood, so "1.234" typed is 1234.
    {"TypedPointLeavesTheCaretInPlace", PriceInput::Typed, 0, "1", "", "1.234", "1234", 1, "1234,00 €", "",
     "1234,00 €"},
    // A paste holding a point and a comma is not taken at all; one with points only loses them all
    // at once, and the line is counted again when the invoice is taken.
    {"PastedPointAndCommaLeaveTheFieldAsItWas", PriceInput::Pasted, 0, "2", "5", "12,345.67", "5", 1, "10,00 €", "",
     "10,00 €"},
    {"PastedGroupedAmountLeavesTheEmptyField", PriceInput::Pasted, 0, "1", "", "1.234,56", "", 1, "0,00 €",
     kIncompleteText},
    {"PastedPointsGoAllAtOnce", PriceInput::Pasted, 0, "1", "", "1.2.3", "123", 1, "0,00 €", "", "123,00 €"},
};

class EntryAmountInput : public EntryDialogTest, public ::testing::WithParamInterface<AmountInputCase> {};

TEST_P(EntryAmountInput, IsANumberOrRefusedNamingItsRow)
{
    const AmountInputCase& c = GetParam();
    const EntryRowIds& row = kEntryRows[c.nSlot];
    const bool bRefused = !c.refusal.empty();
    if (c.input == PriceInput::Picked)
        FillSlot(c.nSlot, c.pszQty, "Stück", PickedUnitPrice(c.pszPrice), "Regal");
    Run([&](CHandeingabeDlg& d) {
        // Answers for the point boxes are queued before any typing, since each box is raised while
        // the text is entered.
        for (int n = 0; n < c.nPointBoxes; ++n)
            script.MessageBox(IDOK);
        if (c.input != PriceInput::Picked) {
            AfxTestType(&d, row.nQty, c.pszQty);
            // Text typed before a paste lets the paste be checked against an existing value, as
            // with "5" in PastedPointAndCommaLeaveTheFieldAsItWas.
            AfxTestType(&d, row.nUnitPrice, c.pszTypedBefore);
            if (c.input == PriceInput::Pasted)
                AfxTestPaste(&d, row.nUnitPrice, c.pszPrice);
            else
                AfxTestType(&d, row.nUnitPrice, c.pszPrice);
            AfxTestType(&d, row.nDescription, "Leiste");
        }
        EXPECT_EQ(Text(d, row.nQty), c.pszQty);
        EXPECT_EQ(Text(d, row.nUnitPrice), c.pszShownPrice);
        EXPECT_EQ(Text(d, row.nLineTotal), c.pszShownLineTotal);
        // Only one row is filled, so the net total equals its line total.
        EXPECT_EQ(Text(d, IDC_ENTRY_NET_TOTAL), c.pszShownLineTotal);
        EXPECT_EQ(script.MessageBoxes().size(), size_t(c.nPointBoxes));
        TakeOver(d, bRefused);
    });
    const auto boxes = script.MessageBoxes();
    // The point boxes come first in the record, and the refusal, if any, comes last.
    ASSERT_EQ(boxes.size(), size_t(c.nPointBoxes) + (bRefused ? 1 : 0));
    if (bRefused) {
        EXPECT_EQ(boxes.back().strText, CString(c.refusal.c_str()));
        EXPECT_EQ(boxes.back().strCaption, "Plausibilitäts - Prüfung...");
    } else {
        // All slots in the table lie on page 1, so the page 1 string store holds the taken total.
        EXPECT_EQ(dlg.m_strLineTotalPage1[c.nSlot], c.pszTakenLineTotal);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EntryAmountInput, ::testing::ValuesIn(kAmountInputCases),
                         [](const ::testing::TestParamInfo<AmountInputCase>& info) { return info.param.name; });

// Slot 0 has an unusable quantity and slot 1 has no price, yet only the incomplete-input box
// appears, so the plausibility check runs first and stops the number check.
TEST_F(EntryDialogTest, AnIncompleteLineIsReportedBeforeANumber)
{
    FillSlot(0, "1e5", "", "1", "A");
    FillSlot(1, "1", "", "", "B");
    Run([&](CHandeingabeDlg& d) {
        script.MessageBox(IDOK);
        AfxTestClick(&d, IDOK);
        Leave(d);
    });
    const auto boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].strText, kIncompleteText);
}

TEST_F(EntryDialogTest, AllLinesEmptyGiveEmptyPrintLines)
{
    Run([](CHandeingabeDlg& d) { AfxTestClick(&d, IDOK); });
    for (int s = 0; s < 24; ++s) {
        // An empty description gives an empty first line with stored length 1, and a second line
        // of length 0.
        EXPECT_TRUE(dlg.m_strDescLine[s][0].IsEmpty());
        EXPECT_EQ(dlg.m_nDescLineLen[s][0], 1);
        EXPECT_EQ(dlg.m_nDescLineLen[s][1], 0);
    }
    EXPECT_FALSE(dlg.m_bOpenProductList);
}

struct CutCase {
    const char* name;
    const char* description;
    const char* line1;
    const char* line2;
    int nLen1;
    int nLen2;
};

// Each stored length is the untrimmed line length plus one, or 0 when there is no second line. "
// Haus  " gives 9 and " Tor " gives 6, and a second line of three blanks trims to empty but keeps
// length 4.
const CutCase kCutCases[] = {
    {"TypedBreak", "Haus\r\nFenster", "Haus", "Fenster", 5, 8},
    {"OneLine", "Schrauben", "Schrauben", "", 10, 0},
    {"SecondLineOfBlanksCountsBeforeTheTrim", "Haus\r\n   ", "Haus", "", 5, 4},
    {"BlanksAroundAreTrimmed", "  Haus  \r\n Tor ", "Haus", "Tor", 9, 6},
    {"AThirdLineIsDropped", "Eins\r\nZwei\r\nDrei", "Eins", "Zwei", 5, 5},
};

class EntryCut : public EntryDialogTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(EntryCut, DescriptionsAreCutIntoTheTwoLinesTheEditShows)
{
    const CutCase& c = GetParam();
    // The description goes to slot 3 on page 1 and slot 17 on page 2, so the cutting is checked on
    // both pages; the other eleven page 1 slots are filled as well.
    FillSlot(3, "1", "", "1", c.description);
    for (int s = 0; s < 12; ++s)
        if (s != 3)
            FillSlot(s, "1", "", "1", "Ware");
    FillSlot(17, "1", "", "1", c.description);
    Run([](CHandeingabeDlg& d) { AfxTestClick(&d, IDOK); });
    for (int s : {3, 17}) {
        EXPECT_EQ(dlg.m_strDescLine[s][0], c.line1) << s;
        EXPECT_EQ(dlg.m_strDescLine[s][1], c.line2) << s;
        EXPECT_EQ(dlg.m_nDescLineLen[s][0], c.nLen1) << s;
        EXPECT_EQ(dlg.m_nDescLineLen[s][1], c.nLen2) << s;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EntryCut, ::testing::ValuesIn(kCutCases),
                         [](const ::testing::TestParamInfo<CutCase>& info) { return info.param.name; });

TEST_F(EntryDialogTest, AWrappedDescriptionBreaksAtABlankThatBelongsToNeitherLine)
{
    const CString text = "Lieferung und Montage der bestellten Fenster im Erdgeschoss";
    FillSlot(0, "1", "", "1", text);
    Run([](CHandeingabeDlg& d) { AfxTestClick(&d, IDOK); });
    const CString& line1 = dlg.m_strDescLine[0][0];
    const CString& line2 = dlg.m_strDescLine[0][1];
    ASSERT_FALSE(line2.IsEmpty());
    // The break blank belongs to neither line, so joining the two lines with one blank gives back
    // the text exactly.
    EXPECT_EQ(line1 + " " + line2, text);
    EXPECT_NE(dlg.m_nDescLineLen[0][1], 0);
}

TEST_F(EntryDialogTest, AnOverLongWordBreaksWhereTheEditBreaksIt)
{
    const CString word('W', 80);
    FillSlot(0, "1", "", "1", word);
    Run([](CHandeingabeDlg& d) { AfxTestClick(&d, IDOK); });
    const CString& line1 = dlg.m_strDescLine[0][0];
    const CString& line2 = dlg.m_strDescLine[0][1];
    EXPECT_GT(line1.GetLength(), 5);
    EXPECT_LT(line1.GetLength(), 80);
    EXPECT_EQ(dlg.m_nDescLineLen[0][0], line1.GetLength() + 1);
    EXPECT_EQ(word.Left(line1.GetLength() + line2.GetLength()), line1 + line2);
}

// A product text of a megabyte, as a damaged product list hands it over: the dialog opens and
// takes it over in seconds, and its two lines are the start of the text as the edit shows it.
TEST_F(EntryDialogTest, AMegabyteDescriptionIsTakenOverInSeconds)
{
    // About a mebibyte of repeated words, held in a CString of the same byte length.
    std::string words;
    while (words.size() < (1u << 20))
        words += "Hochleistungsöl für ";
    const CString text(words.data(), int(words.size()));
    FillSlot(0, "1", "", "1", text);
    const auto start = std::chrono::steady_clock::now();
    Run([](CHandeingabeDlg& d) { AfxTestClick(&d, IDOK); });
    // It took more than five minutes; the bound leaves room for a sanitizer build on a loaded machine.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 30.0);
    const CString strShown = dlg.m_strDescLine[0][0] + " " + dlg.m_strDescLine[0][1];
    EXPECT_GT(dlg.m_strDescLine[0][1].GetLength(), 0);
    EXPECT_EQ(text.Left(strShown.GetLength()), strShown);
}

TEST_F(EntryDialogTest, TypingIsRefusedBeyondTwoLines)
{
    Run([](CHandeingabeDlg& d) {
        AfxTestType(&d, IDC_ENTRY_DESCRIPTION_1, "Eins\r\nZwei\r\nDrei");
        // The second line break is refused but its characters are kept, so "Drei" runs on at the
        // end of the second line.
        EXPECT_EQ(d.m_strDescriptionPage1[0], "Eins\r\nZweiDrei");
        Leave(d);
    });
}

TEST_F(EntryDialogTest, OkOnPageTwoClosesOnPageOneWithBothPagesRecalculated)
{
    for (int s = 0; s < 12; ++s)
        FillSlot(s, "1", "", "2", "Ware");
    // Slot 12 is page 2 row 1, with quantity 2 and no price yet.
    FillSlot(12, "2", "", "", "Ware");
    Run([this](CHandeingabeDlg& d) {
        AfxTestClick(&d, IDC_ENTRY_SHOW_PAGE_2);
        script.MessageBox(IDOK);
        AfxTestPaste(&d, IDC_ENTRY_UNIT_PRICE_1, "1.234");   // the point is refused, nothing recalculated
        EXPECT_EQ(Text(d, IDC_ENTRY_UNIT_PRICE_1), "1234");
        EXPECT_EQ(Text(d, IDC_ENTRY_LINE_TOTAL_1), "0,00 €");
        AfxTestClick(&d, IDOK);
    });
    EXPECT_EQ(dlg.m_nPage, 1);
    // 2 × 1234 = 2468 on page 2's first line, and the net total adds page 1's 12 × 1 × 2 = 24,
    // giving 2492.
    EXPECT_EQ(dlg.m_strLineTotalPage2[0], "2468,00 €");
    EXPECT_EQ(dlg.m_strNetTotal, "2492,00 €");
    EXPECT_EQ(dlg.m_strUnitPricePage2[0], "1234");
}

TEST_F(EntryDialogTest, OpenProductListEndsWithoutCheckOnThePageShown)
{
    for (int s = 0; s < 12; ++s)
        FillSlot(s, "1", "", "1", "Ware");
    // Slot 12 is incomplete, yet no box appears, so this way out runs no plausibility check.
    FillSlot(12, "1", "", "", "");
    Run([](CHandeingabeDlg& d) {
        AfxTestClick(&d, IDC_ENTRY_SHOW_PAGE_2);
        Leave(d);
    });
    EXPECT_TRUE(dlg.m_bOpenProductList);
    EXPECT_EQ(dlg.m_nPage, 2);
    EXPECT_TRUE(script.MessageBoxes().empty());
    Run([](CHandeingabeDlg& d) {   // the next opening starts on page 1 again
        EXPECT_EQ(d.m_nPage, 1);
        EXPECT_TRUE(Visible(d, IDC_ENTRY_PAGE_1_INDICATOR));
        EXPECT_FALSE(Visible(d, IDC_ENTRY_PAGE_2_INDICATOR));
        EXPECT_EQ(Text(d, IDC_ENTRY_DESCRIPTION_1), "Ware");
        Leave(d);
    });
}

TEST_F(EntryDialogTest, ARefusedOkKeepsThePageShown)
{
    for (int s = 0; s < 12; ++s)
        FillSlot(s, "1", "", "1", "Ware");
    // Slot 12 (page 2 row 1) lacks a price, so OK is refused.
    FillSlot(12, "1", "", "", "Ohne Preis");
    Run([this](CHandeingabeDlg& d) {
        AfxTestClick(&d, IDC_ENTRY_SHOW_PAGE_2);
        script.MessageBox(IDOK);
        AfxTestClick(&d, IDOK);
        EXPECT_TRUE(d.ContinueModal());
        // After the refusal the dialog is still open and still shows page 2, with its first row
        // holding slot 12's description.
        EXPECT_EQ(d.m_nPage, 2);
        EXPECT_EQ(Text(d, IDC_ENTRY_DESCRIPTION_1), "Ohne Preis");
        Leave(d);
    });
}

}  // namespace
