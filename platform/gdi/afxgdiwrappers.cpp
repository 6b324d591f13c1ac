// CGdiObject and its kinds over the object table.
#include "platform/gdi/afxdc.h"
#include "platform/gdi/afxdibdecode_p.h"
#include "platform/gdi/afxgdibridge_p.h"
#include "platform/gdi/afxgdidata_p.h"
#include "platform/core/afxresdata.h"

#include <cmath>
#include <cstring>
#include <map>
#include <memory>

namespace {
// Maps each handle held by a wrapper through Attach to that wrapper, and FromHandle returns this
// wrapper before it would make a temporary one. The map does not own its entries: Detach removes a
// wrapper's entry.
std::map<HGDIOBJ, CGdiObject*>& OwnedWrappers()
{
    static std::map<HGDIOBJ, CGdiObject*> owned;
    return owned;
}

// Holds the wrappers FromHandle makes for handles that no wrapper holds. The map owns them, and
// each stays until AfxForgetGdiWrapper drops it, so repeated FromHandle calls on one handle give
// the same pointer.
std::map<HGDIOBJ, std::unique_ptr<CGdiObject>>& TemporaryWrappers()
{
    static std::map<HGDIOBJ, std::unique_ptr<CGdiObject>> temporary;
    return temporary;
}

// The wrapper class follows the object table's type, so the static_cast in each kind's FromHandle
// gets an object of that kind. Any other type gets a plain CGdiObject.
std::unique_ptr<CGdiObject> WrapperFor(DWORD nType)
{
    switch (nType) {
    case OBJ_PEN: return std::make_unique<CPen>();
    case OBJ_BRUSH: return std::make_unique<CBrush>();
    case OBJ_FONT: return std::make_unique<CFont>();
    case OBJ_BITMAP: return std::make_unique<CBitmap>();
    case OBJ_PAL: return std::make_unique<CPalette>();
    }
    return std::make_unique<CGdiObject>();
}

// Replaces the object's handle with a new one; FALSE (and nothing kept) for a null handle.
BOOL AttachNew(CGdiObject& object, HGDIOBJ hNew)
{
    // The handle is checked before anything is deleted, so a failed creation leaves the old object
    // attached.
    if (!hNew)
        return FALSE;
    // The previous handle must go first because Attach refuses while m_hObject is set.
    object.DeleteObject();
    return object.Attach(hNew);
}

// The object's table entry is returned only when its type matches: a CPalette holding a pen handle
// gets nullptr.
AfxGdiObjectData* DataOf(const CGdiObject& object, DWORD nType)
{
    AfxGdiObjectData* data = AfxGdiData(object.m_hObject);
    return data && data->nType == nType ? data : nullptr;
}
} // namespace

// m_hObject is cleared before the temporary wrapper is erased because erasing destroys it, and its
// destructor would otherwise call DeleteObject on this handle. An owning wrapper only loses its
// map entry and keeps its handle.
void AfxForgetGdiWrapper(HGDIOBJ hObject)
{
    OwnedWrappers().erase(hObject);
    auto it = TemporaryWrappers().find(hObject);
    if (it != TemporaryWrappers().end()) {
        it->second->m_hObject = nullptr;
        TemporaryWrappers().erase(it);
    }
}

// Every wrapper deletes the object it still holds, so one that must leave its handle alive has to
// Detach first.
CGdiObject::~CGdiObject()
{
    DeleteObject();
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject)
{
    // A handle that is not in the object table gives nullptr, and no wrapper is made for it.
    AfxGdiObjectData* data = AfxGdiData(hObject, true);
    if (!data)
        return nullptr;
    auto owned = OwnedWrappers().find(hObject);
    if (owned != OwnedWrappers().end())
        return owned->second;
    // operator[] inserts an empty slot the first time a handle is seen, and it is filled just
    // below. Later calls find it filled and return the same object.
    auto& temp = TemporaryWrappers()[hObject];
    if (!temp) {
        temp = WrapperFor(data->nType);
        temp->m_hObject = hObject;
    }
    return temp.get();
}

// A null handle is refused, and so is any handle while one is already held. A second wrapper
// attaching the same handle replaces the first one's registry entry.
BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    if (!hObject || m_hObject)
        return FALSE;
    m_hObject = hObject;
    OwnedWrappers()[hObject] = this;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ h = m_hObject;
    if (h) {
        auto it = OwnedWrappers().find(h);
        // The entry is erased only if it points at this wrapper, so a wrapper whose entry another
        // one took over leaves that other's entry in place.
        if (it != OwnedWrappers().end() && it->second == this)
            OwnedWrappers().erase(it);
    }
    m_hObject = nullptr;
    return h;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    // Detach runs first, so the registry no longer names this wrapper when ::DeleteObject runs,
    // and its result is returned.
    return ::DeleteObject(Detach());
}

BOOL CGdiObject::CreateStockObject(int nIndex)
{
    return AttachNew(*this, GetStockObject(nIndex));
}

