// CDC's members over the device context behind its handle.
#include "platform/gdi/afxdc.h"
#include "platform/gdi/afxdevicecontext_p.h"
#include "platform/gdi/afxdibdecode_p.h"
#include "platform/gdi/afxgdibridge_p.h"
#include "platform/gdi/afxsurfaces_p.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>

namespace {
// Maps each handle to the CDC that holds it through Attach or CreateCompatibleDC. The map owns
// nothing, and Detach removes the entry. As a function-local static, it is built on first use.
std::map<HDC, CDC*>& AttachedDCs()
{
    static std::map<HDC, CDC*> attached;
    return attached;
}

// Owns the wrappers FromHandle makes for handles that no CDC has attached. Each one stays until
// AfxForgetDCWrapper removes it.
std::map<HDC, std::unique_ptr<CDC>>& TemporaryDCs()
{
    static std::map<HDC, std::unique_ptr<CDC>> temporary;
    return temporary;
}

// Returns null for a handle the drawing layer does not know, which each member below treats as
// failure.
AfxDeviceContext* Ctx(HDC hDC)
{
    return AfxDeviceContext::From(hDC);
}

// Scales a length by the ratio of two extents, rounding half up. Taking absolute extents keeps the
// sign of v. Example: v = 100, to = -700, from = 2100 gives 33.33 + 0.5, floored to 33; v = -100
// gives -33.
LONG ScaleLength(LONG v, LONG to, LONG from)
{
    return LONG(std::floor(double(v) * std::abs(to) / std::abs(from) + 0.5));
}

// The device rectangle a blit reads from its source, with the flips a reversed source asks for.
struct SourceArea {
    // Holds the whole image of the source; rect selects the part to copy.
    QImage pixels;
    QRect rect;
    bool flipX = false;
    bool flipY = false;
};

// Fails for a null source CDC, an unknown handle, or a source whose pixel image is null.
bool ReadSource(CDC* pSrcDC, int xSrc, int ySrc, int nWidth, int nHeight, SourceArea& area)
{
    AfxDeviceContext* src = pSrcDC ? Ctx(pSrcDC->m_hDC) : nullptr;
    if (!src)
        return false;
    area.pixels = src->SourcePixels();
    if (area.pixels.isNull())
        return false;
    // The far corner is formed in double, so xSrc + nWidth is never an int sum. Both corners go
    // through the source's own mapping.
    POINT a = src->LPtoDP(POINT{xSrc, ySrc}), b = src->LPtoDP(double(xSrc) + nWidth, double(ySrc) + nHeight);
    // A far corner that lands before the near one in device space means a reversed source. For
    // example, with y growing upward, ySrc = 0 and nHeight = 16 give a smaller device y for the
    // far corner, setting flipY.
    area.flipX = b.x < a.x;
    area.flipY = b.y < a.y;
    area.rect = AfxDeviceRect(a, b);
    return true;
}
} // namespace

void AfxForgetDCWrapper(HDC hDC)
{
    auto it = TemporaryDCs().find(hDC);
    if (it != TemporaryDCs().end()) {
        // Both handles are cleared first so that ~CDC, which deletes any handle it still holds,
        // does not delete the DC when erase destroys the wrapper.
        it->second->m_hDC = it->second->m_hAttribDC = nullptr;
        TemporaryDCs().erase(it);
    }
}

// Destroying a CDC that still holds a handle deletes that device context; call Detach first to
// keep it.
CDC::~CDC()
{
    if (m_hDC)
        DeleteDC();
}

// Returns the attached CDC when one exists, so all callers share it. Otherwise it returns one
// wrapper per handle, made on the first request and returned again after that.
CDC* CDC::FromHandle(HDC hDC)
{
    if (!Ctx(hDC))
        return nullptr;
    auto it = AttachedDCs().find(hDC);
    if (it != AttachedDCs().end())
        return it->second;
    auto& temp = TemporaryDCs()[hDC];
    if (!temp) {
        temp = std::make_unique<CDC>();
        temp->m_hDC = temp->m_hAttribDC = hDC;
        // Copies the printer flag from the device, so a wrapper of a printer DC reports printing.
        temp->m_bPrinting = Ctx(hDC)->device.bPrinter;
    }
    return temp.get();
}

