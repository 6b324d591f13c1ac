// Pictures of Zentavo's dialogs, stored upright: word labels on the dialogs' sky blue, the
// about box's link labels and maker's logo on white, titles and layout previews.
#include "resources/drawing/drawing.h"
#include "resources/drawing/imageentry.h"
#include "resources/zentavo/imageparts.h"
#include "resources/zentavo/resource.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Background of the word labels, layout previews, backup title and IDB_DIALOG_BACKGROUND, so the
// labels blend into the filled dialog.
const QColor kSkyBlue(0, 180, 255);
// Ink of the link labels' frames and words, the maker's emblem and the blue stamps.
const QColor kLinkBlue(0, 60, 170);

// Every picture of this file is a bitmap with upright rows; std::move hands the drawing callable
// to the entry.
ImageEntry Picture(int id, int width, int height, DrawFunction draw)
{
    return {ImageKind::Bitmap, id, QSize(width, height), RowOrder::Upright, std::move(draw)};
}

// A label in black on the sky blue, as tall as the picture allows.
ImageEntry Label(int id, int width, int height, const QString& text)
{
    TextStyle style;
    // Text may take 70% of the height, by integer division: 20 px gives 14, 18 px gives 12, and 15
    // px gives 10.
    style.maxPixelSize = height * 7 / 10;
    return Picture(id, width, height, WordsOn(kSkyBlue, text, style));
}

// A clickable label of the about box: a pictogram and words in a rounded frame on white.
DrawFunction LinkLabel(QString text, std::function<void(QPainter&, QRectF)> pictogram)
{
    // Captures text and pictogram by copy, because the callable runs later, when the bitmap is
    // drawn, after this call has returned.
    return [=](QPainter& p, QRect r) {
        p.fillRect(r, Qt::white);
        // The 1 px inset keeps the 1.5 px pen wholly inside the bitmap.
        DrawRoundedFrame(p, QRectF(r).adjusted(1, 1, -1, -1), kLinkBlue, 1.5);
        // For the 37 px labels the pictogram is 23 high and 32.2 wide at x 12, leaving 7 px above
        // and below. The text then starts at int(32.2) + 20 = 52 px and stops 6 px from the right
        // edge.
        const qreal icon = r.height() - 14;
        pictogram(p, QRectF(12, 7, icon * 1.4, icon));
        TextStyle style;
        style.ink = kLinkBlue;
        style.maxPixelSize = 17;
        DrawWords(p, QRectF(r).adjusted(int(icon * 1.4) + 20, 0, -6, 0), text, style);
    };
}

void DrawDownloadArrow(QPainter& p, QRectF r)
{
    // save and restore keep the green brush and empty pen from reaching the words that LinkLabel
    // draws next.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 150, 60));
    const qreal cx = r.center().x(), w = r.width();
    // The shaft is 30% of the width, centred, down to half height; the triangle then runs from 10%
    // to 90% of the width to a tip at the bottom.
    p.drawRect(QRectF(cx - w * 0.15, r.top(), w * 0.3, r.height() * 0.5));
    p.drawPolygon(QPolygonF({QPointF(r.left() + w * 0.1, r.top() + r.height() * 0.5),
                             QPointF(r.right() - w * 0.1, r.top() + r.height() * 0.5), QPointF(cx, r.bottom())}));
    p.restore();
}

void DrawMakerLogo(QPainter& p, QRect r)
{
    p.fillRect(r, Qt::white);
    // QRect::center() of the 103 px width is 51, so the 60 px emblem spans x 21 to 81 and y 6 to
    // 66.
    const QRectF emblem(r.center().x() - 30, 6, 60, 60);
    p.setPen(Qt::NoPen);
    p.setBrush(kLinkBlue);
    p.drawRoundedRect(emblem, 14, 14);
    TextStyle letter;
    letter.ink = Qt::white;
    letter.family = u"Liberation Serif"_s;
    letter.maxPixelSize = 50;
    letter.align = Qt::AlignCenter;
    // Growing the box 2 px upward moves the centred Q 1 px higher in the emblem.
    DrawWords(p, emblem.adjusted(0, -2, 0, 0), u"Q"_s, letter);
    TextStyle name;
    name.ink = kLinkBlue;
    name.maxPixelSize = 15;
    name.align = Qt::AlignCenter;
    // The name fills y 70 to 92, below the emblem that ends at 66.
    DrawWords(p, QRectF(0, 70, r.width(), 22), u"QUENTARO"_s, name);
}

