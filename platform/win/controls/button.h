// CButton: push buttons, check boxes, radio buttons and group boxes.
#pragma once

#include "platform/win/wnd.h"
#include "platform/win/ctlstyles.h"

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    CButton() = default;

    int GetCheck() const;
    void SetCheck(int nCheck);   // sends no notification
    UINT GetButtonStyle() const;
    HICON SetIcon(HICON hIcon);  // shown beside the caption
    HBITMAP SetBitmap(HBITMAP hBitmap);
    void Click();                // as BM_CLICK: BN_CLICKED to the parent
};
