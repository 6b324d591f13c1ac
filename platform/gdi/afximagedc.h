// A DC over an image of its own, for tests and screenshots: starts white, GDI semantics throughout.
#pragma once

#include "platform/gdi/afxdc.h"
#include "platform/gdi/afxdevicedesc.h"

class CImageDC : public CDC {
public:
    explicit CImageDC(const AFX_DEVICE_DESC& device);
    ~CImageDC() override;

    // Writes the image as PNG; FALSE when the file cannot be written.
    BOOL SaveAsPng(const char* pszPath);
};
