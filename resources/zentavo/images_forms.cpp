// Label bitmaps of the forms: boxes and bars copied at their pixel size, and the two word
// labels, stored upside down because the copy onto the upward y axis mirrors them.
#include "resources/drawing/drawing.h"
#include "resources/drawing/imageentry.h"
#include "resources/zentavo/imageparts.h"
#include "resources/zentavo/resource.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Fill of the date boxes and table head bars, darker than the kLightGrey of the row bars.
const QColor kGrey(190, 190, 190);
const QColor kLightGrey(220, 220, 220);
const QColor kDarkGrey(41, 41, 41);

// Boxes are plain fills or frames and keep upright rows; only WordLabel entries use
// RowOrder::UpsideDown.
ImageEntry Box(int id, int width, int height, DrawFunction draw)
{
    return {ImageKind::Bitmap, id, QSize(width, height), RowOrder::Upright, std::move(draw)};
}

ImageEntry WordLabel(int id, int width, int height, const QString& text, QColor ink)
{
    return {ImageKind::Bitmap, id, QSize(width, height), RowOrder::UpsideDown, RoundedStamp(text, ink)};
}

} // namespace

std::vector<ImageEntry> ZentavoFormImages()
{
    // Screen and paper versions differ in size; the row bar, for example, is 675 by 38 on screen
    // and 804 by 44 on paper. Each ink-saving version replaces the grey fill with a white box in a
    // black or dark grey frame, 1 to 4 px thick.
    return {
        Box(IDB_DATE_BOX, 280, 70, PlainFill(kGrey)),
        Box(IDB_TABLE_HEAD_BAR, 675, 50, PlainFill(kGrey)),
        WordLabel(IDB_PRINTED_STAMP, 200, 50, u"Gedruckt"_s, QColor(255, 0, 0)),
        Box(IDB_ROW_BAR, 675, 38, PlainFill(kLightGrey)),
        WordLabel(IDB_ARCHIVED_INVOICE_BADGE, 350, 38, u"Gespeicherte Rechnung"_s, QColor(0, 0, 255)),
        Box(IDB_DATE_BOX_INK_SAVING, 280, 70, FramedBox(Qt::white, Qt::black, 2)),
        Box(IDB_TABLE_HEAD_BAR_INK_SAVING, 675, 50, FramedBox(Qt::white, Qt::black, 2)),
        Box(IDB_ROW_BAR_INK_SAVING, 675, 38, FramedBox(Qt::white, Qt::black, 1)),

        Box(IDB_PAPER_DATE_BOX, 332, 90, PlainFill(kGrey)),
        Box(IDB_PAPER_ROW_BAR, 804, 44, PlainFill(kLightGrey)),
        Box(IDB_PAPER_TABLE_HEAD_BAR, 804, 60, PlainFill(kGrey)),
        Box(IDB_PAPER_DATE_BOX_INK_SAVING, 308, 90, FramedBox(Qt::white, Qt::black, 4)),
        Box(IDB_PAPER_ROW_BAR_INK_SAVING, 780, 44, FramedBox(Qt::white, Qt::black, 2)),
        Box(IDB_PAPER_TABLE_HEAD_BAR_INK_SAVING, 780, 60, FramedBox(Qt::white, kDarkGrey, 4)),
    };
}
