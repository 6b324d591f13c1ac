// The tool bar's button strip: 20 pictograms of 42 x 19 pixels side by side, in the order of
// the tool bar's buttons, on the button face grey that the tool bar maps to its own face colour.
#include "resources/drawing/drawing.h"
#include "resources/drawing/imageentry.h"
#include "resources/zentavo/imageparts.h"
#include "resources/zentavo/resource.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Cell width of one pictogram. The strip's width, each cell's clip and the step between cells all
// come from it and kButtonHeight.
const int kButtonWidth = 42;
const int kButtonHeight = 19;
// Filled under the whole strip before any pictogram is drawn.
const QColor kButtonFace(192, 192, 192);
const QColor kDarkBlue(0, 40, 150);
const QColor kDunningRed(200, 0, 0);

void Caption(QPainter& p, const QRectF& r, const QString& text, QColor ink)
{
    TextStyle style;
    style.ink = ink;
    // At most 13 px with no margin, so captions fit the 19 px cells.
    style.maxPixelSize = 13;
    style.align = Qt::AlignCenter;
    style.margin = 0;
    DrawWords(p, r, text, style);
}

// The centred square-ish area a pictogram of the given width uses.
QRectF Centre(qreal width)
{
    // x = (42 - width) / 2, so Centre(18) spans 12 to 30. Starting at y 1.5 with height 16 leaves
    // 1.5 px free at the top and bottom.
    return QRectF((kButtonWidth - width) / 2, 1.5, width, kButtonHeight - 3);
}

void Letter(QPainter& p, const QString& mark, QColor ink)
{
    // The envelope takes x 7.5 to 24.5, and the mark goes in the 14 px to its right, up to 39.
    DrawEnvelope(p, QRectF(7.5, 4.5, 17, 11));
    Caption(p, QRectF(25, 1, 14, 17), mark, ink);
}

const std::vector<std::function<void(QPainter&)>>& Buttons()
{
    // Built once, on the first call. DrawStrip draws these and ZentavoToolBarStrip sizes the
    // bitmap from their count, so each added entry widens the strip by one cell.
    static const std::vector<std::function<void(QPainter&)>> buttons = {
        [](QPainter& p) { DrawPrinter(p, Centre(18)); },                                 // print
        [](QPainter& p) {                                                                // copies
            // Three sheets, each 3 px further right and 1.5 px lower, the last ending at x 29.5.
            for (int i = 0; i < 3; ++i)
                DrawSheet(p, QRectF(13.5 + 3 * i, 1.5 + 1.5 * i, 10, 13));
        },
        [](QPainter& p) {                                                                // new invoice
            DrawSheet(p, QRectF(11.5, 1.5, 12, 16));
            // A green plus: the bar spans x 22 to 31 and the post y 6 to 15, crossing at (26.5,
            // 10.5).
            p.fillRect(QRectF(22, 9, 9, 3), QColor(0, 150, 0));
            p.fillRect(QRectF(25, 6, 3, 9), QColor(0, 150, 0));
        },
        [](QPainter& p) {                                                                // manual entry
            DrawSheet(p, QRectF(12.5, 1.5, 12, 16));
            DrawPencil(p, QPointF(20, 15), 13, 3.5);
        },
        [](QPainter& p) {                                                                // product list
            // Sets pen and brush without saving them; DrawStrip's save and restore around each
            // cell keep them from reaching the next button.
            p.setPen(QPen(QColor(60, 60, 60), 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(12.5, 1.5, 17, 16));
            for (int i = 0; i < 4; ++i) {
                p.fillRect(QRectF(14.5, 4 + 3.5 * i, 2, 2), kDarkBlue);
                p.fillRect(QRectF(18, 4.5 + 3.5 * i, 9, 1), QColor(60, 60, 60));
            }
        },
        [](QPainter& p) { Caption(p, Centre(30), u"S1"_s, kDarkBlue); },                 // page 1
        [](QPainter& p) { Caption(p, Centre(30), u"S2"_s, kDarkBlue); },                 // page 2
        [](QPainter& p) {                                                                // layout
            DrawSheet(p, QRectF(14.5, 1.5, 13, 16));
            p.fillRect(QRectF(15.5, 3, 8, 2), QColor(200, 0, 0));
            p.fillRect(QRectF(16, 7, 10, 2), QColor(190, 190, 190));
            p.fillRect(QRectF(16, 11, 10, 1), QColor(60, 60, 60));
            p.fillRect(QRectF(16, 14, 10, 1), QColor(60, 60, 60));
        },
        [](QPainter& p) { Caption(p, Centre(36), u"Nr."_s, kDarkBlue); },                // invoice number
        [](QPainter& p) {                                                                // invoice form
            DrawSheet(p, QRectF(14.5, 1.5, 13, 16));
            Caption(p, QRectF(14.5, 4, 11, 13), u"€"_s, kDarkBlue);
        },
        [](QPainter& p) { Letter(p, u"€"_s, kDarkBlue); },                               // payment reminder
        [](QPainter& p) { Letter(p, u"1."_s, kDunningRed); },                            // 1st dunning letter
        [](QPainter& p) { Letter(p, u"2."_s, kDunningRed); },                            // 2nd dunning letter
        [](QPainter& p) { Letter(p, u"3."_s, kDunningRed); },                            // last dunning letter
        [](QPainter& p) {                                                                // reminder dialog
            DrawClock(p, QRectF(12.5, 2.5, 14, 14));
            Caption(p, QRectF(26, 1, 8, 17), u"!"_s, kDunningRed);
        },
        [](QPainter& p) { DrawFolder(p, Centre(20)); },                                  // invoice management
        [](QPainter& p) { DrawCalculator(p, QRectF(15.5, 1.5, 11, 16)); },               // calculator
        [](QPainter& p) {                                                                // logo position
            DrawMoveArrows(p, Centre(17), kDarkBlue);
        },
        [](QPainter& p) { DrawFloppy(p, QRectF(13.5, 1.5, 15, 16)); },                   // backup
        [](QPainter& p) {                                                                // notes
            p.setPen(QPen(QColor(150, 130, 30), 1));
            p.setBrush(QColor(255, 240, 120));
            p.drawRect(QRectF(12.5, 1.5, 16, 16));
            DrawTextLines(p, QRectF(15, 6, 11, 8), 3, QColor(120, 100, 30));
        },
    };
    return buttons;
}

void DrawStrip(QPainter& p, QRect r)
{
    // One fill covers the whole strip, so the cells only draw their pictograms.
    p.fillRect(r, kButtonFace);
    int left = 0;
    for (const auto& button : Buttons()) {
        p.save();
        // Buttons draw in cell coordinates. translate moves cell n to x = 42 n, so the notes
        // button, the 20th, starts at 798.
        p.translate(left, 0);
        // The clip is set in the translated system and stops any drawing from spilling into
        // neighbouring cells.
        p.setClipRect(QRect(0, 0, kButtonWidth, kButtonHeight));
        button(p);
        // restore undoes translate, clip and any pen or brush the button set, before the next cell
        // is drawn.
        p.restore();
        left += kButtonWidth;
    }
}

} // namespace

ImageEntry ZentavoToolBarStrip()
{
    // Shares IDR_MAINFRAME with the main icon, but as a Bitmap rather than an Icon entry. The
    // width is the button count times 42, so the 20 buttons give 840 by 19 px.
    const int count = int(Buttons().size());
    return {ImageKind::Bitmap, IDR_MAINFRAME, QSize(count * kButtonWidth, kButtonHeight), RowOrder::Upright, DrawStrip};
}
