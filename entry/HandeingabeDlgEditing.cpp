// The line fields' change handlers: every change goes into the shown page's store at once.
#include "entry/HandeingabeDlg.h"

#include <algorithm>

namespace zentavo {

namespace {

// Where a change of an edit's text put characters in, and how many: between what the old and the
// new text share at their start and at their end. More than one at once is a paste.
struct TextChange {
    int nStart;
    int nInserted;
};

TextChange ChangeBetween(const CString& strBefore, const CString& strAfter)
{
    const int nShorter = std::min(strBefore.GetLength(), strAfter.GetLength());
    int nStart = 0;
    while (nStart < nShorter && strBefore[nStart] == strAfter[nStart])
        ++nStart;
    int nShared = 0;
    while (nShared < nShorter - nStart &&
           strBefore[strBefore.GetLength() - 1 - nShared] == strAfter[strAfter.GetLength() - 1 - nShared])
        ++nShared;
    return {nStart, strAfter.GetLength() - nStart - nShared};
}

}  // namespace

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
        const CString strBefore = DecimalPointToComma(store);
        const TextChange change = ChangeBetween(strBefore, field);
        MessageBox("Geben Sie Bitte ein Komma für die \nKommastellen ein. Beispiel: 99,99", "Falsches Zeichen...",
                   MB_OK | MB_ICONINFORMATION);
        if (change.nInserted > 1 && field.Find(',') != -1) {
            // A paste is taken whole or not at all: without its point "12,345.67" would be 12,34567.
            field = strBefore;
            nCaret = change.nStart;
        } else {
            nCaret -= field.Left(nCaret).Remove('.');
            field.Remove('.');
        }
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
