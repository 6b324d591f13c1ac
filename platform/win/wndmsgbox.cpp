/*
 * Shows a message box over this window's widget, titled with the application title when no caption
 * is given.
 */
#include "platform/win/afxmsgboxbridge_p.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/win/wnd.h"

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    return AfxShowMessageBox(AfxWidgetOf(this), lpszText, lpszCaption ? CString(lpszCaption) : AfxGetAppTitle(), nType);
}
