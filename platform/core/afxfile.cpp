#include "platform/core/afxfile.h"

#include "platform/core/afxcrashpoint_p.h"
#include "platform/core/afxpath.h"
#include "platform/core/afxsafesave_p.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <utility>

namespace {

HANDLE HandleOf(int fd)
{
    return HANDLE(intptr_t(fd));
}

int AccessFlags(UINT nOpenFlags)
{
    switch (nOpenFlags & 3) {
    case CFile::modeWrite:
        return O_WRONLY;
    case CFile::modeReadWrite:
        return O_RDWR;
    default:
        return O_RDONLY;
    }
}

// What an open may reach besides a regular file: nothing to read from (a FIFO or a device would keep
// a reader waiting), for writing alone a device (/dev/full, /dev/null), never a FIFO.
bool Openable(const struct stat& st, int flags)
{
    return S_ISREG(st.st_mode) || ((flags & O_ACCMODE) == O_WRONLY && (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)));
}

// Opens in place without waiting: a folder cannot be opened as a file (EISDIR), and what is not
// openable after its links is refused as an unreadable file (EACCES) instead of waiting for a writer
// that never comes.
int OpenInPlace(const std::string& native, int flags)
{
    int fd = open(native.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == ENXIO) // a FIFO opened for writing has no reader
            errno = EACCES;
        return -1;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !Openable(st, flags)) {
        int err = S_ISDIR(st.st_mode) ? EISDIR : EACCES;
        close(fd);
        errno = err;
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

} // namespace

// Read without setting the umask, as other threads share it.
mode_t AfxNewFileMode()
{
    mode_t mask = 022;
    int fd = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        char buffer[4096];
        ssize_t n = read(fd, buffer, sizeof(buffer) - 1);
        close(fd);
        buffer[n > 0 ? n : 0] = '\0';
        if (const char* line = std::strstr(buffer, "\nUmask:"))
            mask = mode_t(std::strtoul(line + 7, nullptr, 8));
    }
    return 0666 & ~mask;
}

namespace {

// Checks that a save may write the target, a regular file after its links, whose permission bits the
// new content gets. Nothing is created: a file written anew appears only whole, at its rename, and for it its folder is checked.
bool PrepareSaveTarget(const std::string& native, mode_t& mode)
{
    struct stat st;
    if (stat(native.c_str(), &st) != 0) {
        std::string target;
        if (errno != ENOENT || !AfxFinalSaveTarget(native, target))
            return false;
        size_t slash = target.find_last_of('/');
        std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
        if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
            return false;
        mode = AfxNewFileMode();
        return true;
    }
    // Only a regular file is replaced: a device, a FIFO or a socket that a data file links to stays
    // what it is (a rename would put a file in its place, wherever it is).
    if (!S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EACCES;
        return false;
    }
    int fd = OpenInPlace(native, O_WRONLY);
    if (fd < 0)
        return false;
    mode = st.st_mode & 07777;
    close(fd);
    return true;
}

CString NameAfterLastBackslash(const CString& path)
{
    return path.Mid(path.ReverseFind('\\') + 1);
}

BOOL FailOpen(int err, LPCTSTR lpszFileName, CFileException* pError)
{
    if (pError) {
        pError->m_cause = CFileException::ErrnoToException(err, lpszFileName);
        pError->m_lOsError = err;
        pError->m_strFileName = lpszFileName;
    }
    return FALSE;
}

bool SameFile(const std::string& a, const std::string& b)
{
    struct stat sa, sb;
    return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string FolderHolding(const std::string& native)
{
    size_t slash = native.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : native.substr(0, slash);
}

bool FlushFolder(const std::string& folder)
{
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool bFlushed = AfxFailingStep("flush", [&] { return fsync(fd); }) == 0;
    int err = errno;
    close(fd);
    errno = err;
    return bFlushed;
}

} // namespace

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

CFile::CFile() : m_hFile(hFileNull)
{
}

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags) : m_hFile(hFileNull)
{
    OpenOrThrow(lpszFileName, nOpenFlags);
}

