/*
 * Checks the Zentavo program's registered images against their specifications: bitmap sizes, the
 * fill and frame colours of boxes and bars, which entries are stored upside down, and the
 * orientation of the printed stamp's lettering. It also covers the icons, the cursor's hot spot,
 * the toolbar strip's cells, and the storage of every table entry as drawn. All files are read
 * back through the strict readers of ImageChecks.
 */
#include "ImageChecks.h"
#include "resources/zentavo/images.h"
#include "resources/zentavo/resource.h"

#include <gtest/gtest.h>

namespace {

class ZentavoImages : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterZentavoImages(); }
};

// When the reader rejects the file, the result is an empty QImage.
QImage Displayed(UINT id)
{
    return ReadStoredBitmap(AfxFindResourceData(AfxResourceType::Bitmap, id)).displayed;
}

struct BitmapSize {
    UINT id;
    int width;
    int height;
};

// The drawn extents on screen and paper, and the control rectangles of the dialogs' pictures.
const BitmapSize kSizes[] = {
    {IDB_DATE_BOX, 280, 70}, {IDB_TABLE_HEAD_BAR, 675, 50}, {IDB_PRINTED_STAMP, 200, 50},
    {IDB_ROW_BAR, 675, 38}, {IDB_ARCHIVED_INVOICE_BADGE, 350, 38}, {IDB_DATE_BOX_INK_SAVING, 280, 70},
    {IDB_TABLE_HEAD_BAR_INK_SAVING, 675, 50}, {IDB_ROW_BAR_INK_SAVING, 675, 38},
    {IDB_PAPER_DATE_BOX, 332, 90}, {IDB_PAPER_ROW_BAR, 804, 44}, {IDB_PAPER_TABLE_HEAD_BAR, 804, 60},
    {IDB_PAPER_DATE_BOX_INK_SAVING, 308, 90}, {IDB_PAPER_ROW_BAR_INK_SAVING, 780, 44},
    {IDB_PAPER_TABLE_HEAD_BAR_INK_SAVING, 780, 60},
    {IDR_MAINFRAME, 20 * 42, 19}, {IDB_DIALOG_BACKGROUND, 800, 600}, {IDB_SHIFT_PIXELS_LABEL, 270, 15},
    {IDB_BACKUP_TITLE, 360, 120}, {IDB_LAYOUT_BARS_PREVIEW, 120, 150}, {IDB_LAYOUT_LINES_PREVIEW, 120, 150},
    {IDB_LAYOUT_PLAIN_PREVIEW, 120, 150},
    {IDB_CONTACT_LABEL, 325, 37}, {IDB_UPDATE_LABEL, 325, 37}, {IDB_MAKER_LOGO, 103, 97},
    {IDB_PAGE_1_INDICATOR, 120, 24}, {IDB_PAGE_2_INDICATOR, 120, 24}, {IDB_INVOICE_NUMBER_RAISED, 384, 128},
};

TEST_F(ZentavoImages, BitmapsHaveTheirDrawnExtents)
{
    for (const BitmapSize& size : kSizes) {
        SCOPED_TRACE(size.id);
        StoredBitmap stored = ReadStoredBitmap(AfxFindResourceData(AfxResourceType::Bitmap, size.id));
        ASSERT_EQ(stored.error, "");
        EXPECT_EQ(stored.displayed.size(), QSize(size.width, size.height));
    }
}

struct BoxColours {
    UINT id;
    QColor fill;
    QColor frame;
    int frameWidth;
};

// A frame width of 0 means the whole picture must be the fill colour.
const BoxColours kBoxes[] = {
    {IDB_DATE_BOX, QColor(190, 190, 190), {}, 0},
    {IDB_TABLE_HEAD_BAR, QColor(190, 190, 190), {}, 0},
    {IDB_ROW_BAR, QColor(220, 220, 220), {}, 0},
    {IDB_DATE_BOX_INK_SAVING, Qt::white, Qt::black, 2},
    {IDB_TABLE_HEAD_BAR_INK_SAVING, Qt::white, Qt::black, 2},
    {IDB_ROW_BAR_INK_SAVING, Qt::white, Qt::black, 1},
    {IDB_PAPER_DATE_BOX, QColor(190, 190, 190), {}, 0},
    {IDB_PAPER_ROW_BAR, QColor(220, 220, 220), {}, 0},
    {IDB_PAPER_TABLE_HEAD_BAR, QColor(190, 190, 190), {}, 0},
    {IDB_PAPER_DATE_BOX_INK_SAVING, Qt::white, Qt::black, 4},
    {IDB_PAPER_ROW_BAR_INK_SAVING, Qt::white, Qt::black, 2},
    {IDB_PAPER_TABLE_HEAD_BAR_INK_SAVING, Qt::white, QColor(41, 41, 41), 4},
    {IDB_DIALOG_BACKGROUND, QColor(0, 180, 255), {}, 0},
};

TEST_F(ZentavoImages, BoxesAndBarsAreOneColourInsideTheirFrame)
{
    for (const BoxColours& box : kBoxes) {
        SCOPED_TRACE(box.id);
        const QImage image = Displayed(box.id);
        const QRect all = image.rect();
        // Shrinking by the frame width leaves the fill area: 280 by 70 with a frame of 2 becomes
        // 276 by 66 at (2, 2).
        const QRect inside = all.adjusted(box.frameWidth, box.frameWidth, -box.frameWidth, -box.frameWidth);
        EXPECT_TRUE(AllPixels(image, inside, box.fill));
        // Ring 0 is the outermost one-pixel outline. Each ring's four sides are one-pixel-thin
        // rectangles spanned between its corners.
        for (int ring = 0; ring < box.frameWidth; ++ring) {
            const QRect edge = all.adjusted(ring, ring, -ring, -ring);
            for (const QRect& line : {QRect(edge.topLeft(), edge.topRight()), QRect(edge.bottomLeft(), edge.bottomRight()),
                                      QRect(edge.topLeft(), edge.bottomLeft()), QRect(edge.topRight(), edge.bottomRight())})
                EXPECT_TRUE(AllPixels(image, line, box.frame));
        }
    }
}

