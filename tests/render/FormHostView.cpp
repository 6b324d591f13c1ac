/*
 * Paints the view's form into its whole client area and prints it through the shared form
 * renderers; a print job is planned from the form before MFC's own print preparation, and a failed
 * plan cancels printing.
 */
#include "FormHostView.h"

#include "render/FormPainting.h"
#include "render/FormPrintJob.h"

using namespace zentavo;

BEGIN_MESSAGE_MAP(CFormHostView, CScrollView)
    ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
END_MESSAGE_MAP()

void CFormHostView::OnDraw(CDC* pDC)
{
    // Without an attached document nothing is painted.
    if (!GetDocument())
        return;
    CRect rectClient;
    GetClientRect(&rectClient);
    PaintForm(m_form, pDC, rectClient);
}

BOOL CFormHostView::OnPreparePrinting(CPrintInfo* pInfo)
{
    if (!PlanFormPrintJob(m_form, *this, pInfo))
        return FALSE;
    return DoPreparePrinting(pInfo);
}

void CFormHostView::OnPrint(CDC* pDC, CPrintInfo*)
{
    PrintFormPage(m_form, pDC);
}
