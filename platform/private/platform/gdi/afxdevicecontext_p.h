// What a DC handle points to: GDI's state and mapping over a surface, with an optional call log.
#pragma once

#include "platform/gdi/afxdevicedesc.h"
#include "platform/gdi/afxgdisurface_p.h"
#include "platform/gdi/afxrecorddc.h"

#include <QFont>
#include <QFontMetrics>
#include <QPointF>
#include <QRect>
#include <memory>
#include <vector>

struct AfxDCState {
    int nMapMode = MM_TEXT;
    POINT ptWindowOrg{0, 0};
    POINT ptViewportOrg{0, 0};
    SIZE sizeWindowExt{1, 1};
    SIZE sizeViewportExt{1, 1};
    COLORREF crText = RGB(0, 0, 0);
    COLORREF crBk = RGB(255, 255, 255);
    int nBkMode = OPAQUE;
    UINT nTextAlign = TA_LEFT | TA_TOP;
    int nStretchMode = BLACKONWHITE;
    HGDIOBJ hPen = nullptr;
    HGDIOBJ hBrush = nullptr;
    HGDIOBJ hFont = nullptr;
    HGDIOBJ hBitmap = nullptr;   // memory DCs
    HGDIOBJ hPalette = nullptr;
    POINT ptCurrent{0, 0};
    bool bClip = false;   // drawing stays inside rectClip (device pixels, right and bottom outside)
    RECT rectClip{0, 0, 0, 0};
};

class AfxDeviceContext {
public:
    AfxDeviceContext(const AFX_DEVICE_DESC& device, std::unique_ptr<AfxSurface> surface, bool bMemory);
    ~AfxDeviceContext();
    AfxDeviceContext(const AfxDeviceContext&) = delete;
    AfxDeviceContext& operator=(const AfxDeviceContext&) = delete;

    HDC Handle() { return reinterpret_cast<HDC>(this); }
    // The live context behind a handle, or null.
    static AfxDeviceContext* From(HDC hDC);

    const AFX_DEVICE_DESC device;
    std::unique_ptr<AfxSurface> surface;
    const bool bMemory;
    std::unique_ptr<std::vector<AFX_DC_CALL>> log;   // recording DCs
    AfxDCState state;
    std::vector<AfxDCState> saved;

    int DeviceCaps(int nIndex) const;

    // Mapping.
    int SetMapMode(int nMapMode);
    bool SetWindowExt(int cx, int cy);
    bool SetViewportExt(int cx, int cy);
    QPointF ToDevice(double x, double y) const;
    // Device points as AfxDevicePoint reaches them: whatever is further lies on no device.
    POINT LPtoDP(POINT p) const;
    POINT LPtoDP(double x, double y) const;
    POINT DPtoLP(POINT p) const;
    double ScaleX() const;   // device pixels per logical unit, signed
    double ScaleY() const;

    // Objects.
    HGDIOBJ Select(HGDIOBJ hObject);
    HPALETTE SelectPalette(HPALETTE hPalette);
    int Save();
    bool Restore(int nSavedDC);
    int IntersectClip(int x1, int y1, int x2, int y2);

    // Drawing, in logical units.
    void MoveTo(int x, int y);
    bool LineTo(int x, int y);
    bool Shape(const char* pszCall, int x1, int y1, int x2, int y2, int rx = 0, int ry = 0);
    void FillRect(const RECT& rect, HGDIOBJ hBrush, const char* pszCall);
    bool TextOut(int x, int y, const CString& text);
    SIZE TextExtent(const CString& text) const;
    void TextMetrics(TEXTMETRIC& tm) const;
    QFont RealizedFont() const;
    // The horizontal scale the selected font's lfWidth asks of the realized font (1 for width 0).
    double FontWidthScale(const QFont& font) const;
    // The cell in device pixels of a text `advance` pixels long at (x, y) in the DC's alignment;
    // its left edge and baseline are where the text is drawn from.
    QRect TextCell(int x, int y, int advance, const QFontMetrics& fm) const;
    bool DrawImage(const char* pszCall, const std::vector<int>& args, const QImage& source, QRect sourceRect,
                   bool bFlipSourceX, bool bFlipSourceY, int x, int y, int cx, int cy);
    bool DrawIcon(int x, int y, const QImage& icon);
    COLORREF Pixel(int x, int y);
    // The pixels a blit from this DC reads: a memory DC's bitmap or an image surface.
    QImage SourcePixels();

private:
    // The surface's painter clipped as the state says, or null when nothing is to be drawn.
    QPainter* Painter();
    void Record(const char* pszCall, const std::vector<int>& args, const CString& text, QRect device,
                QSize sourceSize = QSize());
    bool SetExtent(SIZE& extent, int cx, int cy);
    void FixIsotropic();
};

// The nearest device point, within 2^28 pixels of the origin.
POINT AfxDevicePoint(double x, double y);
// The rectangle between two device points, whichever corners they are.
QRect AfxDeviceRect(POINT a, POINT b);

// Drops CDC::FromHandle's temporary wrapper of a DC that is being deleted.
void AfxForgetDCWrapper(HDC hDC);
