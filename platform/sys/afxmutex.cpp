#include "platform/sys/afxmutex.h"

#include "platform/core/afxcrashpoint_p.h"
#include "platform/core/afxpath.h"
#include "platform/core/afxsafesave_p.h"
#include "platform/sys/afxruntimefolder_p.h"

#include <cerrno>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a mutex handle points to: the lock file's descriptor, holding the lock or not.
struct MutexObject {
    int fd = -1;
};

// The open handles. A program holds its single-instance mutex for its whole life without keeping the
// handle; kept here, never destroyed, it stays reachable, as the open handle it is.
std::set<MutexObject*>& OpenHandles()
{
    static auto* handles = new std::set<MutexObject*>;
    return *handles;
}

MutexObject* NewHandle(int fd)
{
    auto* mutex = new MutexObject{fd};
    OpenHandles().insert(mutex);
    return mutex;
}

void FillError(CFileException* pError, int nErrno, const std::string& nativePath, int nCause)
{
    if (!pError)
        return;
    pError->m_strFileName = AfxWindowsPath(nativePath);
    pError->m_lOsError = nErrno;
    pError->m_cause = nCause;
}

void FillError(CFileException* pError, int nErrno, const std::string& nativePath)
{
    FillError(pError, nErrno, nativePath, CFileException::ErrnoToException(nErrno, AfxWindowsPath(nativePath)));
}

// A handle that holds fd's lock, or one that names a mutex held elsewhere (fd is then closed).
// NULL when the file system refuses the lock (no lock daemon on NFS, a FUSE file system without
// locks): nothing else is known to hold it, and the caller must not go on as if it did.
HANDLE LockedHandle(int fd, const std::string& path, CFileException* pError)
{
    // flock belongs to the open file, so a second handle of this process is refused like another process.
    if (AfxFailingStep("lock", [&] { return ::flock(fd, LOCK_EX | LOCK_NB); }) == 0) {
        SetLastError(ERROR_SUCCESS);
        return NewHandle(fd);
    }
    const int nErrno = errno;
    ::close(fd);
    if (nErrno == EWOULDBLOCK) {
        SetLastError(ERROR_ALREADY_EXISTS);
        return NewHandle(-1);
    }
    FillError(pError, nErrno, path, CFileException::lockViolation);
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
}

// Every account that may use the folder must open the lock file, whatever umask made it: its owner
// gives everyone read, only ever adding to the mode. (Writing is still asked for first: over NFS an
// flock is refused to a descriptor that cannot write.)
void LetEveryoneRead(int fd, const struct stat& st)
{
    if (st.st_uid == ::geteuid() && (st.st_mode & 0444) != 0444)
        (void)::fchmod(fd, (st.st_mode & 07777) | 0444);
}

// The lock file of a shared mutex: another account may have made it, under its own umask, so it is
// opened for reading where writing is refused (flock needs neither); never through a link, and never
// made where one lies or through another account's link on the way. Anything but a regular file is
// refused.
int OpenSharedLockFile(const std::string& path)
{
    if (!AfxFolderLinksFollowable(path))
        return -1;
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = ::open(path.c_str(), O_RDWR | flags);
        if (fd < 0 && (errno == EACCES || errno == EROFS))
            fd = ::open(path.c_str(), O_RDONLY | flags);
        if (fd < 0 && errno == ENOENT)
            fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | flags, 0666);
        if (fd < 0 && errno == EEXIST)
            continue; // made by another program in between
        if (fd < 0) {
            if (errno == ELOOP)
                errno = EACCES; // a link in its place
            return -1;
        }
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
            LetEveryoneRead(fd, st);
            return fd;
        }
        ::close(fd);
        errno = EACCES;
        return -1;
    }
    return -1;
}

// Why the last CreateMutexA failed at its lock file, for AfxGetMutexLockFileError.
struct MutexFileFailure {
    bool bFailed = false;
    CFileException error;
};

MutexFileFailure& LastMutexFileFailure()
{
    static MutexFileFailure failure;
    return failure;
}

} // namespace

HANDLE CreateMutexA(LPSECURITY_ATTRIBUTES, BOOL, LPCSTR lpName)
{
    MutexFileFailure& failure = LastMutexFileFailure();
    failure.bFailed = false;
    // Without a name nobody else can ask for it: it is ours alone.
    if (!lpName || !*lpName) {
        SetLastError(ERROR_SUCCESS);
        return NewHandle(-1);
    }
    std::string folder = AfxGetRuntimeSubFolder("mutex");
    if (folder.empty()) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return nullptr;
    }
    const std::string path = folder + "/" + AfxRuntimeFileName(lpName) + ".lock";
    int fd = AfxOpenRuntimeFile(path, O_RDWR | O_CREAT);
    if (fd < 0) {
        FillError(&failure.error, errno, path);
        failure.bFailed = true;
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    HANDLE hMutex = LockedHandle(fd, path, &failure.error);
    failure.bFailed = !hMutex;
    return hMutex;
}

HANDLE AfxCreateSharedMutex(LPCTSTR lpszFolder, LPCSTR lpName, CFileException* pError)
{
    const std::string path = AfxNativePath(lpszFolder) + "/.~" + AfxRuntimeFileName(lpName) + ".lock.zsave";
    const int fd = OpenSharedLockFile(path);
    if (fd < 0) {
        const int nErrno = errno;
        FillError(pError, nErrno, path);
        SetLastError(nErrno == ENOENT || nErrno == ENOTDIR ? ERROR_PATH_NOT_FOUND : ERROR_ACCESS_DENIED);
        return nullptr;
    }
    return LockedHandle(fd, path, pError);
}

BOOL AfxGetRuntimeFolderError(CFileException* pError)
{
    std::string folder;
    int nErrno = 0;
    if (!AfxGetRuntimeFolderRefusal(folder, nErrno))
        return FALSE;
    FillError(pError, nErrno, folder);
    return TRUE;
}

BOOL AfxGetMutexLockFileError(CFileException* pError)
{
    const MutexFileFailure& failure = LastMutexFileFailure();
    if (failure.bFailed && pError) {
        pError->m_cause = failure.error.m_cause;
        pError->m_lOsError = failure.error.m_lOsError;
        pError->m_strFileName = failure.error.m_strFileName;
    }
    return failure.bFailed;
}

BOOL CloseHandle(HANDLE hObject)
{
    auto* mutex = static_cast<MutexObject*>(hObject);
    if (!OpenHandles().erase(mutex)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (mutex->fd >= 0)
        ::close(mutex->fd);
    delete mutex;
    return TRUE;
}
