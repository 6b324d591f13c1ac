// The object table behind GDI handles, stock objects and the raw object calls.
#include "platform/gdi/afxgdidata_p.h"
#include "platform/gdi/afxgdibridge_p.h"
#include "platform/gdi/afxhalftone_p.h"

#include <cstring>
#include <memory>
#include <unordered_set>

namespace {
// Every object handed out and not yet freed; a handle counts as valid only while its pointer is in
// this set.
std::unordered_set<AfxGdiObjectData*>& LiveObjects()
{
    static std::unordered_set<AfxGdiObjectData*> live;
    return live;
}

// Leaves the set first, so any later lookup of the handle fails rather than reading freed memory.
void FreeObject(AfxGdiObjectData* p)
{
    LiveObjects().erase(p);
    AfxForgetGdiWrapper(p);
    delete p;
}

AfxGdiObjectData MakePen(UINT style, int width, COLORREF color)
{
    AfxGdiObjectData d;
    d.nType = OBJ_PEN;
    d.pen.lopnStyle = style;
    // Negative widths become 0.
    d.pen.lopnWidth.x = width < 0 ? 0 : width;
    d.pen.lopnColor = color;
    return d;
}

AfxGdiObjectData MakeBrush(UINT style, COLORREF color)
{
    AfxGdiObjectData d;
    d.nType = OBJ_BRUSH;
    d.brush.lbStyle = style;
    d.brush.lbColor = color;
    return d;
}

AfxGdiObjectData MakeFont(LONG height, const char* face, BYTE pitchAndFamily)
{
    AfxGdiObjectData d;
    d.nType = OBJ_FONT;
    d.font.lfHeight = height;
    d.font.lfWeight = FW_NORMAL;
    d.font.lfPitchAndFamily = pitchAndFamily;
    // At most 31 characters are copied.
    std::strncpy(d.font.lfFaceName, face, LF_FACESIZE - 1);
    return d;
}

// Stock objects are never freed: DeleteObject returns TRUE for them and does nothing.
HGDIOBJ NewStock(AfxGdiObjectData d)
{
    d.bStock = true;
    return AfxNewGdiObject(std::move(d));
}

// Stock fonts with height 0 take the device's default size when they are drawn.
HGDIOBJ* StockTable()
{
    // Built on the first call, in index order of the stock defines; index 9 is null, so
    // GetStockObject(9) returns null.
    static HGDIOBJ table[DEFAULT_GUI_FONT + 1] = {
        NewStock(MakeBrush(BS_SOLID, RGB(255, 255, 255))),
        NewStock(MakeBrush(BS_SOLID, RGB(192, 192, 192))),
        NewStock(MakeBrush(BS_SOLID, RGB(128, 128, 128))),
        NewStock(MakeBrush(BS_SOLID, RGB(64, 64, 64))),
        NewStock(MakeBrush(BS_SOLID, RGB(0, 0, 0))),
        NewStock(MakeBrush(BS_NULL, 0)),
        NewStock(MakePen(PS_SOLID, 0, RGB(255, 255, 255))),
        NewStock(MakePen(PS_SOLID, 0, RGB(0, 0, 0))),
        NewStock(MakePen(PS_NULL, 0, 0)),
        nullptr,
        NewStock(MakeFont(0, "Courier New", FIXED_PITCH | FF_MODERN)),
        NewStock(MakeFont(0, "Courier New", FIXED_PITCH | FF_MODERN)),
        NewStock(MakeFont(0, "Arial", VARIABLE_PITCH | FF_SWISS)),
        NewStock(MakeFont(0, "System", VARIABLE_PITCH | FF_SWISS)),
        NewStock(MakeFont(0, "", DEFAULT_PITCH | FF_DONTCARE)),
        [] {
            AfxGdiObjectData d;
            d.nType = OBJ_PAL;
            d.palette = AfxDefaultPaletteEntries();
            return NewStock(std::move(d));
        }(),
        NewStock(MakeFont(0, "Courier New", FIXED_PITCH | FF_MODERN)),
        NewStock(MakeFont(-11, "MS Shell Dlg", VARIABLE_PITCH | FF_SWISS)),
    };
    return table;
}
} // namespace

// The handle is the object's own address, checked against the live set; objects waiting for
// deletion are hidden unless bEvenIfDeleted.
AfxGdiObjectData* AfxGdiData(HGDIOBJ hObject, bool bEvenIfDeleted)
{
    auto* p = static_cast<AfxGdiObjectData*>(hObject);
    if (!p || !LiveObjects().count(p) || (p->bDeletePending && !bEvenIfDeleted))
        return nullptr;
    return p;
}

// The returned handle stays valid until FreeObject runs for it.
HGDIOBJ AfxNewGdiObject(AfxGdiObjectData data)
{
    auto* p = new AfxGdiObjectData(std::move(data));
    LiveObjects().insert(p);
    return p;
}

// A 1 by 1 white stock bitmap, made on the first call.
HGDIOBJ AfxStockBitmap()
{
    static HGDIOBJ h = [] {
        AfxGdiObjectData d;
        d.nType = OBJ_BITMAP;
        d.image = QImage(1, 1, QImage::Format_RGB32);
        d.image.fill(Qt::white);
        return NewStock(std::move(d));
    }();
    return h;
}

void AfxGdiSelected(HGDIOBJ hObject)
{
    if (AfxGdiObjectData* p = AfxGdiData(hObject))
        ++p->nSelections;
}

