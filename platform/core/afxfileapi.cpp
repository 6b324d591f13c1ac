#include "platform/core/afxfileapi.h"

#include "platform/core/afxcrashpoint_p.h"
#include "platform/core/afxpath.h"
#include "platform/core/afxsafesave_p.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

DWORD AfxWin32ErrorOfErrno(int nErrno)
{
    switch (nErrno) {
    case 0:
        return ERROR_SUCCESS;
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
    case ENAMETOOLONG:
        return ERROR_PATH_NOT_FOUND;
    case EEXIST:
        return ERROR_ALREADY_EXISTS;
    case EBADF:
        return ERROR_INVALID_HANDLE;
    default:
        return ERROR_ACCESS_DENIED;
    }
}

namespace {

// ENOENT is "path not found" when the folder above is missing too.
BOOL Failed(const std::string& native)
{
    int err = errno;
    DWORD code = AfxWin32ErrorOfErrno(err);
    if (err == ENOENT) {
        size_t slash = native.find_last_of('/');
        struct stat st;
        if (slash != std::string::npos && slash > 0 && stat(native.substr(0, slash).c_str(), &st) != 0)
            code = ERROR_PATH_NOT_FOUND;
    }
    SetLastError(code);
    return FALSE;
}

DWORD AttributesOf(const std::string& native, const struct stat& st)
{
    if (S_ISDIR(st.st_mode))
        return FILE_ATTRIBUTE_DIRECTORY;
    return access(native.c_str(), W_OK) != 0 ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL;
}

// Seconds from 1 January 1601 to 1 January 1970.
constexpr int64_t kSecondsTo1970 = 11644473600;

FILETIME FileTimeOf(const struct timespec& time)
{
    const uint64_t nTicks = uint64_t(int64_t(time.tv_sec) + kSecondsTo1970) * 10000000u + uint64_t(time.tv_nsec) / 100u;
    return FILETIME{DWORD(nTicks), DWORD(nTicks >> 32)};
}

uint64_t TicksOf(const FILETIME& time)
{
    return uint64_t(time.dwHighDateTime) << 32 | time.dwLowDateTime;
}

} // namespace

DWORD GetFileAttributesA(LPCSTR lpFileName)
{
    std::string native = AfxNativePath(lpFileName);
    struct stat st;
    if (stat(native.c_str(), &st) != 0) {
        Failed(native);
        return INVALID_FILE_ATTRIBUTES;
    }
    return AttributesOf(native, st);
}

BOOL GetFileAttributesExA(LPCSTR lpFileName, GET_FILEEX_INFO_LEVELS, LPVOID lpFileInformation)
{
    const std::string native = AfxNativePath(lpFileName);
    struct stat st;
    if (stat(native.c_str(), &st) != 0)
        return Failed(native);
    auto* pData = static_cast<WIN32_FILE_ATTRIBUTE_DATA*>(lpFileInformation);
    pData->dwFileAttributes = AttributesOf(native, st);
    pData->ftCreationTime = FileTimeOf(st.st_ctim);
    pData->ftLastAccessTime = FileTimeOf(st.st_atim);
    pData->ftLastWriteTime = FileTimeOf(st.st_mtim);
    pData->nFileSizeHigh = DWORD(uint64_t(st.st_size) >> 32);
    pData->nFileSizeLow = DWORD(uint64_t(st.st_size));
    return TRUE;
}

LONG CompareFileTime(const FILETIME* lpFileTime1, const FILETIME* lpFileTime2)
{
    const uint64_t n1 = TicksOf(*lpFileTime1), n2 = TicksOf(*lpFileTime2);
    return n1 < n2 ? -1 : n1 > n2 ? 1 : 0;
}

namespace {

// Drive C: is always there on Windows; the folder that stands for it may not be yet, and is made
// with the first folder made in it. Its folders made are the drive root and those above it up to
// rFirstThere, the deepest that was there; errno is create_directories' own when it failed.
bool MadeDriveRootAbove(const std::string& native, std::string& rFirstThere)
{
    std::string root = AfxGetDriveRoot();
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    if (native.rfind(root + "/", 0) != 0 || native.find('/', root.size() + 1) != std::string::npos)
        return false;
    std::error_code ec;
    for (rFirstThere = root; !std::filesystem::exists(rFirstThere, ec) && rFirstThere.size() > 1;)
        rFirstThere = std::filesystem::path(rFirstThere).parent_path().string();
    if (!std::filesystem::create_directories(root, ec)) {
        errno = ec ? ec.value() : ENOENT;
        return false;
    }
    return true;
}

// A new folder is on disk only once the folder holding it is; so are the folders above it made
// with it, up to the one that was there.
bool FlushFoldersHolding(std::string folder, const std::string& firstThere)
{
    do {
        folder = std::filesystem::path(folder).parent_path().string();
        const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool bFlushed = AfxFailingStep("flush", [&] { return fsync(fd); }) == 0;
        const int nErrno = errno;
        close(fd);
        errno = nErrno;
        if (!bFlushed)
            return false;
    } while (folder.size() > firstThere.size() && folder != "/");
    return true;
}

} // namespace

BOOL CreateDirectoryA(LPCSTR lpPathName, LPSECURITY_ATTRIBUTES)
{
    std::string native = AfxNativePath(lpPathName);
    while (native.size() > 1 && native.back() == '/')
        native.pop_back();
    // Made only where a save may write: never through another account's link on the way.
    if (!AfxFolderLinksFollowable(native)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    AfxCrashPoint("mkdir");
    std::string firstThere = std::filesystem::path(native).parent_path().string();
    int nMade = mkdir(native.c_str(), 0777);
    if (nMade != 0 && errno == ENOENT && MadeDriveRootAbove(native, firstThere))
        nMade = mkdir(native.c_str(), 0777);
    if (nMade != 0 && errno == ENOENT) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    // A folder not known to be on disk is taken away again, so that a failure made nothing.
    if (nMade == 0 && !FlushFoldersHolding(native, firstThere)) {
        const int nErrno = errno;
        rmdir(native.c_str());
        errno = nErrno;
        nMade = -1;
    }
    if (nMade != 0) {
        if (errno == ENOSPC || errno == EDQUOT) {
            SetLastError(ERROR_DISK_FULL);
            return FALSE;
        }
        return Failed(native);
    }
    return TRUE;
}

BOOL DeleteFileA(LPCSTR lpFileName)
{
    std::string native = AfxNativePath(lpFileName);
    AfxCrashPoint("remove");
    if (unlink(native.c_str()) != 0)
        return Failed(native);
    return TRUE;
}

DWORD GetModuleFileNameA(HMODULE, LPSTR lpFilename, DWORD nSize)
{
    std::vector<char> buffer(4096);
    ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n < 0 || !lpFilename || nSize == 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    CString path = AfxWindowsPath(std::string(buffer.data(), size_t(n)));
    DWORD count = std::min<DWORD>(DWORD(path.GetLength()), nSize - 1);
    std::memcpy(lpFilename, path.GetString(), count);
    lpFilename[count] = '\0';
    return count;
}
