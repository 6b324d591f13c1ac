// The raw calls on DC handles.
#include "platform/gdi/afxdevicecontext_p.h"
#include "platform/gdi/afxdibdecode_p.h"
#include "platform/gdi/afxgdidata_p.h"

#include <cstdint>
#include <cstdlib>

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
    AfxForgetDCWrapper(hDC);
    delete ctx;
    return TRUE;
}

int StretchDIBits(HDC hDC, int xDest, int yDest, int nDestWidth, int nDestHeight, int xSrc, int ySrc,
                  int nSrcWidth, int nSrcHeight, const void* pBits, const BITMAPINFO* pBitsInfo, UINT iUsage,
                  DWORD dwRop)
{
    AfxDeviceContext* ctx = AfxDeviceContext::From(hDC);
    if (!ctx || iUsage != DIB_RGB_COLORS || dwRop != SRCCOPY)
        return 0;
    QImage image = AfxDecodeDib(pBitsInfo, pBits, SIZE_MAX);
    if (image.isNull())
        return 0;
    // Source coordinates of a bottom-up DIB count from its bottom row.
    int left = nSrcWidth < 0 ? xSrc + nSrcWidth : xSrc;
    int rows = std::abs(nSrcHeight);
    int bottomOrTop = nSrcHeight < 0 ? ySrc + nSrcHeight : ySrc;
    int top = pBitsInfo->bmiHeader.biHeight > 0 ? image.height() - bottomOrTop - rows : bottomOrTop;
    QRect source(left, top, std::abs(nSrcWidth), rows);
    ctx->DrawImage("StretchDIBits", {xDest, yDest, nDestWidth, nDestHeight, xSrc, ySrc, nSrcWidth, nSrcHeight},
                   image, source, nSrcWidth < 0, nSrcHeight < 0, xDest, yDest, nDestWidth, nDestHeight);
    return rows;
}