BOOL CDC::Attach(HDC hDC)
{
    AfxDeviceContext* ctx = Ctx(hDC);
    // Refuses when this object already holds a handle rather than replacing it.
    if (!ctx || m_hDC)
        return FALSE;
    AttachOwned(hDC);
    m_bPrinting = ctx->device.bPrinter;
    return TRUE;
}

void CDC::AttachOwned(HDC hDC)
{
    m_hDC = m_hAttribDC = hDC;
    // A CDC registered earlier for the same handle is replaced in the map by this one.
    AttachedDCs()[hDC] = this;
}

HDC CDC::Detach()
{
    HDC h = m_hDC;
    // Only a held handle has an entry to remove. The handle itself stays open and goes to the
    // caller.
    if (h)
        AttachedDCs().erase(h);
    m_hDC = m_hAttribDC = nullptr;
    return h;
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    if (m_hDC)
        return FALSE;
    // A null pDC means the screen device. A non-null one with an unknown handle fails instead of
    // falling back to the screen.
    AfxDeviceContext* ref = pDC ? Ctx(pDC->m_hDC) : nullptr;
    if (pDC && !ref)
        return FALSE;
    AFX_DEVICE_DESC device = ref ? ref->device : AfxScreenDevice();
    AttachOwned(AfxCreateMemoryDC(device));
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    if (!m_hDC)
        return FALSE;
    // Detach runs first, so the map holds no entry for a handle that ::DeleteDC frees.
    return ::DeleteDC(Detach());
}

int CDC::StartDoc(LPCTSTR lpszDocName)
{
    DOCINFO info{};
    info.cbSize = sizeof(info);
    info.lpszDocName = lpszDocName;
    return StartDoc(&info);
}

int CDC::StartDoc(LPDOCINFO lpDocInfo)
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    if (!ctx || !lpDocInfo)
        return SP_ERROR;
    // A missing document name reaches the surface as an empty string.
    return ctx->surface->StartDoc(lpDocInfo->lpszDocName ? lpDocInfo->lpszDocName : "");
}

int CDC::StartPage()
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    return ctx ? ctx->surface->StartPage() : SP_ERROR;
}

int CDC::EndPage()
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    return ctx ? ctx->surface->EndPage() : SP_ERROR;
}

int CDC::EndDoc()
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    return ctx ? ctx->surface->EndDoc() : SP_ERROR;
}

int CDC::AbortDoc()
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    return ctx ? ctx->surface->AbortDoc() : SP_ERROR;
}

int CDC::SaveDC()
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    return ctx ? ctx->Save() : 0;
}

BOOL CDC::RestoreDC(int nSavedDC)
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    return ctx && ctx->Restore(nSavedDC);
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2)
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    return ctx ? ctx->IntersectClip(x1, y1, x2, y2) : RGN_ERROR;
}

int CDC::IntersectClipRect(LPCRECT lpRect)
{
    return lpRect ? IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom) : RGN_ERROR;
}

// Queries go through m_hAttribDC. Every member here sets it together with m_hDC, so both name the
// same context.
int CDC::GetDeviceCaps(int nIndex) const
{
    return ::GetDeviceCaps(m_hAttribDC, nIndex);
}

int CDC::SetMapMode(int nMapMode)
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    return ctx ? ctx->SetMapMode(nMapMode) : 0;
}

int CDC::GetMapMode() const
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    return ctx ? ctx->state.nMapMode : 0;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    if (!ctx)
        return CPoint();
    CPoint previous(ctx->state.ptWindowOrg);
    ctx->state.ptWindowOrg = {x, y};
    return previous;
}

