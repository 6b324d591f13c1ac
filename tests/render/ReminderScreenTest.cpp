// The four reminder letters on screen (form modes 2 to 5).
#include "FormViewFixture.h"

using namespace zentavo;

namespace {

// Fixture that paints the letter forms on a filled invoice; each test sets the globals it depends
// on before calling Paint, because the painted output follows those globals.
class ReminderScreen : public FormViewFixture {
protected:
    // FillInvoice runs after the base SetUp, which the fixture calls first so that the view exists
    // before the invoice data is written into it.
    void SetUp() override
    {
        FormViewFixture::SetUp();
        FillInvoice();
        // Mode 2, the payment reminder, is the default letter; only ReminderLetters switches to
        // modes 3 to 5.
        g_nFormMode = 2;
        g_strInvoiceNumberLine = "Rechnungsnummer: 1000";
    }
};

// One row per letter: the texts that differ between the four letters and where the closing request
// lands.
struct ScreenLetterCase {
    int nFormMode;
    const char* pszTitle;
    const char* pszCaption;
    const char* pszTimingHint;
    const char* pszFilingList;
    const char* pszOpening;
    // Two or three lines, 15 units apart; the test checks the position of each one by its index.
    std::vector<const char*> request;   // at y -145, -160, -175
    // Always 30 below the last request line: -160 to -190 for two lines, -175 to -205 for three.
    int yPaymentRequest;
};

class ReminderLetters : public ReminderScreen, public ::testing::WithParamInterface<ScreenLetterCase> {};

// Checks position, alignment, colour and font role of each text that differs between letters, not
// just whether it appears.
TEST_P(ReminderLetters, TextsOfTheLetter)
{
    const ScreenLetterCase& c = GetParam();
    g_nFormMode = c.nFormMode;
    // A finished print with invoices saved makes the paint draw the guide and the filing hint, so
    // the filing-list line is on screen to be found.
    g_strPrintFinished = "OK";
    g_strSaveInvoices = "Ein";
    // Without these values the letter draws empty amount slots, as the fresh-letter test shows.
    FillReminderValues();
    const Calls calls = Paint();

    const AFX_DC_CALL title = TextCall(calls, c.pszTitle);
    EXPECT_EQ(title.args, (std::vector<int>{-150, 186}));
    EXPECT_EQ(title.nTextAlign, UINT(TA_CENTER | TA_BASELINE));
    EXPECT_STREQ(FontRoleOf(title), "title");

    const AFX_DC_CALL caption = TextCall(calls, c.pszCaption);
    EXPECT_EQ(caption.args, (std::vector<int>{220, 450}));
    EXPECT_EQ(caption.crText, kRed);
    EXPECT_STREQ(FontRoleOf(caption), "panel");
    EXPECT_EQ(TextCall(calls, "ca. 20 Tage nach").args, (std::vector<int>{220, 430}));
    EXPECT_EQ(TextCall(calls, c.pszTimingHint).args, (std::vector<int>{220, 415}));
    EXPECT_EQ(TextCall(calls, c.pszFilingList).args, (std::vector<int>{220, 60}));
    EXPECT_EQ(TextCall(calls, c.pszOpening).args, (std::vector<int>{-480, 115}));
    for (size_t i = 0; i < c.request.size(); ++i) {
        const AFX_DC_CALL line = TextCall(calls, c.request[i]);
        // For i = 2 the expected point is (-480, -145 - 30) = (-480, -175).
        EXPECT_EQ(line.args, (std::vector<int>{-480, -145 - 15 * int(i)})) << i;
        EXPECT_EQ(line.nTextAlign, kLeftBaseline) << i;
        EXPECT_STREQ(FontRoleOf(line), "body") << i;
    }
    // Whatever the length of the request, this sentence must sit directly below it, at the row's
    // own y.
    EXPECT_EQ(TextCall(calls, "Bitte geben Sie bei einer Zahlung unbedingt die Rechnungsnummer mit an.").args,
              (std::vector<int>{-480, c.yPaymentRequest}));
}

INSTANTIATE_TEST_SUITE_P(
    Letters, ReminderLetters,
    ::testing::Values(
        ScreenLetterCase{2, "Zahlungserinnerung", "Formular: Zahlungserinnerung", "der Rechnung",
                   "in die Liste Zahlungserinnerung",
                   "Leider konnten wir bis zum heutigen Datum keinerlei Einzahlungen Ihrerseits auf unserem ",
                   {"Überweisen Sie bitte bis zum Fälligkeitsdatum den offenen Betrag auf das angegebene Konto.",
                    "Sollten Sie inzwischen gezahlt haben, so betrachten Sie dieses Schreiben als gegenstandslos."},
                   -190},
        ScreenLetterCase{3, "1. Mahnung", "Formular: 1. Mahnung", "der Zahlungserinnerung", "in die Liste 1. Mahnung",
                   "Leider konnten wir bis zum heutigen Datum keinerlei Einzahlungen Ihrerseits auf unserem",
                   {"Hiermit fordern wir Sie nachdrücklich auf, bis zum Fälligkeitsdatum den noch offenen Betrag auf",
                    "das unten angegebene Konto zu überweisen.",
                    "Sollten Sie inzwischen gezahlt haben, so betrachten Sie dieses Schreiben als gegenstandslos."},
                   -205},
        ScreenLetterCase{4, "2. Mahnung", "Formular: 2. Mahnung", "der 1. Mahnung", "in die Liste 2. Mahnung",
                   "Leider konnten wir bis zum heutigen Datum keinerlei Einzahlungen Ihrerseits auf unserem",
                   {"Hiermit fordern wir Sie bereits zum 2. Mal auf, bis zum Fälligkeitsdatum den noch offenen ",
                    "Betrag auf das unten stehende Konto zu überweisen. Sollten Sie inzwischen gezahlt haben,",
                    "so betrachten Sie dieses Schreiben als gegenstandslos."},
                   -205},
        ScreenLetterCase{5, "Letzte Mahnung", "Formular: Letzte Mahnung", "der 2. Mahnung", "in die Liste Letzte Mahnung",
                   "Leider konnten wir bis zum heutigen Datum keinerlei Einzahlungen Ihrerseits auf unserem",
                   {"Hiermit fordern wir Sie zum letzten Mal auf, bis zum Fälligkeitsdatum den noch offenen ",
                    "Betrag auf das unten stehende Konto zu überweisen. Bei erneuter Nichtbeachtung der Frist wird",
                    "das gerichtliche Mahnverfahren eingeleitet. Alle anfallenden Kosten sind dann von Ihnen zu tragen."},
                   -205}));

// Label and amount share one baseline y; crText is also expected on both, so a red total makes
// both texts red.
struct AmountCase {
    const char* pszLabel;
    const char* pszAmount;
    int y;
    COLORREF crText;
};

// Labels start at x -350 left-aligned, and amounts end at x -95 right-aligned, so the digits of
// all rows line up at their right edge.
TEST_F(ReminderScreen, AmountsStandRightAlignedOnTheirLabelsBaselines)
{
    FillReminderValues();
    const Calls calls = Paint();
    // Rows are 17 apart from 20 down to -31; the total is 148,75 + 5,00 + 1,24 = 154,99, and only
    // that row is red. The due date stands lower, at -110.
    for (const AmountCase& c : {AmountCase{"Offener Betrag:", "148,75 €", 20, 0},
                                AmountCase{"Mahnspesen:", "5,00 €", 3, 0},
                                AmountCase{"Verzugszinsen:", "1,24 €", -14, 0},
                                AmountCase{"Gesamte Forderung:", "154,99 €", -31, kRed},
                                AmountCase{"Fälligkeitsdatum:", "30.12.2026", -110, 0}}) {
        const AFX_DC_CALL label = TextCall(calls, c.pszLabel);
        EXPECT_EQ(label.args, (std::vector<int>{-350, c.y})) << c.pszLabel;
        EXPECT_EQ(label.nTextAlign, kLeftBaseline) << c.pszLabel;
        EXPECT_EQ(label.crText, c.crText) << c.pszLabel;
        std::vector<AFX_DC_CALL> amounts = TextCalls(calls, c.pszAmount);
        ASSERT_FALSE(amounts.empty()) << c.pszAmount;
        // The last drawing of the string is used, because the same text may be drawn more than
        // once in one paint.
        const AFX_DC_CALL& amount = amounts.back();
        EXPECT_EQ(amount.args, (std::vector<int>{-95, c.y})) << c.pszAmount;
        EXPECT_EQ(amount.nTextAlign, kRightBaseline) << c.pszAmount;
        EXPECT_EQ(amount.crText, c.crText) << c.pszAmount;
        EXPECT_STREQ(FontRoleOf(amount), "body") << c.pszAmount;
    }
}

// The stored date is overwritten by painting, so a stale value set before the paint must be gone
// after it.
TEST_F(ReminderScreen, EveryPaintDatesTheLetterToday)
{
    m_pView->m_form.m_strReminderDate = "01.01.2020";
    const Calls calls = Paint();
    // Built with the same day.month.year pattern the letter shows, for example 05.03.2025.
    const CString strToday = CTime::GetCurrentTime().Format("%d.%m.%Y");
    EXPECT_EQ(m_pView->m_form.m_strReminderDate, strToday);
    EXPECT_EQ(TextCall(calls, "Datum: " + strToday).args, (std::vector<int>{-80, 275}));
    const AFX_DC_CALL number = TextCall(calls, "Rechnungsnummer: 1000");
    EXPECT_EQ(number.args, (std::vector<int>{-80, 255}));
    EXPECT_EQ(number.crText, kRed);
}

// With none of the printed globals set, the screen shows the form's own bitmaps and labels only,
// and no lines are drawn.
TEST_F(ReminderScreen, FreshLetterShowsLabelsWithoutValuesNoStampNoGuide)
{
    const Calls calls = Paint();
    EXPECT_TRUE(HasText(calls, "Offener Betrag:"));
    EXPECT_EQ(TextCalls(calls, "").size(), 5u);   // four amounts and the due date
    // These two bitmaps appear in every paint; the 200-wide one seen after printing is the stamp.
    EXPECT_EQ(Blits(calls), (std::vector<Blit>{{-95, 235, 280, 70}, {-490, 170, 675, 50}}));
    EXPECT_FALSE(HasText(calls, ">> Fertig"));
    EXPECT_FALSE(HasText(calls, "Hinweis:"));
    EXPECT_TRUE(CallsOf(calls, "LineTo").empty());
}

// The guide and the hint depend on g_strPrintFinished, which the paint itself resets, while the
// stamp depends on g_strReminderPrinted, which it leaves.
TEST_F(ReminderScreen, AfterPrintingStampGuideAndFilingHintOnceThenTheStampAlone)
{
    g_strReminderPrinted = "OK";
    g_strPrintFinished = "OK";
    g_strSaveInk = "Ein";
    Calls calls = Paint();
    // The stamp is drawn first, in front of the two bitmaps that every paint draws.
    EXPECT_EQ(Blits(calls), (std::vector<Blit>{{-430, 375, 200, 50}, {-95, 235, 280, 70}, {-490, 170, 675, 50}}));
    const std::pair<const char*, int> guide[] = {
        {">> Daten wurden übernommen", 350}, {">> Rechnung Drucken", 300}, {">> Fertig", 250}};
    for (const auto& [pszLine, y] : guide) {
        const AFX_DC_CALL call = TextCall(calls, pszLine);
        EXPECT_EQ(call.args, (std::vector<int>{220, y})) << pszLine;
        EXPECT_EQ(call.crText, kBlue) << pszLine;
        EXPECT_EQ(call.nTextAlign, kLeftBaseline) << pszLine;
    }
    const std::pair<const char*, int> hint[] = {{"Hinweis:", 150},           {"Vergessen Sie nicht, die", 120},
                                                {"Rechnung im Dialog", 100}, {"-Rechnung Verwalten-", 80},
                                                {"zu verschieben.", 40}};
    for (const auto& [pszLine, y] : hint)
        EXPECT_EQ(TextCall(calls, pszLine).args, (std::vector<int>{220, y})) << pszLine;
    // The first paint consumes the finished flag, so the guide is shown once per print.
    EXPECT_EQ(g_strPrintFinished, CString("NO"));

    // Repainting with the flag now at NO keeps the three bitmaps but drops the guide and the hint.
    calls = Paint();
    EXPECT_EQ(Blits(calls).size(), 3u);
    EXPECT_FALSE(HasText(calls, ">> Fertig"));
    EXPECT_FALSE(HasText(calls, "Hinweis:"));
}

// Saving turned off hides only the hint about moving the invoice; the guide still follows a
// finished print.
TEST_F(ReminderScreen, GuideWithoutFilingHintWhenInvoicesAreNotSaved)
{
    g_strPrintFinished = "OK";
    g_strSaveInvoices = "Aus";
    const Calls calls = Paint();
    EXPECT_TRUE(HasText(calls, ">> Fertig"));
    EXPECT_FALSE(HasText(calls, "Hinweis:"));
}

// The contact block depends on the address choice, while the bank details are drawn for both
// choices.
TEST_F(ReminderScreen, ContactBlockOnlyForTheFirstOwnAddress)
{
    Calls calls = Paint();
    const AFX_DC_CALL heading = TextCall(calls, "Kontakt:");
    EXPECT_EQ(heading.args, (std::vector<int>{-400, -270}));
    EXPECT_EQ(heading.crText, kBlue);
    EXPECT_STREQ(FontRoleOf(heading), "body");
    EXPECT_EQ(TextCall(calls, "E - Mail:  info@koerner.example").args, (std::vector<int>{-400, -360}));
    EXPECT_EQ(TextCall(calls, "Bankverbindung:").args, (std::vector<int>{-400, -380}));
    EXPECT_EQ(TextCall(calls, "IBAN:  DE12 6805 0101 0000 1234 56 ").args, (std::vector<int>{-400, -425}));
    // Choosing the second own address drops the contact heading but keeps the bank block.
    m_pView->m_dlgLayout.m_nAddressChoice = 1;
    calls = Paint();
    EXPECT_FALSE(HasText(calls, "Kontakt:"));
    EXPECT_TRUE(HasText(calls, "Bankverbindung:"));
}

// Both texts are checked at fixed points so that a layout change moving them shows up here.
TEST_F(ReminderScreen, StatusPanelAndHeaderLineOnBaselines)
{
    const Calls calls = Paint();
    const AFX_DC_CALL header = TextCall(calls, "Holzhandel Körner - Sägewerkstraße 1 - 79183 Waldkirch");
    EXPECT_EQ(header.args, (std::vector<int>{-485, 445}));
    EXPECT_STREQ(FontRoleOf(header), "header-line");
    const AFX_DC_CALL status = TextCall(calls, "Anzahl Ausdrucke:");
    EXPECT_EQ(status.args, (std::vector<int>{220, -400}));
    EXPECT_EQ(status.nTextAlign, kLeftBaseline);
}

} // namespace
