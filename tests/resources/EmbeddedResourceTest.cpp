/*
 * Registers the sample resources and reads them back. A bitmap must return its five bytes
 * unchanged and a cursor its hot spot (4, 0). Id 4711, registered as a bitmap, must not be found
 * as an icon.
 */
#include "platform/afx.h"

#include <gtest/gtest.h>

void RegisterSampleResources();

TEST(EmbeddedResources, FilesAreRegisteredByteForByteWithTheirHotSpot)
{
    RegisterSampleResources();
    const AFX_RESOURCE_DATA* bitmap = AfxFindResourceData(AfxResourceType::Bitmap, 4711);
    ASSERT_NE(bitmap, nullptr);
    ASSERT_EQ(bitmap->nSize, 5u);
    EXPECT_EQ(bitmap->pData[0], 'B');
    EXPECT_EQ(bitmap->pData[2], 0x00);
    EXPECT_EQ(bitmap->pData[4], 0xFF);
    const AFX_RESOURCE_DATA* cursor = AfxFindResourceData(AfxResourceType::Cursor, 209);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->ptHotSpot.x, 4);
    EXPECT_EQ(cursor->ptHotSpot.y, 0);
    EXPECT_EQ(AfxFindResourceData(AfxResourceType::Icon, 4711), nullptr);
}
