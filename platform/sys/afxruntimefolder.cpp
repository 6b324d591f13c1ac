#include "platform/sys/afxruntimefolder_p.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool EnsureFolder(const std::string& path)
{
    if (::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    return false;
}

} // namespace

std::string AfxGetRuntimeFolder()
{
    std::string folder;
    if (const char* overridden = std::getenv("ZENTAVO_RUNTIME_DIR"); overridden && *overridden) {
        folder = overridden;
    } else if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg && EnsureFolder(xdg)) {
        folder = std::string(xdg) + "/zentavo";
    } else {
        char name[64];
        std::snprintf(name, sizeof name, "/tmp/zentavo-%u", unsigned(::getuid()));
        folder = name;
    }
    return EnsureFolder(folder) ? folder : std::string();
}

std::string AfxGetRuntimeSubFolder(const char* pszName)
{
    std::string folder = AfxGetRuntimeFolder();
    if (folder.empty())
        return folder;
    folder += '/';
    folder += pszName;
    return EnsureFolder(folder) ? folder : std::string();
}

std::string AfxRuntimeFileName(const char* pszName)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string result;
    for (const char* p = pszName ? pszName : ""; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_') {
            result += char(c);
        } else {
            result += '%';
            result += hex[c >> 4];
            result += hex[c & 15];
        }
    }
    return result;
}

int AfxOpenRuntimeFile(const std::string& path, int flags)
{
    return ::open(path.c_str(), flags | O_CLOEXEC, 0600);
}