TEST_F(ZentavoImages, OnlyTheFormsWordLabelsAreStoredUpsideDown)
{
    // The registered files hold each picture as drawn, rows reversed where the entry says so
    // (EveryDrawnImageIsRegisteredAsDrawn); the labels with words that the forms copy onto their
    // upward axis are those entries, every dialog picture and box is upright.
    for (const ImageEntry& spec : ZentavoImageTable()) {
        // Only the printed stamp and the archived-invoice badge may be marked upside down. Every
        // other entry must be marked otherwise.
        const bool wordLabelOfAForm = spec.kind == ImageKind::Bitmap &&
                                      (spec.id == IDB_PRINTED_STAMP || spec.id == IDB_ARCHIVED_INVOICE_BADGE);
        EXPECT_EQ(spec.order == RowOrder::UpsideDown, wordLabelOfAForm) << spec.id;
    }
}

// Ink in rows [from, to) between the stamp's frame lines.
int InkIn(const QImage& image, int from, int to)
{
    // Only columns from width/8 up to 7*width/8 count: 25 to 174 for the 200-wide stamp.
    int ink = 0;
    for (int y = from; y < to; ++y)
        for (int x = image.width() / 8; x < image.width() * 7 / 8; ++x)
            ink += image.pixel(x, y) != qRgb(255, 255, 255);
    return ink;
}

TEST_F(ZentavoImages, PrintedStampReadsUprightOnlyAfterTheMirroringCopy)
{
    // "Gedruckt" has no descenders: upright, the top of its letters holds only the capital and
    // the ascenders, the bottom every letter. Stored upside down, the file's top rows are the dense ones.
    const QImage stored = Displayed(IDB_PRINTED_STAMP);
    int top = -1, bottom = -1;
    // Skipping 8 rows at the top and bottom keeps the frame lines out. top and bottom end as the
    // first and last rows with ink.
    for (int y = 8; y < stored.height() - 8; ++y)
        if (InkIn(stored, y, y + 1) > 0) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    ASSERT_GT(bottom - top, 8);
    // With ink from row 10 to row 41, quarter is 8. Rows 10 to 17 must then hold over twice the
    // ink of rows 34 to 41.
    const int quarter = (bottom - top + 1) / 4;
    EXPECT_GT(InkIn(stored, top, top + quarter), 2 * InkIn(stored, bottom + 1 - quarter, bottom + 1));
}

TEST_F(ZentavoImages, IconsAre32PixelPngsAndTheCursorPointsAtItsHotSpot)
{
    for (UINT id : {IDR_MAINFRAME, IDI_CANCEL, IDI_OK, IDI_CALCULATOR, IDI_CALENDAR}) {
        SCOPED_TRACE(id);
        const QImage icon = ReadStoredPng(AfxFindResourceData(AfxResourceType::Icon, id));
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(32, 32));
        // The icons must carry an alpha channel, so their surroundings can be transparent.
        EXPECT_TRUE(icon.hasAlphaChannel());
    }
    const AFX_RESOURCE_DATA* cursor = AfxFindResourceData(AfxResourceType::Cursor, IDC_POINTING_HAND);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->ptHotSpot.x, 4);
    EXPECT_EQ(cursor->ptHotSpot.y, 0);
    const QImage hand = ReadStoredPng(cursor);
    ASSERT_EQ(hand.size(), QSize(32, 32));
    // The fingertip: the topmost row holds the hand's outline, centred on column 4.
    int left = -1, right = -1;
    // Finds the leftmost and rightmost columns of row 0 that are not fully transparent.
    for (int x = 0; x < 32; ++x)
        if (qAlpha(hand.pixel(x, 0)) > 0) {
            left = left < 0 ? x : left;
            right = x;
        }
    ASSERT_GE(left, 0);
    // For an outline from column 3 to column 5, the midpoint is 4, the hot spot's x.
    EXPECT_EQ((left + right) / 2, 4);
}

TEST_F(ZentavoImages, ToolBarStripHoldsOnePictogramPerButton)
{
    const QImage strip = Displayed(IDR_MAINFRAME);
    const QColor face(192, 192, 192);
    // The strip holds 20 cells of 42 by 19 pixels. Each must differ from the face grey somewhere,
    // and its first and last columns must be grey only.
    for (int button = 0; button < 20; ++button) {
        SCOPED_TRACE(button);
        const QRect cell(button * 42, 0, 42, 19);
        EXPECT_FALSE(AllPixels(strip, cell, face));
        // Each pictogram stays inside its own button.
        EXPECT_TRUE(AllPixels(strip, QRect(cell.left(), 0, 1, 19), face));
        EXPECT_TRUE(AllPixels(strip, QRect(cell.right(), 0, 1, 19), face));
    }
}

TEST_F(ZentavoImages, EveryDrawnImageIsRegisteredAsDrawn)
{
    ExpectTableRegistered(ZentavoImageTable());
}

} // namespace
