// CSpinButtonCtrl: an up-down control, two arrows that move a position inside a range.
#pragma once

#include "platform/win/wnd.h"
#include "platform/win/ctlstyles.h"

#define UDM_SETRANGE (WM_USER + 101)
#define UDM_GETRANGE (WM_USER + 102)
#define UDM_SETPOS (WM_USER + 103)
#define UDM_GETPOS (WM_USER + 104)
#define UDM_SETRANGE32 (WM_USER + 111)
#define UDM_GETRANGE32 (WM_USER + 112)
#define UDM_SETPOS32 (WM_USER + 113)
#define UDM_GETPOS32 (WM_USER + 114)

class CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    CSpinButtonCtrl() = default;

    // Win32's default range runs from 100 down to 0: the up arrow lowers the position.
    void SetRange(short nLower, short nUpper);
    void GetRange(int& nLower, int& nUpper) const;
    int SetPos(int nPos);      // returns the position before
    int GetPos() const;        // the position in the low word
    int GetPos32(BOOL* lpbError = NULL) const;
};
