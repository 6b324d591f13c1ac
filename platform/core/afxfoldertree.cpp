#include "platform/core/afxfoldertree.h"

#include "platform/core/afxcodepage.h"
#include "platform/core/afxfile.h"
#include "platform/core/afxpath.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Lists the open folder fd (which it closes) into the tree; stat and open relative to it, so that
// no path is mapped again for each entry.
bool ListInto(int fd, const std::string& prefix, AfxFolderTree& tree)
{
    DIR* dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return false;
    }
    bool bListed = true;
    for (;;) {
        errno = 0;
        const dirent* item = readdir(dir);
        if (!item) {
            bListed = errno == 0;
            break;
        }
        const char* pszName = item->d_name;
        if (std::strcmp(pszName, ".") == 0 || std::strcmp(pszName, "..") == 0 || AfxIsTemporarySaveName(pszName))
            continue;
        struct stat st;
        if (fstatat(dirfd(dir), pszName, &st, 0) != 0)
            continue;
        const std::string name = prefix + AfxUtf8ToCp1252(pszName);
        const bool bFolder = S_ISDIR(st.st_mode);
        tree[name] = {bFolder, bFolder ? 0 : ULONGLONG(st.st_size)};
        if (!bFolder)
            continue;
        const int sub = openat(dirfd(dir), pszName, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (sub < 0 || !ListInto(sub, name + "\\", tree)) {
            bListed = false;
            break;
        }
    }
    closedir(dir);
    return bListed;
}

} // namespace

BOOL AfxListFolderTree(LPCTSTR pszFolder, LPCTSTR pszPrefix, AfxFolderTree& rTree)
{
    const int fd = open(AfxNativePath(pszFolder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd >= 0 && ListInto(fd, pszPrefix ? pszPrefix : "", rTree);
}
