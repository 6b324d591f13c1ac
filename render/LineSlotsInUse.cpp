/*
 * Tests invoice line slots for content. The range test stops at the first used slot from 8 up to
 * InvoiceForm::kLineSlots and returns FALSE only if none is used.
 */
#include "render/LineSlotsInUse.h"

#include "render/InvoiceForm.h"

namespace zentavo {

BOOL LineSlotInUse(const InvoiceForm& form, int nSlot)
{
    const CString& strQtyUnit = form.m_strQtyUnit[nSlot];
    // A quantity text of " " counts as empty, just like "".
    return form.m_strDescLine1[nSlot] != "" || form.m_strUnitPrice[nSlot] != "" ||
           (strQtyUnit != "" && strQtyUnit != " ");
}

BOOL SlotsEightToTwentyThreeInUse(const InvoiceForm& form)
{
    for (int nSlot = 8; nSlot < InvoiceForm::kLineSlots; ++nSlot) {
        if (LineSlotInUse(form, nSlot))
            return TRUE;
    }
    return FALSE;
}

}  // namespace zentavo
