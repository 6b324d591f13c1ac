#include "core/afxsafesave.h"

#include "core/afxfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const char kPrefix[] = ".~";
const char kSuffix[] = ".zsave";
const size_t kLongestBaseName = 200; // leaves room for the markers within NAME_MAX

} // namespace

int AfxOpenSaveTemporary(const std::string& nativeTarget, mode_t mode, std::string& temporaryPath)
{
    size_t slash = nativeTarget.find_last_of('/');
    std::string folder = slash == std::string::npos ? std::string() : nativeTarget.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? nativeTarget : nativeTarget.substr(slash + 1);
    if (name.size() > kLongestBaseName)
        name.resize(kLongestBaseName);
    std::string pattern = folder + kPrefix + name + ".XXXXXX" + kSuffix;
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    int fd = mkostemps(buffer.data(), int(sizeof(kSuffix) - 1), O_CLOEXEC);
    if (fd < 0)
        return -1;
    fchmod(fd, mode);
    temporaryPath = buffer.data();
    return fd;
}

bool AfxIsTemporarySaveName(const char* pszFileName)
{
    if (!pszFileName)
        return false;
    const char* name = std::strrchr(pszFileName, '/');
    if (const char* backslash = std::strrchr(pszFileName, '\\'); backslash && (!name || backslash > name))
        name = backslash;
    name = name ? name + 1 : pszFileName;
    size_t length = std::strlen(name);
    size_t markers = sizeof(kPrefix) - 1 + sizeof(".XXXXXX") - 1 + sizeof(kSuffix) - 1;
    return length > markers && std::strncmp(name, kPrefix, sizeof(kPrefix) - 1) == 0
        && std::strcmp(name + length - (sizeof(kSuffix) - 1), kSuffix) == 0;
}