void CFile::OpenOrThrow(LPCTSTR lpszFileName, UINT nOpenFlags)
{
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CFile::~CFile()
{
    if (m_hFile == hFileNull)
        return;
    if (std::uncaught_exceptions() > m_nUncaughtAtOpen) {
        Abort();
        return;
    }
    try {
        EndFile(true);
    } catch (CException* e) {
        e->Delete();
    }
}

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    if (m_hFile != hFileNull)
        Abort();
    std::string native = AfxNativePath(lpszFileName);
    bool save = (nOpenFlags & modeCreate) && !(nOpenFlags & modeNoTruncate);
    int fd = -1;
    mode_t mode = 0644;
    AfxSaveTemporary temporary;
    // A write through a link, in place or by a save, goes only where the user's own links lead.
    if (std::string target; (AccessFlags(nOpenFlags) != O_RDONLY || (nOpenFlags & modeCreate)) && !AfxFinalSaveTarget(native, target))
        return FailOpen(errno, lpszFileName, pError);
    if (save) {
        if (PrepareSaveTarget(native, mode)) {
            if (AfxOpenSaveTemporary(native, mode, temporary))
                fd = temporary.fd;
            else if (errno == EACCES || errno == EPERM)
                save = false; // a folder that takes no new file: the writable file is written in place
            else
                return FailOpen(errno, lpszFileName, pError); // a full disk above all: the old file stays whole
        }
        if (!save)
            fd = OpenInPlace(native, AccessFlags(nOpenFlags));
    } else {
        fd = OpenInPlace(native, AccessFlags(nOpenFlags) | ((nOpenFlags & modeCreate) ? O_CREAT : 0));
    }
    if (fd < 0)
        return FailOpen(errno, lpszFileName, pError);
    m_hFile = HandleOf(fd);
    m_strFileName = AfxFullWindowsPath(lpszFileName);
    m_strSaveTarget = save ? temporary.target : std::string();
    m_strSaveTemporary = temporary.named;
    m_bOldContentPending = (nOpenFlags & modeCreate) && !(nOpenFlags & modeNoTruncate) && !save;
    m_bWriteFailed = false;
    m_nUncaughtAtOpen = std::uncaught_exceptions();
    return TRUE;
}

void CFile::CheckOpen() const
{
    if (m_hFile == hFileNull)
        AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
}

void CFile::DropOldContent()
{
    if (!m_bOldContentPending)
        return;
    AfxCrashPoint("truncate");
    if (AfxFailingStep("truncate", [&] { return ftruncate(Descriptor(), 0); }) != 0) {
        m_bWriteFailed = true;
        CFileException::ThrowOsError(errno, m_strFileName);
    }
    m_bOldContentPending = false;
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    CheckOpen();
    if (m_bOldContentPending)
        return 0;
    UINT done = 0;
    while (done < nCount) {
        ssize_t n = read(Descriptor(), static_cast<char*>(lpBuf) + done, nCount - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            CFileException::ThrowOsError(errno == EBADF ? EACCES : errno, m_strFileName);
        if (n == 0)
            break;
        done += UINT(n);
    }
    return done;
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    CheckOpen();
    DropOldContent();
    // A hidden temporary changes nothing anyone sees before its rename, which has a point of its own.
    if (m_strSaveTarget.empty())
        AfxCrashPoint("write");
    UINT done = 0;
    while (done < nCount) {
        const char* from = static_cast<const char*>(lpBuf) + done;
        ssize_t n = AfxFailingStep("write", [&] { return write(Descriptor(), from, nCount - done); });
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_bWriteFailed = true;
            CFileException::ThrowOsError(n < 0 ? (errno == EBADF ? EACCES : errno) : ENOSPC, m_strFileName);
        }
        done += UINT(n);
    }
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom)
{
    CheckOpen();
    DropOldContent();
    int whence = nFrom == current ? SEEK_CUR : nFrom == end ? SEEK_END : SEEK_SET;
    off_t position = lseek(Descriptor(), off_t(lOff), whence);
    if (position < 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return ULONGLONG(position);
}

ULONGLONG CFile::GetLength() const
{
    CheckOpen();
    if (m_bOldContentPending)
        return 0;
    struct stat st;
    if (fstat(Descriptor(), &st) != 0)
        CFileException::ThrowOsError(errno, m_strFileName);
    return ULONGLONG(st.st_size);
}

ULONGLONG CFile::GetPosition() const
{
    CheckOpen();
    off_t position = lseek(Descriptor(), 0, SEEK_CUR);
    if (position < 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return ULONGLONG(position);
}

void CFile::Flush()
{
    // Writes go straight to the system; nothing is held back here.
}

void CFile::Close()
{
    EndFile(true);
}

void CFile::Abort()
{
    EndFile(false);
}

void CFile::EndFile(bool commitSave)
{
    if (m_hFile == hFileNull)
        return;
    int fd = Descriptor();
    m_hFile = hFileNull;
    std::string target, temporary;
    target.swap(m_strSaveTarget);
    temporary.swap(m_strSaveTemporary);
    if (target.empty()) {
        // An in-place save that wrote nothing ends as an empty file, unless it is abandoned.
        bool emptyNow = std::exchange(m_bOldContentPending, false) && commitSave;
        if (emptyNow)
            AfxCrashPoint("truncate");
        int err = emptyNow && AfxFailingStep("truncate", [&] { return ftruncate(fd, 0); }) != 0 ? errno : 0;
        if (close(fd) != 0 && errno != EINTR && !err)
            err = errno;
        if (err && commitSave)
            CFileException::ThrowOsError(err, m_strFileName);
        return;
    }
    AfxSaveTemporary pending {fd, target, temporary};
    if (!commitSave || m_bWriteFailed) {
        AfxDiscardSaveTemporary(pending);
        return;
    }
    if (!AfxFinishSaveTemporary(pending))
        CFileException::ThrowOsError(errno == ENOENT ? EACCES : errno, m_strFileName);
}

CString CFile::GetFileName() const
{
    return NameAfterLastBackslash(m_strFileName);
}

CString CFile::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot > 0 ? name.Left(dot) : name;
}

BOOL CFile::GetStatus(CFileStatus& rStatus) const
{
    return !m_strFileName.IsEmpty() && GetStatus(m_strFileName, rStatus);
}

void CFile::Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName)
{
    std::string source = AfxNativePath(lpszOldName);
    std::string existing = AfxNativePath(lpszNewName);
    struct stat st;
    if (lstat(existing.c_str(), &st) == 0 && !SameFile(source, existing))
        CFileException::ThrowOsError(EEXIST, lpszOldName);
    AfxCrashPoint("rename");
    std::string target = AfxNativePathKeepingName(lpszNewName);
    if (AfxFailingStep("rename", [&] { return rename(source.c_str(), target.c_str()); }) != 0)
        CFileException::ThrowOsError(errno, lpszOldName);
    // Done only once it is on disk: the folders that lost and gained the name are flushed.
    AfxCrashPoint("rename-flush");
    const std::string sourceFolder = FolderHolding(source), targetFolder = FolderHolding(target);
    if (!FlushFolder(targetFolder) || (sourceFolder != targetFolder && !FlushFolder(sourceFolder)))
        CFileException::ThrowOsError(errno, lpszOldName);
}

