// The surfaces of the drawing layer's own DC kinds, and making a DC handle over one.
#pragma once

#include "platform/gdi/afxdevicedesc.h"
#include "platform/gdi/afxgdisurface_p.h"

#include <functional>
#include <memory>

class QWidget;

// Drawing is accepted and dropped (client DCs, attribute DCs, recording DCs).
std::unique_ptr<AfxSurface> AfxNullSurface();
// Draws on an image of its own (image DCs).
std::unique_ptr<AfxSurface> AfxImageSurface(const AFX_DEVICE_DESC& device);
// Draws on whatever bitmap the memory DC has selected.
std::unique_ptr<AfxSurface> AfxBitmapSurface(std::function<QImage*()> selectedImage);
// Draws on a widget while it paints; outside its paint the drawing is dropped.
std::unique_ptr<AfxSurface> AfxWidgetSurface(QWidget* pWidget);

HDC AfxCreateDC(const AFX_DEVICE_DESC& device, std::unique_ptr<AfxSurface> surface);
HDC AfxCreateMemoryDC(const AFX_DEVICE_DESC& device);
// The screen at a logical 96 dpi (the primary screen's size, or 1920 x 1080 without one).
AFX_DEVICE_DESC AfxScreenDevice();
