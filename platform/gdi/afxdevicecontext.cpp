/*
 * Each DC handle is backed by a device context that pairs a device description and a drawing
 * surface with a state of selected objects, colours, mapping and clipping. Every drawing call
 * first maps its logical coordinates to device pixels through the window and viewport origins and
 * extents. It then appends the call and the state in force to the log, when a log is attached, and
 * finally paints through a QPainter clipped to the state's rectangle. Selected GDI objects are
 * counted through AfxGdiSelected and AfxGdiDeselected, once for the current state and once for
 * every saved copy, so saving and restoring keep the counts balanced. A handle is the context's
 * own address and is checked against the set of live contexts before use.
 */
#include "platform/gdi/afxdevicecontext_p.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/core/afxcodepage.h"
#include "platform/gdi/afxfontrealize_p.h"
#include "platform/gdi/afxgdibridge_p.h"
#include "platform/gdi/afxgdidata_p.h"
#include "platform/gdi/afxstretch_p.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

namespace {
// Holds the contexts that exist right now. From accepts a handle only if it is found here, so a
// stale handle is refused rather than dereferenced.
std::unordered_set<AfxDeviceContext*>& LiveContexts()
{
    static std::unordered_set<AfxDeviceContext*> live;
    return live;
}

// Device points stay within this reach, far beyond any device, so that the rectangle between two
// of them never overflows, whatever logical coordinates they come from.
constexpr double kDeviceReach = double(1 << 28);

// NaN becomes 0; other values are clamped to ±2^28 and rounded half up. For example, 2.5 gives 3
// and -2.5 gives -2.
LONG Round(double v)
{
    if (std::isnan(v))
        return 0;
    return LONG(std::floor(std::clamp(v, -kDeviceReach, kDeviceReach) + 0.5));
}

COLORREF ToColorRef(QRgb rgb)
{
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}


// Counts each of the state's five handles as selected once, and Release undoes exactly that. Every
// copy of a state, current or saved, holds its own references.
void AddRefs(const AfxDCState& s)
{
    for (HGDIOBJ h : {s.hPen, s.hBrush, s.hFont, s.hBitmap, s.hPalette})
        AfxGdiSelected(h);
}

void Release(const AfxDCState& s)
{
    for (HGDIOBJ h : {s.hPen, s.hBrush, s.hFont, s.hBitmap, s.hPalette})
        AfxGdiDeselected(h);
}

// Extents of the fixed metric and English modes: window units per inch against device pixels per inch.
bool FixedModeUnitsPerInch(int nMapMode, int& units)
{
    switch (nMapMode) {
    case MM_LOMETRIC: units = 254; return true;
    case MM_HIMETRIC: units = 2540; return true;
    case MM_LOENGLISH: units = 100; return true;
    case MM_HIENGLISH: units = 1000; return true;
    case MM_TWIPS: units = 1440; return true;
    }
    return false;
}
} // namespace

POINT AfxDevicePoint(double x, double y)
{
    return POINT{Round(x), Round(y)};
}

QRect AfxDeviceRect(POINT a, POINT b)
{
    // Accepts the two corners in either order. The size is the plain difference, so the far corner
    // lies just outside the rectangle: (10,5) and (2,8) give left 2, top 5, width 8 and height 3.
    return QRect(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)), QSize(std::abs(b.x - a.x), std::abs(b.y - a.y)));
}

AfxDeviceContext::AfxDeviceContext(const AFX_DEVICE_DESC& desc, std::unique_ptr<AfxSurface> s, bool memory)
    : device(desc), surface(std::move(s)), bMemory(memory)
{
    // A new context starts with GDI's defaults: a black pen, a white brush, the system font (or
    // the device default font on printers), the default palette and, for memory contexts only, the
    // stock bitmap.
    state.hPen = GetStockObject(BLACK_PEN);
    state.hBrush = GetStockObject(WHITE_BRUSH);
    state.hFont = GetStockObject(desc.bPrinter ? DEVICE_DEFAULT_FONT : SYSTEM_FONT);
    state.hPalette = GetStockObject(DEFAULT_PALETTE);
    state.hBitmap = memory ? AfxStockBitmap() : nullptr;
    AddRefs(state);
    LiveContexts().insert(this);
}

