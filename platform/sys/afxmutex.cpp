#include "platform/sys/afxmutex.h"

#include "platform/sys/afxruntimefolder_p.h"

#include <cerrno>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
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

} // namespace

HANDLE CreateMutexA(LPSECURITY_ATTRIBUTES, BOOL, LPCSTR lpName)
{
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
    int fd = AfxOpenRuntimeFile(folder + "/" + AfxRuntimeFileName(lpName) + ".lock", O_RDWR | O_CREAT);
    if (fd < 0) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    MutexObject* mutex = NewHandle(fd);
    // flock belongs to the open file, so a second handle of this process is refused like another process.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        SetLastError(ERROR_SUCCESS);
    } else {
        ::close(fd);
        mutex->fd = -1;
        SetLastError(ERROR_ALREADY_EXISTS);
    }
    return mutex;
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
