/*
 * Stands in for other programs that touch a database file. It runs the sqlite3 command-line tool,
 * either once to collect a statement's output or kept running inside an open exclusive transaction
 * so that it holds a lock. It also puts a pass-through layer over SQLite's default file system
 * that fails every write while one process-wide flag is set. FillableDisk installs that layer on
 * first construction and only switches the flag. The layer stays registered for the rest of the
 * process; its destructor just clears the flag.
 */
#include "OtherDatabaseProcess.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>

// The SQL goes in as a single argument, so one call runs one batch. Failures are reported as
// non-fatal expectations, because ASSERT cannot be used in a function that returns a value, so
// whatever output there was is still returned.
std::string RunSqliteCommandLine(const std::string& nativePath, const std::string& sql)
{
    QProcess process;
    process.start("sqlite3", {"-batch", QString::fromStdString(nativePath), QString::fromUtf8(sql.data(), qsizetype(sql.size()))});
    EXPECT_TRUE(process.waitForFinished(10000)) << "sqlite3 did not finish";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    QByteArray out = process.readAllStandardOutput();
    return std::string(out.constData(), size_t(out.size()));
}

// The script is written to stdin without closing it, so the tool keeps waiting for more input and
// the transaction, with its lock, stays open. ".timeout 5000" lets it wait up to five seconds for
// a lock that someone else holds.
DatabaseLock::DatabaseLock(const std::string& nativePath)
{
    m_process.start("sqlite3", {"-batch", QString::fromStdString(nativePath)});
    // With .bail a refused lock ends the tool instead of printing the marker.
    m_process.write(".bail on\n.timeout 5000\nBEGIN EXCLUSIVE;\nSELECT 'gesperrt';\n");
    QByteArray out;
    // Output can arrive in pieces. The loop ends once the marker has been read, or when ten
    // seconds pass with no new output.
    while (!out.contains("gesperrt") && m_process.waitForReadyRead(10000))
        out += m_process.readAllStandardOutput();
    EXPECT_TRUE(out.contains("gesperrt")) << "no lock: " << m_process.readAllStandardError().toStdString();
}

DatabaseLock::~DatabaseLock()
{
    Release();
}

// Returns at once if the tool has already exited, whether through an earlier Release or because
// the lock was refused in the constructor, so the destructor can always call it.
void DatabaseLock::Release()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // ROLLBACK ends the exclusive transaction and drops the lock. Closing the write channel gives
    // the tool end of input, so it exits even if ".quit" was not reached.
    m_process.write("ROLLBACK;\n.quit\n");
    m_process.closeWriteChannel();
    EXPECT_TRUE(m_process.waitForFinished(10000)) << "the lock was not released";
}

namespace {

// A shim over SQLite's default file system: writes fail with SQLITE_FULL while the disk is full;
// everything else is passed on.
std::atomic<bool> g_bFull {false};
// SQLite's default file system as it was before the shim was registered. It is set once, and every
// forwarded call goes to it.
sqlite3_vfs* g_pRealVfs = nullptr;

// SQLite allocates szOsFile bytes for each open file. The shim header comes first and the real
// file's storage directly after it, so base must stay the first member for the casts to hold.
struct ShimFile {
    sqlite3_file base;
    sqlite3_file* pReal;
};

sqlite3_file* Real(sqlite3_file* file)
{
    return reinterpret_cast<ShimFile*>(file)->pReal;
}

// Every method except the write passes straight through to the real file.
int ShimClose(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int ShimRead(sqlite3_file* f, void* p, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), p, n, o); }
int ShimWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 o)
{
    // While the flag is set, a write returns SQLITE_FULL and touches nothing. Reads, truncation
    // and sync still go through.
    return g_bFull ? SQLITE_FULL : Real(f)->pMethods->xWrite(Real(f), p, n, o);
}
int ShimTruncate(sqlite3_file* f, sqlite3_int64 n) { return Real(f)->pMethods->xTruncate(Real(f), n); }
int ShimSync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int ShimFileSize(sqlite3_file* f, sqlite3_int64* p) { return Real(f)->pMethods->xFileSize(Real(f), p); }
int ShimLock(sqlite3_file* f, int n) { return Real(f)->pMethods->xLock(Real(f), n); }
int ShimUnlock(sqlite3_file* f, int n) { return Real(f)->pMethods->xUnlock(Real(f), n); }
int ShimCheckReservedLock(sqlite3_file* f, int* p) { return Real(f)->pMethods->xCheckReservedLock(Real(f), p); }
int ShimFileControl(sqlite3_file* f, int op, void* p) { return Real(f)->pMethods->xFileControl(Real(f), op, p); }
int ShimSectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int ShimDeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }

