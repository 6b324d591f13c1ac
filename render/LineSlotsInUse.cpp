#include "render/LineSlotsInUse.h"

#include "shell/VaroView.h"

namespace zentavo {

BOOL LineSlotInUse(const CVaroView& view, int nSlot)
{
    const CString& strQtyUnit = view.m_strQtyUnit[nSlot];
    return view.m_strDescLine1[nSlot] != "" || view.m_strUnitPrice[nSlot] != "" ||
           (strQtyUnit != "" && strQtyUnit != " ");
}

BOOL SlotsEightToTwentyThreeInUse(const CVaroView& view)
{
    for (int nSlot = 8; nSlot < CVaroView::kLineSlots; ++nSlot) {
        if (LineSlotInUse(view, nSlot))
            return TRUE;
    }
    return FALSE;
}

}  // namespace zentavo
