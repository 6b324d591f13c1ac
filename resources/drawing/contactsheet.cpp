#include "contactsheet.h"

#include <QFont>

namespace {

const int kSheetWidth = 1500;
const int kGap = 12;
const int kCaptionHeight = 16;

// Large one-colour pictures at half size, icons and the tool-bar strip enlarged, so that
// everything can be judged; the rest at its own size.
QImage ForViewing(const QImage& image)
{
    // The first matching rule wins: a 1200-high picture becomes 600 high, a 32 x 32 icon 96 x 96,
    // and an 850 x 16 strip 1275 x 24.
    if (image.height() >= 600)
        return image.scaled(image.size() / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (image.width() <= 32 && image.height() <= 32)
        return image.scaled(image.size() * 3, Qt::KeepAspectRatio, Qt::FastTransformation);
    if (image.height() < 20 && image.width() >= 800)
        return image.scaled(image.size() * 3 / 2, Qt::KeepAspectRatio, Qt::FastTransformation);
    return image;
}

} // namespace

QImage ContactSheet(const std::vector<std::pair<QString, std::vector<ImageEntry>>>& programs, const QString& outputFolder)
{
    struct Tile {
        QString caption;
        QImage image;
    };
    std::vector<Tile> tiles;
    for (const auto& [program, table] : programs)
        for (const ImageEntry& spec : table) {
            QImage stored(outputFolder + u'/' + program + u'/' + ImageFileName(spec));
            // A label stored upside down appears upright once the blit has mirrored it.
            const QImage seen = spec.order == RowOrder::UpsideDown ? stored.mirrored(false, true) : stored;
            tiles.push_back({QStringLiteral("%1 %2 (%3x%4)").arg(program, ImageFileName(spec)).arg(stored.width()).arg(stored.height()),
                             ForViewing(seen)});
        }

    int x = kGap, y = kGap, rowHeight = 0;
    std::vector<QPoint> places;
    for (const Tile& tile : tiles) {
        // Each tile takes at least 200 pixels of width, so a 96-wide icon still moves x on by 212.
        const int width = qMax(tile.image.width(), 200);
        // Wrap example: with x at 1300 and a width of 200, 1500 passes 1488, so the tile starts a
        // new row below the tallest tile and caption of the last row.
        if (x + width > kSheetWidth - kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        places.emplace_back(x, y);
        x += width + kGap;
        rowHeight = qMax(rowHeight, tile.image.height() + kCaptionHeight);
    }
    // The height ends at the bottom of the last row plus one gap.
    QImage sheet(kSheetWidth, y + rowHeight + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(150, 150, 150));
    QPainter painter(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    painter.setFont(font);
    for (size_t i = 0; i < tiles.size(); ++i) {
        painter.setPen(Qt::black);
        painter.drawText(places[i] + QPoint(0, 11), tiles[i].caption);
        painter.drawImage(places[i] + QPoint(0, kCaptionHeight), tiles[i].image);
    }
    return sheet;
}
