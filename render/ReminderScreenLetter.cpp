// The four reminder letters on screen (form modes 2 to 5): one layout, placed by baselines,
// with the texts that differ per letter in one table.
#include "render/FormAreas.h"
#include "render/FormStateWrites.h"
#include "render/InvoiceScreenParts.h"
#include "render/ScreenBlocks.h"
#include "render/ScreenForm.h"
#include "shell/VaroView.h"
#include "zentavo/resource.h"

namespace {

struct LetterTexts {
    LPCTSTR pszTitle;
    LPCTSTR pszCaption;
    LPCTSTR pszTimingHint;
    LPCTSTR pszFilingList;
    LPCTSTR pszOpening;
    LPCTSTR pszRequest[3];   // "" where the letter has no such line
    int yPaymentRequest;
};

// Indexed by form mode - 2.
const LetterTexts kLetters[] = {
    {"Zahlungserinnerung", "Formular: Zahlungserinnerung", "der Rechnung", "in die Liste Zahlungserinnerung",
     "Leider konnten wir bis zum heutigen Datum keinerlei Einzahlungen Ihrerseits auf unserem ",
     {"Überweisen Sie bitte bis zum Fälligkeitsdatum den offenen Betrag auf das angegebene Konto.",
      "Sollten Sie inzwischen gezahlt haben, so betrachten Sie dieses Schreiben als gegenstandslos.", ""},
     -190},
    {"1. Mahnung", "Formular: 1. Mahnung", "der Zahlungserinnerung", "in die Liste 1. Mahnung",
     "Leider konnten wir bis zum heutigen Datum keinerlei Einzahlungen Ihrerseits auf unserem",
     {"Hiermit fordern wir Sie nachdrücklich auf, bis zum Fälligkeitsdatum den noch offenen Betrag auf",
      "das unten angegebene Konto zu überweisen.",
      "Sollten Sie inzwischen gezahlt haben, so betrachten Sie dieses Schreiben als gegenstandslos."},
     -205},
    {"2. Mahnung", "Formular: 2. Mahnung", "der 1. Mahnung", "in die Liste 2. Mahnung",
     "Leider konnten wir bis zum heutigen Datum keinerlei Einzahlungen Ihrerseits auf unserem",
     {"Hiermit fordern wir Sie bereits zum 2. Mal auf, bis zum Fälligkeitsdatum den noch offenen ",
      "Betrag auf das unten stehende Konto zu überweisen. Sollten Sie inzwischen gezahlt haben,",
      "so betrachten Sie dieses Schreiben als gegenstandslos."},
     -205},
    {"Letzte Mahnung", "Formular: Letzte Mahnung", "der 2. Mahnung", "in die Liste Letzte Mahnung",
     "Leider konnten wir bis zum heutigen Datum keinerlei Einzahlungen Ihrerseits auf unserem",
     {"Hiermit fordern wir Sie zum letzten Mal auf, bis zum Fälligkeitsdatum den noch offenen ",
      "Betrag auf das unten stehende Konto zu überweisen. Bei erneuter Nichtbeachtung der Frist wird",
      "das gerichtliche Mahnverfahren eingeleitet. Alle anfallenden Kosten sind dann von Ihnen zu tragen."},
     -205},
};

constexpr int kAmountY[] = {20, 3, -14, -31};
constexpr int kDueDateY = -110;

void DrawLetterBody(const CVaroView& view, CDC* pDC, CFormFonts& fonts, const LetterTexts& letter)
{
    const FormAreas& areas = kScreenFormAreas;
    fonts.Use(FormFont::Body);
    TextInArea(pDC, areas.rectDateBox, -80, 275, "Datum: " + view.m_strReminderDate);
    fonts.Use(FormFont::Body, kFormRed);
    TextInArea(pDC, areas.rectDateBox, -80, 255, g_strInvoiceNumberLine);
    fonts.Use(FormFont::Body);
    static const int kAddressY[] = {355, 335, 315};
    const CString address[] = {view.m_strCustomerName, view.m_strCustomerStreet, view.m_strCustomerTown};
    TextColumn(pDC, -430, kAddressY, address, 3, &areas.rectAddress);
    pDC->TextOut(-480, 130, "Zahlungserinnerung zur Rechnungsnummer ( siehe oben ).");
    pDC->TextOut(-480, 115, letter.pszOpening);
    pDC->TextOut(-480, 100, "Konto feststellen.");
    pDC->TextOut(-350, kAmountY[0], "Offener Betrag:");
    pDC->TextOut(-350, kAmountY[1], "Mahnspesen:");
    pDC->TextOut(-350, kAmountY[2], "Verzugszinsen:");
    fonts.Use(FormFont::Body, kFormRed);
    pDC->TextOut(-350, kAmountY[3], "Gesamte Forderung:");
    fonts.Use(FormFont::Body);
    pDC->TextOut(-350, kDueDateY, "Fälligkeitsdatum:");
    for (int i = 0; i < 3; ++i) {
        if (*letter.pszRequest[i])
            pDC->TextOut(-480, -145 - 15 * i, letter.pszRequest[i]);
    }
    pDC->TextOut(-480, letter.yPaymentRequest,
                 "Bitte geben Sie bei einer Zahlung unbedingt die Rechnungsnummer mit an.");
}

void DrawLetterAmounts(const CVaroView& view, CDC* pDC, CFormFonts& fonts)
{
    const RECT& rectArea = kScreenFormAreas.rectLetterAmounts;
    pDC->SetTextAlign(kAlignRightBaseline);
    fonts.Use(FormFont::Body);
    TextInArea(pDC, rectArea, -95, kAmountY[0], g_strReminderOpenAmount);
    TextInArea(pDC, rectArea, -95, kAmountY[1], g_strReminderFees);
    TextInArea(pDC, rectArea, -95, kAmountY[2], g_strReminderInterest);
    fonts.Use(FormFont::Body, kFormRed);
    TextInArea(pDC, rectArea, -95, kAmountY[3], g_strReminderTotal);
    fonts.Use(FormFont::Body);
    TextInArea(pDC, rectArea, -95, kDueDateY, view.m_strReminderDueDate);
}

void DrawLetterSidePanel(CDC* pDC, CFormFonts& fonts, const LetterTexts& letter)
{
    pDC->SetTextAlign(kAlignLeftBaseline);
    fonts.Use(FormFont::Panel, kFormRed);
    pDC->TextOut(220, 450, letter.pszCaption);
    fonts.Use(FormFont::Panel);
    pDC->TextOut(220, 430, "ca. 20 Tage nach");
    pDC->TextOut(220, 415, letter.pszTimingHint);
    if (g_strPrintFinished != "OK")
        return;
    static const int kGuideY[] = {350, 300, 250};
    const CString guide[] = {">> Daten wurden übernommen", ">> Rechnung Drucken", ">> Fertig"};
    DrawWorkflowGuide(pDC, fonts, kGuideY, guide, 3);
    if (g_strSaveInvoices == "Ein") {
        fonts.Use(FormFont::Panel);
        static const int kHintY[] = {150, 120, 100, 80, 60, 40};
        const CString hint[] = {"Hinweis:", "Vergessen Sie nicht, die", "Rechnung im Dialog",
                                "-Rechnung Verwalten-", letter.pszFilingList, "zu verschieben."};
        TextColumn(pDC, 220, kHintY, hint, 6);
    }
}

} // namespace

