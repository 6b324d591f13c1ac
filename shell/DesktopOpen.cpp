/*
 * Opens a target through the shell and, when that fails, shows a warning assembled from the
 * caller's texts.
 */
#include "shell/DesktopOpen.h"

#include <cstdint>

namespace zentavo {

BOOL OpenOnDesktop(CWnd* pOwner, const CString& strTarget, const DesktopOpenFailure& failure)
{
    const auto nResult = reinterpret_cast<intptr_t>(ShellExecuteA(NULL, "open", strTarget, NULL, NULL, SW_SHOWNORMAL));
    // ShellExecute returns a value above 32 on success; a value of 32 or less is an error code.
    if (nResult > 32)
        return TRUE;
    // A missing file or denied access picks the no-file reason, and any other error, such as no
    // associated program, picks the no-program reason.
    const BOOL bNoFile = nResult == SE_ERR_FNF || nResult == SE_ERR_ACCESSDENIED;
    CString strMessage;
    strMessage.Format("%s\n"
                      "\n"
                      "%s\n"
                      "\n"
                      "%s",
                      failure.pszHeadline, static_cast<LPCTSTR>(strTarget),
                      bNoFile ? failure.pszNoFile : failure.pszNoProgram);
    pOwner->MessageBox(strMessage, failure.pszCaption, MB_ICONWARNING | MB_OK);
    return FALSE;
}

}  // namespace zentavo
