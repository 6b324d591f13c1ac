/*
 * Provides the drawing building blocks for the image tables. Factory functions return DrawFunction
 * lambdas that paint a whole image rectangle, and the Draw* helpers paint parts of composed
 * pictures into a given rectangle. Each helper that changes pen, brush or transform wraps its work
 * in save and restore, so the caller's painter state comes back unchanged. Most sizes are
 * fractions of the rectangle, so one pictogram scales to any icon or button size. Text goes
 * through FittedFont, which shrinks the font until the words fit.
 */
#include "drawing.h"

#include <QFontMetricsF>
#include <QPainterPath>

namespace {

QFont FittedFont(const QString& text, const QRectF& r, const TextStyle& style)
{
    QFont font(style.family);
    font.setBold(style.bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    // Tries pixel sizes from maxPixelSize downward and stops at the first where the text fits the
    // width less both margins and the height plus one pixel. If none fits, the loop ends with size
    // 7 set, the smallest size tried. Example: maxPixelSize 13 in a 40-wide rectangle with margin
    // 2 needs an advance of at most 36.
    for (int size = style.maxPixelSize; size > 6; --size) {
        font.setPixelSize(size);
        QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(text) <= r.width() - 2 * style.margin && metrics.height() <= r.height() + 1)
            break;
    }
    return font;
}

QPen Pen(QColor colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Keys of a calculator, days of a calendar: one small square per cell, in the current brush.
void DrawCellGrid(QPainter& p, const QRectF& area, int rows, int columns, qreal fill)
{
    // Each square is fill times its cell, centred: with fill 0.7 the inset is 0.15 of a cell on
    // each side.
    const qreal cellW = area.width() / columns, cellH = area.height() / rows;
    const qreal inset = (1 - fill) / 2;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < columns; ++col)
            p.drawRect(QRectF(area.left() + (col + inset) * cellW, area.top() + (row + inset) * cellH,
                              cellW * fill, cellH * fill));
}

} // namespace

DrawFunction PlainFill(QColor colour)
{
    return [colour](QPainter& p, QRect r) { p.fillRect(r, colour); };
}

DrawFunction FramedBox(QColor fill, QColor frame, int frameWidth)
{
    return [=](QPainter& p, QRect r) {
        // The frame colour covers the whole rectangle first, then the fill covers the inner part
        // shrunk by frameWidth on every side, leaving a border of that width.
        p.fillRect(r, frame);
        p.fillRect(r.adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth), fill);
    };
}

DrawFunction WordsOn(QColor background, QString text, TextStyle style)
{
    return [=](QPainter& p, QRect r) {
        p.fillRect(r, background);
        DrawWords(p, r, text, style);
    };
}

DrawFunction RoundedStamp(QString text, QColor ink, QColor background)
{
    return [=](QPainter& p, QRect r) {
        p.fillRect(r, background);
        // Stamps 45 pixels or taller get a 3-pixel frame, smaller ones a 2-pixel frame.
        const qreal frame = r.height() >= 45 ? 3 : 2;
        DrawRoundedFrame(p, QRectF(r).adjusted(2, 2, -2, -2), ink, frame);
        TextStyle style;
        style.ink = ink;
        // Text is capped at 55% of the height and kept 35% of the height from each side: a 40-high
        // stamp gets 22-pixel text at most and a 14-pixel margin.
        style.maxPixelSize = int(r.height() * 0.55);
        style.align = Qt::AlignCenter;
        style.margin = int(r.height() * 0.35);
        DrawWords(p, QRectF(r).adjusted(0, 1, 0, 0), text, style);
    };
}

void DrawWords(QPainter& p, const QRectF& r, const QString& text, const TextStyle& style)
{
    p.save();
    p.setFont(FittedFont(text, r, style));
    p.setPen(style.ink);
    // The font is fitted to the full rectangle, and the text is drawn on a single line inside it
    // less the left and right margins.
    p.drawText(r.adjusted(style.margin, 0, -style.margin, 0), int(style.align) | Qt::TextSingleLine, text);
    p.restore();
}

