#include "render/EntryReads.h"

#include "shell/VaroView.h"

namespace zentavo {

BOOL HasSecondPrintLine(const CVaroView& view, int nSlot)
{
    return view.m_dlgManualEntry.m_nDescLineLen[nSlot][1] != 0;
}

BOOL EntryPage2InUse(const CVaroView& view)
{
    for (int s = CHandeingabeDlg::kRows; s < CHandeingabeDlg::kSlots; ++s) {
        const CHandeingabeDlg::ConstSlotStores slot = view.m_dlgManualEntry.Slot(s);
        if (slot.description != "" || slot.qty != "" || slot.unitPrice != "" || slot.unit != "")
            return TRUE;
    }
    return FALSE;
}

}  // namespace zentavo
