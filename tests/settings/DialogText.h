// Reading and typing a dialog's controls as the settings tests do.
#pragma once

#include "platform/afx.h"
#include "platform/test/afxtestinput.h"

inline CString ItemText(CWnd& dlg, int nID)
{
    CString strText;
    dlg.GetDlgItemText(nID, strText);
    return strText;
}

// Empties the field, then types the text key by key.
inline void Retype(CDialog& dlg, int nID, const char* pszText)
{
    dlg.SetDlgItemText(nID, "");
    AfxTestType(&dlg, nID, pszText);
}
