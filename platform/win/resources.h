// The program's menus, accelerator tables and tool bars as plain tables it registers at start-up.
#pragma once

#include "platform/core/afxtypes.h"

// A menu in the layout of a Win32 menu resource: MF_POPUP opens a pop-up whose items follow;
// MF_END marks the last item of its level. Separators are MF_SEPARATOR with no text.
#define MF_END 0x00000080L
struct AFX_MENU_ITEM_RESOURCE {
    UINT nFlags;
    UINT nID;
    LPCSTR pszText;
};

// One accelerator: fVirt of FVIRTKEY | FCONTROL | FSHIFT | FALT, key a virtual key, cmd the command.
struct ACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};
typedef ACCEL* LPACCEL;

// A tool bar: button size and the command of each button (ID_SEPARATOR for a gap); its images
// come from the bitmap resource with the same id, one strip of cxButton-wide images.
struct AFX_TOOLBAR_RESOURCE {
    int cxImage;
    int cyImage;
    const UINT* pCommands;
    size_t nCount;
};

void AfxRegisterMenuResource(UINT nID, const AFX_MENU_ITEM_RESOURCE* pItems, size_t nCount);
void AfxRegisterAcceleratorResource(UINT nID, const ACCEL* pAccels, size_t nCount);
void AfxRegisterToolBarResource(UINT nID, const AFX_TOOLBAR_RESOURCE& toolBar);

// Null or empty when the program registered no such resource.
const AFX_MENU_ITEM_RESOURCE* AfxFindMenuResource(UINT nID, size_t* pnCount);
const ACCEL* AfxFindAcceleratorResource(UINT nID, size_t* pnCount);
const AFX_TOOLBAR_RESOURCE* AfxFindToolBarResource(UINT nID);

#define AFX_COUNTOF(array) (sizeof(array) / sizeof((array)[0]))