// Version 1: no shared memory and no memory mapping, which a rollback journal does not need.
const sqlite3_io_methods kShimMethods = {
    1, ShimClose, ShimRead, ShimWrite, ShimTruncate, ShimSync, ShimFileSize, ShimLock, ShimUnlock,
    ShimCheckReservedLock, ShimFileControl, ShimSectorSize, ShimDeviceCharacteristics,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

// The real file lives in the bytes just past the shim header, inside the block SQLite allocated.
// pMethods stays null when the real open fails, so no shim method is ever called on a file that
// was never opened.
int ShimOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* pOutFlags)
{
    ShimFile* shim = reinterpret_cast<ShimFile*>(file);
    shim->pReal = reinterpret_cast<sqlite3_file*>(shim + 1);
    shim->base.pMethods = nullptr;
    int rc = g_pRealVfs->xOpen(g_pRealVfs, name, shim->pReal, flags, pOutFlags);
    if (rc == SQLITE_OK)
        shim->base.pMethods = &kShimMethods;
    return rc;
}

// The local statics make the copy and the registration happen once per process, however many
// FillableDisk objects are made. The expectation is checked on every call.
void InstallShimOnce()
{
    static sqlite3_vfs shim = [] {
        g_pRealVfs = sqlite3_vfs_find(nullptr);
        sqlite3_vfs vfs = *g_pRealVfs;
        // Version 1 means SQLite uses only the version 1 members, so later-version pointers copied
        // from the real file system are never called with the shim as their object.
        vfs.iVersion = 1;
        // Room for both parts. For example, a real file object of 100 bytes needs sizeof(ShimFile)
        // + 100 here.
        vfs.szOsFile = int(sizeof(ShimFile)) + g_pRealVfs->szOsFile;
        vfs.zName = "test-full-disk";
        vfs.xOpen = ShimOpen;
        vfs.pAppData = nullptr;
        // The other calls take the real file system's own object.
        vfs.xDelete = [](sqlite3_vfs*, const char* z, int d) { return g_pRealVfs->xDelete(g_pRealVfs, z, d); };
        vfs.xAccess = [](sqlite3_vfs*, const char* z, int f, int* r) { return g_pRealVfs->xAccess(g_pRealVfs, z, f, r); };
        vfs.xFullPathname = [](sqlite3_vfs*, const char* z, int n, char* o) { return g_pRealVfs->xFullPathname(g_pRealVfs, z, n, o); };
        vfs.xDlOpen = [](sqlite3_vfs*, const char* z) { return g_pRealVfs->xDlOpen(g_pRealVfs, z); };
        vfs.xDlError = [](sqlite3_vfs*, int n, char* z) { g_pRealVfs->xDlError(g_pRealVfs, n, z); };
        vfs.xDlSym = [](sqlite3_vfs*, void* h, const char* z) { return g_pRealVfs->xDlSym(g_pRealVfs, h, z); };
        vfs.xDlClose = [](sqlite3_vfs*, void* h) { g_pRealVfs->xDlClose(g_pRealVfs, h); };
        vfs.xRandomness = [](sqlite3_vfs*, int n, char* z) { return g_pRealVfs->xRandomness(g_pRealVfs, n, z); };
        vfs.xSleep = [](sqlite3_vfs*, int n) { return g_pRealVfs->xSleep(g_pRealVfs, n); };
        vfs.xCurrentTime = [](sqlite3_vfs*, double* p) { return g_pRealVfs->xCurrentTime(g_pRealVfs, p); };
        vfs.xGetLastError = [](sqlite3_vfs*, int n, char* z) { return g_pRealVfs->xGetLastError(g_pRealVfs, n, z); };
        return vfs;
    }();
    // The second argument 1 makes the shim the default file system, so files opened from now on
    // without a named file system go through it.
    static const bool bRegistered = sqlite3_vfs_register(&shim, 1) == SQLITE_OK;
    EXPECT_TRUE(bRegistered);
}

} // namespace

FillableDisk::FillableDisk()
{
    InstallShimOnce();
}

// Clears the flag so later tests write normally. The shim itself stays registered.
FillableDisk::~FillableDisk()
{
    g_bFull = false;
}

void FillableDisk::SetFull(bool bFull)
{
    g_bFull = bFull;
}