void DrawRoundedFrame(QPainter& p, const QRectF& r, QColor ink, qreal width)
{
    p.save();
    p.setPen(Pen(ink, width));
    p.setBrush(Qt::NoBrush);
    const qreal radius = r.height() * 0.3;
    // Inset by half the pen width so the stroke stays inside r; the corner radius is 30% of r's
    // height.
    p.drawRoundedRect(r.adjusted(width / 2, width / 2, -width / 2, -width / 2), radius, radius);
    p.restore();
}

void DrawSheet(QPainter& p, const QRectF& r, QColor paper)
{
    // The fold cuts 30% of the width off the top right corner, and the polyline below draws its
    // crease.
    const qreal fold = r.width() * 0.3;
    QPainterPath outline;
    outline.moveTo(r.left(), r.top());
    outline.lineTo(r.right() - fold, r.top());
    outline.lineTo(r.right(), r.top() + fold);
    outline.lineTo(r.right(), r.bottom());
    outline.lineTo(r.left(), r.bottom());
    outline.closeSubpath();
    p.save();
    p.setPen(Pen(QColor(60, 60, 60), 1));
    p.setBrush(paper);
    p.drawPath(outline);
    p.drawPolyline(QPolygonF({QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
                              QPointF(r.right(), r.top() + fold)}));
    p.restore();
}

void DrawTextLines(QPainter& p, const QRectF& r, int count, QColor ink)
{
    p.save();
    p.setPen(QPen(ink, 1));
    // Lines are spread evenly from top to bottom, and a single line sits at the top; the last line
    // stops at 60% of the width.
    const qreal step = count > 1 ? r.height() / (count - 1) : 0;
    for (int i = 0; i < count; ++i) {
        const qreal y = r.top() + i * step;
        const qreal right = i == count - 1 ? r.left() + r.width() * 0.6 : r.right();
        p.drawLine(QPointF(r.left(), y), QPointF(right, y));
    }
    p.restore();
}

void DrawEnvelope(QPainter& p, const QRectF& r)
{
    p.save();
    p.setPen(Pen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(255, 250, 225));
    p.drawRect(r);
    // The flap's point reaches down to 60% of the height at the centre.
    p.drawPolyline(QPolygonF({r.topLeft(), QPointF(r.center().x(), r.top() + r.height() * 0.6), r.topRight()}));
    p.restore();
}

