#include "shell/MakerWebSite.h"

#include <cstdlib>

#ifndef ZENTAVO_MAKER_WEB_ADDRESS
#error "ZENTAVO_MAKER_WEB_ADDRESS comes from the build"
#endif

namespace {

CString PathPart(LPCTSTR pszPath)
{
    CString strPath(pszPath);
    strPath.Replace(" ", "%20");
    return strPath;
}

}  // namespace

CString MakerWebAddress()
{
    CString strAddress = ZENTAVO_MAKER_WEB_ADDRESS;
    if (const char* pszOverride = std::getenv("ZENTAVO_MAKER_WEB_ADDRESS"); pszOverride && *pszOverride)
        strAddress = pszOverride;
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
    const auto nResult = reinterpret_cast<intptr_t>(ShellExecuteA(NULL, "open", strAddress, NULL, NULL, SW_SHOWNORMAL));
    if (nResult > 32)
        return TRUE;
    CString strMessage;
    strMessage.Format("Die Internetseite konnte nicht geöffnet werden:\n"
                      "\n"
                      "%s\n"
                      "\n"
                      "Auf diesem Computer ist kein Browser eingerichtet, der sie öffnet.\n"
                      "Geben Sie die Adresse bitte selbst in einen Browser ein.",
                      static_cast<LPCTSTR>(strAddress));
    pOwner->MessageBox(strMessage, "Internetseite öffnen...", MB_ICONWARNING | MB_OK);
    return FALSE;
}
