// CStatic: text, bitmap, icon, etched lines and frames.
#pragma once

#include "platform/win/wnd.h"
#include "platform/win/ctlstyles.h"

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    CStatic() = default;

    HBITMAP SetBitmap(HBITMAP hBitmap);   // the static takes the bitmap's size
    HBITMAP GetBitmap() const;
    HICON SetIcon(HICON hIcon);
};
