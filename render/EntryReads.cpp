/*
 * Reports whether a slot's description has a second print line, judged by that line's stored
 * length, and whether any slot from kRows up to kSlots holds text.
 */
#include "render/EntryReads.h"

#include "render/InvoiceForm.h"

namespace zentavo {

BOOL HasSecondPrintLine(const InvoiceForm& form, int nSlot)
{
    return form.m_dlgManualEntry.m_nDescLineLen[nSlot][1] != 0;
}

BOOL EntryPage2InUse(const InvoiceForm& form)
{
    for (int s = CHandeingabeDlg::kRows; s < CHandeingabeDlg::kSlots; ++s) {
        const CHandeingabeDlg::ConstSlotStores slot = form.m_dlgManualEntry.Slot(s);
        if (slot.description != "" || slot.qty != "" || slot.unitPrice != "" || slot.unit != "")
            return TRUE;
    }
    return FALSE;
}

}  // namespace zentavo
