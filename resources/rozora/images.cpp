// Rozora's one picture: its program icon, a folder being emptied.
#include "resources/rozora/resource.h"
#include "resources/drawing/drawing.h"
#include "resources/drawing/imageentry.h"

namespace {

void DrawProgramIcon(QPainter& p, QRect)
{
    DrawFolder(p, QRectF(2.5, 4.5, 27, 22));
    DrawCross(p, QRectF(15, 15, 14, 14), QColor(220, 0, 0), 4);
}

} // namespace

std::vector<ImageEntry> RozoraImageTable()
{
    return {
        {ImageKind::Icon, IDR_MAINFRAME, QSize(32, 32), RowOrder::Upright, DrawProgramIcon},
    };
}