CPoint CDC::GetWindowOrg() const
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    return ctx ? CPoint(ctx->state.ptWindowOrg) : CPoint();
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    if (!ctx)
        return CSize();
    CSize previous(ctx->state.sizeWindowExt);
    // A refused extent is reported as an empty size instead of the previous one.
    return ctx->SetWindowExt(cx, cy) ? previous : CSize();
}

CSize CDC::GetWindowExt() const
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    return ctx ? CSize(ctx->state.sizeWindowExt) : CSize();
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    if (!ctx)
        return CPoint();
    CPoint previous(ctx->state.ptViewportOrg);
    ctx->state.ptViewportOrg = {x, y};
    return previous;
}

CPoint CDC::GetViewportOrg() const
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    return ctx ? CPoint(ctx->state.ptViewportOrg) : CPoint();
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    if (!ctx)
        return CSize();
    CSize previous(ctx->state.sizeViewportExt);
    return ctx->SetViewportExt(cx, cy) ? previous : CSize();
}

CSize CDC::GetViewportExt() const
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    return ctx ? CSize(ctx->state.sizeViewportExt) : CSize();
}

void CDC::LPtoDP(LPPOINT lpPoints, int nCount) const
{
    AfxDeviceContext* ctx = Ctx(m_hAttribDC);
    for (int i = 0; ctx && lpPoints && i < nCount; ++i)
        lpPoints[i] = ctx->LPtoDP(lpPoints[i]);
}

// Treats the RECT as its two corner points. The result is not normalized, so on a flipped axis top
// can end up below bottom.
void CDC::LPtoDP(LPRECT lpRect) const
{
    LPtoDP(reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CDC::LPtoDP(LPSIZE lpSize) const
{
    AfxDeviceContext* ctx = Ctx(m_hAttribDC);
    if (!ctx || !lpSize)
        return;
    // Lengths use only the extents, not the origins, so a size converts the same wherever it sits.
    lpSize->cx = ScaleLength(lpSize->cx, ctx->state.sizeViewportExt.cx, ctx->state.sizeWindowExt.cx);
    lpSize->cy = ScaleLength(lpSize->cy, ctx->state.sizeViewportExt.cy, ctx->state.sizeWindowExt.cy);
}

void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const
{
    AfxDeviceContext* ctx = Ctx(m_hAttribDC);
    for (int i = 0; ctx && lpPoints && i < nCount; ++i)
        lpPoints[i] = ctx->DPtoLP(lpPoints[i]);
}

void CDC::DPtoLP(LPRECT lpRect) const
{
    DPtoLP(reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CDC::DPtoLP(LPSIZE lpSize) const
{
    AfxDeviceContext* ctx = Ctx(m_hAttribDC);
    if (!ctx || !lpSize)
        return;
    lpSize->cx = ScaleLength(lpSize->cx, ctx->state.sizeWindowExt.cx, ctx->state.sizeViewportExt.cx);
    lpSize->cy = ScaleLength(lpSize->cy, ctx->state.sizeWindowExt.cy, ctx->state.sizeViewportExt.cy);
}

COLORREF CDC::SetTextColor(COLORREF crColor)
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    if (!ctx)
        return CLR_INVALID;
    COLORREF previous = ctx->state.crText;
    // The top byte is masked off: 0x02FF0000 is stored as 0x00FF0000.
    ctx->state.crText = crColor & 0x00FFFFFF;
    return previous;
}

COLORREF CDC::GetTextColor() const
{
    AfxDeviceContext* ctx = Ctx(m_hAttribDC);
    return ctx ? ctx->state.crText : CLR_INVALID;
}

COLORREF CDC::SetBkColor(COLORREF crColor)
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    if (!ctx)
        return CLR_INVALID;
    COLORREF previous = ctx->state.crBk;
    ctx->state.crBk = crColor & 0x00FFFFFF;
    return previous;
}

COLORREF CDC::GetBkColor() const
{
    AfxDeviceContext* ctx = Ctx(m_hAttribDC);
    return ctx ? ctx->state.crBk : CLR_INVALID;
}

int CDC::SetBkMode(int nBkMode)
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    // Values other than TRANSPARENT and OPAQUE return 0 and leave the mode unchanged.
    if (!ctx || (nBkMode != TRANSPARENT && nBkMode != OPAQUE))
        return 0;
    int previous = ctx->state.nBkMode;
    ctx->state.nBkMode = nBkMode;
    return previous;
}

int CDC::GetBkMode() const
{
    AfxDeviceContext* ctx = Ctx(m_hAttribDC);
    return ctx ? ctx->state.nBkMode : 0;
}

UINT CDC::SetTextAlign(UINT nFlags)
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    if (!ctx)
        return GDI_ERROR;
    UINT previous = ctx->state.nTextAlign;
    ctx->state.nTextAlign = nFlags;
    return previous;
}

