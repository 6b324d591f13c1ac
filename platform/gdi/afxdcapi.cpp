// The raw calls on DC handles.
#include "platform/gdi/afxdevicecontext_p.h"
#include "platform/gdi/afxdibdecode_p.h"
#include "platform/gdi/afxgdidata_p.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

// A handle that is not in the live set of contexts, whether never created or already deleted,
// yields null without being dereferenced. Otherwise the context puts the object into the slot that
// matches its type and returns the object it replaces.
HGDIOBJ SelectObject(HDC hDC, HGDIOBJ hObject)
{
    AfxDeviceContext* ctx = AfxDeviceContext::From(hDC);
    return ctx ? ctx->Select(hObject) : nullptr;
}

HPALETTE SelectPalette(HDC hDC, HPALETTE hPalette, BOOL)
{
    AfxDeviceContext* ctx = AfxDeviceContext::From(hDC);
    return ctx ? ctx->SelectPalette(hPalette) : nullptr;
}

// True-colour surfaces have no system palette: nothing is mapped.
UINT RealizePalette(HDC hDC)
{
    return AfxDeviceContext::From(hDC) ? 0 : GDI_ERROR;
}

int SetStretchBltMode(HDC hDC, int nStretchMode)
{
    AfxDeviceContext* ctx = AfxDeviceContext::From(hDC);
    // Modes outside BLACKONWHITE..HALFTONE are refused with 0, and the current mode stays as it
    // was.
    if (!ctx || nStretchMode < BLACKONWHITE || nStretchMode > HALFTONE)
        return 0;
    int previous = ctx->state.nStretchMode;
    ctx->state.nStretchMode = nStretchMode;
    return previous;
}

int GetStretchBltMode(HDC hDC)
{
    AfxDeviceContext* ctx = AfxDeviceContext::From(hDC);
    return ctx ? ctx->state.nStretchMode : 0;
}

int GetDeviceCaps(HDC hDC, int nIndex)
{
    AfxDeviceContext* ctx = AfxDeviceContext::From(hDC);
    return ctx ? ctx->DeviceCaps(nIndex) : 0;
}

BOOL DeleteDC(HDC hDC)
{
    AfxDeviceContext* ctx = AfxDeviceContext::From(hDC);
    if (!ctx)
        return FALSE;
    // Any wrapper kept for this handle is dropped before the context is freed. Deleting the
    // context also takes it out of the live set, so later calls on the same handle fail instead of
    // reaching freed memory.
    AfxForgetDCWrapper(hDC);
    delete ctx;
    return TRUE;
}

int StretchDIBits(HDC hDC, int xDest, int yDest, int nDestWidth, int nDestHeight, int xSrc, int ySrc,
                  int nSrcWidth, int nSrcHeight, const void* pBits, const BITMAPINFO* pBitsInfo, UINT iUsage,
                  DWORD dwRop)
{
    AfxDeviceContext* ctx = AfxDeviceContext::From(hDC);
    // Only RGB colour tables and plain copies are drawn; any other usage or raster operation
    // returns 0 and draws nothing.
    if (!ctx || iUsage != DIB_RGB_COLORS || dwRop != SRCCOPY)
        return 0;
    QImage image = AfxDecodeDib(pBitsInfo, pBits, SIZE_MAX);
    if (image.isNull())
        return 0;
    // Source coordinates of a bottom-up DIB count from its bottom row. They may lie anywhere: the
    // sums are taken wide, and the rectangle reaches no further than a device point does.
    const long long left = nSrcWidth < 0 ? (long long)xSrc + nSrcWidth : xSrc;
    const long long rows = std::llabs(nSrcHeight);
    const long long bottomOrTop = nSrcHeight < 0 ? (long long)ySrc + nSrcHeight : ySrc;
    // A bottom-up DIB (positive height) counts source rows from its last row. For an image 100
    // rows high, ySrc 10 and nSrcHeight 20, the top is 100 - 10 - 20 = 70.
    const long long top = pBitsInfo->bmiHeader.biHeight > 0 ? image.height() - bottomOrTop - rows : bottomOrTop;
    const QRect source = AfxDeviceRect(AfxDevicePoint(double(left), double(top)),
                                     AfxDevicePoint(double(left + std::llabs(nSrcWidth)), double(top + rows)));
    ctx->DrawImage("StretchDIBits", {xDest, yDest, nDestWidth, nDestHeight, xSrc, ySrc, nSrcWidth, nSrcHeight},
                   image, source, nSrcWidth < 0, nSrcHeight < 0, xDest, yDest, nDestWidth, nDestHeight);
    // Returns the number of source rows, capped at INT_MAX.
    return int(std::min<long long>(rows, INT_MAX));
}
