// Button 1008: the selected product into the first free invoice line slot.
#include "records/ProduktlisteDlg.h"

#include "money/Money.h"
#include "resources/zentavo/resource.h"

#include <algorithm>

namespace zentavo {

namespace {

// The %d receives m_nFreeSlots; the text is shown again after each pick so the count stays
// current.
constexpr char kFreeSlotsFormat[] = "Produkt für Rechnung wählen   >>   %d  von  24  frei";

}  // namespace

void CProduktlisteDlg::OnPickProduct()
{
    UpdateData(TRUE);
    // Once a slot is free again, the full notice is re-armed; it reads "NO" only after a pick has
    // left no slot free.
    if (m_nFreeSlots != 0)
        g_strSlotsFullNotice = "OK";
    ShowFreeSlots(kFreeSlotsFormat);
    // Only the slot filled by this pick stays marked: every earlier mark is cleared first.
    std::fill(std::begin(m_bSlotFilled), std::end(m_bSlotFilled), 0);

    const int nRow = SelectedRow();
    if (nRow < 0) {
        MessageBox("Bitte wählen Sie zuerst eine Zeile aus.", "Übernahme in Rechnung...", MB_ICONINFORMATION | MB_OK);
    } else {
        // A slot is free when its description is empty; a filled description ends with "\r\n", so
        // it is never empty.
        const CString* pFirstFree = std::find(std::begin(m_strSlotDescription), std::end(m_strSlotDescription), CString());
        if (pFirstFree != std::end(m_strSlotDescription)) {
            const int k = int(pFirstFree - std::begin(m_strSlotDescription));
            m_bSlotFilled[k] = 1;
            m_bProductsTaken = true;
            const ProductRow row = RowAt(nRow);
            // A continuation row cannot start a product: the pick is refused with a message and no
            // slot text is written.
            if (!row.IsContinuation()) {
                m_strSlotDescription[k] = row.strText + "\r\n";
                m_strSlotUnit[k] = row.strUnit;
                m_strSlotPrice[k] = PickedUnitPrice(row.strPrice);
                // The row after the last reads as an empty continuation: no second line.
                const ProductRow next = RowAt(nRow + 1);
                if (next.IsContinuation()) {
                    m_strSlotDescLine2[k] = next.strText;
                    m_strSlotDescription[k] += next.strText;
                }
                --m_nFreeSlots;
            } else {
                MessageBox("Sie müssen die erste Zeile der Produktbeschreibung \n"
                           "auswählen, damit Sie beide Zeilen in die           \n"
                           "Rechnung übernehmen können.",
                           "Produkt in Rechnung übernehmen...", MB_ICONINFORMATION | MB_OK);
            }
            ShowFreeSlots(kFreeSlotsFormat);
        }
    }

    // The message waits for the pick after the last slot is taken: the pick that fills the last
    // slot finds the notice "OK" and only arms it below; the next pick sees "NO" and warns.
    if (m_nFreeSlots == 0 && g_strSlotsFullNotice == "NO") {
        if (m_strSound == "Ein")
            PlaySound(SuiteFilePath(m_strBasePath, SuiteFile::SlotsFullSound), NULL, SND_FILENAME | SND_ASYNC);
        MessageBox("Es können keine weiteren Produktdaten in die Rechnung \n"
                   "übernommen werden.\n"
                   "Es sind bereits 24 Datensätze ( Zeilen ) ausgewählt.",
                   "Produktübernahme in Rechnung...", MB_ICONINFORMATION | MB_OK);
    }
    if (m_nFreeSlots == 0)
        g_strSlotsFullNotice = "NO";
    UpdateData(FALSE);
}

}  // namespace zentavo
