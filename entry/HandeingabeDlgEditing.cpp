// The line fields' change handlers: every change goes into the shown page's store at once.
#include "entry/HandeingabeDlg.h"

void CHandeingabeDlg::AmountChanged(int nRow, CString (&shown)[kRows], CString (&page1)[kRows], CString (&page2)[kRows])
{
    UpdateData(TRUE);
    CString& field = shown[nRow];
    g_nEntryFindPos = field.Find('.');
    if (g_nEntryFindPos != -1) {
        MessageBox("Geben Sie Bitte ein Komma für die \nKommastellen ein. Beispiel: 99,99", "Falsches Zeichen...",
                   MB_OK | MB_ICONINFORMATION);
        field.Delete(g_nEntryFindPos);
        g_strSkipRecalc = "Nein";
        if (m_nPage == 2)
            UpdateDeleteButtonsPage2();
        else
            UpdateDeleteButtonsPage1();
        UpdateData(FALSE);   // the whole text is replaced: the caret goes to the start
    }
    g_nEntryFindPos = 0;
    StoreOfShownPage(page1, page2)[nRow] = field;
    if (g_strSkipRecalc.IsEmpty())
        RecalcTotals();
    g_strSkipRecalc.Empty();
}

void CHandeingabeDlg::DescriptionChanged(int nRow)
{
    UpdateData(TRUE);
    StoreOfShownPage(m_strDescriptionPage1, m_strDescriptionPage2)[nRow] = m_strRowDescription[nRow];
    EnablePage2ButtonWhenPage1Full();
}

void CHandeingabeDlg::UnitChanged(int nRow)
{
    UpdateData(TRUE);
    StoreOfShownPage(m_strUnitPage1, m_strUnitPage2)[nRow] = m_strRowUnit[nRow];
}
