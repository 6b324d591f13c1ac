// A view holding a form and the dialogs it reads, as the main view does, that paints and prints it
// through the renderers as the main view does: the renderers' tests need no shell.
#pragma once

#include "entry/HandeingabeDlg.h"
#include "render/InvoiceForm.h"
#include "settings/AdresseSaegewerkDlg.h"

#include "platform/afx.h"

class CFormHostView : public CScrollView {
public:
    zentavo::CAdresseSaegewerkDlg m_dlgLayout;
    zentavo::CHandeingabeDlg m_dlgManualEntry;
    zentavo::InvoiceForm m_form{m_dlgLayout, m_dlgManualEntry};

    void OnDraw(CDC* pDC) override;

protected:
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    DECLARE_MESSAGE_MAP()
};
