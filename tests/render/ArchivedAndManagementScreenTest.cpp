// The archived invoice (form mode 0) and the management form without an invoice (mode 6).
#include "FormViewFixture.h"

using namespace zentavo;

namespace {

// Fills the three sample rows, then switches to form mode 0 and sets the date, number and tax line
// globals that these tests look for at fixed places.
class ArchivedScreen : public FormViewFixture {
protected:
    void SetUp() override
    {
        // The base SetUp must run first: it resets every global and creates the view, so
        // FillInvoice needs it and any value set before it would be overwritten.
        FormViewFixture::SetUp();
        FillInvoice();
        // FillInvoice leaves the mode alone and the started state sets it to 1, so mode 0 has to
        // be set here after both.
        g_nFormMode = 0;
        g_strInvoiceDate = "03.02.2021";
        g_strInvoiceNumberLine = "Rechnungsnummer: 77";
        g_strTaxLine = "Steuernummer: 55/555";
    }
};

TEST_F(ArchivedScreen, PageOneShowsBadgeGreyBoxesAndTheArchivedHeader)
{
    g_strSaveInk = "Ein";
    m_pView->m_form.m_nLayout = 1;
    const Calls calls = Paint();
    // Each Blit is the first four BitBlt arguments; with ink saving on and layout 1 the test
    // expects exactly these three boxes in this order.
    EXPECT_EQ(Blits(calls), (std::vector<Blit>{{-490, 255, 350, 38}, {-95, 235, 280, 70}, {-490, 170, 675, 50}}));
    EXPECT_EQ(TextCall(calls, "Formular: Rechnung - Verwalten").args, (std::vector<int>{220, 470}));
    EXPECT_EQ(TextCall(calls, "(Layout nicht veränderbar)").args, (std::vector<int>{220, 445}));
    EXPECT_EQ(TextCall(calls, "(Layout nicht veränderbar)").crText, COLORREF(0x00FFD600));
    EXPECT_EQ(TextCall(calls, "Rechnungsnummer: 77").args, (std::vector<int>{-80, 275}));
    EXPECT_EQ(TextCall(calls, "Steuernummer: 55/555").args, (std::vector<int>{-80, 255}));
    EXPECT_EQ(TextCall(calls, "RECHNUNG").args, (std::vector<int>{-470, 250}));
    // No row decoration in any layout, only the totals rules.
    EXPECT_EQ(RuleHeights(calls), (std::vector<int>{-198, -201, -245, -248}));
    // Painting must leave the invoice date global as it was.
    EXPECT_EQ(g_strInvoiceDate, CString("03.02.2021"));
}

TEST_F(ArchivedScreen, SecondDescriptionLineIsDrawnWhateverTheEntryDialogHolds)
{
    // A zero entry in the dialog's length table does not hide row 0's second line in mode 0, but
    // the same entry hides it in mode 1.
    m_pView->m_dlgManualEntry.m_nDescLineLen[0][1] = 0;
    EXPECT_EQ(TextCall(Paint(), "gehobelt").args, (std::vector<int>{-235, 140}));
    g_nFormMode = 1;
    EXPECT_FALSE(HasText(Paint(), "gehobelt"));
}

TEST_F(ArchivedScreen, TaxOptionTwoPutsTwoLinesLower)
{
    // With option 2 the date moves from 295 to 290 and the number line from 275 to 265, and the
    // tax line is not drawn.
    m_pView->m_dlgLayout.m_nTaxIdOption = 2;
    const Calls calls = Paint();
    EXPECT_EQ(TextCall(calls, "Datum: 03.02.2021").args, (std::vector<int>{-80, 290}));
    EXPECT_EQ(TextCall(calls, "Rechnungsnummer: 77").args, (std::vector<int>{-80, 265}));
    EXPECT_FALSE(HasText(calls, "Steuernummer: 55/555"));
}

// One page and save setting, with whether the ">> Fertig" guide line is expected.
struct ArchivedGuideCase {
    int nPage;
    const char* pszSaving;
    BOOL bGuide;
};

class ArchivedScreenGuide : public ArchivedScreen, public ::testing::WithParamInterface<ArchivedGuideCase> {};

// From the cases, page 1 shows the guide when saving is "Ein" or "Aus" but not when it is empty,
// and page 2 shows it only with "Ein"; the save step is never shown in mode 0.
TEST_P(ArchivedScreenGuide, ThreeLinesWithoutTheSavingStep)
{
    const ArchivedGuideCase& c = GetParam();
    m_pView->m_form.m_nShownPage = c.nPage;
    g_strSaveInvoices = c.pszSaving;
    g_strPrintFinished = "OK";
    const Calls calls = Paint();
    EXPECT_EQ(HasText(calls, ">> Fertig"), c.bGuide);
    EXPECT_FALSE(HasText(calls, ">> Rechnung Speichern"));
    if (c.bGuide) {
        EXPECT_EQ(TextCall(calls, ">> Fertig").args, (std::vector<int>{220, 300}));
    }
    // Painting has a side effect: when the guide is drawn, g_strPrintFinished goes from "OK" back
    // to "NO".
    EXPECT_EQ(g_strPrintFinished, CString(c.bGuide ? "NO" : "OK"));
}

INSTANTIATE_TEST_SUITE_P(Pages, ArchivedScreenGuide,
                         ::testing::Values(ArchivedGuideCase{1, "Ein", TRUE}, ArchivedGuideCase{1, "Aus", TRUE},
                                           ArchivedGuideCase{1, "", FALSE}, ArchivedGuideCase{2, "Ein", TRUE},
                                           ArchivedGuideCase{2, "Aus", FALSE}));

TEST_F(ArchivedScreen, PageTwoRepeatsTheArchivedNumberLine)
{
    m_pView->m_form.m_nShownPage = 2;
    // The page-2 header takes its number from g_strInvoiceNumberLine (77), not from this data
    // file's 4711.
    WriteDataFile("Rechnungsnummer1.dat", "4711");
    Calls calls = Paint();
    EXPECT_EQ(TextCall(calls, "Seite 2 / Rechnungsnummer: 77").args, (std::vector<int>{-480, 480}));
    EXPECT_FALSE(HasText(calls, "Menge"));
    EXPECT_TRUE(Blits(calls).empty());
    EXPECT_TRUE(HasText(calls, "148,75 €"));
    EXPECT_EQ(RuleHeights(calls), (std::vector<int>{-198, -201, -245, -248}));

    m_pView->m_form.m_strDescLine1[20] = "Nachlieferung";
    m_pView->m_form.m_strDescLine2[20] = "zweite Zeile";
    calls = Paint();
    EXPECT_EQ(Blits(calls), (std::vector<Blit>{{-490, 350, 675, 50}}));
    EXPECT_EQ(TextCall(calls, "Menge").args, (std::vector<int>{-480, 383}));
    EXPECT_EQ(TextCall(calls, "Nachlieferung").args, (std::vector<int>{-235, 335 - 45 * 8}));
    EXPECT_EQ(TextCall(calls, "zweite Zeile").args, (std::vector<int>{-235, 320 - 45 * 8}));
}

TEST_F(ArchivedScreen, TextInRowsNineToTwelveMovesTheTotalsToPageTwo)
{
    // Page-1 row k is drawn at 155 - 45k, so row 8 lands at -205. Text there pushes the totals and
    // their rules off page 1 onto page 2.
    m_pView->m_form.m_strDescLine1[8] = "Restposten";
    Calls calls = Paint();
    EXPECT_EQ(TextCall(calls, "Restposten").args, (std::vector<int>{-235, 155 - 45 * 8}));
    EXPECT_FALSE(HasText(calls, "148,75 €"));
    EXPECT_TRUE(RuleHeights(calls).empty());
    m_pView->m_form.m_nShownPage = 2;
    EXPECT_TRUE(HasText(Paint(), "148,75 €"));
}

using ManagementScreen = FormViewFixture;

// Mode 6 draws the title, caption, table head and date lines but none of the invoice's rows,
// totals, contact lines or guide, and no total rules.
TEST_F(ManagementScreen, EmptySheetWithTitleHeadDateLinesAndHeaderLine)
{
    FillInvoice();
    g_nFormMode = 6;
    g_strInvoiceDate = "16.12.2026";
    g_strInvoiceNumberLine = "Rechnungsnummer: 5";
    g_strTaxLine = "Steuernummer: 1";
    RemoveDataFile("Steuernummer.dat");
    const Calls calls = Paint();
    for (const char* pszText : {"RECHNUNG", "Formular: Rechnung - Verwalten", "(Layout nicht veränderbar)", "Menge",
                                "Datum: 16.12.2026", "Rechnungsnummer: 5", "Steuernummer: 1",
                                "Holzhandel Körner - Sägewerkstraße 1 - 79183 Waldkirch", "Anzahl Ausdrucke:"})
        EXPECT_TRUE(HasText(calls, pszText)) << pszText;
    for (const char* pszText : {"Anna Berger", "Eichenbrett 20 mm", "148,75 €", "Kontakt:", ">> Fertig"})
        EXPECT_FALSE(HasText(calls, pszText)) << pszText;
    EXPECT_TRUE(RuleHeights(calls).empty());
    EXPECT_FALSE(DataFileExists("Steuernummer.dat"));
}

// Ink and reminder settings and the tax option, with the expected number of boxes and the y of
// each text in the date column.
struct ManagementCase {
    const char* pszInk;
    const char* pszReminderPrinted;
    int nTaxIdOption;
    size_t nBlits;
    std::vector<int> yDateLines;
};

class ManagementScreenCases : public FormViewFixture, public ::testing::WithParamInterface<ManagementCase> {};

TEST_P(ManagementScreenCases, StampBoxesAndDateLines)
{
    const ManagementCase& c = GetParam();
    g_nFormMode = 6;
    g_strSaveInk = c.pszInk;
    g_strReminderPrinted = c.pszReminderPrinted;
    g_strInvoicePrinted = "OK";
    g_strInvoiceDate = "16.12.2026";
    g_strInvoiceNumberLine = "Rechnungsnummer: 5";
    m_pView->m_dlgLayout.m_nTaxIdOption = c.nTaxIdOption;
    const Calls calls = Paint();
    const std::vector<Blit> blits = Blits(calls);
    EXPECT_EQ(blits.size(), c.nBlits);
    // When the reminder is marked printed, the first box drawn is a 200 x 50 stamp at -430, 375.
    if (CString(c.pszReminderPrinted) == "OK") {
        EXPECT_EQ(blits.front(), (Blit{-430, 375, 200, 50}));
    }
    std::vector<int> yLines;
    // x = -80 is the column of the date, number and tax lines, so this collects their heights in
    // drawing order.
    for (const AFX_DC_CALL& call : CallsOf(calls, "TextOut")) {
        if (call.args[0] == -80)
            yLines.push_back(call.args[1]);
    }
    EXPECT_EQ(yLines, c.yDateLines);
}

INSTANTIATE_TEST_SUITE_P(Cases, ManagementScreenCases,
                         ::testing::Values(ManagementCase{"Aus", "NO", 0, 2, {295, 275, 255}},
                                           ManagementCase{"Ein", "OK", 1, 3, {295, 275, 255}},
                                           ManagementCase{"weder", "OK", 2, 1, {290}},
                                           ManagementCase{"Aus", "", 4, 2, {}}));

} // namespace
