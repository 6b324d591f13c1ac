/*
 * A form view builds its child controls from a registered dialog template instead of drawing.
 * Create finds the template by id, creates the view window and gives it the template's font and
 * the application palette. It then creates the template's controls into m_controls and sets the
 * scroll size to the template's size in pixels. OnInitialUpdate moves data into the controls
 * before the usual update, and activation focuses the first usable tab stop.
 */
#include "platform/win/formview.h"
#include "platform/afx.h"

#include "platform/win/afxdlgbridge_p.h"
#include "platform/win/afxwinbridge_p.h"

#include <QApplication>
#include <QWidget>

IMPLEMENT_DYNAMIC(CFormView, CScrollView)

BEGIN_MESSAGE_MAP(CFormView, CScrollView)
END_MESSAGE_MAP()

CFormView::CFormView(UINT nIDTemplate) : m_nIDTemplate(nIDTemplate)
{
    // The help id follows the template id.
    m_nIDHelp = nIDTemplate;
}

CFormView::CFormView(LPCTSTR lpszTemplateName) : m_lpszTemplateName(lpszTemplateName)
{
    // An integer resource passed as a pointer yields its id from the low word; a real name sets no
    // id here.
    if (IS_INTRESOURCE(lpszTemplateName))
        m_nIDTemplate = m_nIDHelp = LOWORD((ULONG_PTR)lpszTemplateName);
}

CFormView::~CFormView() = default;

BOOL CFormView::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    const AFX_DLGTEMPLATE* pTemplate = AfxFindDialogTemplate(m_nIDTemplate);
    if (!pTemplate) {
        // With CView's PostNcDestroy the view deletes itself, so a caller must not touch it after
        // FALSE.
        PostNcDestroy();
        return FALSE;
    }
    if (!CScrollView::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext))
        return FALSE;
    QWidget* pClient = AfxWidgetOf(this);
    // A form is a dialog in a view: the dialog's font and colour, not the view's white.
    pClient->setFont(AfxTemplateFont(*pTemplate));
    pClient->setPalette(QApplication::palette());
    AfxCreateTemplateControls(this, pClient, *pTemplate, m_controls);
    // A template of 200 x 100 units at base units 6 x 13 gives 300 x 163 pixels, since 1300 / 8 =
    // 162.5 rounds up.
    const CRect total = AfxDialogUnitsToPixels(0, 0, pTemplate->cx, pTemplate->cy, AfxGetTemplateBaseUnits(*pTemplate));
    SetScrollSizes(MM_TEXT, total.Size());
    return TRUE;
}

void CFormView::OnInitialUpdate()
{
    // Control values are loaded before the base update repaints the view.
    UpdateData(FALSE);
    CScrollView::OnInitialUpdate();
}

// The view itself draws nothing; its controls paint themselves.
void CFormView::OnDraw(CDC*) {}

void CFormView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    const AFX_DLGTEMPLATE* pTemplate = AfxFindDialogTemplate(m_nIDTemplate);
    if (bActivate && m_hWnd && pTemplate) {
        // The first control in template order that has WS_TABSTOP and is enabled and visible takes
        // focus, and the base class, which would focus the view itself, is skipped.
        for (size_t i = 0; i < pTemplate->nItems; ++i) {
            CWnd* pControl = GetDlgItem(int(pTemplate->pItems[i].nID));
            if (pControl && (pControl->GetStyle() & WS_TABSTOP) && pControl->IsWindowEnabled() && pControl->IsWindowVisible()) {
                pControl->SetFocus();
                return;
            }
        }
    }
    CScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}
