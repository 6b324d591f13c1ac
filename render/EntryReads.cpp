#include "render/EntryReads.h"

#include "shell/VaroView.h"

BOOL HasSecondPrintLine(const CVaroView& view, int nSlot)
{
    return view.m_dlgManualEntry.m_nDescLineLen[nSlot][1] != 0;
}

BOOL EntryPage2InUse(const CVaroView& view)
{
    const CHandeingabeDlg& entry = view.m_dlgManualEntry;
    for (int i = 0; i < 12; ++i) {
        if (entry.m_strDescriptionPage2[i] != "" || entry.m_strQtyPage2[i] != "" ||
            entry.m_strUnitPricePage2[i] != "" || entry.m_strUnitPage2[i] != "")
            return TRUE;
    }
    return FALSE;
}
