/*
 * Reports what a path names without following a final link, using lstat, and who owns it, with the
 * owner's account name converted to Windows-1252.
 */
#include "platform/core/afxentrystatus.h"

#include "platform/core/afxaccount_p.h"
#include "platform/core/afxcodepage.h"
#include "platform/core/afxpath.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace {

AfxEntryKind KindOf(mode_t mode)
{
    if (S_ISLNK(mode))
        return AfxEntryKind::Link;
    if (S_ISDIR(mode))
        return AfxEntryKind::Folder;
    return S_ISREG(mode) ? AfxEntryKind::File : AfxEntryKind::Other;
}

} // namespace

CString AfxAccountName(uid_t uid)
{
    const struct passwd* pAccount = ::getpwuid(uid);
    // An account with no passwd entry is shown by its numeric uid, such as 1001.
    return pAccount ? CString(std::string_view(AfxUtf8ToCp1252(pAccount->pw_name))) : CString(std::to_string(uid).c_str());
}

BOOL AfxGetEntryStatus(LPCTSTR lpszPath, AfxEntryStatus& status)
{
    // Reset first, so a failed lookup leaves the kind Missing and no owner.
    status = AfxEntryStatus();
    struct stat st;
    if (lstat(AfxNativePath(lpszPath).c_str(), &st) != 0)
        return FALSE;
    status.kind = KindOf(st.st_mode);
    status.bOwn = st.st_uid == geteuid();
    status.strOwner = AfxAccountName(st.st_uid);
    return TRUE;
}
