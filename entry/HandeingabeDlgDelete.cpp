// Deleting one line (the later lines move up) and clearing everything.
#include "entry/HandeingabeDlg.h"

#include "entry/EntryRows.h"

namespace zentavo {

namespace {

// The three texts depend on how many rows can follow: the general text for most rows, fewer moves
// for page 2's second-to-last row and none for its last.
const char kDeleteRowText[] =
    "Wollen Sie diese Zeile wirklich löschen? \n"
    "                                         \n"
    "Falls Sie die Zeile löschen, werden die  \n"
    "nachfolgenden Einträge (falls vorhanden) \n"
    "nach oben verschoben.";
const char kDeleteSecondLastRowText[] =
    "Wollen Sie diese Zeile wirklich löschen? \n"
    "                                         \n"
    "Falls Sie die Zeile löschen, wird der    \n"
    "letzte Eintrag (falls vorhanden) nach    \n"
    "oben verschoben.";
const char kDeleteLastRowText[] = "Wollen Sie diese Zeile wirklich löschen? \n";
const char kDeleteRowCaption[] = "Zeile löschen...";

}  // namespace

// Every slot after nSlot takes the place before it; the last slot becomes empty.
void CHandeingabeDlg::ShiftLinesUp(int nSlot)
{
    // Runs from nSlot to the second-to-last slot, each one copying its successor. With nSlot equal
    // to kSlots - 1 the loop is empty and only the last slot is cleared.
    for (int s = nSlot; s < kSlots - 1; ++s) {
        SlotStores to = Slot(s);
        SlotStores from = Slot(s + 1);
        to.qty = from.qty;
        to.unit = from.unit;
        to.unitPrice = from.unitPrice;
        to.description = from.description;
    }
    EmptySlot(kSlots - 1);
}

void CHandeingabeDlg::EmptySlot(int nSlot)
{
    SlotStores slot = Slot(nSlot);
    slot.qty.Empty();
    slot.unit.Empty();
    slot.unitPrice.Empty();
    slot.description.Empty();
}

// Shown row i takes the fields of shown row i + 1.
void CHandeingabeDlg::ShiftShownRowsUp(int nRow)
{
    // Leaves the last shown row as it was; DeleteRow either fills it from page 2 or empties it.
    for (int i = nRow; i < kRows - 1; ++i) {
        m_strRowQty[i] = m_strRowQty[i + 1];
        m_strRowUnit[i] = m_strRowUnit[i + 1];
        m_strRowUnitPrice[i] = m_strRowUnitPrice[i + 1];
        m_strRowDescription[i] = m_strRowDescription[i + 1];
    }
}

// Unlike EmptySlot, this also clears the shown line total.
void CHandeingabeDlg::EmptyShownRow(int nRow)
{
    m_strRowQty[nRow].Empty();
    m_strRowUnit[nRow].Empty();
    m_strRowUnitPrice[nRow].Empty();
    m_strRowDescription[nRow].Empty();
    m_strRowLineTotal[nRow].Empty();
}

// Only quantity, unit, unit price and description count; line totals are not looked at.
BOOL CHandeingabeDlg::AllSlotsEmpty()
{
    for (int s = 0; s < kSlots; ++s) {
        SlotStores slot = Slot(s);
        if (!slot.qty.IsEmpty() || !slot.unit.IsEmpty() || !slot.unitPrice.IsEmpty() || !slot.description.IsEmpty())
            return FALSE;
    }
    return TRUE;
}

// Row nRow on page 1 is slot nRow, and on page 2 it is slot kRows + nRow. On page 1 the first line
// of page 2 moves up into the last shown row, so lines flow across the page boundary.
void CHandeingabeDlg::DeleteRow(int nRow)
{
    ShowControl(kEntryRows[nRow].nDeleteRow, FALSE);
    const BOOL bPage2 = m_nPage == 2;
    const char* pszText = kDeleteRowText;
    if (bPage2 && nRow == kRows - 2)
        pszText = kDeleteSecondLastRowText;
    else if (bPage2 && nRow == kRows - 1)
        pszText = kDeleteLastRowText;
    // The answer is kept in g_nRowDeleteAnswer as well as being used here.
    g_nRowDeleteAnswer = MessageBox(pszText, kDeleteRowCaption, MB_YESNO | MB_ICONQUESTION);
    if (g_nRowDeleteAnswer != IDYES) {
        // On any answer but Yes nothing moves; the controls are only read back into the members.
        UpdateData(TRUE);
    } else if (!bPage2) {
        EmptyShownRow(nRow);
        GetDlgItem(IDC_ENTRY_SHOW_PAGE_2)->EnableWindow(FALSE);
        // The shift flag is set only for the span of the moves and redisplays, and it is cleared
        // before the totals are recalculated.
        m_bShiftPage1[nRow] = true;
        ShiftLinesUp(nRow);
        ShiftShownRowsUp(nRow);
        m_strRowQty[kRows - 1] = m_strQtyPage2[0];
        m_strRowUnit[kRows - 1] = m_strUnitPage2[0];
        m_strRowUnitPrice[kRows - 1] = m_strUnitPricePage2[0];
        m_strRowDescription[kRows - 1] = m_strDescriptionPage2[0];
        UpdatePage2Button();
        // Showing page 2 and then page 1 reloads both pages from the shifted stores and leaves
        // page 1 on screen.
        OnShowPage2();
        OnShowPage1();
        UpdateDeleteButtonsPage1();
        m_bShiftPage1[nRow] = false;
        RecalcTotals();
    } else {
        EmptyShownRow(nRow);
        GetDlgItem(IDC_ENTRY_SHOW_PAGE_2)->EnableWindow(FALSE);
        m_bShiftPage2[nRow] = true;
        // Only page 2's slots shift, starting at the slot of the deleted row, so page 1 keeps its
        // lines.
        ShiftLinesUp(kRows + nRow);
        ShiftShownRowsUp(nRow);
        // Nothing follows page 2's last row, so it ends up empty.
        EmptyShownRow(kRows - 1);
        UpdatePage2Button();
        UpdateDeleteButtonsPage2();
        m_bShiftPage2[nRow] = false;
        RecalcTotals();
    }
    // Delete-all is hidden once no slot has any content left.
    if (AllSlotsEmpty())
        ShowControl(IDC_ENTRY_DELETE_ALL, FALSE);
    UpdateData(FALSE);
}

void CHandeingabeDlg::OnDeleteAll()
{
    // Anything but Yes only reads the controls back and leaves everything in place.
    if (MessageBox("Wollen Sie wirklich alle Eingaben löschen? \n", "Alles löschen...", MB_YESNO | MB_ICONQUESTION) !=
        IDYES) {
        UpdateData(TRUE);
        return;
    }
    ShowControl(IDC_ENTRY_DELETE_ALL, FALSE);
    for (int i = 0; i < kRows; ++i) {
        ShowControl(kEntryRows[i].nDeleteRow, FALSE);
        EmptyShownRow(i);
        m_strLineTotalPage1[i].Empty();
        m_strLineTotalPage2[i].Empty();
        // Both pages' numeric line totals go back to zero, so a later net starts from nothing.
        m_dLineTotalPage1[i] = m_dLineTotalPage2[i] = Money();
    }
    for (int s = 0; s < kSlots; ++s)
        EmptySlot(s);
    EmptyAddress();
    m_strNetTotal.Empty();
    m_strVatAmount.Empty();
    m_strGrossTotal.Empty();
    // With page 1 now empty, the page-2 button is set up again by the same rule that description
    // changes use.
    EnablePage2ButtonWhenPage1Full();
    UpdateData(FALSE);
}

}  // namespace zentavo
