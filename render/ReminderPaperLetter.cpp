// The four reminder letters on paper (form modes 2 to 5): one page per copy, placed by
// baselines, the paragraphs broken for the sheet and the texts that differ per letter in one table.
#include "render/FormStateWrites.h"
#include "render/InvoiceFormParts.h"
#include "render/PaperBlocks.h"
#include "render/PaperForm.h"
#include "render/ReminderLetterParts.h"
#include "render/InvoiceForm.h"
#include "shell/base/VaroState.h"
#include "resources/zentavo/resource.h"

namespace zentavo {

namespace {

// The paper wording of one reminder letter, with the y of its closing payment request.
struct PaperLetterTexts {
    LPCTSTR pszTimingHint;
    LPCTSTR pszOpening;
    // Request lines go 50 units (5 mm) apart, starting at -1850.
    LPCTSTR pszRequest[3];   // "" where the letter has no such line
    // The closing line sits 100 below the last request. Mode 2 has two requests (last at -1900),
    // giving -2000. The others have three (last at -1950), giving -2050.
    int yPaymentRequest;
};

// Indexed by form mode - 2.
const PaperLetterTexts kPaperLetters[] = {
    {"ca. 20 Tage nach",
     "Leider konnten wir bis zum heutigen Datum keinerlei Einzahlungen Ihrerseits auf unserem Konto feststellen.",
     {"Überweisen Sie bitte bis zum Fälligkeitsdatum den offenen Betrag auf das unten angegebene Konto.",
      "Sollten Sie inzwischen gezahlt haben, so betrachten Sie dieses Schreiben als gegenstandslos.", ""},
     -2000},
    {"ca. 14 Tage nach",
     "Leider konnten wir bis zum heutigen Datum keinerlei Einzahlungen Ihrerseits auf unserem Konto feststellen. ",
     {"Hiermit fordern wir Sie nachdrücklich auf, bis zum Fälligkeitsdatum den noch offenen Betrag",
      "auf das unten angegebene Konto zu überweisen.",
      "Sollten Sie inzwischen gezahlt haben, so betrachten Sie dieses Schreiben als gegenstandslos."},
     -2050},
    {"ca. 14 Tage nach",
     "Leider konnten wir bis zum heutigen Datum keinerlei Einzahlungen Ihrerseits auf unserem Konto feststellen.",
     {"Hiermit fordern wir Sie bereits zum 2. Mal auf, bis zum Fälligkeitsdatum den noch offenen ",
      "Betrag auf das unten stehende Konto zu überweisen. Sollten Sie inzwischen gezahlt haben, so betrachten Sie "
      "dieses ",
      "Schreiben als gegenstandslos."},
     -2050},
    {"ca. 14 Tage nach",
     "Leider konnten wir bis zum heutigen Datum keinerlei Einzahlungen Ihrerseits auf unserem Konto feststellen.",
     {"Hiermit fordern wir Sie zum letzten Mal auf, bis zum Fälligkeitsdatum den noch offenen ",
      "Betrag auf das unten stehende Konto zu überweisen. Bei erneuter Nichtbeachtung der Frist wird das "
      "gerichtliche ",
      "Mahnverfahren eingeleitet. Alle anfallenden Kosten sind dann von Ihnen zu tragen."},
     -2050},
};

// Labels start at 40 mm and amounts end at 110 mm. Amount lines are 5 mm apart, and the due date
// is 20 mm below the total.
const LetterAmountPlaces kPaperAmounts = {400, 1100, {-1400, -1450, -1500, -1550}, -1750};
// The contact lines stand 50, 40, 40, 50, 40 and 40 units apart.
constexpr int kPaperContactY[] = {-2340, -2390, -2430, -2470, -2520, -2560, -2600};
// Bank lines start 5 mm below the last contact line (-2600) and use the same 5 and 4 mm steps.
constexpr int kPaperBankY[] = {-2650, -2700, -2740, -2780};

void DrawPaperLetterBody(const InvoiceForm& form, CDC* pDC, CFormFonts& fonts, const PaperLetterTexts& letter)
{
    const FormAreas& areas = kPaperFormAreas;
    fonts.Use(FormFont::Body);
    // The date label is drawn outside the area clip, and its value follows 13 mm to the right.
    pDC->TextOut(1350, -670, "Datum:");
    TextInArea(pDC, areas.rectDateBox, 1480, -670, form.m_strReminderDate);
    fonts.Use(FormFont::Body, kFormRed);
    // The number line is red. Red stays in force for the address and the opening texts below,
    // until DrawLetterAmountLabels resets the font.
    TextInArea(pDC, areas.rectDateBox, 1350, -750, g_strInvoiceNumberLine);
    DrawCustomerAddress(form, pDC, fonts, kPaperInvoiceLayout);
    TextInArea(pDC, areas.rectSheet, 40, -1150, "Zahlungserinnerung zur Rechnungsnummer ( siehe oben ).");
    TextInArea(pDC, areas.rectSheet, 40, -1200, letter.pszOpening);
    DrawLetterAmountLabels(pDC, fonts, kPaperAmounts);
    for (int i = 0; i < 3; ++i) {
        // Testing the first character skips "" entries, which only a letter's last request slot
        // uses.
        if (*letter.pszRequest[i])
            TextInArea(pDC, areas.rectSheet, 40, -1850 - 50 * i, letter.pszRequest[i]);
    }
    TextInArea(pDC, areas.rectSheet, 40, letter.yPaymentRequest,
               "Bitte geben Sie bei einer Zahlung unbedingt die Rechnungsnummer mit an.");
}

} // namespace

void PrintReminderLetter(InvoiceForm& form, CDC* pDC)
{
    // g_nFormMode must be 2 to 5, because both tables are indexed by mode minus 2 without a check.
    const ReminderLetterNames& names = ReminderLetterNamesOf(g_nFormMode);
    const PaperLetterTexts& letter = kPaperLetters[g_nFormMode - 2];
    // This runs before the body, which prints m_strReminderDate.
    SetReminderDateToday(form);

    // The bitmaps are placed in 0.01-inch units, one pixel per unit. The switch to 0.1 mm follows
    // for all text.
    UsePaperBitmapUnits(pDC);
    DrawInkBitmap(pDC, IDB_PAPER_DATE_BOX, IDB_PAPER_DATE_BOX_INK_SAVING, 480, -322);
    DrawInkBitmap(pDC, IDB_PAPER_TABLE_HEAD_BAR, IDB_PAPER_TABLE_HEAD_BAR_INK_SAVING, 10, -405);

    UsePaperTextUnits(pDC);
    {
        // The fonts live only inside this block, which closes before the logo step changes units
        // again.
        CFormFonts fonts(pDC, kPaperLetterFonts);
        DrawHeaderLine(form, pDC, fonts, kPaperFormAreas, 80, -105);
        // The title is centred at 103.5 mm. Left alignment is restored for the body.
        pDC->SetTextAlign(kAlignCentreBaseline);
        fonts.Use(FormFont::Title);
        pDC->TextOut(1035, -980, names.pszTitle);
        pDC->SetTextAlign(kAlignLeftBaseline);
        DrawPaperLetterBody(form, pDC, fonts, letter);
        // The contact block is drawn for address choices 0 and 1, and the bank block always.
        if (form.m_dlgLayout.m_nAddressChoice == 0 || form.m_dlgLayout.m_nAddressChoice == 1)
            DrawContactBlock(form, pDC, fonts, FormFont::Body, 200, kPaperContactY, kPaperFormAreas.rectSheet);
        DrawBankBlock(form, pDC, fonts, FormFont::Body, 200, kPaperBankY, kPaperFormAreas.rectSheet);
        DrawLetterAmounts(form, pDC, fonts, kPaperAmounts, kPaperFormAreas.rectLetterAmounts);
        // The label marks only copies 2 and up. Copy 1 and the case where no plan runs print
        // without it.
        if (PrintedCopy() >= 2)
            DrawCopyLabel(pDC, fonts);
        // Caption and timing hint stand at 230 mm, beyond a portrait sheet's edge.
        pDC->SetTextAlign(kAlignLeftBaseline);
        fonts.Use(FormFont::Panel, kFormGreen);
        pDC->TextOut(2300, -240, names.pszCaption);
        fonts.Use(FormFont::Panel);
        pDC->TextOut(2300, -340, letter.pszTimingHint);
        pDC->TextOut(2300, -420, names.pszAfter);
    }
    // This leaves 0.01-inch units in force after the page.
    DrawPaperLogo(form, pDC);
}

}  // namespace zentavo
