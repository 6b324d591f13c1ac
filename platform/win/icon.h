// Icons and cursors of the program's resources, and the Win32 calls that load them.
#pragma once

#include "platform/core/afxtypes.h"

#define IMAGE_BITMAP 0
#define IMAGE_ICON 1
#define IMAGE_CURSOR 2

#define LR_DEFAULTCOLOR 0x0000
#define LR_DEFAULTSIZE 0x0040
#define LR_SHARED 0x8000

#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_SIZEALL MAKEINTRESOURCE(32646)
#define IDC_NO MAKEINTRESOURCE(32648)
#define IDC_HAND MAKEINTRESOURCE(32649)
#define IDI_APPLICATION MAKEINTRESOURCE(32512)

// IMAGE_ICON or IMAGE_CURSOR from the program's resources, scaled to cx x cy (0: its own size).
HANDLE LoadImage(HINSTANCE hInst, LPCTSTR lpszName, UINT uType, int cx, int cy, UINT fuLoad);
// A resource cursor (with its hot spot) or one of the system's IDC_ cursors.
HCURSOR LoadCursor(HINSTANCE hInst, LPCTSTR lpszCursor);
HICON LoadIcon(HINSTANCE hInst, LPCTSTR lpszIcon);

// Shows the cursor at once over every window of the program; returns the one shown before.
HCURSOR SetCursor(HCURSOR hCursor);
HCURSOR GetCursor();

// The framework's wait cursor for the lifetime of the object.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    void Restore();
};
