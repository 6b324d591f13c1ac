// What the four reminder letters share on screen and on paper: their names, and the amounts with
// their labels, each form in its own places.
#pragma once

#include "render/FormDrawing.h"

namespace zentavo {

struct InvoiceForm;

// Title, its spelling inside a sentence, form caption and the second line of the timing hint of
// one letter.
struct ReminderLetterNames {
    LPCTSTR pszTitle;
    LPCTSTR pszInSentence;
    LPCTSTR pszCaption;
    LPCTSTR pszAfter;
};
// Form modes 2 to 5: payment reminder, first, second and last dunning letter.
const ReminderLetterNames& ReminderLetterNamesOf(int nFormMode);

// The labels begin at xLabels, the amounts end at xAmounts, each on its label's baseline: open
// amount, fees, interest and total claim, then the due date.
struct LetterAmountPlaces {
    int xLabels;
    int xAmounts;
    int yAmounts[4];
    int yDueDate;
};
// The labels left/baseline, "Gesamte Forderung:" in red.
void DrawLetterAmountLabels(CDC* pDC, CFormFonts& fonts, const LetterAmountPlaces& places);
// The amounts and the due date right/baseline within the area, the total claim in red.
void DrawLetterAmounts(const InvoiceForm& form, CDC* pDC, CFormFonts& fonts, const LetterAmountPlaces& places,
                       const RECT& rectArea);

}  // namespace zentavo
