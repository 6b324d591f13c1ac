#include "platform/core/afxsafesave_p.h"

#include "platform/core/afxcodepage.h"
#include "platform/core/afxcrashpoint_p.h"
#include "platform/core/afxfile.h"
#include "platform/core/afxmedium_p.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

namespace {

const char kPrefix[] = ".~";
const char kRandom[] = "XXXXXX";
const char kSuffix[] = ".zsave";
const size_t kRandomLength = sizeof(kRandom) - 1;
const size_t kSuffixLength = sizeof(kSuffix) - 1;
const size_t kLongestBaseName = 200; // leaves room for the markers within NAME_MAX
const int kLongestLinkChain = 40;    // as the system's own limit for a path
const int kNameAttempts = 100;

std::string FolderOf(const std::string& nativeTarget)
{
    size_t slash = nativeTarget.find_last_of('/');
    return slash == std::string::npos ? std::string() : nativeTarget.substr(0, slash + 1);
}

const char* FolderToOpen(const std::string& folder)
{
    return folder.empty() ? "." : folder.c_str();
}

// ".~<name>.": how every temporary of the target's name begins.
std::string TemporaryStem(const std::string& nativeTarget)
{
    std::string name = nativeTarget.substr(FolderOf(nativeTarget).size());
    if (name.size() > kLongestBaseName)
        name.resize(kLongestBaseName);
    return kPrefix + name + ".";
}

// ".~<name>.XXXXXX.zsave" beside the target.
std::string NamePattern(const std::string& nativeTarget)
{
    return FolderOf(nativeTarget) + TemporaryStem(nativeTarget) + kRandom + kSuffix;
}

bool SameInode(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A link is followed only where the user the program runs as made it, or the system: another
// account's link is never followed, whoever owns the folder holding it.
bool FollowableLink(const struct stat& link)
{
    return link.st_uid == geteuid() || link.st_uid == 0;
}

// "" stands for the current folder, "/" for the root.
std::string JoinedPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string ParentPath(const std::string& folder)
{
    if (folder == "/")
        return folder;
    const size_t slash = folder.find_last_of('/');
    if (folder.empty() || folder.compare(slash == std::string::npos ? 0 : slash + 1, std::string::npos, "..") == 0)
        return JoinedPath(folder, "..");
    return slash == std::string::npos ? std::string() : slash == 0 ? std::string("/") : folder.substr(0, slash);
}

// The names of path, the first one last, onto the names still to walk.
void PushNames(const std::string& path, std::vector<std::string>& pending)
{
    std::vector<std::string> names;
    for (size_t start = 0; start < path.size();) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos)
            slash = path.size();
        if (slash > start)
            names.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    pending.insert(pending.end(), names.rbegin(), names.rend());
}

bool ReadLink(const std::string& path, std::string& rTarget)
{
    char link[PATH_MAX];
    ssize_t n = readlink(path.c_str(), link, sizeof(link));
    if (n < 0)
        return false;
    if (size_t(n) >= sizeof(link)) {
        errno = ENAMETOOLONG;
        return false;
    }
    if (n == 0) {
        errno = ENOENT;
        return false;
    }
    rTarget.assign(link, size_t(n));
    return true;
}

// Walks the folders on the way to path's last name as the system does, each link there and in the
// links it leads through followed only where it may be. rFolder: the folder reached, with no link
// in it as far as it exists.
bool WalkFoldersOnTheWay(const std::string& path, std::string& rFolder)
{
    const size_t slash = path.find_last_of('/');
    rFolder = !path.empty() && path[0] == '/' ? "/" : "";
    std::vector<std::string> pending;
    if (slash != std::string::npos)
        PushNames(path.substr(0, slash), pending);
    bool bThere = true; // past a name that is not there, nothing further can be a link
    for (int nLinks = 0; !pending.empty();) {
        const std::string name = std::move(pending.back());
        pending.pop_back();
        if (name == ".")
            continue;
        if (name == "..") {
            rFolder = ParentPath(rFolder);
            continue;
        }
        const std::string next = JoinedPath(rFolder, name);
        struct stat st;
        bThere = bThere && lstat(next.c_str(), &st) == 0;
        if (!bThere || !S_ISLNK(st.st_mode)) {
            rFolder = next;
            continue;
        }
        if (!FollowableLink(st)) {
            errno = EACCES;
            return false;
        }
        std::string target;
        if (++nLinks > kLongestLinkChain) {
            errno = ELOOP;
            return false;
        }
        if (!ReadLink(next, target))
            return false;
        if (target.front() == '/')
            rFolder = "/";
        PushNames(target, pending);
    }
    return true;
}

} // namespace

