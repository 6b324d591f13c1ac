#include "win/afxmsgboxbridge.h"
#include "win/afxwinbridge.h"
#include "win/wnd.h"

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    return AfxShowMessageBox(AfxWidgetOf(this), lpszText, lpszCaption ? CString(lpszCaption) : AfxGetAppTitle(), nType);
}
