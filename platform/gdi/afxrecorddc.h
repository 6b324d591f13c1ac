// A DC that logs every drawing call in logical units with the DC's state and selected objects,
// for tests that assert what is drawn where. Measuring uses the real fonts at the device's resolution.
#pragma once

#include "platform/gdi/afxdc.h"
#include "platform/gdi/afxdevicedesc.h"

#include <vector>

struct AFX_DC_CALL {
    CString strCall;           // "TextOut", "Rectangle", "MoveTo", "LineTo", "FillRect", "FillSolidRect",
                               // "Ellipse", "RoundRect", "BitBlt", "StretchBlt", "StretchDIBits", "DrawIcon"
    std::vector<int> args;     // the call's coordinates in logical units, in the call's order
    CString strText;           // TextOut: the text (Windows-1252)
    CSize sizeSource;          // blits: the source bitmap's or DIB's size in pixels
    int nMapMode = MM_TEXT;
    UINT nTextAlign = 0;
    int nBkMode = OPAQUE;
    COLORREF crText = 0;
    COLORREF crBk = 0;
    int nStretchMode = BLACKONWHITE;
    LOGFONT font{};
    LOGPEN pen{};
    LOGBRUSH brush{};
    CRect rectDevice;          // what the call covers on the device (text: its cell box)
    BOOL bClipped = FALSE;     // the DC's clipping when the call was made, in device pixels
    CRect rectClip;
};

class CRecordingDC : public CDC {
public:
    explicit CRecordingDC(const AFX_DEVICE_DESC& device);
    ~CRecordingDC() override;

    const std::vector<AFX_DC_CALL>& GetCalls() const;
    void ClearCalls();
};
