// The suite's top-level windows as other processes see them: published by the window layer,
// looked up and posted to by the system services. For the layer's own sources only.
#pragma once

#include "platform/core/afxstr.h"

// The window layer calls these for every top-level frame window and top-level dialog:
// at creation (before it is first shown), when its caption or minimised state changes, at destruction.
void AfxPublishTopLevelWindow(HWND hWnd, const CString& strTitle, BOOL bIconic);
void AfxWithdrawTopLevelWindow(HWND hWnd);

// Handles of windows of other processes are never pointers of this process.
BOOL AfxIsForeignWindow(HWND hWnd);
HWND AfxFindForeignWindow(const char* pszTitle);   // null when no live process publishes that title
BOOL AfxIsForeignWindowAlive(HWND hWnd);
BOOL AfxIsForeignWindowIconic(HWND hWnd);
CString AfxGetForeignWindowText(HWND hWnd);
BOOL AfxPostForeignMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL AfxShowForeignWindow(HWND hWnd, int nCmdShow);      // also SetForegroundWindow (SW_SHOW)
// A message posted to one of our windows by another process arrives through ::PostMessage of the
// window layer, so it is dispatched like any other posted message.
