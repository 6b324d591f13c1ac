// The main view's print job: the plan of the form it holds, and each page drawn from it.
#include "shell/VaroView.h"

#include "render/FormPrintJob.h"

namespace zentavo {

BOOL CVaroView::OnPreparePrinting(CPrintInfo* pInfo)
{
    if (!PlanFormPrintJob(m_form, *this, pInfo))
        return FALSE;
    return DoPreparePrinting(pInfo);
}

void CVaroView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CVaroView::OnPrint(CDC* pDC, CPrintInfo*)
{
    PrintFormPage(m_form, pDC);
}

}  // namespace zentavo