int CGdiObject::GetObject(int nCount, LPVOID pObject) const
{
    return ::GetObject(m_hObject, nCount, pObject);
}

UINT CGdiObject::GetObjectType() const
{
    return ::GetObjectType(m_hObject);
}

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor)
{
    CreatePen(nPenStyle, nWidth, crColor);
}

CPen* CPen::FromHandle(HPEN hPen)
{
    return static_cast<CPen*>(CGdiObject::FromHandle(hPen));
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    return AttachNew(*this, ::CreatePen(nPenStyle, nWidth, crColor));
}

CBrush::CBrush(COLORREF crColor)
{
    CreateSolidBrush(crColor);
}

CBrush* CBrush::FromHandle(HBRUSH hBrush)
{
    return static_cast<CBrush*>(CGdiObject::FromHandle(hBrush));
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor)
{
    return AttachNew(*this, ::CreateSolidBrush(crColor));
}

CFont* CFont::FromHandle(HFONT hFont)
{
    return static_cast<CFont*>(CGdiObject::FromHandle(hFont));
}

BOOL CFont::CreateFontIndirect(const LOGFONT* pLogFont)
{
    return AttachNew(*this, ::CreateFontIndirect(pLogFont));
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                       BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename)
{
    // The struct is zero-initialized, so the fields not set below and the end of the face name are
    // zero.
    LOGFONT lf{};
    lf.lfHeight = nHeight;
    lf.lfWidth = nWidth;
    lf.lfEscapement = nEscapement;
    lf.lfOrientation = nOrientation;
    lf.lfWeight = nWeight;
    lf.lfItalic = bItalic;
    lf.lfUnderline = bUnderline;
    lf.lfStrikeOut = cStrikeOut;
    lf.lfCharSet = nCharSet;
    lf.lfOutPrecision = nOutPrecision;
    lf.lfClipPrecision = nClipPrecision;
    lf.lfQuality = nQuality;
    lf.lfPitchAndFamily = nPitchAndFamily;
    if (lpszFacename)
        std::strncpy(lf.lfFaceName, lpszFacename, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC)
{
    // Without a DC this uses 96 dpi. nPointSize is in tenths of a point: 120 at 96 dpi gives
    // 120*96/720 = 16, stored as lfHeight -16.
    int dpi = pDC ? pDC->GetDeviceCaps(LOGPIXELSY) : 96;
    LOGFONT lf{};
    lf.lfHeight = -LONG(std::lround(nPointSize * dpi / 720.0));
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    if (lpszFaceName)
        std::strncpy(lf.lfFaceName, lpszFaceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONT* pLogFont) const
{
    return GetObject(int(sizeof(LOGFONT)), pLogFont);
}

CBitmap* CBitmap::FromHandle(HBITMAP hBitmap)
{
    return static_cast<CBitmap*>(CGdiObject::FromHandle(hBitmap));
}

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    // When the resource number is not in the program's table, FALSE is returned and any bitmap
    // already held is kept.
    const AFX_RESOURCE_DATA* res = AfxFindResourceData(AfxResourceType::Bitmap, nIDResource);
    if (!res)
        return FALSE;
    QImage image = AfxDecodeBmpFile(res->pData, res->nSize);
    return AttachNew(*this, AfxCreateBitmapFromImage(image));
}

BOOL CBitmap::LoadBitmap(LPCTSTR lpszResourceName)
{
    // Only numbered resources exist in this program's resource tables.
    return IS_INTRESOURCE(lpszResourceName) && LoadBitmap(UINT(reinterpret_cast<ULONG_PTR>(lpszResourceName)));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int nWidth, int nHeight)
{
    // Non-positive sizes fail before the held bitmap is touched. The new bitmap is a white RGB32
    // image of the asked size.
    if (nWidth <= 0 || nHeight <= 0)
        return FALSE;
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    return AttachNew(*this, AfxCreateBitmapFromImage(image));
}

int CBitmap::GetBitmap(BITMAP* pBitMap) const
{
    return GetObject(int(sizeof(BITMAP)), pBitMap);
}

CPalette* CPalette::FromHandle(HPALETTE hPalette)
{
    return static_cast<CPalette*>(CGdiObject::FromHandle(hPalette));
}

BOOL CPalette::CreatePalette(LPLOGPALETTE lpLogPalette)
{
    return AttachNew(*this, ::CreatePalette(lpLogPalette));
}

BOOL CPalette::CreateHalftonePalette(CDC* pDC)
{
    // Without a DC a null HDC is passed on.
    return AttachNew(*this, ::CreateHalftonePalette(pDC ? pDC->m_hDC : nullptr));
}

int CPalette::GetEntryCount() const
{
    AfxGdiObjectData* data = DataOf(*this, OBJ_PAL);
    // The count is the size of the table entry's palette vector, and 0 when the handle is null or
    // not a palette.
    return data ? int(data->palette.size()) : 0;
}
