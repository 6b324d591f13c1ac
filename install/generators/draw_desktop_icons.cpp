// Build tool: draws the program icons of Zentavo and Orvada for the desktop's icon theme, at the
// theme's sizes, from the same drawing as the window icon (which is drawn for 32 x 32).
// Usage: draw_desktop_icons <output folder>; writes <output>/<size>x<size>/<program>.png.
#include "resources/drawing/imageentry.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

namespace {

const int kProgramIcon = 128;
const int kDrawnSize = 32;
const int kThemeSizes[] = {32, 48, 64, 128, 256};

const ImageEntry* ProgramIcon(const std::vector<ImageEntry>& table)
{
    for (const ImageEntry& entry : table)
        if (entry.kind == ImageKind::Icon && entry.id == kProgramIcon)
            return &entry;
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    const std::pair<QString, std::vector<ImageEntry>> programs[] = {
        {QStringLiteral("zentavo"), ZentavoImageTable()},
        {QStringLiteral("orvada"), OrvadaImageTable()},
    };
    for (const auto& [program, table] : programs) {
        const ImageEntry* pIcon = ProgramIcon(table);
        if (!pIcon) {
            std::fprintf(stderr, "no program icon for %s\n", qPrintable(program));
            return 1;
        }
        for (int nSize : kThemeSizes) {
            ImageEntry scaled = *pIcon;
            scaled.size = QSize(nSize, nSize);
            scaled.draw = [pIcon, nSize](QPainter& p, QRect) {
                p.scale(qreal(nSize) / kDrawnSize, qreal(nSize) / kDrawnSize);
                pIcon->draw(p, QRect(0, 0, kDrawnSize, kDrawnSize));
            };
            const QString folder = output + QStringLiteral("/%1x%1").arg(nSize);
            const QString path = folder + u'/' + program + QStringLiteral(".png");
            if (!QDir().mkpath(folder) || !RenderImage(scaled).save(path, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