UINT CDC::GetTextAlign() const
{
    AfxDeviceContext* ctx = Ctx(m_hAttribDC);
    return ctx ? ctx->state.nTextAlign : GDI_ERROR;
}

int CDC::SetStretchBltMode(int nStretchMode)
{
    return ::SetStretchBltMode(m_hDC, nStretchMode);
}

int CDC::GetStretchBltMode() const
{
    return ::GetStretchBltMode(m_hAttribDC);
}

CPen* CDC::SelectObject(CPen* pPen)
{
    return (CPen*)SelectObject(static_cast<CGdiObject*>(pPen));
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    return (CBrush*)SelectObject(static_cast<CGdiObject*>(pBrush));
}

CFont* CDC::SelectObject(CFont* pFont)
{
    return (CFont*)SelectObject(static_cast<CGdiObject*>(pFont));
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    return (CBitmap*)SelectObject(static_cast<CGdiObject*>(pBitmap));
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject)
{
    if (!pObject)
        return nullptr;
    // The previous object comes back through CGdiObject::FromHandle of the handle ::SelectObject
    // returned; the typed overloads above only cast this result. A null object selects nothing and
    // returns null.
    return CGdiObject::FromHandle(::SelectObject(m_hDC, pObject->m_hObject));
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    HGDIOBJ stock = GetStockObject(nIndex);
    return stock ? CGdiObject::FromHandle(::SelectObject(m_hDC, stock)) : nullptr;
}

CPen* CDC::GetCurrentPen() const
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    // Reads the pen handle from the state the context keeps.
    return ctx ? CPen::FromHandle((HPEN)ctx->state.hPen) : nullptr;
}

CBrush* CDC::GetCurrentBrush() const
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    return ctx ? CBrush::FromHandle((HBRUSH)ctx->state.hBrush) : nullptr;
}

CFont* CDC::GetCurrentFont() const
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    return ctx ? CFont::FromHandle((HFONT)ctx->state.hFont) : nullptr;
}

CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground)
{
    if (!pPalette)
        return nullptr;
    return CPalette::FromHandle(::SelectPalette(m_hDC, (HPALETTE)pPalette->m_hObject, bForceBackground));
}

UINT CDC::RealizePalette()
{
    return ::RealizePalette(m_hDC);
}

CPoint CDC::MoveTo(int x, int y)
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    if (!ctx)
        return CPoint();
    CPoint previous(ctx->state.ptCurrent);
    ctx->MoveTo(x, y);
    return previous;
}

BOOL CDC::LineTo(int x, int y)
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    return ctx && ctx->LineTo(x, y);
}

CPoint CDC::GetCurrentPosition() const
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    return ctx ? CPoint(ctx->state.ptCurrent) : CPoint();
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    return ctx && ctx->Shape("Rectangle", x1, y1, x2, y2);
}

BOOL CDC::Rectangle(LPCRECT lpRect)
{
    return lpRect && Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2)
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    return ctx && ctx->Shape("Ellipse", x1, y1, x2, y2);
}