// A miniature invoice page: letterhead, address, date box and table rows in the given style.
enum class RowStyle { Lines, Bars, Plain };

DrawFunction LayoutPreview(RowStyle rows)
{
    return [rows](QPainter& p, QRect r) {
        p.fillRect(r, kSkyBlue);
        // For the 120 by 150 previews the page is 100 by 138 px, from y 6 to 144.
        const QRectF page = QRectF(r).adjusted(10, 6, -10, -6);
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(Qt::white);
        p.drawRect(page);
        const qreal left = page.left() + 8, width = page.width() - 16;
        p.fillRect(QRectF(page.right() - 30, page.top() + 6, 22, 14), QColor(150, 170, 200));   // logo
        DrawTextLines(p, QRectF(left, page.top() + 8, 45, 8), 3, QColor(90, 90, 90));            // letterhead
        DrawTextLines(p, QRectF(left, page.top() + 30, 35, 8), 3, QColor(90, 90, 90));           // address
        p.fillRect(QRectF(page.right() - 38, page.top() + 30, 30, 10), QColor(190, 190, 190));   // date box
        p.fillRect(QRectF(left, page.top() + 50, width, 6), QColor(190, 190, 190));             // table head
        // Six rows 9 px apart. Bars puts a 6 px band behind each row, Lines a 1 px rule 7 px below
        // its top, and Plain neither; the short text stroke is drawn in every style. The last row
        // starts at y 113 with its rule at 120, and the totals begin at 144 - 22 = 122.
        for (int i = 0; i < 6; ++i) {
            const qreal y = page.top() + 62 + i * 9;
            if (rows == RowStyle::Bars)
                p.fillRect(QRectF(left, y, width, 6), QColor(220, 220, 220));
            else if (rows == RowStyle::Lines)
                p.fillRect(QRectF(left, y + 7, width, 1), QColor(40, 40, 40));
            p.fillRect(QRectF(left + 2, y + 2, width * 0.55, 2), QColor(120, 120, 120));
        }
        DrawTextLines(p, QRectF(page.right() - 45, page.bottom() - 22, 37, 12), 3, QColor(90, 90, 90));   // totals
    };
}

void DrawBackupTitle(QPainter& p, QRect r)
{
    p.fillRect(r, kSkyBlue);
    // The floppy fills x 14 to 74 and y 30 to 90, so the title starts at 86 and is held to the
    // remaining 272 px of the 360 px picture.
    DrawFloppy(p, QRectF(14, 30, 60, 60));
    TextStyle style;
    style.maxPixelSize = 44;
    style.ink = Qt::white;
    DrawWords(p, QRectF(86, 0, r.width() - 88, r.height()), u"Datensicherung"_s, style);
}

void DrawNumberRaised(QPainter& p, QRect r)
{
    p.fillRect(r, kSkyBlue);
    TextStyle line;
    line.maxPixelSize = 26;
    line.align = Qt::AlignCenter;
    // Two centred lines at y 20 and 62, each 40 px tall, in the 384 by 128 picture.
    DrawWords(p, QRectF(0, 20, r.width(), 40), u"Die Rechnungsnummer"_s, line);
    DrawWords(p, QRectF(0, 62, r.width(), 40), u"wurde um 1 erhöht"_s, line);
}

} // namespace

