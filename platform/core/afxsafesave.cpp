#include "core/afxsafesave.h"

#include "core/afxfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace {

const char kPrefix[] = ".~";
const char kRandom[] = "XXXXXX";
const char kSuffix[] = ".zsave";
const size_t kLongestBaseName = 200; // leaves room for the markers within NAME_MAX

std::string FolderOf(const std::string& nativeTarget)
{
    size_t slash = nativeTarget.find_last_of('/');
    return slash == std::string::npos ? std::string() : nativeTarget.substr(0, slash + 1);
}

// ".~<name>.XXXXXX.zsave" beside the target.
std::string NamePattern(const std::string& nativeTarget)
{
    std::string folder = FolderOf(nativeTarget);
    std::string name = nativeTarget.substr(folder.size());
    if (name.size() > kLongestBaseName)
        name.resize(kLongestBaseName);
    return folder + kPrefix + name + "." + kRandom + kSuffix;
}

int OpenNamed(const std::string& nativeTarget, mode_t mode, std::string& namedPath)
{
    std::string pattern = NamePattern(nativeTarget);
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    int fd = mkostemps(buffer.data(), int(sizeof(kSuffix) - 1), O_CLOEXEC);
    if (fd < 0)
        return -1;
    fchmod(fd, mode);
    namedPath = buffer.data();
    return fd;
}

// Gives an anonymous temporary a hidden name beside the target.
bool LinkAnonymous(int fd, const std::string& nativeTarget, std::string& namedPath)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    std::string pattern = NamePattern(nativeTarget);
    size_t at = pattern.size() - (sizeof(kSuffix) - 1) - (sizeof(kRandom) - 1);
    std::string procPath = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = pattern;
        for (size_t i = 0; i < sizeof(kRandom) - 1; ++i)
            name[at + i] = kLetters[random() % (sizeof(kLetters) - 1)];
        if (linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0
            || linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            namedPath = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// Where no link can be made: the content goes into a named temporary by copying.
bool CopyToNamed(int fd, const std::string& nativeTarget, std::string& namedPath)
{
    struct stat st;
    int out = fstat(fd, &st) == 0 ? OpenNamed(nativeTarget, st.st_mode & 07777, namedPath) : -1;
    if (out < 0)
        return false;
    char buffer[65536];
    off_t offset = 0;
    for (;;) {
        ssize_t n = pread(fd, buffer, sizeof(buffer), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 && close(out) == 0)
            return true;
        if (n <= 0 || write(out, buffer, size_t(n)) != n) {
            int err = n < 0 ? errno : ENOSPC;
            close(out);
            unlink(namedPath.c_str());
            errno = err;
            return false;
        }
        offset += n;
    }
}

} // namespace

int AfxOpenSaveTemporary(const std::string& nativeTarget, mode_t mode, std::string& namedPath)
{
    namedPath.clear();
    std::string folder = FolderOf(nativeTarget);
    int fd = open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    if (fd >= 0) {
        fchmod(fd, mode);
        return fd;
    }
    return OpenNamed(nativeTarget, mode, namedPath);
}

bool AfxFinishSaveTemporary(int fd, const std::string& namedPath, const std::string& nativeTarget)
{
    std::string named = namedPath;
    if (named.empty()) {
        bool placed = LinkAnonymous(fd, nativeTarget, named) || CopyToNamed(fd, nativeTarget, named);
        int err = errno;
        close(fd);
        if (!placed) {
            errno = err;
            return false;
        }
    } else if (close(fd) != 0) {
        int err = errno;
        unlink(named.c_str());
        errno = err;
        return false;
    }
    if (rename(named.c_str(), nativeTarget.c_str()) != 0) {
        int err = errno;
        unlink(named.c_str());
        errno = err;
        return false;
    }
    return true;
}

void AfxDiscardSaveTemporary(int fd, const std::string& namedPath)
{
    close(fd);
    if (!namedPath.empty())
        unlink(namedPath.c_str());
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
    size_t markers = sizeof(kPrefix) - 1 + 1 + sizeof(kRandom) - 1 + sizeof(kSuffix) - 1;
    return length > markers && std::strncmp(name, kPrefix, sizeof(kPrefix) - 1) == 0
        && std::strcmp(name + length - (sizeof(kSuffix) - 1), kSuffix) == 0;
}
