#include "platform/gdi/afxtextfit.h"
#include "platform/gdi/afxdevicecontext_p.h"
#include "platform/gdi/afxfontrealize_p.h"
#include "platform/gdi/afxgdidata_p.h"
#include "platform/win/afxwinbridge_p.h"

#include <algorithm>
#include <cmath>

namespace {

// The widest lfWidth, in logical units, with which the text's cell lies between the clip's left
// and right edges; failing that the narrowest; 0 when the text fits as it is or the font is too
// small to be narrowed.
LONG FittingWidth(const AfxDeviceContext& ctx, int x, int y, const CString& str)
{
    AfxGdiObjectData* data = AfxGdiData(ctx.state.hFont, true);
    LOGFONT lf = data ? data->font : LOGFONT{};
    const QFont font = ctx.RealizedFont();
    const QFontMetrics fm(font);
    const double natural = fm.horizontalAdvance(AfxToQString(str)) * ctx.FontWidthScale(font);
    const RECT& clip = ctx.state.rectClip;
    auto fits = [&](double scale) {
        const QRect cell = ctx.TextCell(x, y, int(std::floor(natural * scale + 0.5)), fm);
        return cell.left() >= clip.left && cell.left() + cell.width() <= clip.right;
    };
    if (fits(1.0))
        return 0;
    // Each lfWidth narrower than the font's own average character width, by one logical unit.
    const double pixelsPerUnit = std::fabs(ctx.ScaleX());
    const double ownWidth = lf.lfWidth ? std::abs(lf.lfWidth) : QFontMetricsF(font).averageCharWidth() / pixelsPerUnit;
    // The narrowest is the width nearest to the narrowest percentage: widths go in whole units.
    const LONG nNarrowest = std::max(LONG(1), LONG(std::lround(ownWidth * AFX_NARROWEST_TEXT_PERCENT / 100)));
    LONG nWidth = LONG(std::ceil(ownWidth)) - 1;
    while (nWidth > nNarrowest && !fits(nWidth / ownWidth))
        --nWidth;
    return nWidth >= nNarrowest ? nWidth : 0;
}

}  // namespace

BOOL AfxTextOutInArea(CDC* pDC, LPCRECT lpArea, int x, int y, const CString& str)
{
    AfxDeviceContext* ctx = pDC && lpArea ? AfxDeviceContext::From(pDC->m_hDC) : nullptr;
    if (!ctx)
        return FALSE;
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(lpArea);
    CFont narrowed;
    if (const LONG nWidth = FittingWidth(*ctx, x, y, str)) {
        LOGFONT lf{};
        pDC->GetCurrentFont()->GetLogFont(&lf);
        lf.lfWidth = nWidth;
        narrowed.CreateFontIndirect(&lf);
        pDC->SelectObject(&narrowed);
    }
    const BOOL bDrawn = pDC->TextOut(x, y, str);
    pDC->RestoreDC(nSaved);
    return bDrawn;
}