AfxDeviceContext::~AfxDeviceContext()
{
    // The context leaves the live set first, so its handle is refused from here on. The surface is
    // released next, then the current state's references, then those of every saved state.
    LiveContexts().erase(this);
    surface.reset();
    Release(state);
    for (const AfxDCState& s : saved)
        Release(s);
}

AfxDeviceContext* AfxDeviceContext::From(HDC hDC)
{
    auto* p = reinterpret_cast<AfxDeviceContext*>(hDC);
    // The handle is the context's address cast back; it is used only after the live set confirms
    // that it belongs to an existing context.
    return p && LiveContexts().count(p) ? p : nullptr;
}

int AfxDeviceContext::DeviceCaps(int nIndex) const
{
    const AFX_DEVICE_DESC& d = device;
    switch (nIndex) {
    case DRIVERVERSION: return 0x4000;
    case TECHNOLOGY: return d.bPrinter ? DT_RASPRINTER : DT_RASDISPLAY;
    // Physical size in millimetres is derived from pixels and dots per inch: 1920 pixels at 96 dpi
    // give 1920 * 25.4 / 96 = 508.
    case HORZSIZE: return int(Round(d.cxPixels * 25.4 / d.nDpiX));
    case VERTSIZE: return int(Round(d.cyPixels * 25.4 / d.nDpiY));
    case HORZRES: return d.cxPixels;
    case VERTRES: return d.cyPixels;
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case RASTERCAPS: return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB;
    case ASPECTX: return 36;
    case ASPECTY: return 36;
    case ASPECTXY: return 51;
    case LOGPIXELSX: return d.nDpiX;
    case LOGPIXELSY: return d.nDpiY;
    case SIZEPALETTE: return 0;
    case NUMRESERVED: return 20;
    case COLORRES: return 24;
    // A printer reports the whole sheet and falls back to its printable size when the physical
    // size is 0. A display reports 0 for all four of these values.
    case PHYSICALWIDTH: return d.bPrinter ? (d.cxPhysical ? d.cxPhysical : d.cxPixels) : 0;
    case PHYSICALHEIGHT: return d.bPrinter ? (d.cyPhysical ? d.cyPhysical : d.cyPixels) : 0;
    case PHYSICALOFFSETX: return d.bPrinter ? d.xPrintableOffset : 0;
    case PHYSICALOFFSETY: return d.bPrinter ? d.yPrintableOffset : 0;
    }
    return 0;
}

int AfxDeviceContext::SetMapMode(int nMapMode)
{
    // A mode outside MM_TEXT..MM_ANISOTROPIC returns 0 and leaves the state unchanged.
    if (nMapMode < MM_TEXT || nMapMode > MM_ANISOTROPIC)
        return 0;
    int previous = state.nMapMode;
    // Choosing again the scalable mode already in force keeps the extents set on it instead of
    // resetting them.
    if (nMapMode == previous && (nMapMode == MM_ISOTROPIC || nMapMode == MM_ANISOTROPIC))
        return previous;
    int units = 0;
    if (nMapMode == MM_TEXT) {
        state.sizeWindowExt = {1, 1};
        state.sizeViewportExt = {1, 1};
    } else if (FixedModeUnitsPerInch(nMapMode, units) || nMapMode == MM_ISOTROPIC) {
        // The isotropic mode starts from the low-metric extents.
        if (nMapMode == MM_ISOTROPIC)
            units = 254;
        // Window units per inch are mapped onto the device's dots per inch, with y negated so that
        // logical y grows upward. MM_LOENGLISH at 96 dpi gives a window of 100,100 and a viewport
        // of 96,-96, so one logical unit is 0.96 pixel.
        state.sizeWindowExt = {units, units};
        state.sizeViewportExt = {device.nDpiX, -device.nDpiY};
    }
    // MM_ANISOTROPIC keeps the extents of the mode before it.
    state.nMapMode = nMapMode;
    return previous;
}

