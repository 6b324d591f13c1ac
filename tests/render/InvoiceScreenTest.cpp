// The invoice being written on screen (form mode 1): what is drawn where, in which font, colour
// and alignment, on page 1 and page 2.
#include "FormViewFixture.h"

#include "platform/gdi/afximagedc.h"

using namespace zentavo;

namespace {

// Top-left alignment, for texts placed by their upper-left corner. The fixture header supplies the
// baseline variants used for amounts.
constexpr UINT kLeftTop = TA_LEFT | TA_TOP;

// One expected text. Its call is found by its exact text through TextCall, which returns the first
// TextOut of that text. The remaining fields are compared with that call: its position, its font
// role, its colour and its alignment.
struct Element {
    const char* pszText;
    int x, y;
    const char* pszFont;
    COLORREF crText;
    UINT nAlign;
};

// Checks every element against the first TextOut of its text. Each expectation streams the text,
// so a failure names the element. A missing text already fails inside TextCall. Each text must
// also be drawn with a transparent background, so a box under it stays visible.
void ExpectElements(const Calls& calls, const std::vector<Element>& elements)
{
    for (const Element& e : elements) {
        const AFX_DC_CALL call = TextCall(calls, e.pszText);
        EXPECT_EQ(call.args, (std::vector<int>{e.x, e.y})) << e.pszText;
        EXPECT_STREQ(FontRoleOf(call), e.pszFont) << e.pszText;
        EXPECT_EQ(call.crText, e.crText) << e.pszText;
        EXPECT_EQ(call.nTextAlign, e.nAlign) << e.pszText;
        EXPECT_EQ(call.nBkMode, TRANSPARENT) << e.pszText;
    }
}

// Colour of the panel caption "Formular: Rechnung - Drucken". It is compared as a raw COLORREF.
constexpr COLORREF kCaption = 0x00FFD600;
// Colour of the letterhead line at the top of page 1. The paper test expects the same RGB for the
// header line on the sheet.
const COLORREF kHeader = RGB(0x20, 0x40, 0x80);

// Each test in this suite starts from the invoice FillInvoice writes, on the fixture's 1000 x 1000
// view. The coordinates below are form units at one pixel each, with y growing upward.
class InvoiceScreen : public FormViewFixture {
protected:
    void SetUp() override
    {
        // The base SetUp runs before FillInvoice, which writes into the view it provides.
        FormViewFixture::SetUp();
        FillInvoice();
    }
};

// Page 1 in form mode 1, with y growing upward. The title at 250 stands above the table head at
// 205, and the totals start at -205. Left-top texts give their upper-left corner. Amounts give the
// right end of their baseline, so line prices and totals end at x 175 and the unit price ends at
// -262.
TEST_F(InvoiceScreen, PageOneElements)
{
    const Calls calls = Paint();
    ExpectElements(calls, {
        {"RECHNUNG", -470, 250, "title", kBlack, kLeftTop},
        {"Formular: Rechnung - Drucken", 220, 470, "panel", kCaption, kLeftTop},
        {"Datensicherung:", 220, -300, "panel", kBlue, kLeftTop},
        {"Rechnungen speichern:", 220, -350, "panel", kBlue, kLeftTop},
        {"Ein", 430, -350, "panel", kBlue, kLeftTop},
        {"Anzahl Ausdrucke:", 220, -400, "panel", kBlue, kLeftTop},
        {"2", 430, -400, "panel", kBlue, kLeftTop},
        {"Menge", -480, 205, "head", kBlack, kLeftTop},
        {"Preis pro Einheit", -385, 205, "head", kBlack, kLeftTop},
        {"Bezeichnung", -235, 205, "head", kBlack, kLeftTop},
        {"Preis (Netto)", 85, 205, "head", kBlack, kLeftTop},
        {"Anna Berger", -430, 355, "body", kBlack, kLeftTop},
        {"Lindenweg 4", -430, 335, "body", kBlack, kLeftTop},
        {"79100 Freiburg", -430, 315, "body", kBlack, kLeftTop},
        {"Rechnungsnummer: 1000", -80, 278, "body", kBlack, kLeftTop},
        {"Steuernummer: 12/345/67890", -80, 258, "body", kBlack, kLeftTop},
        {"Eichenbrett 20 mm", -235, 155, "body", kBlack, kLeftTop},
        {"gehobelt", -235, 140, "body", kBlack, kLeftTop},
        {"Kantholz 8 x 8", -235, 110, "body", kBlack, kLeftTop},
        {"1 pauschal", -480, 65, "body", kBlack, kLeftTop},
        {"Betrag ohne Mehrwertsteuer:", -480, -205, "body", kBlack, kLeftTop},
        {"+ 19,0 % Mehrwertsteuer: ", -480, -224, "body", kBlack, kLeftTop},
        {"Gesamtbetrag mit 19,0 % Mehrwertsteuer:", -480, -252, "body", kBlack, kLeftTop},
        {"Kontakt:", -480, -295, "small", kBlue, kLeftTop},
        {"Holzhandel Körner", -480, -310, "small", kBlack, kLeftTop},
        {"E - Mail:  info@koerner.example", -480, -385, "small", kBlack, kLeftTop},
        {"Bankverbindung:", -480, -405, "small", kBlue, kLeftTop},
        {"IBAN:  DE12 6805 0101 0000 1234 56 ", -480, -450, "small", kBlack, kLeftTop},
        {"12,50 €", -262, 140, "body", kBlack, kRightBaseline},
        {"52,50 €", 175, 95, "body", kBlack, kRightBaseline},
        {"125,00 €", 175, -219, "body", kBlack, kRightBaseline},
        {"23,75 €", 175, -238, "body", kBlack, kRightBaseline},
        {"148,75 €", 175, -266, "body", kBlack, kRightBaseline},
        {"Rechnungsdatum ist Lieferdatum.", 175, -420, "body", kBlack, kRightBaseline},
        {"ohne Abzüge", 175, -300, "body", kBlack, kRightBaseline},
        {"Wir bedanken uns für Ihren Einkauf.", 175, -385, "body", kBlack, kRightBaseline},
        {"Bitte überweisen Sie den Rechnungsbetrag mit Angabe der", 175, -355, "body", kBlack, kRightBaseline},
        {"Rechnungsnummer auf das unten angegebene Konto.", 175, -370, "body", kBlack, kRightBaseline},
        {"Holzhandel Körner - Sägewerkstraße 1 - 79183 Waldkirch", -480, 445, "header-line", kHeader,
         kLeftBaseline},
    });
    // Rows without a description still show their quantity text, rows 9 to 12 too.
    EXPECT_EQ(TextCalls(calls, " ").size(), 4u);
}

// The panel shows the copies a print command makes, also for a setting that printing corrects.
TEST_F(InvoiceScreen, StatusPanelShowsTheCopiesAPrintMakes)
{
    // Each pair is a stored copies setting and the text the panel shows at (430, -400). 0 shows
    // "1" and 10 shows "5", while 1, 3 and 5 show themselves. So the panel shows the setting held
    // to the range 1 to 5.
    const std::pair<int, const char*> cases[] = {{0, "1"}, {1, "1"}, {3, "3"}, {5, "5"}, {10, "5"}};
    for (const auto& [nSetting, pszShown] : cases) {
        // The loop reuses one view, so each case sets the copies before its own paint.
        m_pView->m_form.m_nCopies = nSetting;
        // Assigned on every matching call, so the last TextOut at the value's position is what the
        // case compares.
        CString strShown;
        for (const AFX_DC_CALL& call : Paint())
            if (call.strCall == "TextOut" && call.args == std::vector<int>{430, -400})
                strShown = call.strText;
        EXPECT_EQ(strShown, CString(pszShown)) << nSetting;
    }
}

// Page 1 with the layout FillInvoice leaves draws two blits. The date box is 280 x 70 at (-95,
// 235), and the table-head bar is 675 x 50 at (-490, 170). Each Blit holds the lower-left corner
// and the size.
TEST_F(InvoiceScreen, PageOneDrawsBoxesTotalsRulesAndRowRules)
{
    const Calls calls = Paint();
    EXPECT_EQ(Blits(calls), (std::vector<Blit>{{-95, 235, 280, 70}, {-490, 170, 675, 50}}));
    // Totals rules, then layout "Linien": a rule under each described row.
    EXPECT_EQ(RuleHeights(calls), (std::vector<int>{-198, -201, -245, -248, 115, 71, 27}));
    // Each LineTo of the paint, including the totals double rules 3 units apart and the row rules
    // 44 apart, uses a zero-width pen.
    for (const AFX_DC_CALL& line : CallsOf(calls, "LineTo"))
        EXPECT_EQ(line.pen.lopnWidth.x, 0);   // the stock black pen, one device pixel
}

// One layout run: the layout number, the ink-saving text, the row bars expected before the date
// box and head bar, and the expected rule heights.
struct LayoutCase {
    int nLayout;
    const char* pszInk;
    std::vector<Blit> bars;   // row bars before the date box
    std::vector<int> rules;
};

class InvoiceScreenLayouts : public InvoiceScreen, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(InvoiceScreenLayouts, LayoutDecidesTheRowDecoration)
{
    const LayoutCase& c = GetParam();
    // The layout and the global ink-saving text are both set before the paint. The global outlives
    // the test, so each case sets its own.
    m_pView->m_form.m_nLayout = c.nLayout;
    g_strSaveInk = c.pszInk;
    const Calls calls = Paint();
    std::vector<Blit> blits = Blits(calls);
    std::vector<Blit> expected = c.bars;
    // The date box and head bar follow the row bars only for "Ein" and "Aus". Any other ink value,
    // such as "vielleicht", draws no bars and no boxes. Example: layout 1 with "Aus" expects the
    // three bars, then (-95, 235, 280, 70) and (-490, 170, 675, 50).
    if (CString(c.pszInk) == "Ein" || CString(c.pszInk) == "Aus") {
        expected.push_back({-95, 235, 280, 70});
        expected.push_back({-490, 170, 675, 50});
    }
    EXPECT_EQ(blits, expected);
    EXPECT_EQ(RuleHeights(calls), c.rules);
}

// The two totals double rules. They are the only rules when the layout draws bars, or nothing,
// under the rows.
const std::vector<int> kTotalsRules = {-198, -201, -245, -248};
// Layout 1's bars under rows 1 to 3. Each is 38 high, and they are 45 apart, from y 120 down to
// 30.
const std::vector<Blit> kBars = {{-490, 120, 675, 38}, {-490, 75, 675, 38}, {-490, 30, 675, 38}};

// Layout 0 draws row rules and no bars. Layout 1 draws bars and keeps only the totals rules; with
// an unknown ink value it loses the bars but keeps those rules. Layout 2 draws neither bars nor
// row rules.
INSTANTIATE_TEST_SUITE_P(Layouts, InvoiceScreenLayouts,
                         ::testing::Values(LayoutCase{0, "Aus", {}, {-198, -201, -245, -248, 115, 71, 27}},
                                           LayoutCase{1, "Aus", kBars, kTotalsRules},
                                           LayoutCase{1, "Ein", kBars, kTotalsRules},
                                           LayoutCase{1, "vielleicht", {}, kTotalsRules},
                                           LayoutCase{2, "Aus", {}, kTotalsRules}));

// Paints into an image DC instead of the recording one, so the test can read the pixels the boxes
// leave. With ink saving off the boxes are grey inside. With it on they are white inside a black
// frame.
TEST_F(InvoiceScreen, InkSavingChoosesGreyOrFramedBoxes)
{
    struct InkCase {
        const char* pszInk;
        COLORREF crInside;
    };
    for (const InkCase& c : {InkCase{"Aus", RGB(190, 190, 190)}, InkCase{"Ein", RGB(255, 255, 255)}}) {
        g_strSaveInk = c.pszInk;
        // A fresh image for each case, so the second case cannot see pixels the first one left.
        CImageDC dc(AFX_DEVICE_DESC::Screen(1000, 1000));
        m_pView->OnDraw(&dc);
        // Inside the date box right of its lines, inside the table-head bar right of its heads.
        EXPECT_EQ(dc.GetPixel(175, 300), c.crInside) << c.pszInk;
        EXPECT_EQ(dc.GetPixel(180, 175), c.crInside) << c.pszInk;
        // On the frame of the framed variant, grey box edge otherwise.
        EXPECT_EQ(dc.GetPixel(-94, 236) == RGB(0, 0, 0), CString(c.pszInk) == "Ein") << c.pszInk;
    }
}

// nSlot is a zero-based row index, so slot 9 is row 10.
struct RowsCase {
    const char* pszWhat;
    int nSlot;             // -1: rows 9 to 12 untouched
    const char* pszDesc1;
    const char* pszQty;
    const char* pszPrice;
    BOOL bTotalsOnPage1;
};

class InvoiceScreenRowsAfterEight : public InvoiceScreen, public ::testing::WithParamInterface<RowsCase> {};

// The totals stay on page 1 only while rows 9 onward hold no data. Quantities of " " or "" count
// as empty. Any description, unit price or real quantity in those rows moves the totals block to
// page 2, even in row 14 or 24, which only page 2 shows. Page 2 always shows the block.
TEST_P(InvoiceScreenRowsAfterEight, DecideWhereTheTotalsStand)
{
    const RowsCase& c = GetParam();
    // -1 keeps the rows as FillInvoice wrote them.
    if (c.nSlot >= 0) {
        m_pView->m_form.m_strDescLine1[c.nSlot] = c.pszDesc1;
        m_pView->m_form.m_strQtyUnit[c.nSlot] = c.pszQty;
        m_pView->m_form.m_strUnitPrice[c.nSlot] = c.pszPrice;
    }
    const Calls page1 = Paint();
    // One text from each part of the totals block: the net label, the gross amount, the contact
    // and bank labels and the payment texts.
    const char* totalsTexts[] = {"Betrag ohne Mehrwertsteuer:", "148,75 €", "Kontakt:", "Bankverbindung:",
                                 "ohne Abzüge", "Wir bedanken uns für Ihren Einkauf."};
    for (const char* pszText : totalsTexts)
        EXPECT_EQ(HasText(page1, pszText), c.bTotalsOnPage1) << c.pszWhat << ": " << pszText;
    const std::vector<int> rules = RuleHeights(page1);
    // -198 is the first totals rule. It leads the rule list only when the totals are drawn on page
    // 1.
    EXPECT_EQ(!rules.empty() && rules.front() == -198, c.bTotalsOnPage1) << c.pszWhat;

    // m_nShownPage selects the page the next paint draws, from the same data.
    m_pView->m_form.m_nShownPage = 2;
    const Calls page2 = Paint();
    for (const char* pszText : totalsTexts)
        EXPECT_TRUE(HasText(page2, pszText)) << c.pszWhat << ": " << pszText;
    // Page 2 shows the whole totals block and its two double rules, whatever page 1 showed.
    EXPECT_EQ(RuleHeights(page2), kTotalsRules);
}

// Rows 9 to 14 and 24 are probed one at a time. The empty quantity in row 9 keeps the totals on
// page 1, like the untouched rows do.
INSTANTIATE_TEST_SUITE_P(
    Rows, InvoiceScreenRowsAfterEight,
    ::testing::Values(RowsCase{"empty", -1, "", " ", "", TRUE},
                      RowsCase{"description in row 10", 9, "Zuschnitt", " ", "", FALSE},
                      RowsCase{"unit price in row 11", 10, "", " ", "3,00 €", FALSE},
                      RowsCase{"quantity in row 12", 11, "", "2 Stk", "", FALSE},
                      RowsCase{"quantity \"\" in row 9", 8, "", "", "", TRUE},
                      RowsCase{"quantity in row 14", 13, "", "2 Stk", "", FALSE},
                      RowsCase{"unit price in row 24", 23, "", "", "1,10 €", FALSE}));

// Within rows 9 to 12, a second description line shows only once one of these rows has a first
// line. The orphan "verwaist" in row 11 stays hidden until row 12 gets "Zuschnitt".
TEST_F(InvoiceScreen, RowsNineToTwelveShowTheirDescriptionsOnlyWhenOneHasALine)
{
    m_pView->m_form.m_strUnitPrice[9] = "3,00 €";
    m_pView->m_form.m_strDescLine1[9] = "";
    m_pView->m_form.m_strDescLine2[10] = "verwaist";
    // A nonzero length for slot 10's second line is what makes that line drawable, as the next
    // test shows for slot 1.
    m_pView->m_dlgManualEntry.m_nDescLineLen[10][1] = 9;
    EXPECT_FALSE(HasText(Paint(), "verwaist"));
    m_pView->m_form.m_strDescLine1[11] = "Zuschnitt";
    const Calls calls = Paint();
    // Rows are 45 units apart. The first line stands at 155 - 45 * slot, and the second line and
    // unit price at 140 - 45 * slot. Example: slot 10's second line is at 140 - 450 = -310.
    EXPECT_EQ(TextCall(calls, "verwaist").args, (std::vector<int>{-235, 140 - 45 * 10}));
    EXPECT_EQ(TextCall(calls, "Zuschnitt").args, (std::vector<int>{-235, 155 - 45 * 11}));
    EXPECT_EQ(TextCall(calls, "3,00 €").args, (std::vector<int>{-262, 140 - 45 * 9}));
}

// A second description line is drawn only while the entry dialog records a length for it. Setting
// slot 0's length to 0 hides "gehobelt", which FillInvoice wrote.
TEST_F(InvoiceScreen, SecondDescriptionLineFollowsTheEntryDialog)
{
    m_pView->m_form.m_strDescLine2[1] = "unbehandelt";
    EXPECT_FALSE(HasText(Paint(), "unbehandelt"));
    m_pView->m_dlgManualEntry.m_nDescLineLen[1][1] = 12;
    // Slot 1's second line: 140 - 45 = 95.
    EXPECT_EQ(TextCall(Paint(), "unbehandelt").args, (std::vector<int>{-235, 95}));
    m_pView->m_dlgManualEntry.m_nDescLineLen[0][1] = 0;
    EXPECT_FALSE(HasText(Paint(), "gehobelt"));
}

struct DateBoxCase {
    int nOption;
    std::vector<int> yLines;   // date, number, tax line; fewer when not drawn
};

class InvoiceScreenDateBox : public InvoiceScreen, public ::testing::WithParamInterface<DateBoxCase> {};

// The option is written to OptionSteuerID.dat before the paint, which reads it there. Only calls
// at x -80, the date box's column, count, so the same texts drawn elsewhere on the form are
// ignored.
TEST_P(InvoiceScreenDateBox, TaxOptionDecidesTheDateBoxLines)
{
    const DateBoxCase& c = GetParam();
    CString strOption;
    strOption.Format("%d", c.nOption);
    WriteDataFile("OptionSteuerID.dat", strOption);
    const Calls calls = Paint();
    // Built after the paint, so it uses the invoice date and tax line the paint left in the
    // globals.
    const CString lines[] = {"Datum: " + g_strInvoiceDate, "Rechnungsnummer: 1000", g_strTaxLine};
    for (size_t i = 0; i < 3; ++i) {
        const std::vector<AFX_DC_CALL> found = TextCalls(calls, lines[i]);
        const std::vector<AFX_DC_CALL> inBox = [&] {
            std::vector<AFX_DC_CALL> v;
            for (const AFX_DC_CALL& call : found) {
                if (call.args[0] == -80)
                    v.push_back(call);
            }
            return v;
        }();
        // yLines lists the drawn lines in order. Any index past its end must be missing from the
        // box.
        if (i < c.yLines.size()) {
            ASSERT_EQ(inBox.size(), 1u) << i;
            EXPECT_EQ(inBox[0].args[1], c.yLines[i]) << i;
        } else {
            EXPECT_TRUE(inBox.empty()) << i;
        }
    }
}

// Options 0 and 1 draw all three lines, 20 apart from 298. Option 2 draws only the date and the
// number, at 290 and 267. Option 3 leaves the box without these lines.
INSTANTIATE_TEST_SUITE_P(Options, InvoiceScreenDateBox,
                         ::testing::Values(DateBoxCase{0, {298, 278, 258}}, DateBoxCase{1, {298, 278, 258}},
                                           DateBoxCase{2, {290, 267}}, DateBoxCase{3, {}}));

TEST_F(InvoiceScreen, SecondOwnAddressDropsTheContactBlockOnly)
{
    // Address choice 1 removes the contact label and the company name of the contact block, but
    // the bank block stays.
    m_pView->m_dlgLayout.m_nAddressChoice = 1;
    const Calls calls = Paint();
    EXPECT_FALSE(HasText(calls, "Kontakt:"));
    EXPECT_FALSE(HasText(calls, "Holzhandel Körner"));
    EXPECT_TRUE(HasText(calls, "Bankverbindung:"));
}

TEST_F(InvoiceScreen, PrintedStampWhenPrinted)
{
    // With g_strInvoicePrinted set to "OK", the last BitBlt is the 200 x 50 printed stamp at x
    // -430. Its y is 375 on page 1 and 408 on page 2.
    g_strInvoicePrinted = "OK";
    EXPECT_EQ(Blits(Paint()).back(), (Blit{-430, 375, 200, 50}));
    m_pView->m_form.m_nShownPage = 2;
    EXPECT_EQ(Blits(Paint()).back(), (Blit{-430, 408, 200, 50}));
}

struct GuideCase {
    const char* pszSaving;
    std::vector<std::pair<const char*, int>> lines;
    const char* pszFlagAfter;
    int bNotStored = 0;   // the printed invoice was to be archived and is not
};

class InvoiceScreenGuide : public InvoiceScreen, public ::testing::WithParamInterface<GuideCase> {};

// Guide lines start with ">> " and stand at x 220 in blue panel text. The first paint after a
// finished print shows them and sets g_strPrintFinished to "NO", so the second paint shows none.
// An empty saving setting shows nothing and leaves the flag "OK".
TEST_P(InvoiceScreenGuide, ShowsOnTheFirstPaintAfterAPrintOnly)
{
    const GuideCase& c = GetParam();
    for (int nPage : {1, 2}) {
        m_pView->m_form.m_nShownPage = nPage;
        // The saving setting is written both to its data file and to the global. The flags are
        // reset for each page, because the first paint changes g_strPrintFinished.
        WriteDataFile("RechnungenSpeichernJaNein.dat", c.pszSaving);
        g_strSaveInvoices = c.pszSaving;
        g_strPrintFinished = "OK";
        g_bPrintedInvoiceNotStored = c.bNotStored;
        const Calls first = Paint();
        size_t nGuideLines = 0;
        for (const AFX_DC_CALL& call : CallsOf(first, "TextOut"))
            nGuideLines += call.strText.Left(3) == ">> " ? 1 : 0;
        EXPECT_EQ(nGuideLines, c.lines.size()) << nPage;
        for (const auto& [pszLine, y] : c.lines) {
            const AFX_DC_CALL call = TextCall(first, pszLine);
            EXPECT_EQ(call.args, (std::vector<int>{220, y})) << pszLine;
            EXPECT_EQ(call.crText, kBlue) << pszLine;
            EXPECT_STREQ(FontRoleOf(call), "panel") << pszLine;
        }
        EXPECT_EQ(g_strPrintFinished, CString(c.pszFlagAfter)) << nPage;
        const Calls second = Paint();
        EXPECT_EQ(HasText(second, ">> Rechnung Drucken"), !c.lines.empty() && CString(c.pszFlagAfter) == "OK");
    }
}

// "Ein" shows four steps 50 units apart, from 400 down to 250. When the printed invoice was not
// archived (bNotStored 1), the list stops after "Rechnung Drucken". "Aus" has no save step, so
// "Fertig" moves up to 300.
INSTANTIATE_TEST_SUITE_P(
    Saving, InvoiceScreenGuide,
    ::testing::Values(GuideCase{"Ein",
                                {{">> Daten wurden übernommen", 400},
                                 {">> Rechnung Drucken", 350},
                                 {">> Rechnung Speichern", 300},
                                 {">> Fertig", 250}},
                                "NO"},
                      GuideCase{"Ein", {{">> Daten wurden übernommen", 400}, {">> Rechnung Drucken", 350}}, "NO", 1},
                      GuideCase{"Aus",
                                {{">> Daten wurden übernommen", 400}, {">> Rechnung Drucken", 350}, {">> Fertig", 300}},
                                "NO"},
                      GuideCase{"", {}, "OK"}));

// Page 2 draws rows 13 to 24 from y 335 instead of page 1's 155, 45 apart. Example: slot 23's
// first line is at 335 - 45 * 11 = -160. Page 1's title, address, first rows and letterhead are
// absent.
TEST_F(InvoiceScreen, PageTwoShowsRowsThirteenToTwentyFourHigher)
{
    m_pView->m_form.m_nShownPage = 2;
    m_pView->m_form.m_strDescLine1[12] = "Dachlatte";
    m_pView->m_form.m_strDescLine2[12] = "imprägniert";
    m_pView->m_dlgManualEntry.m_nDescLineLen[12][1] = 12;
    m_pView->m_form.m_strQtyUnit[12] = "40 m";
    m_pView->m_form.m_strUnitPrice[12] = "1,10 €";
    m_pView->m_form.m_strLinePrice[12] = "44,00 €";
    m_pView->m_form.m_strDescLine1[23] = "Entsorgung";
    m_pView->m_form.m_nLayout = 0;
    const Calls calls = Paint();
    ExpectElements(calls, {
        {"Seite 2 / Rechnungsnummer: 1000", -480, 480, "head", kBlack, kLeftTop},
        {"Formular: Rechnung - Drucken", 220, 470, "panel", kCaption, kLeftTop},
        {"Dachlatte", -235, 335, "body", kBlack, kLeftTop},
        {"imprägniert", -235, 320, "body", kBlack, kLeftTop},
        {"40 m", -480, 335, "body", kBlack, kLeftTop},
        {"1,10 €", -262, 320, "body", kBlack, kRightBaseline},
        {"44,00 €", 175, 320, "body", kBlack, kRightBaseline},
        {"Entsorgung", -235, 335 - 45 * 11, "body", kBlack, kLeftTop},
        {"148,75 €", 175, -266, "body", kBlack, kRightBaseline},
    });
    // The totals double rules come first, then the two row rules layout 0 draws on this page.
    EXPECT_EQ(RuleHeights(calls), (std::vector<int>{-198, -201, -245, -248, 293, -198}));
    for (const char* pszAbsent : {"RECHNUNG", "Anna Berger", "Eichenbrett 20 mm"})
        EXPECT_FALSE(HasText(calls, pszAbsent)) << pszAbsent;
    EXPECT_FALSE(HasText(calls, "Holzhandel Körner - Sägewerkstraße 1 - 79183 Waldkirch"));
    // The invoice date is page 1's business.
    EXPECT_EQ(g_strInvoiceDate, CString(""));
}

// Page 2 draws its table head and bar only once the entry dialog holds something for page 2, here
// a unit at index 5. The heads then stand at y 383, over a 675 x 50 bar at (-490, 350).
TEST_F(InvoiceScreen, PageTwoHeadOnlyWhenTheEntryDialogUsesPageTwo)
{
    m_pView->m_form.m_nShownPage = 2;
    Calls calls = Paint();
    EXPECT_FALSE(HasText(calls, "Menge"));
    EXPECT_TRUE(Blits(calls).empty());
    m_pView->m_dlgManualEntry.m_strUnitPage2[5] = "Stk";
    calls = Paint();
    EXPECT_EQ(TextCall(calls, "Menge").args, (std::vector<int>{-480, 383}));
    EXPECT_EQ(TextCall(calls, "Preis (Netto)").args, (std::vector<int>{85, 383}));
    EXPECT_EQ(Blits(calls), (std::vector<Blit>{{-490, 350, 675, 50}}));
}

TEST_F(InvoiceScreen, EmptyLogoDrawsNothing)
{
    // With the logo switched on but nothing loaded, no StretchDIBits is drawn and the recorded
    // logo size stays 0 x 0.
    g_strShowLogo = "Ein";
    EXPECT_TRUE(CallsOf(Paint(), "StretchDIBits").empty());
    EXPECT_EQ(m_pView->m_form.m_sizeLogo, CSize(0, 0));
}

// The logo's StretchDIBits starts at its screen point with a negative height, -60 for a 60-high
// picture, so it hangs down from that point. m_sizeLogo records that drawn size. Switched off, or
// on page 2, no logo is drawn.
TEST_F(InvoiceScreen, LogoHangsDownFromItsPointOnPageOneOnly)
{
    LoadLogo(120, 60);
    m_pView->m_form.m_ptLogoScreen = CPoint(-20, 430);
    for (const char* pszShow : {"Aus", "Ein"}) {
        g_strShowLogo = pszShow;
        const std::vector<AFX_DC_CALL> logos = CallsOf(Paint(), "StretchDIBits");
        if (CString(pszShow) == "Aus") {
            EXPECT_TRUE(logos.empty());
            continue;
        }
        ASSERT_EQ(logos.size(), 1u);
        EXPECT_EQ(std::vector<int>(logos[0].args.begin(), logos[0].args.begin() + 4),
                  (std::vector<int>{-20, 430, 120, -60}));
        EXPECT_EQ(m_pView->m_form.m_sizeLogo, CSize(120, -60));
    }
    m_pView->m_form.m_nShownPage = 2;
    EXPECT_TRUE(CallsOf(Paint(), "StretchDIBits").empty());
}

} // namespace
