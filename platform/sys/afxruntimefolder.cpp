#include "platform/sys/afxruntimefolder_p.h"

#include "platform/core/afxpercent_p.h"
#include "platform/core/afxsafesave_p.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A folder of this user alone: a real folder (no link), owned by the user, mode 0700, reached
// through no other account's link; made when missing. Anything else may be another account's,
// which could hold or remove the locks in it. False with errno set.
bool EnsurePrivateFolder(const std::string& path)
{
    if (!AfxFolderLinksFollowable(path))
        return false;
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 07777) != 0700) {
        errno = EACCES;
        return false;
    }
    return true;
}

// $XDG_RUNTIME_DIR is taken only when it is the user's and the user may write into it.
bool IsUsersWritableFolder(const char* pszPath)
{
    struct stat st {};
    return ::stat(pszPath, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
        && ::access(pszPath, W_OK | X_OK) == 0;
}

// Made once for the process when the shared place under /tmp is not the user's own; the programs
// this one starts are handed it.
std::string FreshPrivateFolder(const std::string& stem)
{
    static std::string fresh;
    if (fresh.empty()) {
        std::vector<char> pattern(stem.begin(), stem.end());
        for (char ch : std::string("-XXXXXX"))
            pattern.push_back(ch);
        pattern.push_back('\0');
        if (::mkdtemp(pattern.data()))
            fresh = pattern.data();
    }
    return fresh;
}

struct RuntimeFolderChoice {
    std::string folder;  // empty when none can be used
    std::string refused; // then the folder that was refused
    int nErrno = 0;      // and why
};

RuntimeFolderChoice ChooseRuntimeFolder()
{
    if (const char* overridden = std::getenv("ZENTAVO_RUNTIME_DIR"); overridden && *overridden) {
        if (EnsurePrivateFolder(overridden))
            return {overridden, {}, 0};
        return {{}, overridden, errno};
    }
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg && IsUsersWritableFolder(xdg)) {
        std::string folder = std::string(xdg) + "/zentavo";
        if (EnsurePrivateFolder(folder))
            return {folder, {}, 0};
    }
    char name[64];
    std::snprintf(name, sizeof name, "/tmp/zentavo-%u", unsigned(::getuid()));
    if (EnsurePrivateFolder(name))
        return {name, {}, 0};
    const int nErrno = errno;
    std::string fresh = FreshPrivateFolder(name);
    if (!fresh.empty())
        return {fresh, {}, 0};
    return {{}, name, nErrno};
}

} // namespace

std::string AfxGetRuntimeFolder()
{
    return ChooseRuntimeFolder().folder;
}

bool AfxGetRuntimeFolderRefusal(std::string& folder, int& nErrno)
{
    RuntimeFolderChoice choice = ChooseRuntimeFolder();
    folder = choice.refused;
    nErrno = choice.nErrno;
    return choice.folder.empty();
}

std::string AfxGetRuntimeSubFolder(const char* pszName)
{
    std::string folder = AfxGetRuntimeFolder();
    if (folder.empty())
        return folder;
    folder += '/';
    folder += pszName;
    return EnsurePrivateFolder(folder) ? folder : std::string();
}

std::string AfxRuntimeFileName(const char* pszName)
{
    return AfxPercentEscaped(pszName ? pszName : "", "-_");
}

int AfxOpenRuntimeFile(const std::string& path, int flags)
{
    return ::open(path.c_str(), flags | O_CLOEXEC, 0600);
}
