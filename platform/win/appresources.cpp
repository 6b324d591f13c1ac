// The application's shortcuts to its own icons and cursors and to the system's cursors.
#include "platform/win/app.h"
#include "platform/win/icon.h"

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    return ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
}

HICON CWinApp::LoadIcon(LPCTSTR lpszResourceName) const
{
    return ::LoadIcon(AfxGetResourceHandle(), lpszResourceName);
}

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const
{
    return static_cast<HCURSOR>(::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource), IMAGE_CURSOR, 0, 0, 0));
}

HCURSOR CWinApp::LoadCursor(LPCTSTR lpszResourceName) const
{
    return static_cast<HCURSOR>(::LoadImage(AfxGetResourceHandle(), lpszResourceName, IMAGE_CURSOR, 0, 0, 0));
}
