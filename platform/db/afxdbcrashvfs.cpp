/*
 * A SQLite file system wrapped around the default one, so that crash and fail points can act on
 * the database's own file operations. Each file it opens is a CrashFile header followed by the
 * default system's file in the same block, and every io method forwards to that inner file. Write
 * and truncate first pass a crash point and a fail point, sync passes only a fail point, and
 * delete passes only a crash point. The file system is registered once, on first use, and only
 * while crash or fail points are active.
 */
#include "platform/db/afxdbcrashvfs_p.h"

#include "platform/core/afxcrashpoint_p.h"

#include <sqlite3.h>

// Its own namespace: the layer is compiled in batches, where these short names would meet others.
namespace {
namespace crashvfs {

const char kName[] = "zentavo-test-points";

// Our file in front of the real one, which lies right behind it in the same allocation.
struct CrashFile {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file)
{
    // This cast is valid only because Open laid out the file as a CrashFile whose real member
    // points just past it.
    return reinterpret_cast<CrashFile*>(file)->real;
}

int Close(sqlite3_file* file)
{
    return Real(file)->pMethods->xClose(Real(file));
}
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    AfxCrashPoint("database-write");
    // A failure set at this point is returned before anything is written: ENOSPC becomes
    // SQLITE_FULL, so callers see a full disk, and any other error becomes a write I/O error.
    if (int err = AfxFailPoint("database-write"))
        return err == ENOSPC ? SQLITE_FULL : SQLITE_IOERR_WRITE;
    return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size)
{
    AfxCrashPoint("database-truncate");
    if (AfxFailPoint("database-truncate"))
        return SQLITE_IOERR_TRUNCATE;
    return Real(file)->pMethods->xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags)
{
    if (AfxFailPoint("database-flush"))
        return SQLITE_IOERR_FSYNC;
    return Real(file)->pMethods->xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level)
{
    return Real(file)->pMethods->xLock(Real(file), level);
}
int Unlock(sqlite3_file* file, int level)
{
    return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* result)
{
    return Real(file)->pMethods->xCheckReservedLock(Real(file), result);
}
int FileControl(sqlite3_file* file, int op, void* arg)
{
    return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}
int SectorSize(sqlite3_file* file)
{
    return Real(file)->pMethods->xSectorSize(Real(file));
}
int DeviceCharacteristics(sqlite3_file* file)
{
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}

// Version 1: no shared memory and no memory mapping, which the single-file journal needs neither of.
const sqlite3_io_methods kMethods = {
    1, Close, Read, Write, Truncate, Sync, FileSize, Lock, Unlock, CheckReservedLock, FileControl, SectorSize,
    DeviceCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

sqlite3_vfs* RealSystem(sqlite3_vfs* vfs)
{
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    CrashFile* crashFile = reinterpret_cast<CrashFile*>(file);
    // The inner file starts right after CrashFile. This holds because Registered makes szOsFile
    // sizeof(CrashFile) plus the default system's size.
    crashFile->real = reinterpret_cast<sqlite3_file*>(crashFile + 1);
    int rc = RealSystem(vfs)->xOpen(RealSystem(vfs), name, crashFile->real, flags, outFlags);
    // Without methods SQLite closes nothing; with ours it closes the real file through them.
    crashFile->base.pMethods = crashFile->real->pMethods ? &kMethods : nullptr;
    return rc;
}

int Delete(sqlite3_vfs* vfs, const char* name, int syncFolder)
{
    AfxCrashPoint("database-delete");
    return RealSystem(vfs)->xDelete(RealSystem(vfs), name, syncFolder);
}

sqlite3_vfs* Registered()
{
    static sqlite3_vfs vfs = [] {
        sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
        sqlite3_vfs ours = *real;
        ours.iVersion = real->iVersion < 2 ? real->iVersion : 2; // no system-call overrides
        ours.szOsFile = int(sizeof(CrashFile)) + real->szOsFile;
        ours.pNext = nullptr;
        ours.zName = kName;
        // pAppData keeps the default system so that RealSystem can pass Open and Delete on to it.
        ours.pAppData = real;
        ours.xOpen = Open;
        ours.xDelete = Delete;
        return ours;
    }();
    // The second argument 0 leaves this system non-default, so only opens that name it use it.
    // Both statics run once, and if registration fails, every later call returns nullptr.
    static const bool registered = sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
    return registered ? &vfs : nullptr;
}

} // namespace crashvfs
} // namespace

const char* AfxDatabaseFileSystem()
{
    // With no points active, returning nullptr makes sqlite3_open_v2 use SQLite's default file
    // system unchanged.
    if (!AfxCrashPointsActive() && !AfxFailPointsActive())
        return nullptr;
    return crashvfs::Registered() ? crashvfs::kName : nullptr;
}