void DrawReminderLetter(CVaroView& view, CDC* pDC)
{
    const LetterTexts& letter = kLetters[g_nFormMode - 2];
    SetReminderDateToday(view);
    if (g_strReminderPrinted == "OK")
        DrawLabelBitmap(pDC, IDB_PRINTED_STAMP, -430, 375);
    DrawInkBitmap(pDC, IDB_DATE_BOX, IDB_DATE_BOX_INK_SAVING, -95, 235);
    DrawInkBitmap(pDC, IDB_TABLE_HEAD_BAR, IDB_TABLE_HEAD_BAR_INK_SAVING, -490, 170);
    {
        CFormFonts fonts(pDC);
        DrawHeaderLine(view, pDC, fonts, -485);
        pDC->SetTextAlign(kAlignCentreBaseline);
        fonts.Use(FormFont::Title);
        pDC->TextOut(-150, 186, letter.pszTitle);
        pDC->SetTextAlign(kAlignLeftBaseline);
        DrawLetterBody(view, pDC, fonts, letter);
        if (view.m_dlgLayout.m_nAddressChoice == 0)
            DrawContactBlock(view, pDC, fonts, FormFont::Body, -400, -270, kScreenFormAreas.rectSheet);
        DrawBankBlock(view, pDC, fonts, FormFont::Body, -400, -380, kScreenFormAreas.rectSheet);
        DrawLetterAmounts(view, pDC, fonts);
        DrawLetterSidePanel(pDC, fonts, letter);
        DrawStatusPanel(view, pDC, fonts);
    }
    DrawLogo(view, pDC);
}