bool AfxDeviceContext::SetWindowExt(int cx, int cy)
{
    return SetExtent(state.sizeWindowExt, cx, cy);
}

bool AfxDeviceContext::SetViewportExt(int cx, int cy)
{
    return SetExtent(state.sizeViewportExt, cx, cy);
}

// Extents apply only in the scalable modes and are never 0; the isotropic mode adjusts after each.
bool AfxDeviceContext::SetExtent(SIZE& extent, int cx, int cy)
{
    if (state.nMapMode != MM_ISOTROPIC && state.nMapMode != MM_ANISOTROPIC)
        return false;
    // A zero extent is refused because ScaleX and ScaleY divide by the window extent, and DPtoLP
    // divides by those scales.
    if (cx == 0 || cy == 0)
        return false;
    extent = {cx, cy};
    if (state.nMapMode == MM_ISOTROPIC)
        FixIsotropic();
    return true;
}

// Shrinks the viewport extent on the axis whose units would be larger, so one logical unit has the
// same physical length in x and y; the signs stay.
void AfxDeviceContext::FixIsotropic()
{
    SIZE& ve = state.sizeViewportExt;
    const SIZE& we = state.sizeWindowExt;
    // Each ratio is the physical size of one logical unit. With a window of 100,100, a viewport of
    // 200,-50 and 96 dpi on both axes, the ratios are about 0.0208 and -0.0052. x is the larger,
    // so cx becomes 200 * 0.25 = 50 and the viewport ends up 50,-50.
    double xdim = double(ve.cx) / device.nDpiX / we.cx;
    double ydim = double(ve.cy) / device.nDpiY / we.cy;
    if (xdim == 0 || ydim == 0)
        return;
    if (std::fabs(xdim) > std::fabs(ydim)) {
        LONG sign = ve.cx >= 0 ? 1 : -1;
        ve.cx = Round(ve.cx * std::fabs(ydim / xdim));
        // A shrink that rounds to 0 is kept at ±1 with the old sign, so the extent stays non-zero
        // for later divisions.
        if (ve.cx == 0)
            ve.cx = sign;
    } else {
        LONG sign = ve.cy >= 0 ? 1 : -1;
        ve.cy = Round(ve.cy * std::fabs(xdim / ydim));
        if (ve.cy == 0)
            ve.cy = sign;
    }
}

double AfxDeviceContext::ScaleX() const
{
    return double(state.sizeViewportExt.cx) / state.sizeWindowExt.cx;
}

double AfxDeviceContext::ScaleY() const
{
    return double(state.sizeViewportExt.cy) / state.sizeWindowExt.cy;
}

QPointF AfxDeviceContext::ToDevice(double x, double y) const
{
    // With window origin (10,0), viewport origin (100,0) and a scale of 2, logical x 15 maps to
    // (15 - 10) * 2 + 100 = 110.
    return QPointF((x - state.ptWindowOrg.x) * ScaleX() + state.ptViewportOrg.x,
                   (y - state.ptWindowOrg.y) * ScaleY() + state.ptViewportOrg.y);
}

POINT AfxDeviceContext::LPtoDP(POINT p) const
{
    return LPtoDP(p.x, p.y);
}

POINT AfxDeviceContext::LPtoDP(double x, double y) const
{
    QPointF d = ToDevice(x, y);
    return AfxDevicePoint(d.x(), d.y());
}

POINT AfxDeviceContext::DPtoLP(POINT p) const
{
    // This inverts ToDevice. The result goes through the same clamp and half-up rounding as device
    // points do.
    double x = (p.x - state.ptViewportOrg.x) / ScaleX() + state.ptWindowOrg.x;
    double y = (p.y - state.ptViewportOrg.y) / ScaleY() + state.ptWindowOrg.y;
    return POINT{Round(x), Round(y)};
}

