/*
 * Looks up each reminder letter's names in a table indexed by form mode minus 2. It also draws the
 * amount labels and the amounts themselves, with positions supplied by the screen or paper caller
 * so that one code path serves both.
 */
#include "render/ReminderLetterParts.h"

#include "render/FormAreas.h"
#include "render/InvoiceForm.h"
#include "shell/base/VaroState.h"

namespace zentavo {

namespace {

// Indexed by form mode - 2.
const ReminderLetterNames kNames[] = {
    {"Zahlungserinnerung", "Zahlungserinnerung", "Formular: Zahlungserinnerung", "der Rechnung"},
    {"1. Mahnung", "1. Mahnung", "Formular: 1. Mahnung", "der Zahlungserinnerung"},
    {"2. Mahnung", "2. Mahnung", "Formular: 2. Mahnung", "der 1. Mahnung"},
    {"Letzte Mahnung", "letzte Mahnung", "Formular: Letzte Mahnung", "der 2. Mahnung"},
};

} // namespace

const ReminderLetterNames& ReminderLetterNamesOf(int nFormMode)
{
    // Valid only for form modes 2 to 5 (mode 2 gives index 0). There is no range check.
    return kNames[nFormMode - 2];
}

void DrawLetterAmountLabels(CDC* pDC, CFormFonts& fonts, const LetterAmountPlaces& places)
{
    // The labels are left-aligned and the amounts are right-aligned at xAmounts, so each pair
    // shares a baseline. The alignment set here stays in force for the caller.
    pDC->SetTextAlign(kAlignLeftBaseline);
    fonts.Use(FormFont::Body);
    pDC->TextOut(places.xLabels, places.yAmounts[0], "Offener Betrag:");
    pDC->TextOut(places.xLabels, places.yAmounts[1], "Mahnspesen:");
    pDC->TextOut(places.xLabels, places.yAmounts[2], "Verzugszinsen:");
    // Only the total claim is red. The plain body font is restored for the due date.
    fonts.Use(FormFont::Body, kFormRed);
    pDC->TextOut(places.xLabels, places.yAmounts[3], "Gesamte Forderung:");
    fonts.Use(FormFont::Body);
    pDC->TextOut(places.xLabels, places.yDueDate, "Fälligkeitsdatum:");
}

void DrawLetterAmounts(const InvoiceForm& form, CDC* pDC, CFormFonts& fonts, const LetterAmountPlaces& places,
                       const RECT& rectArea)
{
    pDC->SetTextAlign(kAlignRightBaseline);
    fonts.Use(FormFont::Body);
    const CString amounts[] = {g_strReminderOpenAmount, g_strReminderFees, g_strReminderInterest};
    // The first three amounts go through TextColumn. The red total and the due date are drawn
    // separately because they need another colour or another y.
    TextColumn(pDC, places.xAmounts, places.yAmounts, amounts, 3, rectArea);
    fonts.Use(FormFont::Body, kFormRed);
    TextInArea(pDC, rectArea, places.xAmounts, places.yAmounts[3], g_strReminderTotal);
    fonts.Use(FormFont::Body);
    // The due date comes from the form, while the amounts come from global strings.
    TextInArea(pDC, rectArea, places.xAmounts, places.yDueDate, form.m_strReminderDueDate);
}

}  // namespace zentavo
