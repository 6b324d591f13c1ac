// Whether an invoice reaches past row 8. Page 1 has room for the totals, their texts and the
// contact and bank blocks below row 8 only; an invoice with anything in rows 9 to 24 prints page 1
// with rows 1 to 12 and a page 2 with rows 13 to 24 and the totals. The page plan, both invoice
// pages on paper and on screen and the page commands all ask this one test.
#pragma once

#include "platform/afx.h"

namespace zentavo {

struct InvoiceForm;

// The slot holds a first description line, a unit price, or a quantity text other than "" and
// " " (an empty line's quantity and unit).
BOOL LineSlotInUse(const InvoiceForm& form, int nSlot);
// One of line slots 8 to 23 (rows 9 to 12 of page 1 and all of page 2) is in use.
BOOL SlotsEightToTwentyThreeInUse(const InvoiceForm& form);

}  // namespace zentavo
