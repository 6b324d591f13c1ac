// The printed pages read back from the PDF: every text where the paper forms place it, to a
// tenth of a millimetre, in its font's size; and, from a recording DC, the boxes, bars, rules,
// fonts, colours and the logo of the paper units.
#include "PaperFixture.h"

#include <QFile>

#include <cstdlib>

using namespace zentavo;

namespace {

// Picks which point of a found phrase is compared with the expected x: its left end, its right
// end, or the midpoint of the two.
enum class Align { Left, Right, Centre };

struct PaperText {
    const char* pszPhrase;   // the whole text, or its first words
    Align align;
    int x, y;                // as the form places it, 0.1 mm
    int nCharHeight;         // the font's character height, 0.1 mm
};

// Each text's place read back from the page, to a tenth of a millimetre.
void ExpectTexts(const std::vector<PdfWord>& words, const std::vector<PaperText>& texts)
{
    // An ASSERT in a void helper returns only from ExpectTexts, so once one text is missing, the
    // texts after it in the list go unchecked. Each tolerance of 1.0 is a tenth of a millimetre.
    for (const PaperText& t : texts) {
        const PaperPlace place = FindPhrase(words, t.pszPhrase);
        ASSERT_TRUE(place.bFound) << "not printed: " << t.pszPhrase;
        const double x = t.align == Align::Left    ? place.xLeft
                         : t.align == Align::Right ? place.xRight
                                                   : (place.xLeft + place.xRight) / 2;
        EXPECT_NEAR(x, t.x, 1.0) << t.pszPhrase;
        EXPECT_NEAR(place.yBaseline, t.y, 1.0) << t.pszPhrase;
        EXPECT_NEAR(place.nCharHeight, t.nCharHeight, 1.0) << t.pszPhrase;
    }
}

// The three-line invoice with every option text, the number and tax lines as the last paint left them.
class InvoicePaper : public PaperFixture {
protected:
    void SetUp() override
    {
        PaperFixture::SetUp();
        // The invoice's values are filled before Paint, which derives the shown lines from them.
        FillInvoice();
        g_strHeaderLineShown = "Holz und Mehr";
        Paint();
    }
};

// These foot texts stand on the page that closes an invoice: page 1 of a one-page invoice, page 2
// of a two-page one. A first page that continues on page 2 lacks them.
const std::vector<PaperText> kFootTexts = {
    {"Betrag ohne Mehrwertsteuer:", Align::Left, 80, -2150, 40},
    {"+ 19,0 % Mehrwertsteuer:", Align::Left, 80, -2220, 40},
    {"Gesamtbetrag mit 19,0 % Mehrwertsteuer:", Align::Left, 80, -2320, 40},
    {"Kontakt:", Align::Left, 80, -2410, 38},
    {"Holzhandel Körner", Align::Left, 80, -2450, 38},
    {"Sägewerkstraße 1", Align::Left, 80, -2490, 38},
    {"79183 Waldkirch", Align::Left, 80, -2530, 38},
    {"Telefon: 07681 1234", Align::Left, 80, -2570, 38},
    {"Mobil: 0170 1234567", Align::Left, 80, -2610, 38},
    {"E - Mail: info@koerner.example", Align::Left, 80, -2650, 38},
    {"Bankverbindung:", Align::Left, 80, -2700, 38},
    {"Sparkasse Waldkirch", Align::Left, 80, -2740, 38},
    {"BIC: SOLADES1WAK", Align::Left, 80, -2780, 38},
    {"IBAN: DE12 6805 0101 0000 1234 56", Align::Left, 80, -2820, 38},
    {"125,00 €", Align::Right, 1950, -2150, 40},
    {"23,75 €", Align::Right, 1950, -2220, 40},
    {"148,75 €", Align::Right, 1950, -2320, 42},
    {"ohne Abzüge", Align::Right, 1950, -2390, 40},
    {"Wir bedanken uns für Ihren Einkauf.", Align::Right, 1950, -2550, 40},
    {"Bitte überweisen Sie den Rechnungsbetrag mit Angabe der", Align::Right, 1950, -2600, 40},
    {"Rechnungsnummer auf das unten angegebene Konto.", Align::Right, 1950, -2650, 40},
    {"Rechnungsdatum ist Lieferdatum.", Align::Right, 1950, -2720, 40},
};

TEST_F(InvoicePaper, PageOneOfAnInvoiceEndingWithRowEight)
{
    // Two copies of a one-page invoice give two pages. Only the second page carries the copy note,
    // which the last two checks confirm.
    m_pView->m_form.m_nCopies = 2;
    Print();
    ASSERT_EQ(Pages(), 2);
    // The date of printing, as the archive then names the invoice.
    EXPECT_EQ(g_strInvoiceDate, CTime::GetCurrentTime().Format("%d.%m.%Y"));
    // The date entry uses g_strInvoiceDate as printing set it, so the expected place holds
    // whatever date today is.
    std::vector<PaperText> texts = {
        {"Holz und Mehr", Align::Left, 80, -105, 92},
        {"RECHNUNG", Align::Left, 80, -830, 62},
        {"Menge", Align::Left, 80, -970, 42},
        {"Preis pro Einheit", Align::Left, 450, -970, 42},
        {"Bezeichnung", Align::Left, 900, -970, 42},
        {"Preis (Netto)", Align::Left, 1750, -970, 42},
        {"Anna Berger", Align::Left, 210, -460, 40},
        {"Lindenweg 4", Align::Left, 210, -510, 40},
        {"79100 Freiburg", Align::Left, 210, -560, 40},
        {"Datum:", Align::Left, 1300, -650, 40},
        {g_strInvoiceDate, Align::Left, 1430, -650, 40},
        {"Rechnungsnummer: 1000", Align::Left, 1300, -720, 40},
        {"Steuernummer: 12/345/67890", Align::Left, 1300, -790, 40},
        {"Eichenbrett 20 mm", Align::Left, 890, -1085, 40},
        {"gehobelt", Align::Left, 890, -1135, 40},
        {"3 Stk", Align::Left, 80, -1085, 40},
        {"12,50 €", Align::Right, 715, -1085, 40},
        {"37,50 €", Align::Right, 1950, -1085, 40},
        {"Kantholz 8 x 8", Align::Left, 890, -1215, 40},
        {"12,5 m", Align::Left, 80, -1215, 40},
        {"4,20 €", Align::Right, 715, -1215, 40},
        {"52,50 €", Align::Right, 1950, -1215, 40},
        {"1 pauschal", Align::Left, 80, -1345, 40},
    };
    // The foot texts are appended so that one ExpectTexts call checks the whole page.
    texts.insert(texts.end(), kFootTexts.begin(), kFootTexts.end());
    const std::vector<std::vector<PdfWord>> pages = PageWords();
    ExpectTexts(pages[0], texts);
    EXPECT_FALSE(FindPhrase(pages[0], "Kopie").bFound);
    ExpectTexts(pages[1], {{"Kopie für Ihre Unterlagen", Align::Right, 1950, -2800, 42}});
}

TEST_F(InvoicePaper, PageTwoHoldsRowsThirteenToTwentyFourAndTheTotals)
{
    // Slot 12 is row 13, the first row of page 2, and it lands at −565 there. Slot 23 is row 24,
    // the last one.
    FillSlot(12, "Dachlatte", "40 m", "1,10 €", "44,00 €");
    m_pView->m_form.m_strDescLine2[12] = "imprägniert";
    // The entry dialog's length for the second description line of slot 12 is set to the 11
    // characters of "imprägniert".
    m_pView->m_dlgManualEntry.m_nDescLineLen[12][1] = 11;
    FillSlot(23, "Entsorgung", "1 pauschal", "25,00 €", "25,00 €");
    m_pView->m_dlgManualEntry.m_strDescriptionPage2[0] = "Dachlatte";
    m_pView->m_form.m_nCopies = 2;
    Print();
    // A two-page invoice printed in two copies gives four pages, and pages 3 and 4 each carry the
    // copy note.
    ASSERT_EQ(Pages(), 4);
    const std::vector<std::vector<PdfWord>> pages = PageWords();
    // Page 1 ends with row 12: no totals there.
    EXPECT_FALSE(FindPhrase(pages[0], "Betrag ohne Mehrwertsteuer:").bFound);
    // Page 2 starts with its own header and column heads higher up the sheet, so rows start at
    // −565 rather than −1085.
    std::vector<PaperText> texts = {
        {"Seite 2 / Rechnungsnummer: 1000", Align::Left, 80, -120, 42},
        {"Menge", Align::Left, 80, -435, 42},
        {"Preis (Netto)", Align::Left, 1750, -435, 42},
        {"Dachlatte", Align::Left, 890, -565, 40},
        {"imprägniert", Align::Left, 890, -615, 40},
        {"40 m", Align::Left, 80, -565, 40},
        {"1,10 €", Align::Right, 715, -565, 40},
        {"44,00 €", Align::Right, 1950, -565, 40},
        {"Entsorgung", Align::Left, 890, -565 - 130 * 11, 40},
    };
    texts.insert(texts.end(), kFootTexts.begin(), kFootTexts.end());
    ExpectTexts(pages[1], texts);
    // The letterhead, title and customer address belong to page 1 only.
    for (const char* pszAbsent : {"RECHNUNG", "Anna Berger", "Holz und Mehr", "Kopie"})
        EXPECT_FALSE(FindPhrase(pages[1], pszAbsent).bFound) << pszAbsent;
    ExpectTexts(pages[2], {{"Kopie für Ihre Unterlagen", Align::Right, 1950, -2800, 42}});
    ExpectTexts(pages[3], {{"Kopie für Ihre Unterlagen", Align::Right, 1950, -2800, 42}});
}

TEST_F(InvoicePaper, TaxOptionTwoPrintsTwoDateBoxLines)
{
    // The option as the last paint took it from its file.
    WriteDataFile("OptionSteuerID.dat", "2");
    Paint();
    Print();
    const std::vector<PdfWord> page = Words(1);
    // With option 2, the date and number lines move 40 down, from −650 and −720 to −690 and −760,
    // and the tax number line is left out.
    ExpectTexts(page, {{"Datum:", Align::Left, 1300, -690, 40}, {"Rechnungsnummer: 1000", Align::Left, 1300, -760, 40}});
    EXPECT_FALSE(FindPhrase(page, "Steuernummer:").bFound);
}

TEST_F(InvoicePaper, ArchivedInvoiceKeepsItsDateAndPrintsEverySecondLine)
{
    // With form mode 0 and a preset date and number, printing keeps the date, as the check after
    // Print confirms.
    g_nFormMode = 0;
    g_strInvoiceDate = "03.02.2021";
    g_strInvoiceNumberLine = "Rechnungsnummer: 77";
    m_pView->m_form.m_strDescLine2[1] = "unbehandelt";   // the entry dialog knows nothing of it
    // Slot 13 is row 14, the second row of page 2, so one copy gives two pages, and the row lands
    // at −565 − 130 = −695.
    FillSlot(13, "Dachlatte", "40 m", "1,10 €", "44,00 €");
    m_pView->m_form.m_nCopies = 1;
    Print();
    ASSERT_EQ(Pages(), 2);
    EXPECT_EQ(g_strInvoiceDate, CString("03.02.2021"));
    const std::vector<std::vector<PdfWord>> pages = PageWords();
    // Slot 1's second line stands 50 below its first line at −1215, which gives −1265.
    ExpectTexts(pages[0], {{"03.02.2021", Align::Left, 1430, -650, 40},
                           {"Rechnungsnummer: 77", Align::Left, 1300, -720, 40},
                           {"unbehandelt", Align::Left, 890, -1265, 40}});
    ExpectTexts(pages[1], {{"Seite 2 / Rechnungsnummer: 77", Align::Left, 80, -120, 42},
                           {"Menge", Align::Left, 80, -435, 42},
                           {"Dachlatte", Align::Left, 890, -695, 40}});
}

// A letterhead without a mobile number or e-mail address prints neither line; the lines around
// them keep their places.
TEST_F(InvoicePaper, NoMobileOrMailLineWithoutTheirValues)
{
    g_strCompanyMobile = "";
    g_strCompanyEmail = "";
    m_pView->m_form.m_nCopies = 1;
    Print();
    const std::vector<PdfWord> page = Words(1);
    EXPECT_FALSE(FindPhrase(page, "Mobil:").bFound);
    EXPECT_FALSE(FindPhrase(page, "E - Mail:").bFound);
    // The lines around the two missing ones keep the places of the full letterhead in kFootTexts.
    ExpectTexts(page, {{"Telefon: 07681 1234", Align::Left, 80, -2570, 38},
                       {"Bankverbindung:", Align::Left, 80, -2700, 38}});
    // Empty values leave the form's mobile line empty as well, not just the label.
    EXPECT_EQ(m_pView->m_form.m_strCompanyMobileLine, CString(""));
}

// A 74-character e-mail line and long contact lines beside the four option texts: each is
// printed whole, and ends left of the option text on its row.
TEST_F(InvoicePaper, ContactLinesEndLeftOfTheOptionTexts)
{
    // The doubled blanks in these lines collapse when FindPhrase splits the phrases below, so the
    // single-blank phrases still match.
    m_pView->m_form.m_strCompanyPhoneLine = "Telefon:  07681 1234 / 07681 5678 / 07681 9012 (Zentrale)";
    m_pView->m_form.m_strCompanyMobileLine = "Mobil:  0170 1234567 / 0171 7654321 (Außendienst)";
    m_pView->m_form.m_strCompanyEmailLine = "E - Mail:  buchhaltung.rechnungswesen@holzhandel-koerner-waldkirch.example";
    m_pView->m_form.m_nCopies = 1;
    Print();
    // The PDF is kept for viewing only when ZENTAVO_LOOK_DIR is set; otherwise nothing is copied.
    if (const char* pszFolder = std::getenv("ZENTAVO_LOOK_DIR"))
        QFile::copy(QString::fromStdString(m_strPdf), QString("%1/contact_lines.pdf").arg(pszFolder));
    const std::vector<PdfWord> page = Words(1);
    for (const char* pszLine : {"Telefon: 07681 1234 / 07681 5678 / 07681 9012 (Zentrale)",
                                "Mobil: 0170 1234567 / 0171 7654321 (Außendienst)",
                                "E - Mail: buchhaltung.rechnungswesen@holzhandel-koerner-waldkirch.example"})
        EXPECT_TRUE(FindPhrase(page, pszLine).bFound) << "not printed whole: " << pszLine;
    for (const char* pszOption : {"ohne Abzüge", "Wir bedanken uns für Ihren Einkauf.",
                                  "Bitte überweisen Sie den Rechnungsbetrag mit Angabe der",
                                  "Rechnungsnummer auf das unten angegebene Konto.", "Rechnungsdatum ist Lieferdatum."}) {
        const PaperPlace option = FindPhrase(page, pszOption);
        ASSERT_TRUE(option.bFound) << pszOption;
        for (const PdfWord& word : page) {
            // Each word is placed on its own by searching a one-word list for its own text.
            const PaperPlace place = FindPhrase({word}, word.text);
            // A word counts as being on the option's row when the baselines differ by less than
            // the option's character height. Only words that start left of the option must end
            // before it.
            const bool bSameRow = std::abs(place.yBaseline - option.yBaseline) < option.nCharHeight;
            if (bSameRow && place.xLeft < option.xLeft) {
                EXPECT_LT(place.xRight, option.xLeft) << word.text << " / " << pszOption;
            }
        }
    }
}

struct PaperLetterCase {
    int nFormMode;
    const char* pszTitle;
    const char* pszOpeningEnd;          // the opening paragraph's last word
    // One request line per entry, starting at −1850 and stepping 50 down.
    std::vector<const char*> request;   // at y -1850, -1900, -1950
    // The payment request stands 100 below the last request line: −2000 after two lines, −2050
    // after three.
    int yPaymentRequest;
};

// One case per letter form mode, from 2 to 5.
class LetterPaper : public PaperFixture, public ::testing::WithParamInterface<PaperLetterCase> {};

TEST_P(LetterPaper, EachLetterOnItsSheet)
{
    const PaperLetterCase& c = GetParam();
    FillInvoice();
    g_strHeaderLineShown = "Holz und Mehr";
    // Called after FillInvoice, so the reminder values derive from the filled invoice.
    ConfirmReminder(c.nFormMode);
    // An old date is set here so the check below shows that printing replaced it with today's
    // date.
    m_pView->m_form.m_strReminderDate = "01.01.2020";
    m_pView->m_form.m_nCopies = 2;
    Print();
    ASSERT_EQ(Pages(), 2);
    // The day of printing.
    const CString strToday = CTime::GetCurrentTime().Format("%d.%m.%Y");
    EXPECT_EQ(m_pView->m_form.m_strReminderDate, strToday);
    std::vector<PaperText> texts = {
        {"Holz und Mehr", Align::Left, 80, -105, 92},
        {c.pszTitle, Align::Centre, 1035, -980, 62},
        {"Datum:", Align::Left, 1350, -670, 42},
        {strToday, Align::Left, 1480, -670, 42},
        {"Rechnungsnummer: 1000", Align::Left, 1350, -750, 42},
        {"Anna Berger", Align::Left, 210, -460, 42},
        {"Lindenweg 4", Align::Left, 210, -510, 42},
        {"79100 Freiburg", Align::Left, 210, -560, 42},
        {"Zahlungserinnerung zur Rechnungsnummer ( siehe oben ).", Align::Left, 40, -1150, 42},
        {"Leider konnten wir bis zum heutigen Datum", Align::Left, 40, -1200, 42},
        {"Offener Betrag:", Align::Left, 400, -1400, 42},
        {"Mahnspesen:", Align::Left, 400, -1450, 42},
        {"Verzugszinsen:", Align::Left, 400, -1500, 42},
        {"Gesamte Forderung:", Align::Left, 400, -1550, 42},
        {"Fälligkeitsdatum:", Align::Left, 400, -1750, 42},
        {"148,75 €", Align::Right, 1100, -1400, 42},
        {"5,00 €", Align::Right, 1100, -1450, 42},
        {"1,24 €", Align::Right, 1100, -1500, 42},
        {"154,99 €", Align::Right, 1100, -1550, 42},
        {"30.12.2026", Align::Right, 1100, -1750, 42},
        {"Bitte geben Sie bei einer Zahlung unbedingt", Align::Left, 40, c.yPaymentRequest, 42},
        {"Kontakt:", Align::Left, 200, -2340, 42},
        {"Holzhandel Körner", Align::Left, 200, -2390, 42},
        {"Sägewerkstraße 1", Align::Left, 200, -2430, 42},
        {"79183 Waldkirch", Align::Left, 200, -2470, 42},
        {"Telefon: 07681 1234", Align::Left, 200, -2520, 42},
        {"Mobil: 0170 1234567", Align::Left, 200, -2560, 42},
        {"E - Mail: info@koerner.example", Align::Left, 200, -2600, 42},
        {"Bankverbindung:", Align::Left, 200, -2650, 42},
        {"Sparkasse Waldkirch", Align::Left, 200, -2700, 42},
        {"BIC: SOLADES1WAK", Align::Left, 200, -2740, 42},
        {"IBAN: DE12 6805 0101 0000 1234 56", Align::Left, 200, -2780, 42},
    };
    for (size_t i = 0; i < c.request.size(); ++i)
        texts.push_back({c.request[i], Align::Left, 40, -1850 - 50 * int(i), 42});
    const std::vector<std::vector<PdfWord>> pages = PageWords();
    ExpectTexts(pages[0], texts);
    // Joining the page with single blanks lets "Konto " followed by the last word match even when
    // a line break falls between them.
    const std::string strOpening = PageText(pages[0]);
    EXPECT_NE(strOpening.find(std::string("Konto ") + c.pszOpeningEnd), std::string::npos);
    // The form caption and the timing hint stand beyond a portrait sheet's edge.
    for (const char* pszAbsent : {"Formular:", "Tage nach", "Kopie"})
        EXPECT_FALSE(FindPhrase(pages[0], pszAbsent).bFound) << pszAbsent;
    ExpectTexts(pages[1], {{"Kopie für Ihre Unterlagen", Align::Right, 1950, -2800, 42}});
}

// Tests are named by form mode, so each letter reports as its own case, 2 to 5.
INSTANTIATE_TEST_SUITE_P(
    Letters, LetterPaper,
    ::testing::Values(
        PaperLetterCase{2, "Zahlungserinnerung", "feststellen.",
                   {"Überweisen Sie bitte bis zum Fälligkeitsdatum den offenen Betrag auf das unten angegebene Konto.",
                    "Sollten Sie inzwischen gezahlt haben, so betrachten Sie dieses Schreiben als gegenstandslos."},
                   -2000},
        PaperLetterCase{3, "1. Mahnung", "feststellen.",
                   {"Hiermit fordern wir Sie nachdrücklich auf, bis zum Fälligkeitsdatum den noch offenen Betrag",
                    "auf das unten angegebene Konto zu überweisen.",
                    "Sollten Sie inzwischen gezahlt haben, so betrachten Sie dieses Schreiben als gegenstandslos."},
                   -2050},
        PaperLetterCase{4, "2. Mahnung", "feststellen.",
                   {"Hiermit fordern wir Sie bereits zum 2. Mal auf, bis zum Fälligkeitsdatum den noch offenen",
                    "Betrag auf das unten stehende Konto zu überweisen. Sollten Sie inzwischen gezahlt haben,",
                    "Schreiben als gegenstandslos."},
                   -2050},
        PaperLetterCase{5, "Letzte Mahnung", "feststellen.",
                   {"Hiermit fordern wir Sie zum letzten Mal auf, bis zum Fälligkeitsdatum den noch offenen",
                    "Betrag auf das unten stehende Konto zu überweisen. Bei erneuter Nichtbeachtung",
                    "Mahnverfahren eingeleitet. Alle anfallenden Kosten sind dann von Ihnen zu tragen."},
                   -2050}),
    [](const auto& info) { return std::to_string(info.param.nFormMode); });

// A text too long for its area is printed whole, narrowed into it, at its place and in its
// font's height: the long customer name ends left of the date box on the invoice and on every
// letter, a description that fills both print lines ends left of the line prices, and no line
// of a letter runs past the printable area.
struct WholeText {
    const char* pszPhrase;
    int x;             // where it starts, 0.1 mm
    int nRight;        // where its area ends
    int nCharHeight;
};

// The parameter is the form mode: 1 paints the invoice, and 2 to 5 confirm a reminder letter.
class LongTextsPaper : public PaperFixture, public ::testing::WithParamInterface<int> {};

TEST_P(LongTextsPaper, ATextTooLongForItsAreaIsPrintedWholeInsideIt)
{
    const int nFormMode = GetParam();
    FillInvoice();
    g_strHeaderLineShown = "Holz und Mehr";   // a longer one would be cut at the edge, as it is
    m_pView->m_form.m_strCustomerName = kLongCustomerName;
    m_pView->m_form.m_strDescLine1[0] = "KETTENSCHALTWERK SHIMANO DEORE";
    m_pView->m_form.m_strDescLine2[0] = "ZENTRIERUNG UND SPEICHENWECHSEL";
    m_pView->m_dlgManualEntry.m_nDescLineLen[0][1] = 32;
    if (nFormMode == 1)
        Paint();
    else
        ConfirmReminder(nFormMode);
    Print();
    const std::vector<PdfWord> page = Words(1);
    // Letters print their body at 42 and the invoice at 40, as in the tables above.
    const int nBodyHeight = nFormMode == 1 ? 40 : 42;
    std::vector<WholeText> texts = {{kLongCustomerName, 210, 1210, nBodyHeight}};
    if (nFormMode == 1) {
        texts.push_back({"KETTENSCHALTWERK SHIMANO DEORE", 890, 1650, 40});
        texts.push_back({"ZENTRIERUNG UND SPEICHENWECHSEL", 890, 1650, 40});
    }
    for (const WholeText& t : texts) {
        const PaperPlace place = FindPhrase(page, t.pszPhrase);
        ASSERT_TRUE(place.bFound) << "not printed whole: " << t.pszPhrase;
        EXPECT_NEAR(place.xLeft, t.x, 1.0) << t.pszPhrase;
        // The right end may pass the area's end by at most half a tenth of a millimetre.
        EXPECT_LE(place.xRight, t.nRight + 0.5) << t.pszPhrase;
        // Ending more than 10 mm short of the area's end would mean the text was narrowed further
        // than needed.
        EXPECT_GT(place.xRight, t.nRight - 100) << t.pszPhrase;   // narrowed no more than it must be
        EXPECT_NEAR(place.nCharHeight, t.nCharHeight, 1.0) << t.pszPhrase;
    }
    if (const char* pszFolder = std::getenv("ZENTAVO_LOOK_DIR"))
        QFile::copy(QString::fromStdString(m_strPdf), QString("%1/long_texts_%2.pdf").arg(pszFolder).arg(nFormMode));
    // What starts on the sheet ends on it; the letters' caption stands beyond it, as placed.
    for (const PdfWord& word : page) {
        const PaperPlace place = FindPhrase({word}, word.text);
        // 2000 is the right edge of the printable area in 0.1 mm. Words starting at or beyond it,
        // such as the caption, are not checked.
        if (place.xLeft < 2000) {
            EXPECT_LE(place.xRight, 2000.5) << word.text;
        }
    }
}

// One run for the invoice and one for each of the four letters.
INSTANTIATE_TEST_SUITE_P(Forms, LongTextsPaper, ::testing::Values(1, 2, 3, 4, 5),
                         [](const auto& info) { return std::to_string(info.param); });

// A 14-line invoice and the first dunning letter of it, kept for looking at when
// ZENTAVO_LOOK_DIR names a folder.
class PaperLook : public PaperFixture {};

TEST_F(PaperLook, FourteenLinesAndADunningLetter)
{
    FillInvoice();
    // Eleven descriptions fill slots 3 to 13, after the invoice's first three lines.
    const char* descriptions[] = {"Dachlatte 30 x 50", "Konstruktionsvollholz 60 x 120", "Schalbrett sägerau",
                                  "Rhombusleiste Lärche", "OSB-Platte 18 mm", "Holzschrauben 5 x 80",
                                  "Zuschnitt nach Liste", "Anfahrt", "Kantholz 100 x 100", "Terrassendiele Douglasie",
                                  "Leimholzplatte Buche"};
    for (int k = 0; k < 11; ++k) {
        const int nSlot = 3 + k;
        CString strQty, strPrice, strTotal;
        strQty.Format("%d Stk", k + 2);
        strPrice.Format("%d,50 €", k + 3);
        // For example, k = 0 gives 2 Stk at 3,50 € for 7,00 €, and k = 2 gives 4 Stk at 5,50 € for
        // 22,00 €.
        strTotal.Format("%d,00 €", (k + 2) * (k + 3) + (k + 2) / 2);
        FillSlot(nSlot, descriptions[k], strQty, strPrice, strTotal);
    }
    m_pView->m_form.m_strDescLine2[4] = "technisch getrocknet";
    // The 20 characters of "technisch getrocknet", so slot 4's second line counts as filled.
    m_pView->m_dlgManualEntry.m_nDescLineLen[4][1] = 20;
    m_pView->m_dlgManualEntry.m_strDescriptionPage2[0] = "Kantholz 100 x 100";
    m_pView->m_form.m_nLayout = 1;
    m_pView->m_form.m_nCopies = 2;
    g_strInvoiceNumberLine = "Rechnungsnummer: 1000";
    g_strTaxLine = "Steuernummer: 12/345/67890";
    g_strNetTotal = "1234,00 €";
    g_strVatAmount = "234,46 €";
    g_strGrossTotal = "1468,46 €";
    Print();
    // Fourteen lines need two pages, and two copies make four.
    EXPECT_EQ(Pages(), 4);
    const char* pszFolder = std::getenv("ZENTAVO_LOOK_DIR");
    if (pszFolder)
        QFile::copy(QString::fromStdString(m_strPdf), QString(pszFolder) + "/invoice_14_lines.pdf");

    // Set to "Ein" for this job only, with a single copy giving two pages, and set back to "Aus"
    // before the letter.
    g_strSaveInk = "Ein";
    m_pView->m_form.m_nCopies = 1;
    Print();
    EXPECT_EQ(Pages(), 2);
    if (pszFolder)
        QFile::copy(QString::fromStdString(m_strPdf), QString(pszFolder) + "/invoice_ink_saving.pdf");

    g_strSaveInk = "Aus";
    ConfirmReminder(3);
    Print();
    // The dunning letter fits one sheet, and one copy is still set from the job before.
    EXPECT_EQ(Pages(), 1);
    if (pszFolder)
        QFile::copy(QString::fromStdString(m_strPdf), QString(pszFolder) + "/first_dunning.pdf");
}

} // namespace
