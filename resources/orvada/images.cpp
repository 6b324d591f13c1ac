// Orvada's pictures: titles, field labels and status words on the form's light blue, the
// background itself and the two button icons.
#include "resources/orvada/resource.h"
#include "resources/drawing/drawing.h"
#include "resources/drawing/imageentry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The form's light blue: every Words picture is drawn on it, and the blank pictures and the
// background are plain fills of it, so pictures placed on the form show no edge.
const QColor kFormBlue(117, 210, 255);
const QColor kTitleBlue(0, 0, 255);
const QColor kSavedGreen(0, 128, 0);
const QColor kWarningRed(210, 0, 0);

// Sets only the ink and the upper bound of the text's pixel size; every other field of the style
// keeps its default.
TextStyle Ink(QColor ink, int maxPixelSize)
{
    TextStyle style;
    style.ink = ink;
    style.maxPixelSize = maxPixelSize;
    return style;
}

ImageEntry Picture(int id, int width, int height, DrawFunction draw)
{
    return {ImageKind::Bitmap, id, QSize(width, height), RowOrder::Upright, std::move(draw)};
}

ImageEntry Words(int id, int width, int height, const QString& text, QColor ink)
{
    // The text may be at most four fifths of the picture's height in integer arithmetic and never
    // over 24 pixels: a 15-high label gets 12, a 25-high status 20, and a 75-high search picture
    // 60, cut to 24.
    return Picture(id, width, height, WordsOn(kFormBlue, text, Ink(ink, qMin(height * 4 / 5, 24))));
}

// The card is inset 2 at the sides, 6 at the top and 4 at the bottom of r, so 28 by 22 in a 32 by
// 32 icon, with a blue strip, a dark figure at its left and grey lines at its right.
void DrawFrameIcon(QPainter& p, QRect r)
{
    // A customer index card with a person on it.
    const QRectF card = QRectF(r).adjusted(2, 6, -2, -4);
    p.setPen(QPen(QColor(30, 60, 110), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 110, 210));
    p.drawRoundedRect(QRectF(card.left() + 1, card.top() + 1, card.width() - 2, 5), 2, 2);
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(QRectF(card.left() + 4, card.top() + 8, 7, 7));
    // Qt counts angles in sixteenths of a degree, so the chord spans 0 to 180 degrees, the upper
    // half of its ellipse, which forms the shoulders.
    p.drawChord(QRectF(card.left() + 2, card.top() + 15, 11, 10), 0, 180 * 16);
    DrawTextLines(p, QRectF(card.left() + 16, card.top() + 10, card.width() - 20, 10), 3, QColor(90, 90, 90));
}

// Blue disc one pixel inside r, with a white check mark inset 8 across and 9 down.
void DrawHandOverIcon(QPainter& p, QRect r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 90, 220));
    p.drawEllipse(QRectF(r).adjusted(1, 1, -1, -1));
    DrawCheckMark(p, QRectF(r).adjusted(8, 9, -8, -9), Qt::white, 4);
}

// Red cross inset 7 on every side, 18 by 18 in a 32 by 32 icon.
void DrawLeaveIcon(QPainter& p, QRect r)
{
    DrawCross(p, QRectF(r).adjusted(7, 7, -7, -7), QColor(220, 0, 0), 5);
}

} // namespace

// Three entries are 32 by 32 icons drawn by the functions above; all others are bitmaps from
// Picture or Words, and the blank ones are plain fills with no text.
std::vector<ImageEntry> OrvadaImageTable()
{
    return {
        {ImageKind::Icon, IDR_MAINFRAME, QSize(32, 32), RowOrder::Upright, DrawFrameIcon},
        Words(IDB_CUSTOMER_DATA_TITLE, 160, 15, u"KUNDEN - DATEN"_s, kTitleBlue),
        Words(IDB_CUSTOMER_SEARCH_TITLE, 160, 15, u"KUNDEN - SUCHE:"_s, kTitleBlue),
        Words(IDB_NAME_LABEL, 70, 15, u"Name:"_s, Qt::black),
        Words(IDB_FIRST_NAME_LABEL, 75, 15, u"Vorname:"_s, Qt::black),
        Words(IDB_STREET_LABEL, 70, 15, u"Strasse:"_s, Qt::black),
        Words(IDB_TOWN_LABEL, 70, 15, u"Ort:"_s, Qt::black),
        Words(IDB_TELEPHONE_LABEL, 70, 15, u"Telefon:"_s, Qt::black),
        Words(IDB_FAX_LABEL, 70, 15, u"Fax:"_s, Qt::black),
        Words(IDB_EMAIL_LABEL, 70, 15, u"Email:"_s, Qt::black),
        Words(IDB_STATUS_NEW_SAVED, 310, 25, u"Neue Kundendaten wurden gespeichert"_s, kSavedGreen),
        Words(IDB_STATUS_CHANGED_SAVED, 350, 25, u"Geänderte Kundendaten wurden gespeichert"_s, kSavedGreen),
        Words(IDB_STATUS_DELETED, 240, 25, u"Kundendaten wurden gelöscht"_s, kWarningRed),
        Picture(IDB_STATUS_BLANK, 340, 25, PlainFill(kFormBlue)),
        Words(IDB_SEARCH_RUNNING, 200, 75, u"Suche läuft..."_s, kTitleBlue),
        Picture(IDB_SEARCH_BLANK, 200, 75, PlainFill(kFormBlue)),
        Words(IDB_SEARCH_NOTHING_FOUND, 300, 75, u"Keine Daten gefunden!"_s, kWarningRed),
        Words(IDB_SEARCH_FOUND, 300, 75, u"Datensatz gefunden"_s, kSavedGreen),
        Picture(IDB_FORM_BACKGROUND, 800, 600, PlainFill(kFormBlue)),
        {ImageKind::Icon, IDI_HAND_OVER, QSize(32, 32), RowOrder::Upright, DrawHandOverIcon},
        {ImageKind::Icon, IDI_LEAVE, QSize(32, 32), RowOrder::Upright, DrawLeaveIcon},
    };
}
