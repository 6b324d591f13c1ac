#include "render/InvoiceForm.h"

namespace zentavo {

InvoiceForm::InvoiceForm(CAdresseSaegewerkDlg& dlgLayout, const CHandeingabeDlg& dlgManualEntry)
    : m_dlgLayout(dlgLayout), m_dlgManualEntry(dlgManualEntry)
{
    // Rows 9 to 12 of page 1 start as an empty quantity and unit, " ".
    for (int i = 8; i < 12; ++i)
        m_strQtyUnit[i] = " ";
}

}  // namespace zentavo