std::vector<ImageEntry> ZentavoDialogImages()
{
    // Label sizes set the text height through the 7/10 rule: IDB_SHIFT_PIXELS_LABEL, for example,
    // is 270 by 15 px and so allows 10 px text.
    return {
        Picture(IDB_CONTACT_LABEL, 325, 37, LinkLabel(u"Schreiben Sie uns - Kontakt"_s, DrawEnvelope)),
        Picture(IDB_UPDATE_LABEL, 325, 37, LinkLabel(u"Programm - Update"_s, DrawDownloadArrow)),
        Picture(IDB_MAKER_LOGO, 103, 97, DrawMakerLogo),
        Picture(IDB_UPDATE_AVAILABLE, 450, 40, RoundedStamp(u"Neues Programm - Update verfügbar!"_s, QColor(200, 0, 0))),
        Picture(IDB_UPDATE_SEARCH, 120, 32, RoundedStamp(u"Suche Update"_s, kLinkBlue)),

        Label(IDB_NAME_LABEL, 90, 20, u"Name:"_s),
        Label(IDB_FIRST_NAME_LABEL, 90, 20, u"Vorname:"_s),
        Label(IDB_STREET_LABEL, 90, 20, u"Strasse:"_s),
        Label(IDB_TOWN_LABEL, 90, 20, u"Ort:"_s),
        Label(IDB_QUANTITY_HEAD, 68, 18, u"Menge"_s),
        Label(IDB_UNIT_HEAD, 62, 18, u"Einheit"_s),
        Label(IDB_LINE_PRICE_HEAD, 100, 18, u"Preis"_s),
        Label(IDB_UNIT_PRICE_HEAD, 76, 18, u"Preis / Einheit"_s),
        Label(IDB_DESCRIPTION_HEAD, 225, 18, u"Bezeichnung"_s),
        Label(IDB_NET_TOTAL_LABEL, 200, 20, u"Gesamtpreis ohne MWST:"_s),
        Label(IDB_VAT_AMOUNT_LABEL, 125, 20, u"Betrag MWST:"_s),
        Label(IDB_GROSS_TOTAL_LABEL, 200, 20, u"Gesamtpreis mit MWST:"_s),
        Picture(IDB_PAGE_1_INDICATOR, 120, 24, RoundedStamp(u"Seite 1"_s, kLinkBlue)),
        Picture(IDB_PAGE_2_INDICATOR, 120, 24, RoundedStamp(u"Seite 2"_s, kLinkBlue)),
        Label(IDB_CUSTOMER_ADDRESS_HEAD, 180, 20, u"KUNDEN - ADRESSE"_s),
        Picture(IDB_DIALOG_BACKGROUND, 800, 600, PlainFill(kSkyBlue)),

        Label(IDB_PRODUCT_LINE_1_LABEL, 120, 20, u"Produkt Zeile 1:"_s),
        Label(IDB_PRODUCT_LINE_2_LABEL, 120, 20, u"Produkt Zeile 2:"_s),
        Label(IDB_PRODUCT_UNIT_LABEL, 120, 20, u"Einheit:"_s),
        Label(IDB_PRODUCT_PRICE_LABEL, 120, 20, u"Preis:"_s),
        Label(IDB_PRODUCT_SHORT_NOTE_LABEL, 120, 20, u"Kurznotiz:"_s),
        Label(IDB_SHIFT_PIXELS_LABEL, 270, 15, u"Anzahl der Pixel für Verschiebung"_s),
        Picture(IDB_BACKUP_TITLE, 360, 120, DrawBackupTitle),
        Picture(IDB_LAYOUT_BARS_PREVIEW, 120, 150, LayoutPreview(RowStyle::Bars)),
        Picture(IDB_LAYOUT_LINES_PREVIEW, 120, 150, LayoutPreview(RowStyle::Lines)),
        Picture(IDB_LAYOUT_PLAIN_PREVIEW, 120, 150, LayoutPreview(RowStyle::Plain)),
        Picture(IDB_INVOICE_NUMBER_RAISED, 384, 128, DrawNumberRaised),
    };
}
