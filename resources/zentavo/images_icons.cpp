// Zentavo's icons (32 x 32, transparent around the picture) and the pointing-hand cursor.
#include "resources/drawing/drawing.h"
#include "resources/drawing/imageentry.h"
#include "resources/zentavo/imageparts.h"
#include "resources/zentavo/resource.h"

#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace {

ImageEntry Icon(int id, DrawFunction draw)
{
    return {ImageKind::Icon, id, QSize(32, 32), RowOrder::Upright, std::move(draw)};
}

void DrawInvoiceIcon(QPainter& p, QRect)
{
    DrawSheet(p, QRectF(5.5, 1.5, 21, 29));
    DrawTextLines(p, QRectF(9, 6, 9, 4), 2, QColor(110, 110, 110));
    TextStyle euro;
    euro.ink = QColor(0, 70, 200);
    euro.maxPixelSize = 22;
    euro.align = Qt::AlignCenter;
    euro.margin = 0;
    DrawWords(p, QRectF(6, 10, 20, 20), u"€"_s, euro);
}

void DrawCancelIcon(QPainter& p, QRect)
{
    DrawCross(p, QRectF(8, 8, 16, 16), QColor(220, 0, 0), 5);
}

void DrawOkIcon(QPainter& p, QRect)
{
    DrawCheckMark(p, QRectF(5, 7, 22, 18), QColor(0, 160, 0), 5);
}

void DrawCalculatorIcon(QPainter& p, QRect)
{
    DrawCalculator(p, QRectF(6.5, 2.5, 19, 27));
}

void DrawCalendarIcon(QPainter& p, QRect)
{
    DrawCalendar(p, QRectF(3.5, 4.5, 25, 23));
}

// A white hand with a crisp black outline whose raised index finger ends at the hot spot (4, 0).
void DrawPointingHand(QPainter& p, QRect)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath hand;
    // Index finger: its flat tip spans columns 3 to 5, so the hot spot (4, 0) is its middle.
    hand.addPolygon(QPolygonF({QPointF(1, 18), QPointF(1, 2), QPointF(3, 0), QPointF(5, 0), QPointF(7, 2), QPointF(7, 18)}));
    hand.addRoundedRect(QRectF(7, 9, 5, 10), 2, 2);
    hand.addRoundedRect(QRectF(12, 10, 5, 9), 2, 2);
    hand.addRoundedRect(QRectF(17, 11, 4, 8), 2, 2);
    hand.addRoundedRect(QRectF(1, 14, 20, 12), 4, 4);     // palm
    hand.setFillRule(Qt::WindingFill);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(hand.simplified());
    for (int x : {7, 12, 17})
        p.drawLine(x, 12, x, 16);
}

} // namespace

std::vector<ImageEntry> ZentavoIconImages()
{
    return {
        Icon(IDR_MAINFRAME, DrawInvoiceIcon),
        Icon(IDI_CANCEL, DrawCancelIcon),
        Icon(IDI_OK, DrawOkIcon),
        Icon(IDI_CALCULATOR, DrawCalculatorIcon),
        Icon(IDI_CALENDAR, DrawCalendarIcon),
        {ImageKind::Cursor, IDC_POINTING_HAND, QSize(32, 32), RowOrder::Upright, DrawPointingHand},
    };
}
