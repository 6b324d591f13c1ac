// CFormView: a view whose client area holds the controls of a dialog template.
#pragma once

#include "platform/win/docview.h"

#include <memory>
#include <vector>

struct AFX_DLGTEMPLATE;

class CFormView : public CScrollView {
    DECLARE_DYNAMIC(CFormView)
public:
    ~CFormView() override;

    // The view's window, then the template's controls in template order (so tab order is
    // template order); FALSE when the template is missing.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID, CCreateContext* pContext = NULL) override;

    // Shows the members in the controls (UpdateData(FALSE)), then the view's update.
    void OnInitialUpdate() override;
    // A form draws nothing of its own: its controls and its OnPaint do.
    void OnDraw(CDC* pDC) override;
    // The keyboard goes to the first tab stop of the form, as the dialog manager's would.
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

    UINT m_nIDHelp = 0;

protected:
    explicit CFormView(UINT nIDTemplate);
    explicit CFormView(LPCTSTR lpszTemplateName);
    DECLARE_MESSAGE_MAP()

    LPCTSTR m_lpszTemplateName = nullptr;
    UINT m_nIDTemplate = 0;

private:
    std::vector<std::unique_ptr<CWnd>> m_controls;   // the template's controls not taken over by DDX_Control
};
