/*
 * Measures the pixel width of single-byte text runs in one font with kerning and shaping turned
 * off, so a run's width is the sum of its characters' advances. Advances are measured lazily,
 * cached per byte value in 1/64 pixel units, and summed before one final rounding. A run holding a
 * tab is measured whole instead, since its width depends on position.
 */
#include "platform/win/controls/editfontwidths_p.h"

#include "platform/win/afxwinbridge_p.h"

#include <QFontMetrics>

#include <cmath>

namespace {
QFont WithoutKerning(QFont font)
{
    font.setKerning(false);
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}
} // namespace

AfxEditFontWidths::AfxEditFontWidths(const QFont& font) : m_font(WithoutKerning(font)), m_metrics(m_font)
{
    m_advances.fill(-1);
    m_advances[0] = 0;   // a NUL draws nothing
}

std::int64_t AfxEditFontWidths::Advance(unsigned char c) const
{
    std::int64_t& advance = m_advances[c];
    if (advance < 0) {
        const char character[2] = {char(c), '\0'};
        advance = std::llround(m_metrics.horizontalAdvance(AfxToQString(character)) * 64);
    }
    return advance;
}

int AfxEditFontWidths::Width(std::string_view run) const
{
    // A tab's width hangs on where it stands: such a run is laid out.
    if (run.find('\t') != std::string_view::npos)
        return QFontMetrics(m_font).horizontalAdvance(AfxToQString(std::string(run).c_str()));
    std::int64_t sum = 0;
    for (const char c : run)
        sum += Advance(static_cast<unsigned char>(c));
    // Adding 32 rounds the 1/64 sum to the nearest pixel: a sum of 96 gives (96+32)/64 = 2, and 95
    // gives 1.
    return int((sum + 32) / 64);
}