bool AfxFolderLinksFollowable(const std::string& path)
{
    std::string folder;
    return WalkFoldersOnTheWay(path, folder);
}

bool AfxFinalSaveTarget(const std::string& path, std::string& target)
{
    target = path;
    for (int hop = 0; hop < kLongestLinkChain; ++hop) {
        std::string folder;
        if (!WalkFoldersOnTheWay(target, folder))
            return false;
        target = JoinedPath(folder, target.substr(FolderOf(target).size()));
        struct stat st;
        if (lstat(target.c_str(), &st) != 0)
            return true;
        // Only the user's own links lead to a file of the user's own: another account's link to a
        // private file, or the user's link to another account's file, is never written through.
        if (st.st_uid != geteuid() && (hop > 0 || S_ISLNK(st.st_mode))) {
            errno = EACCES;
            return false;
        }
        if (!S_ISLNK(st.st_mode))
            return true;
        std::string link;
        if (!ReadLink(target, link))
            return false;
        target = link.front() == '/' ? link : FolderOf(target) + link;
    }
    errno = ELOOP;
    return false;
}

namespace {

// Removes the temporaries of the target that no live writer holds: a writer keeps its temporary
// locked, and the lock of a dead one died with it.
void RemoveDeadLeftovers(const std::string& target)
{
    std::string folder = FolderOf(target);
    std::string stem = TemporaryStem(target);
    DIR* dir = opendir(FolderToOpen(folder));
    if (!dir)
        return;
    std::vector<std::string> leftovers;
    while (const dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name.size() == stem.size() + kRandomLength + kSuffixLength && name.compare(0, stem.size(), stem) == 0
            && name.compare(name.size() - kSuffixLength, kSuffixLength, kSuffix) == 0)
            leftovers.push_back(folder + name);
    }
    closedir(dir);
    for (const std::string& path : leftovers) {
        int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat held, named;
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &held) == 0 && S_ISREG(held.st_mode)
            && lstat(path.c_str(), &named) == 0 && SameInode(held, named))
            unlink(path.c_str());
        close(fd);
    }
}

// A new named temporary, locked. A cleaner may find it before the lock is taken and remove it; then
// another one is made.
int OpenNamed(const std::string& target, mode_t mode, std::string& namedPath)
{
    std::string pattern = NamePattern(target);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        int fd = mkostemps(buffer.data(), int(kSuffixLength), O_CLOEXEC);
        if (fd < 0)
            return -1;
        struct stat st;
        const bool bLocked = AfxFailingStep("lock", [&] { return flock(fd, LOCK_EX | LOCK_NB); }) == 0;
        const int err = errno;
        if (bLocked && fstat(fd, &st) == 0 && st.st_nlink > 0) {
            fchmod(fd, mode);
            namedPath = buffer.data();
            return fd;
        }
        close(fd);
        // Only a cleaner's lock makes another try worth it; a file system that takes no lock (NFS
        // without its lock daemon) gets no temporary that could be held.
        if (!bLocked && err != EWOULDBLOCK) {
            unlink(buffer.data());
            errno = err;
            return -1;
        }
    }
    errno = EEXIST;
    return -1;
}

// Gives an anonymous temporary a hidden name beside the target.
bool LinkAnonymous(int fd, const std::string& target, std::string& namedPath)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    std::string pattern = NamePattern(target);
    size_t at = pattern.size() - kSuffixLength - kRandomLength;
    std::string procPath = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string name = pattern;
        for (size_t i = 0; i < kRandomLength; ++i)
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

// Where no link can be made: the content goes into a named temporary by copying. Returns the copy's
// descriptor, which holds its lock, or -1.
int CopyToNamed(int fd, const std::string& target, std::string& namedPath)
{
    struct stat st;
    int out = fstat(fd, &st) == 0 ? OpenNamed(target, st.st_mode & 07777, namedPath) : -1;
    if (out < 0)
        return -1;
    char buffer[65536];
    off_t offset = 0;
    for (;;) {
        ssize_t n = pread(fd, buffer, sizeof(buffer), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 && fsync(out) == 0)
            return out;
        if (n <= 0 || write(out, buffer, size_t(n)) != n) {
            int err = n < 0 ? errno : ENOSPC;
            close(out);
            unlink(namedPath.c_str());
            namedPath.clear();
            errno = err;
            return -1;
        }
        offset += n;
    }
}

