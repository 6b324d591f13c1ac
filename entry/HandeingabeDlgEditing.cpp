// The line fields' change handlers: every change goes into the shown page's store at once.
#include "entry/HandeingabeDlg.h"

#include "money/AmountEditing.h"

namespace zentavo {

void CHandeingabeDlg::AmountChanged(int nRow, int nIDEdit, CString (&shown)[kRows], CString (&page1)[kRows],
                                    CString (&page2)[kRows])
{
    UpdateData(TRUE);
    CString& field = shown[nRow];
    CString& store = StoreOfShownPage(page1, page2)[nRow];
    g_nEntryFindPos = field.Find('.');
    if (g_nEntryFindPos != -1) {
        CEdit* pEdit = static_cast<CEdit*>(GetDlgItem(nIDEdit));
        int nSelStart = 0;
        int nCaret = 0;
        pEdit->GetSel(nSelStart, nCaret);
        // The store still holds the text before the change, with points for its commas.
        MessageBox("Geben Sie Bitte ein Komma für die \nKommastellen ein. Beispiel: 99,99", "Falsches Zeichen...",
                   MB_OK | MB_ICONINFORMATION);
        field = AmountWithoutPoints(DecimalPointToComma(store), field, nCaret);
        g_strSkipRecalc = "Nein";
        if (m_nPage == 2)
            UpdateDeleteButtonsPage2();
        else
            UpdateDeleteButtonsPage1();
        UpdateData(FALSE);
        // The new text put the caret at the start; typing goes on where it stood.
        pEdit->SetSel(nCaret, nCaret);
    }
    g_nEntryFindPos = 0;
    store = field;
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

}  // namespace zentavo