HGDIOBJ AfxDeviceContext::Select(HGDIOBJ hObject)
{
    AfxGdiObjectData* data = AfxGdiData(hObject);
    if (!data)
        return nullptr;
    HGDIOBJ* slot = nullptr;
    switch (data->nType) {
    case OBJ_PEN: slot = &state.hPen; break;
    case OBJ_BRUSH: slot = &state.hBrush; break;
    case OBJ_FONT: slot = &state.hFont; break;
    // Bitmaps can be selected only into memory contexts. Pending drawing on the surface is flushed
    // before the bitmap slot changes.
    case OBJ_BITMAP:
        if (!bMemory)
            return nullptr;
        surface->Flush();
        slot = &state.hBitmap;
        break;
    default:
        return nullptr;
    }
    HGDIOBJ previous = *slot;
    // The new object is counted before the old one is released. Selecting the object that is
    // already selected therefore never lets its count drop to zero in between.
    AfxGdiSelected(hObject);
    *slot = hObject;
    AfxGdiDeselected(previous);
    return previous;
}

HPALETTE AfxDeviceContext::SelectPalette(HPALETTE hPalette)
{
    AfxGdiObjectData* data = AfxGdiData(hPalette);
    // Palettes take their own path because Select refuses any type other than pen, brush, font and
    // bitmap.
    if (!data || data->nType != OBJ_PAL)
        return nullptr;
    HGDIOBJ previous = state.hPalette;
    AfxGdiSelected(hPalette);
    state.hPalette = hPalette;
    AfxGdiDeselected(previous);
    return (HPALETTE)previous;
}

int AfxDeviceContext::Save()
{
    // The saved copy takes its own references. The return value is the new depth, which is 1 for
    // the first save.
    saved.push_back(state);
    AddRefs(state);
    return int(saved.size());
}

bool AfxDeviceContext::Restore(int nSavedDC)
{
    // Positive numbers count from 1 at the oldest save, and negative numbers count back from the
    // newest. With three saves, both 2 and -2 restore the second save and drop the third; 0 fails.
    int index = nSavedDC < 0 ? int(saved.size()) + nSavedDC : nSavedDC - 1;
    if (index < 0 || index >= int(saved.size()))
        return false;
    if (bMemory)
        surface->Flush();
    // The current state gives up its references and takes over those already held by the restored
    // copy. Copies above that one release theirs and are removed.
    Release(state);
    state = saved[size_t(index)];
    for (size_t i = size_t(index) + 1; i < saved.size(); ++i)
        Release(saved[i]);
    saved.resize(size_t(index));
    return true;
}

int AfxDeviceContext::IntersectClip(int x1, int y1, int x2, int y2)
{
    QRect r = AfxDeviceRect(LPtoDP(POINT{x1, y1}), LPtoDP(POINT{x2, y2}));
    if (state.bClip) {
        const RECT& c = state.rectClip;
        // QRect's right and bottom edges are inclusive, while rectClip keeps them exclusive, hence
        // the -1 here and the +1 when storing.
        r &= QRect(QPoint(c.left, c.top), QPoint(c.right - 1, c.bottom - 1));
    }
    state.bClip = true;
    // An empty intersection is stored as a zero rectangle with clipping still on. Painter then
    // refuses to draw anything until the state is restored.
    state.rectClip = r.isEmpty() ? RECT{0, 0, 0, 0} : RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
    return r.isEmpty() ? NULLREGION : SIMPLEREGION;
}

QPainter* AfxDeviceContext::Painter()
{
    const RECT& c = state.rectClip;
    // With an empty clip no painter is handed out; callers have already recorded their call by
    // this point and still report success.
    if (state.bClip && (c.right <= c.left || c.bottom <= c.top))
        return nullptr;
    QPainter* p = surface->Painter();
    if (!p)
        return nullptr;
    if (state.bClip)
        p->setClipRect(QRect(QPoint(c.left, c.top), QPoint(c.right - 1, c.bottom - 1)));
    else
        p->setClipping(false);
    return p;
}