AfxExchange AfxExchangePaths(LPCTSTR lpszFirst, LPCTSTR lpszSecond)
{
    if (AfxTestExchangeUnsupported && AfxTestExchangeUnsupported())
        return AfxExchange::Unsupported;
    const std::string first = AfxNativePath(lpszFirst), second = AfxNativePath(lpszSecond);
    const auto exchange = [&] { return renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE); };
    AfxCrashPoint("rename");
    if (AfxFailingStep("rename", exchange) != 0)
        return errno == EINVAL || errno == ENOSYS || errno == ENOTSUP ? AfxExchange::Unsupported : AfxExchange::Failed;
    AfxCrashPoint("rename-flush");
    if (FlushFolder(FolderHolding(second)) && (FolderHolding(first) == FolderHolding(second) || FlushFolder(FolderHolding(first))))
        return AfxExchange::Done;
    // Trading back is the same step.
    exchange();
    return AfxExchange::Failed;
}

void CFile::Remove(LPCTSTR lpszFileName)
{
    const std::string native = AfxNativePath(lpszFileName);
    if (!AfxFolderLinksFollowable(native))
        CFileException::ThrowOsError(errno, lpszFileName);
    AfxCrashPoint("remove");
    if (unlink(native.c_str()) != 0)
        CFileException::ThrowOsError(errno, lpszFileName);
}

BOOL CFile::GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus)
{
    std::string native = AfxNativePath(lpszFileName);
    struct stat st;
    if (stat(native.c_str(), &st) != 0)
        return FALSE;
    rStatus.m_ctime = CTime(st.st_ctime);
    rStatus.m_mtime = CTime(st.st_mtime);
    rStatus.m_atime = CTime(st.st_atime);
    rStatus.m_size = ULONGLONG(st.st_size);
    rStatus.m_attribute = S_ISDIR(st.st_mode) ? directory : (access(native.c_str(), W_OK) != 0 ? readOnly : normal);
    CString full = AfxWindowsPath(native);
    std::strncpy(rStatus.m_szFullName, full.GetString(), MAX_PATH - 1);
    rStatus.m_szFullName[MAX_PATH - 1] = '\0';
    return TRUE;
}
