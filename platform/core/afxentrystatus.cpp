#include "platform/core/afxentrystatus.h"

#include "platform/core/afxpath.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

AfxEntryKind KindOf(mode_t mode)
{
    if (S_ISLNK(mode))
        return AfxEntryKind::Link;
    if (S_ISDIR(mode))
        return AfxEntryKind::Folder;
    return S_ISREG(mode) ? AfxEntryKind::File : AfxEntryKind::Other;
}

CString AccountName(uid_t uid)
{
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd* found = nullptr;
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        return found->pw_name;
    return std::to_string(uid).c_str();
}

} // namespace

BOOL AfxGetEntryStatus(LPCTSTR lpszPath, AfxEntryStatus& status)
{
    status = AfxEntryStatus();
    struct stat st;
    if (lstat(AfxNativePath(lpszPath).c_str(), &st) != 0)
        return FALSE;
    status.kind = KindOf(st.st_mode);
    status.bOwn = st.st_uid == geteuid();
    status.strOwner = AccountName(st.st_uid);
    return TRUE;
}