BOOL CDC::Ellipse(LPCRECT lpRect)
{
    return lpRect && Ellipse(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3)
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    return ctx && ctx->Shape("RoundRect", x1, y1, x2, y2, x3, y3);
}

BOOL CDC::RoundRect(LPCRECT lpRect, POINT point)
{
    return lpRect && RoundRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, point.x, point.y);
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush)
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    if (ctx && lpRect && pBrush)
        ctx->FillRect(*lpRect, pBrush->m_hObject, "FillRect");
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF crColor)
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    if (!ctx || !lpRect)
        return;
    // The background colour changes too and stays changed. The temporary solid brush is deleted
    // once the fill is done.
    SetBkColor(crColor);
    HBRUSH brush = ::CreateSolidBrush(crColor);
    ctx->FillRect(*lpRect, brush, "FillSolidRect");
    ::DeleteObject(brush);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF crColor)
{
    // Width and height become right and bottom: (x, row, 1, 1) fills the one-unit square from (x,
    // row) to (x + 1, row + 1).
    CRect rect(x, y, x + cx, y + cy);
    FillSolidRect(&rect, crColor);
}

BOOL CDC::DrawIcon(int x, int y, HICON hIcon)
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    return ctx && ctx->DrawIcon(x, y, AfxImageOfIcon(hIcon));
}

COLORREF CDC::GetPixel(int x, int y) const
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    return ctx ? ctx->Pixel(x, y) : CLR_INVALID;
}

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount)
{
    AfxDeviceContext* ctx = Ctx(m_hDC);
    // Exactly nCount characters are copied into the CString, so the text need not end there; a
    // negative count fails.
    return ctx && lpszString && nCount >= 0 && ctx->TextOut(x, y, CString(lpszString, nCount));
}

BOOL CDC::TextOut(int x, int y, const CString& str)
{
    return TextOut(x, y, str.GetString(), str.GetLength());
}

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const
{
    AfxDeviceContext* ctx = Ctx(m_hAttribDC);
    if (!ctx || !lpszString || nCount < 0)
        return CSize();
    return CSize(ctx->TextExtent(CString(lpszString, nCount)));
}

CSize CDC::GetTextExtent(const CString& str) const
{
    return GetTextExtent(str.GetString(), str.GetLength());
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const
{
    AfxDeviceContext* ctx = Ctx(m_hAttribDC);
    if (!ctx || !lpMetrics)
        return FALSE;
    ctx->TextMetrics(*lpMetrics);
    return TRUE;
}

namespace {
// Shared body of BitBlt and StretchBlt. args holds destination x, y, width and height, then source
// x and y, plus the source width and height for StretchBlt. Without those, the source takes the
// destination's size.
BOOL Blit(HDC hDC, const char* pszCall, std::vector<int> args, CDC* pSrcDC, DWORD dwRop)
{
    AfxDeviceContext* ctx = Ctx(hDC);
    SourceArea area;
    const int x = args[0], y = args[1], w = args[2], h = args[3];
    const int sw = args.size() > 6 ? args[6] : w, sh = args.size() > 6 ? args[7] : h;
    // Only SRCCOPY draws; any other raster operation returns FALSE without drawing.
    if (!ctx || dwRop != SRCCOPY || !ReadSource(pSrcDC, args[4], args[5], sw, sh, area))
        return FALSE;
    // The call name and the full argument list go to DrawImage together with the source area and
    // its flip flags.
    return ctx->DrawImage(pszCall, args, area.pixels, area.rect, area.flipX, area.flipY, x, y, w, h);
}
} // namespace

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    return Blit(m_hDC, "BitBlt", {x, y, nWidth, nHeight, xSrc, ySrc}, pSrcDC, dwRop);
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                     int nSrcHeight, DWORD dwRop)
{
    return Blit(m_hDC, "StretchBlt", {x, y, nWidth, nHeight, xSrc, ySrc, nSrcWidth, nSrcHeight}, pSrcDC, dwRop);
}
