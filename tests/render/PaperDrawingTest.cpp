// What the paper renderers draw, from a recording printer DC: the label bitmaps and the logo in
// 0.01-inch units, the rules, fonts and colours in 0.1 mm, and each text from the user or the
// invoice clipped to its area of the sheet.
#include "FormViewFixture.h"

#include "money/Money.h"
#include "render/PaperBlocks.h"

#include <functional>

using namespace zentavo;

namespace {

// Prints the filled invoice, with known number and tax lines, into a recording DC for a 600 dpi A4
// printer, one renderer call per page.
class PaperDrawing : public FormViewFixture {
protected:
    void SetUp() override
    {
        FormViewFixture::SetUp();
        FillInvoice();
        // The renderers read these globals, so fixed strings make the page texts predictable.
        g_strInvoiceNumberLine = "Rechnungsnummer: 1000";
        g_strTaxLine = "Steuernummer: 12/345/67890";
    }
    // One page of the job: the plan's counter as OnPrint leaves it for copy 1.
    Calls PrintPage(void (*pRenderer)(InvoiceForm&, CDC*), int nSingle, int nDouble)
    {
        // The renderers take the page counters from these globals, so both are set before each
        // page.
        g_nPrintPageSingle = nSingle;
        g_nPrintPageDouble = nDouble;
        CRecordingDC dc(AFX_DEVICE_DESC::A4Printer(600));
        // Marks the recording DC as printing, as a real print job's DC would be.
        dc.m_bPrinting = TRUE;
        pRenderer(m_pView->m_form, &dc);
        return dc.GetCalls();
    }
};

struct PaperBlit {
    int x, y, cx, cy;
    bool operator==(const PaperBlit&) const = default;
};

// Collects each BitBlt's rectangle and checks it was drawn in MM_LOENGLISH. In that mode y grows
// upward, so the negative y values lie down the sheet.
std::vector<PaperBlit> PaperBlits(const Calls& calls)
{
    std::vector<PaperBlit> blits;
    for (const AFX_DC_CALL& call : CallsOf(calls, "BitBlt")) {
        EXPECT_EQ(call.nMapMode, MM_LOENGLISH);
        blits.push_back({call.args[0], call.args[1], call.args[2], call.args[3]});
    }
    return blits;
}

// The y of every rule across the sheet, from x 10 to x 2070 in 0.1 mm.
std::vector<int> PaperRules(const Calls& calls)
{
    std::vector<int> heights;
    // Pairs neighbouring calls. A rule is a MoveTo at x 10 directly followed by a LineTo at x 2070
    // at the same y. Lines drawn any other way are not counted. Each counted rule is also checked
    // for MM_LOMETRIC and a zero-width pen.
    for (size_t i = 1; i < calls.size(); ++i) {
        const AFX_DC_CALL& from = calls[i - 1];
        const AFX_DC_CALL& to = calls[i];
        if (from.strCall == "MoveTo" && to.strCall == "LineTo" && from.args[0] == 10 && to.args[0] == 2070 &&
            from.args[1] == to.args[1]) {
            EXPECT_EQ(to.nMapMode, MM_LOMETRIC);
            EXPECT_EQ(to.pen.lopnWidth.x, 0);   // the stock black pen
            heights.push_back(to.args[1]);
        }
    }
    return heights;
}

struct BoxCase {
    const char* pszName;
    void (*pRenderer)(InvoiceForm&, CDC*);
    int nFormMode;
    int nLayout;
    const char* pszInk;
    std::vector<PaperBlit> blits;
};

class PaperBoxes : public PaperDrawing, public ::testing::WithParamInterface<BoxCase> {};

// Row 13 gets a description and the entry dialog a page-2 quantity, so page 2 draws its table
// head. The reminder values let the letter render.
TEST_P(PaperBoxes, InkSavingAndLayoutChooseTheBitmaps)
{
    const BoxCase& c = GetParam();
    g_nFormMode = c.nFormMode;
    m_pView->m_form.m_nLayout = c.nLayout;
    g_strSaveInk = c.pszInk;
    m_pView->m_form.m_strDescLine1[12] = "Dachlatte";
    m_pView->m_dlgManualEntry.m_strQtyPage2[0] = "3";
    FillReminderValues();
    EXPECT_EQ(PaperBlits(PrintPage(c.pRenderer, 2, 0)), c.blits) << c.pszName;
}

// At the same corner, grey boxes are 24 units wider than framed ones: 332 against 308, and 804
// against 780.
const PaperBlit kGreyDateBox{480, -322, 332, 90};
const PaperBlit kGreyHeadBar{10, -405, 804, 60};
const PaperBlit kFramedDateBox{480, -322, 308, 90};
const PaperBlit kFramedHeadBar{10, -405, 780, 60};

// "Aus" gives grey boxes and "Ein" framed ones; any other ink value draws none. Layout 1 adds
// three row bars 51 apart from -455. Archived pages use grey boxes whatever the ink setting, and
// archived page 2 draws its head bar even for "vielleicht".
INSTANTIATE_TEST_SUITE_P(
    Pages, PaperBoxes,
    ::testing::Values(
        BoxCase{"lines_grey", PrintInvoicePage1, 1, 0, "Aus", {kGreyDateBox, kGreyHeadBar}},
        BoxCase{"bars_grey", PrintInvoicePage1, 1, 1, "Aus",
                {{10, -455, 804, 44}, {10, -506, 804, 44}, {10, -557, 804, 44}, kGreyDateBox, kGreyHeadBar}},
        BoxCase{"bars_framed", PrintInvoicePage1, 1, 1, "Ein",
                {{10, -455, 780, 44}, {10, -506, 780, 44}, {10, -557, 780, 44}, kFramedDateBox, kFramedHeadBar}},
        BoxCase{"bars_unknown_ink", PrintInvoicePage1, 1, 1, "vielleicht", {}},
        BoxCase{"page_2_bars_framed", PrintInvoicePage2, 1, 1, "Ein", {{10, -251, 780, 44}, {10, -195, 780, 60}}},
        BoxCase{"page_2_plain_grey", PrintInvoicePage2, 1, 2, "Aus", {{10, -195, 804, 60}}},
        BoxCase{"archived_always_grey", PrintArchivedInvoicePage1, 0, 1, "Ein", {kGreyDateBox, kGreyHeadBar}},
        BoxCase{"archived_page_2", PrintArchivedInvoicePage2, 0, 1, "vielleicht", {{10, -195, 804, 60}}},
        BoxCase{"letter_grey", PrintReminderLetter, 2, 1, "Aus", {kGreyDateBox, kGreyHeadBar}},
        BoxCase{"letter_framed", PrintReminderLetter, 3, 0, "Ein", {kFramedDateBox, kFramedHeadBar}},
        BoxCase{"letter_unknown_ink", PrintReminderLetter, 5, 0, "", {}}),
    [](const auto& info) { return std::string(info.param.pszName); });

struct RuleCase {
    const char* pszName;
    void (*pRenderer)(InvoiceForm&, CDC*);
    int nLayout;
    std::vector<int> describedSlots;   // besides slots 0 to 2
    std::vector<int> rules;
};

class PaperRowRules : public PaperDrawing, public ::testing::WithParamInterface<RuleCase> {};

// Each listed slot gets the description "Leiste", in addition to the rows FillInvoice wrote.
TEST_P(PaperRowRules, TotalsRulesAndTheRulesOfLayoutLines)
{
    const RuleCase& c = GetParam();
    m_pView->m_form.m_nLayout = c.nLayout;
    for (int nSlot : c.describedSlots)
        m_pView->m_form.m_strDescLine1[nSlot] = "Leiste";
    // Printed with the double-page counter at 2 and the single-page one at 0.
    EXPECT_EQ(PaperRules(PrintPage(c.pRenderer, 0, 2)), c.rules) << c.pszName;
}

// Layout 0 puts a rule under each described row. When row 8 is the last, its rule is left out,
// since the totals rules follow. A description in row 9 moves the totals off page 1 and adds rules
// for rows 8 and 9. Row 12 alone also moves them and gets no rule. Bars and archived pages keep
// only the totals rules.
INSTANTIATE_TEST_SUITE_P(
    Pages, PaperRowRules,
    ::testing::Values(
        RuleCase{"lines_under_rows_1_to_3", PrintInvoicePage1, 0, {}, {-2080, -2090, -2250, -2260, -1166, -1298, -1427}},
        // Row 8 ends the page's rows: its rule would double the totals' rule.
        RuleCase{"row_8_with_the_totals", PrintInvoicePage1, 0, {7}, {-2080, -2090, -2250, -2260, -1166, -1298, -1427}},
        RuleCase{"row_8_before_row_9", PrintInvoicePage1, 0, {7, 8}, {-1166, -1298, -1427, -2073, -2199}},
        RuleCase{"row_12_has_none", PrintInvoicePage1, 0, {11}, {-1166, -1298, -1427}},
        RuleCase{"bars_have_none", PrintInvoicePage1, 1, {}, {-2080, -2090, -2250, -2260}},
        RuleCase{"page_2_rule_under_a_row_whose_next_has_a_description", PrintInvoicePage2, 0, {13, 23},
                 {-2080, -2090, -2250, -2260, -638, -1947}},
        RuleCase{"archived_has_none", PrintArchivedInvoicePage1, 0, {}, {-2080, -2090, -2250, -2260}},
        RuleCase{"archived_page_2", PrintArchivedInvoicePage2, 0, {13}, {-2080, -2090, -2250, -2260}}),
    [](const auto& info) { return std::string(info.param.pszName); });

struct FontCase {
    const char* pszText;
    LONG nHeight;
    LONG nWeight;
    COLORREF crText;
    UINT nAlign;
};

// Each text must be drawn in 0.1 mm units, in Times New Roman with a variable-pitch Swiss family.
// A negative lfHeight is the character height, so -40 means 4 mm.
void ExpectFonts(const Calls& calls, const std::vector<FontCase>& cases)
{
    for (const FontCase& c : cases) {
        const AFX_DC_CALL call = TextCall(calls, c.pszText);
        EXPECT_EQ(call.nMapMode, MM_LOMETRIC) << c.pszText;
        EXPECT_STREQ(call.font.lfFaceName, "Times New Roman") << c.pszText;
        EXPECT_EQ(call.font.lfHeight, c.nHeight) << c.pszText;
        EXPECT_EQ(call.font.lfWeight, c.nWeight) << c.pszText;
        EXPECT_EQ(call.font.lfPitchAndFamily, BYTE(VARIABLE_PITCH | FF_SWISS)) << c.pszText;
        EXPECT_EQ(call.crText, c.crText) << c.pszText;
        EXPECT_EQ(call.nTextAlign, c.nAlign) << c.pszText;
        EXPECT_EQ(call.nBkMode, TRANSPARENT) << c.pszText;
    }
}

constexpr UINT kLeft = TA_LEFT | TA_BASELINE;
constexpr UINT kRight = TA_RIGHT | TA_BASELINE;

// The header line is 9.2 mm at weight 900, and the title is 6.2 mm. Table heads and the gross
// total are 4.2 mm. Body texts are 4 mm at weight 100. The contact and bank block is 3.8 mm, with
// blue labels. With the single counter at 3, the page also shows the red copy note.
TEST_F(PaperDrawing, InvoiceFontsAndColours)
{
    g_strHeaderLineShown = "Holz und Mehr";
    ExpectFonts(PrintPage(PrintInvoicePage1, 3, 0),
                {{"Holz und Mehr", -92, 900, RGB(0x20, 0x40, 0x80), kLeft},
                 {"RECHNUNG", -62, 900, 0, kLeft},
                 {"Preis pro Einheit", -42, 900, 0, kLeft},
                 {"Anna Berger", -40, 100, 0, kLeft},
                 {"Eichenbrett 20 mm", -40, 100, 0, kLeft},
                 {"12,50 €", -40, 100, 0, kRight},
                 {"Kontakt:", -38, 100, kBlue, kLeft},
                 {"Holzhandel Körner", -38, 100, 0, kLeft},
                 {"Bankverbindung:", -38, 100, kBlue, kLeft},
                 {"125,00 €", -40, 100, 0, kRight},
                 {"148,75 €", -42, 800, 0, kRight},
                 {"Kopie für Ihre Unterlagen", -42, 800, kRed, kRight}});
}

TEST_F(PaperDrawing, LetterFontsAndColours)
{
    // Form mode 2 prints the letter: a centred title, a red number line and claim, and all its
    // texts at 4.2 mm.
    g_nFormMode = 2;
    FillReminderValues();
    const Calls calls = PrintPage(PrintReminderLetter, 2, 0);
    ExpectFonts(calls, {{"Zahlungserinnerung", -62, 900, 0, TA_CENTER | TA_BASELINE},
                        {"Rechnungsnummer: 1000", -42, 100, kRed, kLeft},
                        {"Gesamte Forderung:", -42, 100, kRed, kLeft},
                        {"154,99 €", -42, 100, kRed, kRight},
                        {"148,75 €", -42, 100, 0, kRight},
                        {"Kontakt:", -42, 100, kBlue, kLeft}});
    // The caption is in Arial, in its own colour, at x 2300, beyond the rules' right end at 2070.
    // Its two follow-on lines stand 100 and 180 below it.
    const AFX_DC_CALL caption = TextCall(calls, "Formular: Zahlungserinnerung");
    EXPECT_EQ(caption.args, (std::vector<int>{2300, -240}));
    EXPECT_STREQ(caption.font.lfFaceName, "Arial");
    EXPECT_EQ(caption.font.lfHeight, -95);
    EXPECT_EQ(caption.crText, COLORREF(0x0000FF00));
    EXPECT_EQ(TextCall(calls, "ca. 20 Tage nach").args, (std::vector<int>{2300, -340}));
    EXPECT_EQ(TextCall(calls, "der Rechnung").args, (std::vector<int>{2300, -420}));
    EXPECT_FALSE(HasText(calls, "Kopie für Ihre Unterlagen"));
}

// The logo is drawn on the first page of both invoice kinds and on the letter, and never on a page
// 2. It is drawn last, so it covers what lies under it.
TEST_F(PaperDrawing, LogoHangsFromItsPaperPointOnPageOneAndOnLettersLast)
{
    LoadLogo(180, 90);
    m_pView->m_form.m_ptLogoPrint = CPoint(560, -30);
    FillReminderValues();
    struct Case {
        void (*pRenderer)(InvoiceForm&, CDC*);
        int nFormMode;
        const char* pszShow;
        bool bLogo;
    };
    const Case cases[] = {{PrintInvoicePage1, 1, "Ein", true},         {PrintInvoicePage1, 1, "Aus", false},
                          {PrintArchivedInvoicePage1, 0, "Ein", true}, {PrintInvoicePage2, 1, "Ein", false},
                          {PrintArchivedInvoicePage2, 0, "Ein", false}, {PrintReminderLetter, 4, "Ein", true}};
    for (const Case& c : cases) {
        g_nFormMode = c.nFormMode;
        g_strShowLogo = c.pszShow;
        // Reset before each run, so the size check sees only what this run's renderer recorded.
        m_pView->m_form.m_sizeLogo = CSize(0, 0);
        const Calls calls = PrintPage(c.pRenderer, 2, 0);
        const std::vector<AFX_DC_CALL> logos = CallsOf(calls, "StretchDIBits");
        ASSERT_EQ(logos.size(), c.bLogo ? 1u : 0u) << c.nFormMode;
        if (!c.bLogo)
            continue;
        EXPECT_EQ(std::vector<int>(logos[0].args.begin(), logos[0].args.begin() + 4),
                  (std::vector<int>{560, -30, 180, -90}));
        EXPECT_EQ(logos[0].nMapMode, MM_LOENGLISH);
        EXPECT_EQ(calls.back().strCall, CString("StretchDIBits")) << "the logo covers what lies under it";
        EXPECT_EQ(m_pView->m_form.m_sizeLogo, CSize(180, -90));
    }
}

// The device columns of a paper area, 0.1 mm at the recording printer's 600 dpi.
std::pair<LONG, LONG> DeviceColumns(int nLeft, int nRight)
{
    // A separate DC for the same device converts the area's 0.1 mm edges into the device pixels in
    // which the clip is recorded. At 600 dpi, 100 units (1 cm) is about 236 pixels.
    CRecordingDC dc(AFX_DEVICE_DESC::A4Printer(600));
    dc.SetMapMode(MM_LOMETRIC);
    CPoint points[] = {{nLeft, 0}, {nRight, 0}};
    dc.LPtoDP(points, 2);
    return {points[0].x, points[1].x};
}

struct PaperClipCase {
    const char* pszName;
    void (*pRenderer)(InvoiceForm&, CDC*);
    int nFormMode;
    std::function<void(CFormHostView&, const CString&)> fill;
    int nLeft;
    int nRight;
};

// Each case names the text under test, the renderer and form mode that draw it, a setter for it,
// and its area's left and right edges in 0.1 mm.
const PaperClipCase kPaperClipCases[] = {
    {"Description", PrintInvoicePage1, 1, [](CFormHostView& v, const CString& s) { v.m_form.m_strDescLine1[0] = s; }, 880, 1650},
    {"SecondDescriptionLine", PrintInvoicePage1, 1,
     [](CFormHostView& v, const CString& s) {
         v.m_form.m_strDescLine2[0] = s;
         // Without a nonzero length for the second line, the line would not be drawn at all.
         v.m_dlgManualEntry.m_nDescLineLen[0][1] = 5;
     },
     880, 1650},
    {"QuantityAndUnit", PrintInvoicePage1, 1, [](CFormHostView& v, const CString& s) { v.m_form.m_strQtyUnit[1] = s; }, 0, 450},
    {"UnitPrice", PrintInvoicePage1, 1, [](CFormHostView& v, const CString& s) { v.m_form.m_strUnitPrice[2] = s; }, 450, 730},
    {"LinePrice", PrintInvoicePage1, 1, [](CFormHostView& v, const CString& s) { v.m_form.m_strLinePrice[0] = s; }, 1650, 2000},
    {"PageTwoDescription", PrintInvoicePage2, 1, [](CFormHostView& v, const CString& s) { v.m_form.m_strDescLine1[13] = s; },
     880, 1650},
    {"CustomerName", PrintInvoicePage1, 1, [](CFormHostView& v, const CString& s) { v.m_form.m_strCustomerName = s; }, 0, 1210},
    {"TaxLine", PrintInvoicePage1, 1, [](CFormHostView&, const CString& s) { g_strTaxLine = s; }, 1220, 2000},
    {"ArchivedDate", PrintArchivedInvoicePage1, 0, [](CFormHostView&, const CString& s) { g_strInvoiceDate = s; }, 1220,
     2000},
    {"CompanyName", PrintInvoicePage1, 1, [](CFormHostView& v, const CString& s) { v.m_form.m_strCompanyNameLine = s; }, 0, 1600},
    {"IbanOnPageTwo", PrintInvoicePage2, 1, [](CFormHostView& v, const CString& s) { v.m_form.m_strIbanLine = s; }, 0, 1600},
    {"NetAmount", PrintInvoicePage1, 1, [](CFormHostView&, const CString& s) { g_strNetTotal = s; }, 1600, 2000},
    {"GrossAmount", PrintInvoicePage2, 1, [](CFormHostView&, const CString& s) { g_strGrossTotal = s; }, 1600, 2000},
    {"HeaderLine", PrintInvoicePage1, 1, [](CFormHostView&, const CString& s) { g_strHeaderLineShown = s; }, 0, 2000},
    {"ArchivedNumberLineInThePageTwoHeader", PrintArchivedInvoicePage2, 0,
     [](CFormHostView&, const CString& s) { g_strInvoiceNumberLine = s; }, 0, 2000},
    {"LetterAddress", PrintReminderLetter, 2, [](CFormHostView& v, const CString& s) { v.m_form.m_strCustomerTown = s; }, 0, 1210},
    {"LetterNumberLine", PrintReminderLetter, 3, [](CFormHostView&, const CString& s) { g_strInvoiceNumberLine = s; },
     1220, 2000},
    {"LetterTotal", PrintReminderLetter, 4, [](CFormHostView&, const CString& s) { g_strReminderTotal = s; }, 760, 2000},
    {"LetterDueDate", PrintReminderLetter, 4, [](CFormHostView& v, const CString& s) { v.m_form.m_strReminderDueDate = s; }, 760,
     2000},
    {"LetterCompanyName", PrintReminderLetter, 5, [](CFormHostView& v, const CString& s) { v.m_form.m_strCompanyNameLine = s; },
     0, 2000},
};

class PaperClip : public PaperDrawing, public ::testing::WithParamInterface<PaperClipCase> {};

// A text of at least 2000 bytes goes into one field. Every TextOut holding it must be clipped to
// exactly that area's device columns, and at least one such call must exist.
TEST_P(PaperClip, ALongTextIsClippedToItsArea)
{
    const PaperClipCase& c = GetParam();
    g_nFormMode = c.nFormMode;
    FillReminderValues();
    c.fill(*m_pView, LongText("Holzhandel Körner 0123456789 ", 2000));
    const auto [nLeft, nRight] = DeviceColumns(c.nLeft, c.nRight);
    bool bFound = false;
    for (const AFX_DC_CALL& call : PrintPage(c.pRenderer, 2, 0)) {
        // The piece plus the start of its repeat matches only the long text, not the plain company
        // name "Holzhandel Körner" drawn in the contact block.
        if (call.strCall != "TextOut" || call.strText.Find("Holzhandel Körner 0123456789 Holz") == -1)
            continue;
        bFound = true;
        EXPECT_TRUE(call.bClipped);
        EXPECT_EQ(call.rectClip.left, nLeft);
        EXPECT_EQ(call.rectClip.right, nRight);
    }
    EXPECT_TRUE(bFound);
}

INSTANTIATE_TEST_SUITE_P(Texts, PaperClip, ::testing::ValuesIn(kPaperClipCases),
                         [](const auto& info) { return std::string(info.param.pszName); });

// The largest line total and the largest gross amount of 24 such lines stand whole in their columns.
TEST_F(PaperDrawing, TheLargestAmountsFitTheirColumns)
{
    // Net is the sum of 24 maximal line totals, and gross adds 19 % to it. These are the widest
    // amounts the columns must hold.
    Money net;
    for (int i = 0; i < 24; ++i)
        net += MaxLineTotal();
    const Money gross = net + net.PercentOf(Decimal(19));
    m_pView->m_form.m_strLinePrice[0] = MaxLineTotal().Text();
    g_strNetTotal = net.Text();
    g_strGrossTotal = gross.Text();
    const Calls calls = PrintPage(PrintInvoicePage1, 2, 0);
    // Each amount's drawn extent in device pixels must lie inside its clip rectangle, so no digit
    // is cut off.
    for (const CString& strAmount : {m_pView->m_form.m_strLinePrice[0], g_strNetTotal, g_strGrossTotal}) {
        const AFX_DC_CALL call = TextCall(calls, strAmount);
        EXPECT_GE(call.rectDevice.left, call.rectClip.left) << (LPCTSTR)strAmount;
        EXPECT_LE(call.rectDevice.right, call.rectClip.right) << (LPCTSTR)strAmount;
    }
}

} // namespace
