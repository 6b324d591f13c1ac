// The program's binary resources (bitmaps, icons, cursors), registered as file bytes by the
// program's resource tables; the window and drawing layers decode them.
#pragma once

#include "platform/core/afxtypes.h"

enum class AfxResourceType { Bitmap, Icon, Cursor };

struct AFX_RESOURCE_DATA {
    AfxResourceType type;
    UINT nID;
    const BYTE* pData;    // the file's bytes: .bmp for bitmaps, .ico/.png for icons, .cur/.png for cursors
    size_t nSize;
    POINT ptHotSpot;      // cursors only
};

void AfxRegisterResourceData(const AFX_RESOURCE_DATA* pEntries, size_t nCount);
const AFX_RESOURCE_DATA* AfxFindResourceData(AfxResourceType type, UINT nID);
