/*
 * Answers WM_CTLCOLOR and paints the coloured dialogs: AnswerCtlColor walks a dialog's colour
 * table and asks Covers whether each line applies to the asking control, while RenewSolidBrush and
 * FreeBrush make and free the brushes those lines hand back.
 */
#include "settings/DialogBrush.h"

#include "resources/zentavo/resource.h"

#include <algorithm>

namespace zentavo {

namespace {

bool Covers(const CtlColour& line, CWnd* pWnd, UINT nCtlColor)
{
    // The dialog's own background request matches only the kCtlTheDialog marker, never a control
    // id.
    if (nCtlColor == CTLCOLOR_DLG)
        return std::find(line.controls.begin(), line.controls.end(), kCtlTheDialog) != line.controls.end();
    const int nID = pWnd->GetDlgCtrlID();
    return std::any_of(line.controls.begin(), line.controls.end(), [&](int nControl) {
        // kCtlEveryStatic matches any control asking as a static, so one line can cover all
        // statics besides its listed ids.
        return nControl == kCtlEveryStatic ? nCtlColor == CTLCOLOR_STATIC : nControl == nID;
    });
}

}  // namespace

void RenewSolidBrush(HBRUSH& rhbr, COLORREF color)
{
    // Freeing first keeps a repeated renewal from leaking the brush made before.
    FreeBrush(rhbr);
    rhbr = ::CreateSolidBrush(color);
}

void FreeBrush(HBRUSH& rhbr)
{
    if (rhbr)
        ::DeleteObject(rhbr);
    // Reset to null so a later free or renewal does not delete the same handle twice.
    rhbr = nullptr;
}

HBRUSH AnswerCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor, HBRUSH hbrDefault, std::initializer_list<CtlColour> table)
{
    // The first covering line wins, so a line for a single id must come before a broader line that
    // would also cover it.
    for (const CtlColour& line : table) {
        if (!Covers(line, pWnd, nCtlColor))
            continue;
        if (line.crBack != kKeepColour)
            pDC->SetBkColor(line.crBack);
        if (line.crText != kKeepColour)
            pDC->SetTextColor(line.crText);
        return line.hbr;
    }
    return hbrDefault;
}

void PaintDialogBackground(CDC& dc, CWnd& wnd)
{
    CRect rcClient;
    wnd.GetClientRect(&rcClient);
    CBitmap bmpBackground;
    if (!bmpBackground.LoadBitmap(IDB_DIALOG_BACKGROUND))
        return;
    BITMAP bm{};
    bmpBackground.GetBitmap(&bm);
    CDC dcMemory;
    dcMemory.CreateCompatibleDC(&dc);
    CBitmap* pOldBitmap = dcMemory.SelectObject(&bmpBackground);
    dc.StretchBlt(0, 0, rcClient.Width(), rcClient.Height(), &dcMemory, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
    dcMemory.SelectObject(pOldBitmap);
}

void PaintControlFrame(CDC& dc, CWnd& wnd, int nID, COLORREF color, int nWidth)
{
    CRect rc;
    wnd.GetDlgItem(nID)->GetWindowRect(&rc);
    wnd.ScreenToClient(&rc);
    rc.InflateRect(nWidth, nWidth);
    CBrush brush(color);
    dc.FillRect(&rc, &brush);
}

}  // namespace zentavo
