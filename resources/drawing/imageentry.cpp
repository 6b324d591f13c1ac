/*
 * Renders a table entry into a new image of its size, opaque white for bitmaps and transparent for
 * icons and cursors, with antialiasing on. It also names the file the entry is written to from its
 * kind and id.
 */
#include "imageentry.h"

#include <QImage>

QImage RenderImage(const ImageEntry& spec)
{
    const bool opaque = spec.kind == ImageKind::Bitmap;
    QImage image(spec.size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    image.fill(opaque ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    spec.draw(painter, image.rect());
    return image;
}

QString ImageFileName(const ImageEntry& spec)
{
    switch (spec.kind) {
    case ImageKind::Bitmap:
        return QStringLiteral("bitmap%1.bmp").arg(spec.id);
    case ImageKind::Icon:
        return QStringLiteral("icon%1.png").arg(spec.id);
    case ImageKind::Cursor:
        return QStringLiteral("cursor%1.png").arg(spec.id);
    }
    return {};
}
