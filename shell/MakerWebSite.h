// The maker's web site: scheme and host come from the build (ZENTAVO_MAKER_WEB_ADDRESS), and the
// environment variable of the same name overrides them, so tests can point at a local server.
#pragma once

#include "platform/afx.h"

namespace zentavo {

// "<scheme>://<host>" without a trailing slash.
CString MakerWebAddress();
// A page at the root of the site; a blank in the path is written as %20.
CString MakerPage(LPCTSTR pszPath);
// The same page, always over https, whatever scheme the setting names.
CString MakerSecurePage(LPCTSTR pszPath);
// Opens the address in the desktop's browser; where none can open it, pOwner says so in German
// and shows the address, so that the user can type it elsewhere. FALSE then.
BOOL OpenWebPage(CWnd* pOwner, const CString& strAddress);

}  // namespace zentavo
