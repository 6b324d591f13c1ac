/*
 * Reads a folder's names into a vector sorted by bytes, with "." and ".." kept as readdir gives
 * them; on any failure the vector is left empty and errno holds the cause.
 */
#include "platform/core/afxlisting_p.h"

#include "platform/core/afxcrashpoint_p.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>

bool AfxListFolder(const std::string& nativeFolder, std::vector<std::string>& names)
{
    names.clear();
    DIR* dir = opendir(nativeFolder.c_str());
    if (!dir)
        return false;
    // readdir tells the end from a failed read only by errno.
    errno = 0;
    while (const dirent* entry = readdir(dir)) {
        names.emplace_back(entry->d_name);
        errno = 0;
    }
    int err = errno;
    closedir(dir);
    if (!err)
        err = AfxFailPoint("list", nativeFolder.c_str());
    if (err) {
        names.clear();
        errno = err;
        return false;
    }
    std::sort(names.begin(), names.end());
    return true;
}
