// What a GDI object handle points to, for the layer's own sources.
#pragma once

#include "platform/gdi/afxgdidefs.h"

#include <QImage>
#include <vector>

struct AfxGdiObjectData {
    DWORD nType = 0;          // OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP, OBJ_PAL
    bool bStock = false;
    bool bDeletePending = false;
    int nSelections = 0;      // DCs that have it selected; a deleted object lives on until deselected
    LOGPEN pen{};
    LOGBRUSH brush{};
    LOGFONT font{};
    QImage image;             // bitmaps, always Format_RGB32
    std::vector<PALETTEENTRY> palette;
};

// The live object behind a handle, or null for a deleted or foreign handle; DCs still reach
// an object deleted while they have it selected.
AfxGdiObjectData* AfxGdiData(HGDIOBJ hObject, bool bEvenIfDeleted = false);
HGDIOBJ AfxNewGdiObject(AfxGdiObjectData data);
// The 1 x 1 bitmap a fresh memory DC has selected.
HGDIOBJ AfxStockBitmap();
// Selection bookkeeping of the DCs.
void AfxGdiSelected(HGDIOBJ hObject);
void AfxGdiDeselected(HGDIOBJ hObject);
// Called when a handle's object is freed (temporary wrappers let go of it).
void AfxForgetGdiWrapper(HGDIOBJ hObject);
