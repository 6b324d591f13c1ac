// The main view's paint: the form it holds, drawn over its client area.
#include "shell/VaroView.h"

#include "render/FormPainting.h"

namespace zentavo {

void CVaroView::OnDraw(CDC* pDC)
{
    if (!GetDocument())
        return;
    CRect rectClient;
    GetClientRect(&rectClient);
    PaintForm(m_form, pDC, rectClient);
}

}  // namespace zentavo
