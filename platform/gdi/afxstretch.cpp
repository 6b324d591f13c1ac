/*
 * Shrinks an image in the manner of GDI stretch modes. HALFTONE uses Qt's smooth scaling,
 * COLORONCOLOR takes the middle source pixel of each block, WHITEONBLACK ORs a block's pixels and
 * every other mode ANDs them. Target sizes are clamped to the source size, so the image is never
 * enlarged.
 */
#include "platform/gdi/afxstretch_p.h"
#include "platform/gdi/afxgdidefs.h"

#include <algorithm>

namespace {
struct Span {
    int first;
    int last;
};

// The source pixels that fold into target pixel i when n source pixels shrink to m.
Span SpanOf(int i, int n, int m)
{
    // When the target is not smaller, each target pixel maps to the same source pixel.
    if (m >= n)
        return {i, i};
    int first = int(int64_t(i) * n / m);
    // With n=10 and m=4 the spans are 0..1, 2..4, 5..6 and 7..9, so every source pixel falls in
    // exactly one span.
    int last = int(int64_t(i + 1) * n / m) - 1;
    // The max keeps at least one pixel in every span.
    return {first, std::max(first, last)};
}

QRgb Fold(const QImage& source, Span xs, Span ys, int mode)
{
    if (mode == COLORONCOLOR) {
        int x = (xs.first + xs.last) / 2, y = (ys.first + ys.last) / 2;
        return reinterpret_cast<const QRgb*>(source.constScanLine(y))[x];
    }
    // ANDing starts from white and ORing starts from black, so dark pixels win under AND and light
    // pixels win under OR. The result is forced opaque.
    QRgb acc = mode == WHITEONBLACK ? 0xFF000000u : 0xFFFFFFFFu;
    for (int y = ys.first; y <= ys.last; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = xs.first; x <= xs.last; ++x)
            acc = mode == WHITEONBLACK ? (acc | row[x]) : (acc & row[x]);
    }
    return acc | 0xFF000000u;
}
} // namespace

QImage AfxShrinkImage(const QImage& source, int nTargetWidth, int nTargetHeight, int nStretchMode)
{
    const int w = std::min(nTargetWidth, source.width());
    const int h = std::min(nTargetHeight, source.height());
    if (w <= 0 || h <= 0 || (w == source.width() && h == source.height()))
        return source;
    if (nStretchMode == HALFTONE)
        return source.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The source is converted to RGB32 so its scanlines can be read directly as QRgb.
    QImage rgb = source.convertToFormat(QImage::Format_RGB32);
    QImage target(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        Span ys = SpanOf(y, rgb.height(), h);
        QRgb* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = 0; x < w; ++x)
            out[x] = Fold(rgb, SpanOf(x, rgb.width(), w), ys, nStretchMode);
    }
    return target;
}
