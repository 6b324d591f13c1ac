// Placeholder until the system services publish windows across processes: no other process is visible.
#include "sys/afxwinregistry.h"

void AfxPublishTopLevelWindow(HWND, const CString&, BOOL) {}
void AfxWithdrawTopLevelWindow(HWND) {}
BOOL AfxIsForeignWindow(HWND) { return FALSE; }
HWND AfxFindForeignWindow(const char*) { return nullptr; }
BOOL AfxIsForeignWindowAlive(HWND) { return FALSE; }
BOOL AfxIsForeignWindowIconic(HWND) { return FALSE; }
CString AfxGetForeignWindowText(HWND) { return CString(); }
BOOL AfxPostForeignMessage(HWND, UINT, WPARAM, LPARAM) { return FALSE; }
BOOL AfxShowForeignWindow(HWND, int) { return FALSE; }
