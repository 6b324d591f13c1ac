#include "customerdb/MainFrm.h"

namespace orvada {

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // Without FWS_ADDTOTITLE the caption stays the document template's title for the whole run.
    cs.style = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    return TRUE;
}

}  // namespace orvada
