// Message boxes: the framework's AfxMessageBox; CWnd::MessageBox is declared with CWnd.
#pragma once

#include "platform/core/afxstr.h"
#include "platform/win/wndconst.h"

#define MB_DEFBUTTON3 0x00000200L

// The caption is the application's title (string 57344).
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);