// A network or FUSE file system may write what it holds back only at a close, and report its
// failure there alone: a second descriptor's close passes it on, while the first keeps the lock.
bool FlushAtClose(int fd)
{
    const int copy = dup(fd);
    return copy >= 0 && AfxFailingClose(copy) == 0;
}

void SyncFolder(const std::string& target)
{
    int fd = open(FolderToOpen(FolderOf(target)), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

} // namespace

bool AfxOpenSaveTemporary(const std::string& nativeTarget, mode_t mode, AfxSaveTemporary& save, bool bInNewFolder)
{
    save = AfxSaveTemporary();
    save.bInNewFolder = bInNewFolder;
    // A copy into a new folder replaces its own entries (files it copied), never what a link there
    // points to; elsewhere only a regular file is replaced.
    struct stat st;
    if (bInNewFolder) {
        save.target = nativeTarget;
    } else if (!AfxFinalSaveTarget(nativeTarget, save.target)) {
        return false;
    } else if (lstat(save.target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EACCES;
        return false;
    }
    if (!bInNewFolder)
        RemoveDeadLeftovers(save.target);
    AfxCrashPoint("save-begin");
    // In a new folder a file not there yet is made under its own name: a temporary with its link and
    // rename would cost a copy of thousands of small files about as much as the copy itself.
    int fd = bInNewFolder ? open(save.target.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode) : -1;
    save.bInPlace = fd >= 0;
    if (!save.bInPlace)
        fd = open(FolderToOpen(FolderOf(save.target)), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    if (fd >= 0) {
        fchmod(fd, mode);
        if (!bInNewFolder) // a new folder has no cleaner to keep away
            flock(fd, LOCK_EX); // nobody else can reach it before it has a name
    } else {
        fd = OpenNamed(save.target, mode, save.named);
    }
    save.fd = fd;
    return fd >= 0;
}

bool AfxFinishSaveTemporary(AfxSaveTemporary& save)
{
    int fd = std::exchange(save.fd, -1);
    // On disk before it takes the old file's place: after a power loss the old content or the new one is
    // there. A copy into a new folder flushes all it wrote at once, where its medium takes that flush.
    const bool bFlush = !save.bInNewFolder || !AfxWholeFlushReachesMedium(fd);
    bool done = !bFlush || AfxFailingStep("flush", [&] { return fsync(fd); }) == 0;
    // A network or FUSE file system tells its write errors at the close: nothing of such a file stays.
    if (save.bInPlace)
        return (AfxFailingClose(fd) == 0 && done) || (unlink(save.target.c_str()), false);
    int holder = fd;
    if (done && save.named.empty()) {
        if (!LinkAnonymous(fd, save.target, save.named))
            holder = CopyToNamed(fd, save.target, save.named);
        done = holder >= 0;
    }
    done = done && FlushAtClose(holder);
    // Renamed while still locked, so no cleaner takes it for a dead writer's.
    if (done)
        AfxCrashPoint("save-rename");
    done = done && AfxFailingStep("rename", [&] { return rename(save.named.c_str(), save.target.c_str()); }) == 0;
    int err = errno;
    if (holder >= 0 && holder != fd)
        close(holder);
    close(fd);
    if (!done) {
        // Removed once closed: a FUSE file system hides a file removed while open by renaming it,
        // which a place that refuses this rename refuses too.
        if (!save.named.empty())
            unlink(save.named.c_str());
        errno = err;
        return false;
    }
    if (!save.bInNewFolder)
        SyncFolder(save.target);
    return true;
}

void AfxDiscardSaveTemporary(AfxSaveTemporary& save)
{
    close(std::exchange(save.fd, -1));
    // Once closed, as a failed save's temporary above.
    if (!save.named.empty() || save.bInPlace)
        unlink((save.bInPlace ? save.target : save.named).c_str());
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
    size_t markers = sizeof(kPrefix) - 1 + 1 + kRandomLength + kSuffixLength;
    // Compared as names are found, without regard to case: ".ZSAVE" names the same file.
    const auto sameIgnoringCase = [](const char* pszPart, const char* pszMarker) {
        for (; *pszMarker; ++pszPart, ++pszMarker) {
            if (AfxCp1252ToUpper(*pszPart) != AfxCp1252ToUpper(*pszMarker))
                return false;
        }
        return true;
    };
    return length > markers && sameIgnoringCase(name, kPrefix) && sameIgnoringCase(name + length - kSuffixLength, kSuffix);
}
