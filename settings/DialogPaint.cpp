/*
 * Paints under the coloured dialogs' controls: the background bitmap stretched to the client size,
 * and a filled rectangle around a control that shows as a frame once the control draws over its
 * middle.
 */
#include "settings/DialogPaint.h"

#include "resources/zentavo/resource.h"

namespace zentavo {

void PaintDialogBackground(CWnd* pWnd, CDC& dc)
{
    CRect rectClient;
    pWnd->GetClientRect(&rectClient);
    CBitmap background;
    if (!background.LoadBitmap(IDB_DIALOG_BACKGROUND))
        return;
    BITMAP bm;
    background.GetBitmap(&bm);
    CDC memDC;
    memDC.CreateCompatibleDC(&dc);
    CBitmap* pOldBitmap = memDC.SelectObject(&background);
    dc.StretchBlt(0, 0, rectClient.Width(), rectClient.Height(), &memDC, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
    // The old bitmap goes back into memDC before memDC and the bitmap are destroyed.
    memDC.SelectObject(pOldBitmap);
}

void PaintControlFrame(CWnd* pWnd, CDC& dc, int nID, int nWidth, COLORREF color)
{
    CWnd* pControl = pWnd->GetDlgItem(nID);
    // An id with no control paints nothing.
    if (!pControl)
        return;
    CRect rect;
    pControl->GetWindowRect(&rect);
    pWnd->ScreenToClient(&rect);
    rect.InflateRect(nWidth, nWidth);
    CBrush brush(color);
    dc.FillRect(&rect, &brush);
}

}  // namespace zentavo
