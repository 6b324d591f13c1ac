#include "platform/win/controls/editfontwidths_p.h"

#include "platform/win/afxwinbridge_p.h"

#include <QFontMetrics>
#include <QFontMetricsF>

#include <cmath>

namespace {
QFont WithoutKerning(QFont font)
{
    font.setKerning(false);
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}
} // namespace

AfxEditFontWidths::AfxEditFontWidths(const QFont& font) : m_font(WithoutKerning(font))
{
    const QFontMetricsF metrics(m_font);
    for (int c = 1; c < 256; ++c) {
        const char character[2] = {char(c), '\0'};
        m_advances[size_t(c)] = std::llround(metrics.horizontalAdvance(AfxToQString(character)) * 64);
    }
}

int AfxEditFontWidths::Width(std::string_view run) const
{
    // A tab's width hangs on where it stands: such a run is laid out.
    if (run.find('\t') != std::string_view::npos)
        return QFontMetrics(m_font).horizontalAdvance(AfxToQString(std::string(run).c_str()));
    std::int64_t sum = 0;
    for (const char c : run)
        sum += m_advances[static_cast<unsigned char>(c)];
    return int((sum + 32) / 64);
}
