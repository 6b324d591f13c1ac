// The four reminder letters on screen (form modes 2 to 5): one layout, placed by baselines,
// with the texts that differ per letter in one table.
#include "render/FormAreas.h"
#include "render/FormStateWrites.h"
#include "render/InvoiceFormParts.h"
#include "render/ReminderLetterParts.h"
#include "render/ScreenBlocks.h"
#include "render/ScreenForm.h"
#include "render/InvoiceForm.h"
#include "shell/base/VaroState.h"
#include "resources/zentavo/resource.h"

namespace zentavo {

namespace {

// The screen wording of one reminder letter.
struct LetterTexts {
    // The list name filled into the filing hint's fifth line.
    LPCTSTR pszFilingList;
    // The first part of the opening sentence. Its end, "Konto feststellen.", is drawn one line
    // lower for every letter.
    LPCTSTR pszOpening;
    LPCTSTR pszRequest[3];   // "" where the letter has no such line
    // The closing line sits 30 below the last request. Mode 2's two requests end at -160, giving
    // -190. Three requests end at -175, giving -205.
    int yPaymentRequest;
};

// Indexed by form mode - 2.
const LetterTexts kScreenLetters[] = {
    {"in die Liste Zahlungserinnerung",
     "Leider konnten wir bis zum heutigen Datum keinerlei Einzahlungen Ihrerseits auf unserem ",
     {"Überweisen Sie bitte bis zum Fälligkeitsdatum den offenen Betrag auf das angegebene Konto.",
      "Sollten Sie inzwischen gezahlt haben, so betrachten Sie dieses Schreiben als gegenstandslos.", ""},
     -190},
    {"in die Liste 1. Mahnung",
     "Leider konnten wir bis zum heutigen Datum keinerlei Einzahlungen Ihrerseits auf unserem",
     {"Hiermit fordern wir Sie nachdrücklich auf, bis zum Fälligkeitsdatum den noch offenen Betrag auf",
      "das unten angegebene Konto zu überweisen.",
      "Sollten Sie inzwischen gezahlt haben, so betrachten Sie dieses Schreiben als gegenstandslos."},
     -205},
    {"in die Liste 2. Mahnung",
     "Leider konnten wir bis zum heutigen Datum keinerlei Einzahlungen Ihrerseits auf unserem",
     {"Hiermit fordern wir Sie bereits zum 2. Mal auf, bis zum Fälligkeitsdatum den noch offenen ",
      "Betrag auf das unten stehende Konto zu überweisen. Sollten Sie inzwischen gezahlt haben,",
      "so betrachten Sie dieses Schreiben als gegenstandslos."},
     -205},
    {"in die Liste Letzte Mahnung",
     "Leider konnten wir bis zum heutigen Datum keinerlei Einzahlungen Ihrerseits auf unserem",
     {"Hiermit fordern wir Sie zum letzten Mal auf, bis zum Fälligkeitsdatum den noch offenen ",
      "Betrag auf das unten stehende Konto zu überweisen. Bei erneuter Nichtbeachtung der Frist wird",
      "das gerichtliche Mahnverfahren eingeleitet. Alle anfallenden Kosten sind dann von Ihnen zu tragen."},
     -205},
};

// Labels start at -350 and amounts end at -95. Amount lines are 17 units apart, from 20 down to
// -31, and the due date is at -110.
const LetterAmountPlaces kScreenAmounts = {-350, -95, {20, 3, -14, -31}, -110};
// Contact lines are 15 units apart. The bank lines continue 20 below the last contact line (-360)
// and are then 15 apart.
constexpr int kScreenContactY[] = {-270, -285, -300, -315, -330, -345, -360};
constexpr int kScreenBankY[] = {-380, -395, -410, -425};

void DrawScreenLetterBody(const InvoiceForm& form, CDC* pDC, CFormFonts& fonts, const LetterTexts& letter)
{
    const FormAreas& areas = kScreenFormAreas;
    fonts.Use(FormFont::Body);
    // The date label and its value form one string, clipped together to the date box.
    TextInArea(pDC, areas.rectDateBox, -80, 275, "Datum: " + form.m_strReminderDate);
    fonts.Use(FormFont::Body, kFormRed);
    // The number line is red. Red stays in force for the address and the opening lines below,
    // until DrawLetterAmountLabels resets the font.
    TextInArea(pDC, areas.rectDateBox, -80, 255, g_strInvoiceNumberLine);
    DrawCustomerAddress(form, pDC, fonts, kScreenInvoiceLayout);
    TextInArea(pDC, areas.rectSheet, -480, 130, "Zahlungserinnerung zur Rechnungsnummer ( siehe oben ).");
    // The opening runs over two lines, at 115 and 100, 15 units apart like the request lines.
    TextInArea(pDC, areas.rectSheet, -480, 115, letter.pszOpening);
    TextInArea(pDC, areas.rectSheet, -480, 100, "Konto feststellen.");
    DrawLetterAmountLabels(pDC, fonts, kScreenAmounts);
    for (int i = 0; i < 3; ++i) {
        // "" entries are skipped. Requests step 15 down from -145.
        if (*letter.pszRequest[i])
            TextInArea(pDC, areas.rectSheet, -480, -145 - 15 * i, letter.pszRequest[i]);
    }
    TextInArea(pDC, areas.rectSheet, -480, letter.yPaymentRequest,
               "Bitte geben Sie bei einer Zahlung unbedingt die Rechnungsnummer mit an.");
}

void DrawLetterSidePanel(CDC* pDC, CFormFonts& fonts, const ReminderLetterNames& names, const LetterTexts& letter)
{
    // The alignment is set here so the panel does not depend on what the body left in force.
    pDC->SetTextAlign(kAlignLeftBaseline);
    const RECT& rectPanel = kScreenFormAreas.rectSidePanel;
    fonts.Use(FormFont::Panel, kFormRed);
    TextInArea(pDC, rectPanel, 220, 450, names.pszCaption);
    fonts.Use(FormFont::Panel);
    // The screen panel shows this same timing line for all four letters, while the second hint
    // line comes from the names table.
    TextInArea(pDC, rectPanel, 220, 430, "ca. 20 Tage nach");
    TextInArea(pDC, rectPanel, 220, 415, names.pszAfter);
    // The guide and the filing hint appear only once a print job has ended.
    if (g_strPrintFinished != "OK")
        return;
    static const int kGuideY[] = {350, 300, 250};
    const CString guide[] = {">> Daten wurden übernommen", ">> Rechnung Drucken", ">> Fertig"};
    // The same three steps are shown whatever the save setting.
    DrawWorkflowGuide(pDC, fonts, kGuideY, guide, 3);
    // The reminder to move the invoice into the letter's list appears only when saving is "Ein".
    if (g_strSaveInvoices == "Ein") {
        fonts.Use(FormFont::Panel);
        static const int kHintY[] = {150, 120, 100, 80, 60, 40};
        const CString hint[] = {"Hinweis:", "Vergessen Sie nicht, die", "Rechnung im Dialog",
                                "-Rechnung Verwalten-", letter.pszFilingList, "zu verschieben."};
        // Six lines at x 220: a 30-unit gap after "Hinweis:", then 20 units apart.
        TextColumn(pDC, 220, kHintY, hint, 6, rectPanel);
    }
}

} // namespace

void DrawReminderLetter(InvoiceForm& form, CDC* pDC)
{
    // g_nFormMode must be 2 to 5, because both tables are indexed by mode minus 2 without a check.
    const ReminderLetterNames& names = ReminderLetterNamesOf(g_nFormMode);
    const LetterTexts& letter = kScreenLetters[g_nFormMode - 2];
    // This runs before the body, which prints m_strReminderDate.
    SetReminderDateToday(form);
    if (g_strReminderPrinted == "OK")
        DrawLabelBitmap(pDC, IDB_PRINTED_STAMP, -430, 375);
    DrawInkBitmap(pDC, IDB_DATE_BOX, IDB_DATE_BOX_INK_SAVING, -95, 235);
    DrawInkBitmap(pDC, IDB_TABLE_HEAD_BAR, IDB_TABLE_HEAD_BAR_INK_SAVING, -490, 170);
    {
        CFormFonts fonts(pDC);
        DrawHeaderLine(form, pDC, fonts, kScreenFormAreas, -485, 445);
        pDC->SetTextAlign(kAlignCentreBaseline);
        fonts.Use(FormFont::Title);
        // The title is centred at x -150. Left alignment is restored for the body.
        pDC->TextOut(-150, 186, names.pszTitle);
        pDC->SetTextAlign(kAlignLeftBaseline);
        DrawScreenLetterBody(form, pDC, fonts, letter);
        // On screen the contact block is drawn only for address choice 0, while the bank block is
        // always drawn.
        if (form.m_dlgLayout.m_nAddressChoice == 0)
            DrawContactBlock(form, pDC, fonts, FormFont::Body, -400, kScreenContactY, kScreenFormAreas.rectSheet);
        DrawBankBlock(form, pDC, fonts, FormFont::Body, -400, kScreenBankY, kScreenFormAreas.rectSheet);
        DrawLetterAmounts(form, pDC, fonts, kScreenAmounts, kScreenFormAreas.rectLetterAmounts);
        DrawLetterSidePanel(pDC, fonts, names, letter);
        DrawStatusPanel(form, pDC, fonts);
    }
    // The logo is drawn after the font block closes.
    DrawLogo(form, pDC);
}

}  // namespace zentavo
