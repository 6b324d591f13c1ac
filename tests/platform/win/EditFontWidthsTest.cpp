#include "platform/win/afxwinbridge_p.h"
#include "platform/win/controls/editfontwidths_p.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include <string>

namespace {
// Each run is as wide by the table as Qt lays it out in the font the control draws with, in the
// faces and sizes the dialogs use, kerning pairs, ligatures, the euro sign and tabs among them.
TEST(EditFontWidths, MeasureRunsAsTheDrawnFontLaysThemOut)
{
    const std::string runs[] = {
        "",
        "Notiz Zeile 17: Lieferung an Kunde, Rückruf erbeten",
        "AVAVA To Ty Wa Yo LT P. F,",
        "fi ff ffl Schiff öffnen",
        "Preis: 12,50 € „Angebot“ – Größe ½",
        "Spalte\teins\t\tzwei\t",
        std::string(300, 'W') + " " + std::string(300, 'i'),
    };
    const struct {
        const char* face;
        int nPixels;
    } fonts[] = {{"Liberation Serif", 20}, {"Liberation Sans", 11}, {"DejaVu Sans", 13}, {"Liberation Serif", 27}};
    for (const auto& f : fonts) {
        QFont font(f.face);
        font.setPixelSize(f.nPixels);
        font.setKerning(true);
        const AfxEditFontWidths widths(font);
        EXPECT_FALSE(widths.Font().kerning());
        const QFontMetrics metrics(widths.Font());
        for (const std::string& run : runs)
            EXPECT_EQ(widths.Width(run), metrics.horizontalAdvance(AfxToQString(run.c_str()))) << f.face << " " << f.nPixels << ": " << run;
    }
}
} // namespace
