// Image and recording DCs, and the devices they stand for.
#include "platform/gdi/afximagedc.h"
#include "platform/gdi/afxrecorddc.h"
#include "platform/core/afxcodepage.h"
#include "platform/gdi/afxdevicecontext_p.h"
#include "platform/gdi/afxsurfaces_p.h"

#include <cmath>

AFX_DEVICE_DESC AFX_DEVICE_DESC::Screen(int cx, int cy)
{
    AFX_DEVICE_DESC d;
    d.cxPixels = cx;
    d.cyPixels = cy;
    return d;
}

AFX_DEVICE_DESC AFX_DEVICE_DESC::A4Printer(int nDpi)
{
    // Converts millimeters to device pixels: 210 mm at 300 dpi is 210*300/25.4 = 2480.3, which
    // gives 2480.
    auto px = [nDpi](double mm) { return int(std::lround(mm * nDpi / 25.4)); };
    AFX_DEVICE_DESC d;
    d.bPrinter = TRUE;
    d.nDpiX = d.nDpiY = nDpi;
    d.cxPhysical = px(210);
    d.cyPhysical = px(297);
    d.xPrintableOffset = d.yPrintableOffset = px(5);
    // The printable area loses a 5 mm margin on each side. At 300 dpi px(5) is 59, so cxPixels =
    // 2480-118 = 2362 and cyPixels = 3508-118 = 3390.
    d.cxPixels = d.cxPhysical - 2 * d.xPrintableOffset;
    d.cyPixels = d.cyPhysical - 2 * d.yPrintableOffset;
    return d;
}

CImageDC::CImageDC(const AFX_DEVICE_DESC& device)
{
    // The image surface is sized to the device's cxPixels by cyPixels, which for a printer is the
    // printable area only.
    AttachOwned(AfxCreateDC(device, AfxImageSurface(device)));
    m_bPrinting = device.bPrinter;
}

CImageDC::~CImageDC()
{
    DeleteDC();
}

BOOL CImageDC::SaveAsPng(const char* pszPath)
{
    AfxDeviceContext* ctx = AfxDeviceContext::From(m_hDC);
    if (!ctx || !pszPath)
        return FALSE;
    // The path is converted from Windows-1252 to UTF-8 for Qt, and a null path fails before
    // anything is written.
    return ctx->SourcePixels().save(QString::fromStdString(AfxCp1252ToUtf8(pszPath)), "PNG");
}

CRecordingDC::CRecordingDC(const AFX_DEVICE_DESC& device)
{
    HDC h = AfxCreateDC(device, AfxNullSurface());
    // The call log lives on the device context and is created before AttachOwned. GetCalls and
    // ClearCalls reach it through m_hDC.
    AfxDeviceContext::From(h)->log = std::make_unique<std::vector<AFX_DC_CALL>>();
    AttachOwned(h);
    m_bPrinting = device.bPrinter;
}

CRecordingDC::~CRecordingDC()
{
    DeleteDC();
}

const std::vector<AFX_DC_CALL>& CRecordingDC::GetCalls() const
{
    // A static empty vector lets a reference be returned when there is no context or no log.
    static const std::vector<AFX_DC_CALL> none;
    AfxDeviceContext* ctx = AfxDeviceContext::From(m_hDC);
    return ctx && ctx->log ? *ctx->log : none;
}

void CRecordingDC::ClearCalls()
{
    AfxDeviceContext* ctx = AfxDeviceContext::From(m_hDC);
    if (ctx && ctx->log)
        ctx->log->clear();
}
