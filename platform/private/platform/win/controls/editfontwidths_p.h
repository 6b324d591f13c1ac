// How wide a multi-line edit's text is. Like Windows' edit control, it draws with a font that
// neither kerns nor shapes, so a run is as wide as its characters' advances together: one table of
// the 256 Windows-1252 characters measures any run exactly, without laying it out.
#pragma once

#include <QFont>
#include <QFontMetricsF>

#include <array>
#include <cstdint>
#include <string_view>

class AfxEditFontWidths {
public:
    // The font the control draws with: the given one, without kerning and shaping.
    explicit AfxEditFontWidths(const QFont& font);
    const QFont& Font() const { return m_font; }
    // The run's width in pixels, as Qt measures it in this font.
    int Width(std::string_view run) const;

private:
    std::int64_t Advance(unsigned char c) const;

    QFont m_font;
    QFontMetricsF m_metrics;
    // In 64ths of a pixel, the unit Qt adds them in; each measured when first asked for (-1 until then).
    mutable std::array<std::int64_t, 256> m_advances;
};
