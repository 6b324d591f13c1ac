// The completeness check, the cut of the descriptions into their print lines, and the two ways out.
#include "entry/HandeingabeDlg.h"

#include <algorithm>
#include <vector>

namespace zentavo {

namespace {

const char kIncompleteText[] =
    "Es fehlen Eingaben:                                       \n"
    "                                                          \n"
    "Bezeichnungen - Preise - Mengen...                        \n"
    "Bitte vervollständigen Sie die Daten.                     \n"
    "                                                          \n"
    "Oder löschen Sie die Zeilen in denen eine                 \n"
    "Eingabe fehlt aus Ihrer Rechnung (Manuelle Eingabe...).   \n"
    "                                                          \n"
    "Die Daten werden nicht in die Rechnung übernommen.        \n";

const char kPlausibilityCaption[] = "Plausibilitäts - Prüfung...";

const char kLineTotalTooLargeText[] =
    "Der Betrag der Zeile ist zu groß.\n"
    "Menge mal Preis darf höchstens 999.999.999,99 € sein.\n"
    "Bitte teilen Sie die Position auf mehrere Zeilen auf.";

// Why a line's quantity and unit price cannot go into the invoice; "" when they can.
CString RefusedNumbers(const CString& strQty, const CString& strUnitPrice)
{
    Decimal qty;
    Decimal price;
    if (ReadLineAmount(strQty, qty) == NumberForm::Unusable ||
        ReadUnitPrice(strUnitPrice, price) == NumberForm::Unusable)
        return CString("Menge oder Preis ist keine gültige Zahl.\n") + kAmountFormHint;
    if (Money::Product(qty, price).Exceeds(MaxLineTotal()))
        return kLineTotalTooLargeText;
    return "";
}

// Line nLine of the edit as it shows it, and its length; FALSE when the edit has no such line.
BOOL ReadEditLine(const CEdit& edit, int nLine, CString& text, int& nLength)
{
    if (nLine >= edit.GetLineCount())
        return FALSE;
    const int nIndex = edit.LineIndex(nLine);
    if (nIndex == -1)
        return FALSE;
    nLength = edit.LineLength(nIndex);
    // The buffer's first WORD carries its size, so it holds at least that much.
    const int nSize = std::max(nLength, int(sizeof(WORD)));
    std::vector<char> buffer(size_t(nSize) + 1);
    const int nCopied = edit.GetLine(nLine, buffer.data(), nSize);
    text = CString(buffer.data(), std::min(nCopied, nLength));
    return TRUE;
}

}  // namespace

CString CHandeingabeDlg::StoresRefusal() const
{
    for (int s = 0; s < kSlots; ++s) {
        const ConstSlotStores slot = Slot(s);
        const int nFilled = !slot.description.IsEmpty() + !slot.qty.IsEmpty() + !slot.unitPrice.IsEmpty();
        if (nFilled == 1 || nFilled == 2)
            return kIncompleteText;
    }
    // A number the invoice cannot carry: the first such line is named.
    for (int s = 0; s < kSlots; ++s) {
        const ConstSlotStores slot = Slot(s);
        const CString strReason = RefusedNumbers(slot.qty, slot.unitPrice);
        if (!strReason.IsEmpty()) {
            CString strText;
            strText.Format("Seite %d, Zeile %d: %s\n\nDie Daten werden nicht in die Rechnung übernommen.",
                           PageOfSlot(s), RowOfSlot(s) + 1, static_cast<LPCTSTR>(strReason));
            return strText;
        }
    }
    return "";
}

BOOL CHandeingabeDlg::ReportIncompleteStores(CWnd* pOwner) const
{
    const CString strRefusal = StoresRefusal();
    if (strRefusal.IsEmpty())
        return FALSE;
    pOwner->MessageBox(strRefusal, kPlausibilityCaption, MB_OK | MB_ICONINFORMATION);
    return TRUE;
}

void CHandeingabeDlg::CheckPlausibility()
{
    UpdateData(TRUE);
    g_bEntryIncomplete = ReportIncompleteStores(this);
}

void CHandeingabeDlg::OnTakeOver()
{
    CheckPlausibility();
    if (g_bEntryIncomplete)
        return;
    m_bOpenProductList = false;
    // Both pages recalculated as a row deletion does, so no total computed before a refused point
    // and no price still holding a comma reaches the invoice.
    OnShowPage2();
    OnShowPage1();
    RecalcTotals();

    for (int i = 0; i < kRows; ++i)
        m_strRowDescription[i] = m_strDescriptionPage1[i];
    UpdateData(FALSE);
    for (auto& lengths : m_nDescLineLen)
        lengths[0] = lengths[1] = 0;
    CutDescriptions(0);
    for (int i = 0; i < kRows; ++i)
        m_strRowDescription[i] = m_strDescriptionPage2[i];
    UpdateData(FALSE);
    CutDescriptions(kRows);
    CDialog::OnOK();
}

// The first two lines as each row's edit breaks them; a third line is not taken over.
void CHandeingabeDlg::CutDescriptions(int nFirstSlot)
{
    for (int r = 0; r < kRows; ++r) {
        const int s = nFirstSlot + r;
        CString (&lines)[2] = m_strDescLine[s];
        int (&lengths)[2] = m_nDescLineLen[s];
        lines[0].Empty();
        lines[1].Empty();
        lengths[0] = lengths[1] = 0;
        int nLength = 0;
        if (ReadEditLine(m_editDescription[r], 0, lines[0], nLength))
            lengths[0] = nLength + 1;
        if (ReadEditLine(m_editDescription[r], 1, lines[1], nLength))
            lengths[1] = nLength + 1;
        if (lines[1].IsEmpty())
            lengths[1] = 0;
        for (CString& line : lines) {
            line.TrimRight("\r \n");
            line.TrimLeft("\r \n");
        }
    }
}

void CHandeingabeDlg::OnOpenProductList()
{
    m_bOpenProductList = true;
    CDialog::OnOK();
}

}  // namespace zentavo
