// "Produktliste": the product-list dialog on the entry dialog's 24 line slots; products taken lead
// into the entry dialog, where their quantities are typed.
#include "shell/VaroView.h"

#include "settings/SettingFiles.h"

#include <algorithm>

namespace zentavo {

void CVaroView::OnProductList()
{
    CProduktlisteDlg& dlg = m_dlgProductList;
    dlg.m_strBasePath = g_strBasePath;
    // A missing caption file reads as an empty caption; the dialog creates it when it opens.
    for (int n = 1; n <= kProductLists; ++n) {
        dlg.m_strListCaption[n - 1].Empty();
        ReadSettingString(SuiteFilePath(g_strBasePath, ProductListCaptionFile(n)), dlg.m_strListCaption[n - 1],
                          MissingFile::Keep);
    }
    for (int i = 0; i < InvoiceForm::kLineSlots; ++i)
        dlg.m_strSlotDescription[i] = m_dlgManualEntry.Slot(i).description;
    for (int i = 0; i < InvoiceForm::kLineSlots; ++i)
        dlg.m_strSlotUnit[i] = m_dlgManualEntry.Slot(i).unit;
    for (int i = 0; i < InvoiceForm::kLineSlots; ++i)
        dlg.m_strSlotPrice[i] = m_dlgManualEntry.Slot(i).unitPrice;
    dlg.m_nFreeSlots = int(std::count(std::begin(dlg.m_strSlotDescription), std::end(dlg.m_strSlotDescription), CString()));
    dlg.m_strSound = g_strSoundSetting;
    if (dlg.DoModal() != IDOK)
        return;

    for (int i = 0; i < InvoiceForm::kLineSlots; ++i) {
        const CHandeingabeDlg::SlotStores slot = m_dlgManualEntry.Slot(i);
        slot.unit = dlg.m_strSlotUnit[i];
        slot.unitPrice = dlg.m_strSlotPrice[i];
        slot.description = dlg.m_strSlotDescription[i];
    }
    if (dlg.m_bProductsTaken)
        OnManualEntry();
}

}  // namespace zentavo