void AfxDeviceContext::Record(const char* pszCall, const std::vector<int>& args, const CString& text, QRect d,
                              QSize sourceSize)
{
    // Entries are written only when a log is attached. Each one captures the mapping, text, colour
    // and stretch settings, the selected font, pen and brush, and the clip in force at the time of
    // the call.
    if (!log)
        return;
    AFX_DC_CALL call;
    call.strCall = pszCall;
    call.args = args;
    call.strText = text;
    call.sizeSource = CSize(sourceSize.width(), sourceSize.height());
    call.nMapMode = state.nMapMode;
    call.nTextAlign = state.nTextAlign;
    call.nBkMode = state.nBkMode;
    call.crText = state.crText;
    call.crBk = state.crBk;
    call.nStretchMode = state.nStretchMode;
    if (AfxGdiObjectData* f = AfxGdiData(state.hFont, true))
        call.font = f->font;
    if (AfxGdiObjectData* p = AfxGdiData(state.hPen, true))
        call.pen = p->pen;
    if (AfxGdiObjectData* b = AfxGdiData(state.hBrush, true))
        call.brush = b->brush;
    // The device rectangle is stored with an exclusive right and bottom, in the same way as GDI
    // rectangles.
    call.rectDevice = CRect(d.left(), d.top(), d.left() + d.width(), d.top() + d.height());
    call.bClipped = state.bClip;
    call.rectClip = state.rectClip;
    log->push_back(std::move(call));
}

