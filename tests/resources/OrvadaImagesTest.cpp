/*
 * Checks the Orvada program's registered images. Each listed bitmap must pass the strict BMP
 * reader, have its listed size and show the form colour in its top-left and bottom-right pixels;
 * the three blank pictures must be that colour throughout. The three icons must be 32-pixel PNGs,
 * and every image table entry must be stored as drawn.
 */
#include "ImageChecks.h"
#include "resources/orvada/images.h"
#include "resources/orvada/resource.h"

#include <gtest/gtest.h>

namespace {

class OrvadaImages : public ::testing::Test {
protected:
    // Registers the images once, before any test of the suite runs.
    static void SetUpTestSuite() { RegisterOrvadaImages(); }
};

struct Picture {
    UINT id;
    int width;
    int height;
};

const Picture kPictures[] = {
    {IDB_CUSTOMER_DATA_TITLE, 160, 15}, {IDB_CUSTOMER_SEARCH_TITLE, 160, 15}, {IDB_NAME_LABEL, 70, 15},
    {IDB_FIRST_NAME_LABEL, 75, 15}, {IDB_STREET_LABEL, 70, 15}, {IDB_TOWN_LABEL, 70, 15},
    {IDB_TELEPHONE_LABEL, 70, 15}, {IDB_FAX_LABEL, 70, 15}, {IDB_EMAIL_LABEL, 70, 15},
    {IDB_STATUS_NEW_SAVED, 310, 25}, {IDB_STATUS_CHANGED_SAVED, 350, 25}, {IDB_STATUS_DELETED, 240, 25},
    {IDB_STATUS_BLANK, 340, 25}, {IDB_SEARCH_RUNNING, 200, 75}, {IDB_SEARCH_BLANK, 200, 75},
    {IDB_SEARCH_NOTHING_FOUND, 300, 75}, {IDB_SEARCH_FOUND, 300, 75}, {IDB_FORM_BACKGROUND, 800, 600},
};

TEST_F(OrvadaImages, PicturesHaveTheirSizesOnTheFormsBlue)
{
    const QColor formBlue(117, 210, 255);
    for (const Picture& picture : kPictures) {
        SCOPED_TRACE(picture.id);
        StoredBitmap stored = ReadStoredBitmap(AfxFindResourceData(AfxResourceType::Bitmap, picture.id));
        ASSERT_EQ(stored.error, "");
        EXPECT_EQ(stored.displayed.size(), QSize(picture.width, picture.height));
        // (0, 0) and (width - 1, height - 1) are the top-left and bottom-right corners of the
        // displayed picture.
        EXPECT_EQ(stored.displayed.pixel(0, 0), formBlue.rgb());
        EXPECT_EQ(stored.displayed.pixel(picture.width - 1, picture.height - 1), formBlue.rgb());
    }
    // A picture the reader rejects yields an empty image, which AllPixels passes since it has no
    // pixels. The first loop catches those ids.
    for (UINT blank : {IDB_STATUS_BLANK, IDB_SEARCH_BLANK, IDB_FORM_BACKGROUND}) {
        const QImage image = ReadStoredBitmap(AfxFindResourceData(AfxResourceType::Bitmap, blank)).displayed;
        EXPECT_TRUE(AllPixels(image, image.rect(), formBlue)) << blank;
    }
}

TEST_F(OrvadaImages, IconsAre32PixelPngs)
{
    for (UINT id : {IDR_MAINFRAME, IDI_HAND_OVER, IDI_LEAVE}) {
        const QImage icon = ReadStoredPng(AfxFindResourceData(AfxResourceType::Icon, id));
        EXPECT_EQ(icon.size(), QSize(32, 32)) << id;
    }
}

TEST_F(OrvadaImages, EveryDrawnImageIsRegisteredAsDrawn)
{
    ExpectTableRegistered(OrvadaImageTable());
}

} // namespace
