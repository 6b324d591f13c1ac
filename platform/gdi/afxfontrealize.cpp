/*
 * Turns a LOGFONT into a Qt font sized in device pixels. BaseFont maps the face, family, weight
 * and styles and turns off kerning and shaping. AfxRealizeFont then picks the pixel size: a
 * positive height is a cell height, converted through a per-style em-to-cell ratio that EmPerCell
 * measures once and caches. A negative height is the em size itself, and zero means 10 points at
 * the device's dpi. AfxFontWidthScale gives the horizontal stretch a nonzero lfWidth asks for.
 */
#include "platform/gdi/afxfontrealize_p.h"
#include "platform/core/afxcodepage.h"
#include "platform/core/afxfontface.h"

#include <QFontMetricsF>
#include <QHash>
#include <cmath>

namespace {
QFont BaseFont(const LOGFONT& lf)
{
    CString face = AfxMapFontFace(lf.lfFaceName);
    QFont font(QString::fromStdU16String(AfxCp1252ToUtf16(face.str())));
    // The family sits in the high nibble; only FF_ROMAN asks for serif.
    font.setStyleHint((lf.lfPitchAndFamily & 0xF0) == FF_ROMAN ? QFont::Serif : QFont::SansSerif);
    // Weights up to 599 draw normal, 600 and above bold.
    font.setWeight(lf.lfWeight >= FW_SEMIBOLD ? QFont::Bold : QFont::Normal);
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    // GDI neither kerns nor forms ligatures ("fi", "ff") in Latin text; Qt's shaping does both.
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// The em size per pixel of cell height, measured once per face and style at a large size.
double EmPerCell(const QFont& base)
{
    // Shared by all calls for the run, keyed by QFont::key.
    static QHash<QString, double> cache;
    QString key = base.key();
    auto it = cache.find(key);
    if (it != cache.end())
        return *it;
    QFont probe(base);
    probe.setPixelSize(1000);
    QFontMetricsF fm(probe);
    double cell = fm.ascent() + fm.descent();
    // Example: ascent plus descent of 1150 at 1000 pixels gives 0.87 em per pixel of cell; a zero
    // cell falls back to 1.
    double ratio = cell > 0 ? 1000.0 / cell : 1.0;
    cache.insert(key, ratio);
    return ratio;
}
} // namespace

QFont AfxRealizeFont(const LOGFONT& lf, double pixelsPerUnit, int nDeviceDpi)
{
    QFont font = BaseFont(lf);
    // Example: lfHeight 20 at 1 pixel per unit and ratio 0.87 gives 17.4; lfHeight 0 at 96 dpi
    // gives 13.33.
    double em;
    if (lf.lfHeight > 0)
        em = std::lround(lf.lfHeight * pixelsPerUnit) * EmPerCell(font);
    else if (lf.lfHeight < 0)
        em = -lf.lfHeight * pixelsPerUnit;
    else
        em = 10.0 * nDeviceDpi / 72.0;
    // Rounded and never below 1 pixel.
    font.setPixelSize(std::max(1, int(std::lround(em))));
    return font;
}

double AfxFontWidthScale(const LOGFONT& lf, const QFont& font, double pixelsPerUnitX)
{
    if (lf.lfWidth == 0)
        return 1.0;
    const double natural = QFontMetricsF(font).averageCharWidth();
    // Example: lfWidth 8 at 1 pixel per unit against a natural average of 7 gives a scale of about
    // 1.14.
    return natural > 0 ? std::abs(lf.lfWidth) * pixelsPerUnitX / natural : 1.0;
}