namespace {
Qt::PenStyle QtPenStyle(UINT style)
{
    switch (style) {
    case PS_DASH: return Qt::DashLine;
    case PS_DOT: return Qt::DotLine;
    case PS_DASHDOT: return Qt::DashDotLine;
    case PS_DASHDOTDOT: return Qt::DashDotDotLine;
    case PS_NULL: return Qt::NoPen;
    }
    return Qt::SolidLine;
}

// Width 0 and one-pixel pens are cosmetic; wider pens scale with the mapping, round at ends and joins.
QPen QtPen(const LOGPEN& pen, double scaleX)
{
    if (pen.lopnStyle == PS_NULL)
        return QPen(Qt::NoPen);
    QColor color = AfxQColorOf(pen.lopnColor);
    double width = std::fabs(pen.lopnWidth.x * scaleX);
    // A pen 3 units wide at scale 0.4 is 1.2 pixels and is drawn cosmetic in its own style. At
    // scale 1 it is 3 pixels wide and always solid, with round caps; dash styles survive only on
    // cosmetic pens.
    if (pen.lopnWidth.x == 0 || width <= 1.5) {
        QPen cosmetic(color, 0, QtPenStyle(pen.lopnStyle));
        cosmetic.setCosmetic(true);
        return cosmetic;
    }
    return QPen(color, std::round(width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QBrush QtBrush(const LOGBRUSH& brush)
{
    return brush.lbStyle == BS_NULL ? QBrush(Qt::NoBrush) : QBrush(AfxQColorOf(brush.lbColor));
}

// GDI's thin lines leave out their end point, so joined lines set each corner pixel once; Qt's
// include it. The line stops one step short along its major axis.
void DrawThinLine(QPainter* p, POINT from, POINT to)
{
    // From (0,0) to (10,4) the major axis is 10, so the line ends at (9,3.6). A one-step line
    // draws only its start pixel, and a zero-length line draws nothing.
    double dx = to.x - from.x, dy = to.y - from.y;
    double major = std::max(std::fabs(dx), std::fabs(dy));
    if (major == 0)
        return;
    if (major == 1)
        p->drawPoint(QPoint(from.x, from.y));
    else
        p->drawLine(QPointF(from.x, from.y), QPointF(to.x - dx / major, to.y - dy / major));
}

void PrepareShapes(QPainter* p)
{
    // Antialiasing is turned off so that edges fall on whole pixels, as GDI's shapes do.
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}
} // namespace

void AfxDeviceContext::MoveTo(int x, int y)
{
    // The position is kept in logical units and mapped only at LineTo, under the mapping in force
    // at that moment.
    state.ptCurrent = {x, y};
    Record("MoveTo", {x, y}, CString(), QRect());
}

bool AfxDeviceContext::LineTo(int x, int y)
{
    // The current position moves to the end point even when clipping stops the drawing, and the
    // call always reports success.
    POINT from = LPtoDP(state.ptCurrent), to = LPtoDP(POINT{x, y});
    state.ptCurrent = {x, y};
    Record("LineTo", {x, y}, CString(), AfxDeviceRect(from, to));
    if (QPainter* p = Painter()) {
        AfxGdiObjectData* pen = AfxGdiData(state.hPen, true);
        PrepareShapes(p);
        // Without pen data the line is drawn as a thin black cosmetic line.
        QPen qpen = pen ? QtPen(pen->pen, ScaleX()) : QPen(Qt::black, 0);
        p->setPen(qpen);
        if (!qpen.isCosmetic())
            p->drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
        else
            DrawThinLine(p, from, to);
    }
    return true;
}

bool AfxDeviceContext::Shape(const char* pszCall, int x1, int y1, int x2, int y2, int rx, int ry)
{
    QRect r = AfxDeviceRect(LPtoDP(POINT{x1, y1}), LPtoDP(POINT{x2, y2}));
    // The call name chooses the shape: "Ellipse", "RoundRect", or a rectangle for any other name.
    bool round = std::strcmp(pszCall, "RoundRect") == 0;
    Record(pszCall, round ? std::vector<int>{x1, y1, x2, y2, rx, ry} : std::vector<int>{x1, y1, x2, y2},
           CString(), r);
    QPainter* p = Painter();
    // A shape that is empty after mapping, or a context that is clipped away, is recorded and
    // still counts as success.
    if (!p || r.width() < 1 || r.height() < 1)
        return true;
    AfxGdiObjectData* pen = AfxGdiData(state.hPen, true);
    AfxGdiObjectData* brush = AfxGdiData(state.hBrush, true);
    PrepareShapes(p);
    p->setPen(pen ? QtPen(pen->pen, ScaleX()) : QPen(Qt::NoPen));
    p->setBrush(brush ? QtBrush(brush->brush) : QBrush(Qt::NoBrush));
    // GDI leaves out the right and bottom edge: the shape covers r.left() .. r.right() - 1.
    QRect inner(r.left(), r.top(), r.width() - 1, r.height() - 1);
    if (std::strcmp(pszCall, "Ellipse") == 0)
        p->drawEllipse(inner);
    else if (round)
        p->drawRoundedRect(inner, std::fabs(rx * ScaleX()) / 2, std::fabs(ry * ScaleY()) / 2);
    else
        p->drawRect(inner);
    return true;
}

void AfxDeviceContext::FillRect(const RECT& rect, HGDIOBJ hBrush, const char* pszCall)
{
    QRect r = AfxDeviceRect(LPtoDP(POINT{rect.left, rect.top}), LPtoDP(POINT{rect.right, rect.bottom}));
    Record(pszCall, {int(rect.left), int(rect.top), int(rect.right), int(rect.bottom)}, CString(), r);
    AfxGdiObjectData* brush = AfxGdiData(hBrush);
    QPainter* p = Painter();
    // The brush is the one passed in, not the selected brush. Only its colour is used, and no pen
    // is drawn around the rectangle.
    if (p && brush && brush->nType == OBJ_BRUSH && brush->brush.lbStyle != BS_NULL)
        p->fillRect(r, AfxQColorOf(brush->brush.lbColor));
}

QFont AfxDeviceContext::RealizedFont() const
{
    AfxGdiObjectData* font = AfxGdiData(state.hFont, true);
    LOGFONT lf = font ? font->font : LOGFONT{};
    // The font is realised at |ScaleY| so that its height follows the mapping; without a font
    // object, a zeroed LOGFONT is used.
    return AfxRealizeFont(lf, std::fabs(ScaleY()), device.nDpiY);
}

double AfxDeviceContext::FontWidthScale(const QFont& font) const
{
    AfxGdiObjectData* data = AfxGdiData(state.hFont, true);
    return data ? AfxFontWidthScale(data->font, font, std::fabs(ScaleX())) : 1.0;
}

QRect AfxDeviceContext::TextCell(int x, int y, int advance, const QFontMetrics& fm) const
{
    POINT ref = LPtoDP(POINT{x, y});
    int left = ref.x;
    // TA_CENTER includes the TA_RIGHT bit, so it is tested as a whole before TA_RIGHT. With right
    // alignment, a reference point at 200 and an advance of 50, the cell starts at 150.
    if ((state.nTextAlign & TA_CENTER) == TA_CENTER)
        left -= advance / 2;
    else if (state.nTextAlign & TA_RIGHT)
        left -= advance;
    // By default the reference point is the top of the cell, so the baseline lies one ascent below
    // it. Baseline alignment puts the baseline on the point, and bottom alignment puts the bottom
    // of the descent there.
    int baseline = ref.y + fm.ascent();
    if ((state.nTextAlign & TA_BASELINE) == TA_BASELINE)
        baseline = ref.y;
    else if (state.nTextAlign & TA_BOTTOM)
        baseline = ref.y - fm.descent();
    return QRect(left, baseline - fm.ascent(), advance, fm.ascent() + fm.descent());
}

bool AfxDeviceContext::TextOut(int x, int y, const CString& text)
{
    QFont font = RealizedFont();
    QFontMetrics fm(font);
    QString s = AfxToQString(text);
    const double scale = FontWidthScale(font);
    QRect cell = TextCell(x, y, int(Round(fm.horizontalAdvance(s) * scale)), fm);
    Record("TextOut", {x, y}, text, cell);
    if (QPainter* p = Painter()) {
        // In OPAQUE mode the whole text cell is first filled with the background colour.
        if (state.nBkMode == OPAQUE)
            p->fillRect(cell, AfxQColorOf(state.crBk));
        p->setRenderHint(QPainter::TextAntialiasing, true);
        p->setFont(font);
        p->setPen(AfxQColorOf(state.crText));
        p->save();
        // A font of a given width is the face squeezed or stretched across, as GDI scales it.
        p->translate(cell.left(), cell.top() + fm.ascent());
        p->scale(scale, 1.0);
        p->drawText(QPoint(0, 0), s);
        p->restore();
    }
    return true;
}

SIZE AfxDeviceContext::TextExtent(const CString& text) const
{
    QFont font = RealizedFont();
    QFontMetrics fm(font);
    double advance = Round(fm.horizontalAdvance(AfxToQString(text)) * FontWidthScale(font));
    // Device pixels are turned back into logical units: a 40-pixel advance at scale 2 measures 20.
    return SIZE{Round(advance / std::fabs(ScaleX())), Round((fm.ascent() + fm.descent()) / std::fabs(ScaleY()))};
}

void AfxDeviceContext::TextMetrics(TEXTMETRIC& tm) const
{
    QFont font = RealizedFont();
    QFontMetrics fm(font);
    AfxGdiObjectData* data = AfxGdiData(state.hFont, true);
    LOGFONT lf = data ? data->font : LOGFONT{};
    const double sx = std::fabs(ScaleX()), sy = std::fabs(ScaleY());
    tm = TEXTMETRIC{};
    tm.tmAscent = Round(fm.ascent() / sy);
    tm.tmDescent = Round(fm.descent() / sy);
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    tm.tmInternalLeading = std::max<LONG>(0, Round((fm.ascent() + fm.descent() - font.pixelSize()) / sy));
    tm.tmExternalLeading = std::max<LONG>(0, Round(fm.leading() / sy));
    const double widthScale = FontWidthScale(font);
    tm.tmAveCharWidth = Round(fm.averageCharWidth() * widthScale / sx);
    tm.tmMaxCharWidth = Round(fm.maxWidth() * widthScale / sx);
    tm.tmWeight = lf.lfWeight ? lf.lfWeight : FW_NORMAL;
    tm.tmDigitizedAspectX = device.nDpiX;
    tm.tmDigitizedAspectY = device.nDpiY;
    // The character range is that of single-byte Windows-1252 text, which is what TextOut accepts.
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = 0x1F;
    tm.tmBreakChar = 0x20;
    tm.tmItalic = lf.lfItalic;
    tm.tmUnderlined = lf.lfUnderline;
    tm.tmStruckOut = lf.lfStrikeOut;
    // Outline fonts report vector and TrueType; the low bit is set for variable pitch, as in GDI.
    BYTE pitch = (lf.lfPitchAndFamily & 0x0F) == FIXED_PITCH ? 0 : 1;
    tm.tmPitchAndFamily = BYTE((lf.lfPitchAndFamily & 0xF0) | 0x02 | 0x04 | pitch);
    tm.tmCharSet = lf.lfCharSet;
}

bool AfxDeviceContext::DrawImage(const char* pszCall, const std::vector<int>& args, const QImage& source,
                                 QRect sourceRect, bool bFlipSourceX, bool bFlipSourceY, int x, int y, int cx,
                                 int cy)
{
    // The far corner is summed in double, so x + cx cannot overflow int before it is clamped.
    POINT d1 = LPtoDP(POINT{x, y}), d2 = LPtoDP(double(x) + cx, double(y) + cy);
    QRect target = AfxDeviceRect(d1, d2);
    Record(pszCall, args, CString(), target, source.size());
    QPainter* p = Painter();
    if (!p || target.isEmpty() || sourceRect.isEmpty())
        return true;
    // A destination running against the device axes mirrors the picture, as GDI's blits do.
    bool mirrorX = (d2.x < d1.x) != bFlipSourceX;
    bool mirrorY = (d2.y < d1.y) != bFlipSourceY;
    QImage part = source.copy(sourceRect).convertToFormat(QImage::Format_RGB32);
    if (mirrorX || mirrorY)
        part = part.mirrored(mirrorX, mirrorY);
    part = AfxShrinkImage(part, target.width(), target.height(), state.nStretchMode);
    p->save();
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->setRenderHint(QPainter::SmoothPixmapTransform, state.nStretchMode == HALFTONE);
    // A PDF would store the picture as JPEG otherwise; GDI hands the printer every pixel as it is.
    p->setRenderHint(QPainter::LosslessImageRendering, true);
    p->drawImage(QRectF(target), part);
    p->restore();
    return true;
}

bool AfxDeviceContext::DrawIcon(int x, int y, const QImage& icon)
{
    POINT d = LPtoDP(POINT{x, y});
    // Icons are placed at the mapped point and drawn at their own pixel size, without any scaling
    // by the mapping.
    QRect target(QPoint(d.x, d.y), icon.size());
    Record("DrawIcon", {x, y}, CString(), target, icon.size());
    // A null icon is still recorded, but the call returns failure.
    if (icon.isNull())
        return false;
    if (QPainter* p = Painter()) {
        p->save();
        p->setRenderHint(QPainter::LosslessImageRendering, true);
        p->drawImage(target.topLeft(), icon);
        p->restore();
    }
    return true;
}

QImage AfxDeviceContext::SourcePixels()
{
    // A memory context reads from its selected bitmap after flushing pending drawing; any other
    // context reads the pixels of its surface.
    if (bMemory) {
        surface->Flush();
        AfxGdiObjectData* bitmap = AfxGdiData(state.hBitmap, true);
        return bitmap ? bitmap->image : QImage();
    }
    return surface->Pixels();
}

COLORREF AfxDeviceContext::Pixel(int x, int y)
{
    QImage pixels = SourcePixels();
    POINT d = LPtoDP(POINT{x, y});
    // A point outside the pixels, or no pixels at all, gives CLR_INVALID.
    if (!pixels.valid(d.x, d.y))
        return CLR_INVALID;
    return ToColorRef(pixels.pixel(d.x, d.y));
}
