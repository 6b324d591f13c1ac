// Drawing helpers shared by the programs' image tables: plain fills, framed boxes, labels of
// words fitted to their size, and the small pictograms of icons and tool-bar buttons.
#pragma once

#include <QColor>
#include <QPainter>
#include <QString>
#include <functional>

using DrawFunction = std::function<void(QPainter&, QRect)>;

struct TextStyle {
    QColor ink = Qt::black;
    QString family = QStringLiteral("Liberation Sans");
    bool bold = true;
    int maxPixelSize = 13;   // the text shrinks below this until it fits
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    int margin = 2;          // kept free on the left and right
};

// Whole-image drawings for the tables.
DrawFunction PlainFill(QColor colour);
DrawFunction FramedBox(QColor fill, QColor frame, int frameWidth);
DrawFunction WordsOn(QColor background, QString text, TextStyle style);
DrawFunction RoundedStamp(QString text, QColor ink, QColor background = Qt::white);

// Parts for composed pictures.
void DrawWords(QPainter& p, const QRectF& r, const QString& text, const TextStyle& style);
void DrawRoundedFrame(QPainter& p, const QRectF& r, QColor ink, qreal width);
void DrawSheet(QPainter& p, const QRectF& r, QColor paper = Qt::white);       // page with a folded corner
void DrawTextLines(QPainter& p, const QRectF& r, int count, QColor ink);    // ruled lines standing for text
void DrawEnvelope(QPainter& p, const QRectF& r);
void DrawPrinter(QPainter& p, const QRectF& r);
void DrawCheckMark(QPainter& p, const QRectF& r, QColor ink, qreal width);
void DrawCross(QPainter& p, const QRectF& r, QColor ink, qreal width);
void DrawCalculator(QPainter& p, const QRectF& r);
void DrawCalendar(QPainter& p, const QRectF& r);
void DrawClock(QPainter& p, const QRectF& r);
void DrawFloppy(QPainter& p, const QRectF& r);
void DrawFolder(QPainter& p, const QRectF& r);
void DrawPencil(QPainter& p, const QPointF& tip, qreal length, qreal width);
void DrawMoveArrows(QPainter& p, const QRectF& r, QColor ink);