void DrawPrinter(QPainter& p, const QRectF& r)
{
    const qreal w = r.width(), h = r.height();
    p.save();
    p.setPen(Pen(QColor(50, 50, 50), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(r.left() + w * 0.25, r.top(), w * 0.5, h * 0.45));          // paper in
    p.setBrush(QColor(120, 120, 130));
    p.drawRoundedRect(QRectF(r.left(), r.top() + h * 0.35, w, h * 0.4), 1.5, 1.5);  // body
    p.setBrush(Qt::white);
    p.drawRect(QRectF(r.left() + w * 0.2, r.top() + h * 0.62, w * 0.6, h * 0.38));  // paper out
    // A green point at the right of the body.
    p.setPen(QPen(QColor(0, 160, 0), 1.5));
    p.drawPoint(QPointF(r.left() + w * 0.85, r.top() + h * 0.48));
    p.restore();
}

void DrawCheckMark(QPainter& p, const QRectF& r, QColor ink, qreal width)
{
    p.save();
    p.setPen(Pen(ink, width));
    // Tick from 55% down the left side to the bottom at 38% of the width, then up to the top right
    // corner.
    p.drawPolyline(QPolygonF({QPointF(r.left(), r.top() + r.height() * 0.55),
                              QPointF(r.left() + r.width() * 0.38, r.bottom()), r.topRight()}));
    p.restore();
}

void DrawCross(QPainter& p, const QRectF& r, QColor ink, qreal width)
{
    p.save();
    p.setPen(Pen(ink, width));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
    p.restore();
}

void DrawCalculator(QPainter& p, const QRectF& r)
{
    const qreal w = r.width(), h = r.height();
    p.save();
    p.setPen(Pen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(90, 95, 110));
    p.drawRoundedRect(r, w * 0.12, w * 0.12);
    p.setBrush(QColor(190, 230, 190));
    p.drawRect(QRectF(r.left() + w * 0.15, r.top() + h * 0.1, w * 0.7, h * 0.22));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // A 3 x 3 key grid below the display, each key 70% of its cell.
    DrawCellGrid(p, QRectF(r.left() + w * 0.15, r.top() + h * 0.4, w * 0.7, h * 0.52), 3, 3, 0.7);
    p.restore();
}

void DrawCalendar(QPainter& p, const QRectF& r)
{
    const qreal w = r.width(), h = r.height();
    p.save();
    p.setPen(Pen(QColor(50, 50, 50), 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setBrush(QColor(210, 30, 30));
    p.drawRect(QRectF(r.left(), r.top(), w, h * 0.28));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    // A red band on the top 28%, then 3 rows of 4 day squares, each 45% of its cell.
    DrawCellGrid(p, QRectF(r.left(), r.top() + h * 0.28, w, h * 0.72), 3, 4, 0.45);
    p.restore();
}

void DrawClock(QPainter& p, const QRectF& r)
{
    p.save();
    p.setPen(Pen(QColor(40, 40, 40), 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(r);
    const QPointF c = r.center();
    // One hand points up to 18% from the top, the other right to 78% of the width.
    p.drawLine(c, QPointF(c.x(), r.top() + r.height() * 0.18));
    p.drawLine(c, QPointF(r.left() + r.width() * 0.78, c.y()));
    p.restore();
}

void DrawFloppy(QPainter& p, const QRectF& r)
{
    const qreal w = r.width(), h = r.height();
    p.save();
    p.setPen(Pen(QColor(20, 30, 70), 1));
    p.setBrush(QColor(40, 70, 160));
    p.drawRect(r);
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(QRectF(r.left() + w * 0.25, r.top(), w * 0.5, h * 0.35));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(r.left() + w * 0.15, r.top() + h * 0.55, w * 0.7, h * 0.45));
    p.restore();
}

void DrawFolder(QPainter& p, const QRectF& r)
{
    const qreal w = r.width(), h = r.height();
    p.save();
    p.setPen(Pen(QColor(120, 90, 20), 1));
    p.setBrush(QColor(240, 200, 90));
    QPainterPath folder;
    folder.moveTo(r.left(), r.top() + h * 0.15);
    folder.lineTo(r.left() + w * 0.4, r.top() + h * 0.15);
    folder.lineTo(r.left() + w * 0.5, r.top() + h * 0.3);
    folder.lineTo(r.right(), r.top() + h * 0.3);
    folder.lineTo(r.right(), r.bottom());
    folder.lineTo(r.left(), r.bottom());
    folder.closeSubpath();
    p.drawPath(folder);
    p.restore();
}

void DrawPencil(QPainter& p, const QPointF& tip, qreal length, qreal width)
{
    p.save();
    p.translate(tip);
    // The tip is now the origin and x runs up and to the right; the body starts one width along
    // the axis, and the cone spans 0 to width.
    p.rotate(-45);
    p.setPen(Pen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(250, 190, 40));
    p.drawRect(QRectF(width, -width / 2, length - width, width));
    p.setBrush(QColor(240, 220, 180));
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(width, -width / 2), QPointF(width, width / 2)}));
    p.restore();
}

void DrawMoveArrows(QPainter& p, const QRectF& r, QColor ink)
{
    const QPointF c = r.center();
    // Arrowheads are 22% of the shorter side, drawn as filled triangles at the four ends of the
    // cross.
    const qreal a = qMin(r.width(), r.height()) * 0.22;
    p.save();
    p.setPen(Pen(ink, 1.5));
    p.setBrush(ink);
    p.drawLine(QPointF(r.left(), c.y()), QPointF(r.right(), c.y()));
    p.drawLine(QPointF(c.x(), r.top()), QPointF(c.x(), r.bottom()));
    p.drawPolygon(QPolygonF({r.topLeft() + QPointF(0, r.height() / 2), QPointF(r.left() + a, c.y() - a), QPointF(r.left() + a, c.y() + a)}));
    p.drawPolygon(QPolygonF({QPointF(r.right(), c.y()), QPointF(r.right() - a, c.y() - a), QPointF(r.right() - a, c.y() + a)}));
    p.drawPolygon(QPolygonF({QPointF(c.x(), r.top()), QPointF(c.x() - a, r.top() + a), QPointF(c.x() + a, r.top() + a)}));
    p.drawPolygon(QPolygonF({QPointF(c.x(), r.bottom()), QPointF(c.x() - a, r.bottom() - a), QPointF(c.x() + a, r.bottom() - a)}));
    p.restore();
}