// Finds objects already waiting for deletion too, so the last deselection of a deleted object
// frees it.
void AfxGdiDeselected(HGDIOBJ hObject)
{
    AfxGdiObjectData* p = AfxGdiData(hObject, true);
    if (!p)
        return;
    if (--p->nSelections <= 0 && p->bDeletePending)
        FreeObject(p);
}

HGDIOBJ GetStockObject(int nIndex)
{
    // Indexes outside 0 to DEFAULT_GUI_FONT return null.
    if (nIndex < 0 || nIndex > DEFAULT_GUI_FONT)
        return nullptr;
    return StockTable()[nIndex];
}

BOOL DeleteObject(HGDIOBJ hObject)
{
    AfxGdiObjectData* p = AfxGdiData(hObject);
    if (!p)
        return FALSE;
    if (p->bStock)
        return TRUE;
    // An object still selected into a DC is only marked; AfxGdiDeselected frees it once no
    // selections remain.
    if (p->nSelections > 0)
        p->bDeletePending = true;
    else
        FreeObject(p);
    return TRUE;
}

DWORD GetObjectType(HGDIOBJ hObject)
{
    AfxGdiObjectData* p = AfxGdiData(hObject);
    return p ? p->nType : 0;
}

int GetObject(HGDIOBJ hObject, int nCount, LPVOID pObject)
{
    AfxGdiObjectData* p = AfxGdiData(hObject);
    if (!p)
        return 0;
    // Without a buffer returns the full size; otherwise copies at most nCount bytes and returns
    // the count copied (0 for a negative nCount).
    auto copyOut = [&](const void* src, int size) {
        if (!pObject)
            return size;
        int n = nCount < size ? nCount : size;
        std::memcpy(pObject, src, size_t(n > 0 ? n : 0));
        return n;
    };
    switch (p->nType) {
    case OBJ_PEN:
        return copyOut(&p->pen, int(sizeof(LOGPEN)));
    case OBJ_BRUSH:
        return copyOut(&p->brush, int(sizeof(LOGBRUSH)));
    case OBJ_FONT:
        return copyOut(&p->font, int(sizeof(LOGFONT)));
    case OBJ_PAL: {
        // A palette reports only its entry count as a WORD, cut to 16 bits.
        WORD entries = WORD(p->palette.size());
        return copyOut(&entries, int(sizeof(WORD)));
    }
    case OBJ_BITMAP: {
        BITMAP bm{};
        bm.bmWidth = p->image.width();
        bm.bmHeight = p->image.height();
        bm.bmWidthBytes = bm.bmWidth * 4;
        bm.bmPlanes = 1;
        bm.bmBitsPixel = 32;
        return copyOut(&bm, int(sizeof(BITMAP)));
    }
    }
    // Types without a case copy nothing and return 0.
    return 0;
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    // The top byte is cleared: 0x02FF0000 becomes 0x00FF0000.
    return (HBRUSH)AfxNewGdiObject(MakeBrush(BS_SOLID, color & 0x00FFFFFF));
}

HPEN CreatePen(int nPenStyle, int nWidth, COLORREF color)
{
    if (nPenStyle < PS_SOLID || nPenStyle > PS_INSIDEFRAME)
        return nullptr;
    return (HPEN)AfxNewGdiObject(MakePen(UINT(nPenStyle), nWidth, color & 0x00FFFFFF));
}

HFONT CreateFontIndirect(const LOGFONT* pLogFont)
{
    if (!pLogFont)
        return nullptr;
    AfxGdiObjectData d;
    d.nType = OBJ_FONT;
    d.font = *pLogFont;
    // Terminates the face name even when the caller filled all 32 bytes.
    d.font.lfFaceName[LF_FACESIZE - 1] = '\0';
    return (HFONT)AfxNewGdiObject(std::move(d));
}

HPALETTE CreatePalette(const LOGPALETTE* pLogPalette)
{
    // Needs version 0x300 and at least one entry; palEntry is read for palNumEntries items.
    if (!pLogPalette || pLogPalette->palVersion != 0x300 || pLogPalette->palNumEntries == 0)
        return nullptr;
    AfxGdiObjectData d;
    d.nType = OBJ_PAL;
    d.palette.assign(pLogPalette->palPalEntry, pLogPalette->palPalEntry + pLogPalette->palNumEntries);
    return (HPALETTE)AfxNewGdiObject(std::move(d));
}

// The DC is not used; every halftone palette holds the same entries.
HPALETTE CreateHalftonePalette(HDC)
{
    AfxGdiObjectData d;
    d.nType = OBJ_PAL;
    d.palette = AfxHalftonePaletteEntries();
    return (HPALETTE)AfxNewGdiObject(std::move(d));
}

QImage AfxImageOfBitmap(HBITMAP hBitmap)
{
    AfxGdiObjectData* p = AfxGdiData(hBitmap);
    return p && p->nType == OBJ_BITMAP ? p->image : QImage();
}

bool AfxColorOfBrush(HBRUSH hBrush, COLORREF& color)
{
    AfxGdiObjectData* p = AfxGdiData(hBrush);
    // Only solid brushes have a colour; null and hollow brushes give false.
    if (!p || p->nType != OBJ_BRUSH || p->brush.lbStyle != BS_SOLID)
        return false;
    color = p->brush.lbColor;
    return true;
}

HBITMAP AfxCreateBitmapFromImage(const QImage& image)
{
    if (image.isNull())
        return nullptr;
    AfxGdiObjectData d;
    d.nType = OBJ_BITMAP;
    // Stored as RGB32, matching the 32 bits a pixel and width times 4 row size that GetObject
    // reports.
    d.image = image.convertToFormat(QImage::Format_RGB32);
    return (HBITMAP)AfxNewGdiObject(std::move(d));
}
