/*
 * Builds addresses on the maker's site from a build-time base, which a non-empty environment
 * variable replaces, and opens them in the browser with German failure texts.
 */
#include "shell/MakerWebSite.h"
#include "shell/DesktopOpen.h"

#include <cstdlib>

#ifndef ZENTAVO_MAKER_WEB_ADDRESS
#error "ZENTAVO_MAKER_WEB_ADDRESS comes from the build"
#endif

namespace zentavo {

namespace {

CString PathPart(LPCTSTR pszPath)
{
    CString strPath(pszPath);
    // Only blanks are escaped: "download zentavo.html" becomes "download%20zentavo.html".
    strPath.Replace(" ", "%20");
    return strPath;
}

}  // namespace

CString MakerWebAddress()
{
    CString strAddress = ZENTAVO_MAKER_WEB_ADDRESS;
    if (const char* pszOverride = std::getenv("ZENTAVO_MAKER_WEB_ADDRESS"); pszOverride && *pszOverride)
        strAddress = pszOverride;
    // Trailing slashes are dropped so that joining with "/" gives exactly one.
    strAddress.TrimRight('/');
    return strAddress;
}

CString MakerPage(LPCTSTR pszPath)
{
    return MakerWebAddress() + "/" + PathPart(pszPath);
}

CString MakerSecurePage(LPCTSTR pszPath)
{
    CString strAddress = MakerWebAddress();
    const int nScheme = strAddress.Find("://");
    const CString strHost = nScheme < 0 ? strAddress : strAddress.Mid(nScheme + 3);
    return "https://" + strHost + "/" + PathPart(pszPath);
}

BOOL OpenWebPage(CWnd* pOwner, const CString& strAddress)
{
    static const char kNoBrowser[] = "Auf diesem Computer ist kein Browser eingerichtet, der sie öffnet.\n"
                                     "Geben Sie die Adresse bitte selbst in einen Browser ein.";
    // Both reasons are the same text, so a missing file and a missing browser read alike to the
    // user.
    return OpenOnDesktop(pOwner, strAddress,
                         {"Internetseite öffnen...", "Die Internetseite konnte nicht geöffnet werden:", kNoBrowser, kNoBrowser});
}

}  // namespace zentavo
