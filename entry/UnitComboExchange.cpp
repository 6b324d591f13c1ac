/*
 * When writing, a combo is touched only if its text differs from the member. After the exact list
 * match, a difference in letter case alone is corrected by setting the text directly.
 */
#include "entry/UnitComboExchange.h"

namespace zentavo {

void DDX_UnitCombo(CDataExchange* pDX, int nIDC, CString& value)
{
    CWnd* pCombo = pDX->m_pDlgWnd->GetDlgItem(nIDC);
    CString shown;
    if (!pDX->m_bSaveAndValidate) {
        pCombo->GetWindowText(shown);
        if (shown == value)
            return;
    }
    DDX_CBStringExact(pDX, nIDC, value);
    if (pDX->m_bSaveAndValidate)
        return;
    pCombo->GetWindowText(shown);
    if (shown != value)   // the exact match ignores case
        pCombo->SetWindowText(value);
}

}  // namespace zentavo
