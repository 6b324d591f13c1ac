// One entry of the generator's table: a resource id, its pixel size, how it is stored and the
// function that draws it upright.
#pragma once

#include <QPainter>
#include <QSize>
#include <functional>
#include <vector>

enum class ImageKind { Bitmap, Icon, Cursor };

// Upright: row order as seen. UpsideDown: rows stored reversed, for label bitmaps copied onto an
// upward y axis, which mirrors them back.
enum class RowOrder { Upright, UpsideDown };

struct ImageEntry {
    ImageKind kind;
    int id;
    QSize size;
    RowOrder order;
    std::function<void(QPainter&, QRect)> draw;   // paints the whole rectangle, as seen
};

std::vector<ImageEntry> ZentavoImageTable();
std::vector<ImageEntry> OrvadaImageTable();
std::vector<ImageEntry> RozoraImageTable();

// The picture as it is seen, before any row reversal: 24-bit opaque for bitmaps, 32-bit with
// transparency for icons and cursors.
QImage RenderImage(const ImageEntry& spec);

// The file name the generator writes for the entry, relative to the program's output folder.
QString ImageFileName(const ImageEntry& spec);
