#include "platform/db/afxdbcopy_p.h"

#include "platform/core/afxcrashpoint_p.h"
#include "platform/core/afxmedium_p.h"
#include "platform/core/afxregularfile_p.h"
#include "platform/core/afxsafesave_p.h"
#include "platform/db/afxdbconnection_p.h"
#include "platform/db/afxdbcrashvfs_p.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

bool AfxHasDatabaseHeader(const char* pBytes, size_t nBytes)
{
    static const char header[16] = "SQLite format 3";   // with its NUL: 16 bytes
    return nBytes >= sizeof header && std::memcmp(pBytes, header, sizeof header) == 0;
}

namespace {

// Why a copy through the database failed, as an errno: the system's where the database kept it,
// else that of the database's result.
int FailureErrno(sqlite3* db)
{
    if (const int err = sqlite3_system_errno(db))
        return err;
    switch (sqlite3_errcode(db) & 0xFF) {
    case SQLITE_FULL:
        return ENOSPC;
    case SQLITE_PERM:
    case SQLITE_READONLY:
        return EACCES;
    default:
        return EIO;
    }
}

} // namespace

bool AfxIsDatabaseFile(const std::string& nativePath)
{
    char buffer[16] = {};
    if (!AfxIsRegularFile(nativePath))
        return false;
    std::ifstream in(nativePath, std::ios::binary);
    return in.read(buffer, sizeof buffer) && AfxHasDatabaseHeader(buffer, sizeof buffer);
}

bool AfxCopyDatabaseFile(const std::string& nativeSource, const std::string& nativeTarget, bool bInNewFolder)
{
    sqlite3* source = nullptr;
    sqlite3* target = nullptr;
    // Named as the layer's hidden temporary files, so file finders and copies never see the partial copy.
    size_t slash = nativeTarget.find_last_of('/');
    std::string pattern = nativeTarget.substr(0, slash + 1) + ".~" + nativeTarget.substr(slash + 1) + ".XXXXXX.zsave";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    int fd = ::mkostemps(buffer.data(), 6, O_CLOEXEC);
    if (fd < 0)
        return false;
    // mkostemps makes it 0600; SQLite keeps the bits of the file it opens.
    ::fchmod(fd, AfxNewFileMode());
    // A copy into a new folder flushes all it wrote at once, where its medium takes that flush.
    const bool bFlushLater = bInNewFolder && AfxWholeFlushReachesMedium(fd);
    ::close(fd);
    std::string partial = buffer.data();
    bool copied = false;
    if (sqlite3_open_v2(nativeSource.c_str(), &source, SQLITE_OPEN_READONLY, AfxDatabaseFileSystem()) == SQLITE_OK
        && sqlite3_open_v2(partial.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                           AfxDatabaseFileSystem()) == SQLITE_OK) {
        sqlite3_busy_timeout(source, kDatabaseBusyMilliseconds);
        if (bFlushLater)
            sqlite3_exec(target, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
        if (sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main")) {
            int rc = sqlite3_backup_step(backup, -1);
            copied = sqlite3_backup_finish(backup) == SQLITE_OK && rc == SQLITE_DONE;
        }
        // The copy keeps the source's single-file journal mode.
        copied = copied && sqlite3_exec(target, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    int err = copied ? 0 : FailureErrno(target ? target : source);
    sqlite3_close(target);
    sqlite3_close(source);
    if (copied) {
        AfxCrashPoint("rename");
        copied = AfxFailingStep("rename", [&] { return std::rename(partial.c_str(), nativeTarget.c_str()); }) == 0;
        err = errno;
    }
    if (!copied) {
        ::unlink(partial.c_str());
        errno = err;
    }
    return copied;
}
