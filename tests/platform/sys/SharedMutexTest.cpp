// The mutex held in a folder that several accounts share: whoever holds it, whatever runtime folder
// that program meets its own in, the next is refused; the kernel frees it with its holder.
#include "platform/afx.h"

#include "SysTestProcess.h"
#include "platform/test/accounts.h"
#include "platform/test/failpoints.h"
#include "platform/test/runtimefolder.h"
#include "platform/test/tempfolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char kName[] = "KeinDoppelstart";
const char kLockName[] = ".~KeinDoppelstart.lock.zsave";

class SharedMutex : public ::testing::Test {
protected:
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
    // A helper process that takes the shared mutex from a runtime folder of its own.
    std::unique_ptr<HelperProcess> HolderWithItsOwnRuntimeFolder()
    {
        CTestRuntimeFolder theirs;
        return std::make_unique<HelperProcess>(QStringList{"sharedmutex", QString::fromStdString(m_folder), kName});
    }
    std::string Lock() const { return m_folder + "/" + kLockName; }
    // What one more taker meets; its handle goes again at once.
    DWORD TakeAndLetGo() const
    {
        HANDLE hMutex = AfxCreateSharedMutex(m_folder.c_str(), kName);
        const DWORD dwError = GetLastError();
        if (hMutex)
            CloseHandle(hMutex);
        return dwError;
    }

    CTestRuntimeFolder m_runtime;
    std::string m_folder = AfxTestMakeTemporaryFolder("zentavo-shared");
};

TEST_F(SharedMutex, AHolderWithAnotherRuntimeFolderRefusesUsUntilItIsKilled)
{
    std::unique_ptr<HelperProcess> holder = HolderWithItsOwnRuntimeFolder();
    ASSERT_EQ(holder->ReadLine(), "held");

    EXPECT_EQ(TakeAndLetGo(), DWORD(ERROR_ALREADY_EXISTS));
    // The runtime folders do not meet: only the shared folder keeps the second out.
    HANDLE hOwn = CreateMutexA(NULL, TRUE, kName);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
    CloseHandle(hOwn);

    holder->Kill();
    EXPECT_EQ(TakeAndLetGo(), DWORD(ERROR_SUCCESS));
}

TEST_F(SharedMutex, WeHoldItAndASecondHandleOrProcessIsRefused)
{
    HANDLE hHeld = AfxCreateSharedMutex(m_folder.c_str(), kName);
    ASSERT_NE(hHeld, nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
    EXPECT_EQ(TakeAndLetGo(), DWORD(ERROR_ALREADY_EXISTS));
    EXPECT_EQ(HolderWithItsOwnRuntimeFolder()->ReadLine(), "exists");

    CloseHandle(hHeld);
    EXPECT_EQ(HolderWithItsOwnRuntimeFolder()->ReadLine(), "held");
}

TEST_F(SharedMutex, ZentavosAndOrvadasNamesAreHeldSideBySide)
{
    HANDLE hZentavo = AfxCreateSharedMutex(m_folder.c_str(), "KeinDoppelstart");
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
    HANDLE hOrvada = AfxCreateSharedMutex(m_folder.c_str(), "KeinDoppelstartDatenbank");
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
    CloseHandle(hOrvada);
    CloseHandle(hZentavo);
}

// Finders and copies pass the lock file over; it is made under the umask, so that the accounts of
// a group can open it, and it stays after its holder.
TEST_F(SharedMutex, TheLockFileIsHiddenAndMadeUnderTheUmask)
{
    const mode_t previous = umask(002);
    HANDLE hHeld = AfxCreateSharedMutex(m_folder.c_str(), kName);
    umask(previous);
    ASSERT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
    struct stat st {};
    ASSERT_EQ(lstat(Lock().c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0664u);
    EXPECT_TRUE(AfxIsTemporarySaveName(kLockName));
    CFileFind finder;
    std::vector<std::string> found;
    for (BOOL bMore = finder.FindFile(CString(m_folder.c_str()) + "/*.*"); bMore;) {
        bMore = finder.FindNextFile();
        if (!finder.IsDots())
            found.push_back(finder.GetFileName().GetString());
    }
    EXPECT_EQ(found, std::vector<std::string>{});
    CloseHandle(hHeld);
    EXPECT_TRUE(fs::is_regular_file(Lock()));
}

// Another account of the group made it, readable to us only: it serves all the same.
TEST_F(SharedMutex, ALockFileOfAnotherAccountServes)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root gives a file to another account here";
    std::ofstream(Lock()).flush();
    ASSERT_EQ(lchown(Lock().c_str(), 12345, 12345), 0);
    ASSERT_EQ(chmod(Lock().c_str(), 0444), 0);
    std::unique_ptr<HelperProcess> holder = HolderWithItsOwnRuntimeFolder();
    ASSERT_EQ(holder->ReadLine(), "held");
    EXPECT_EQ(TakeAndLetGo(), DWORD(ERROR_ALREADY_EXISTS));
}

// The shared folder is another account's link to a private folder: no lock file is made or opened there.
TEST_F(SharedMutex, NoLockFileIsMadeThroughAnotherAccountsFolderLink)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root makes another account's link here";
    const std::string privat = m_folder + "/privat";
    fs::create_directory(privat);
    fs::create_directory_symlink(privat, m_folder + "/Data");
    AfxTestGiveToAccount(m_folder + "/Data", kTestOtherAccount);
    CFileException error;
    EXPECT_EQ(AfxCreateSharedMutex((m_folder + "/Data").c_str(), kName, &error), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    EXPECT_EQ(error.m_cause, CFileException::accessDenied);
    EXPECT_EQ(error.m_strFileName, AfxWindowsPath(m_folder + "/Data/" + kLockName));
    EXPECT_TRUE(fs::is_empty(privat));
}

// One start under the umask 077 made the lock file: the other accounts of the shop may still open
// it, so nobody is locked out for good.
TEST_F(SharedMutex, ALockFileMadeUnderAClosedUmaskServesEveryAccount)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root runs a program as another account here";
    for (fs::path folder = fs::path(m_folder).parent_path(); folder != folder.root_path(); folder = folder.parent_path()) {
        if ((fs::status(folder).permissions() & fs::perms::others_exec) == fs::perms::none)
            GTEST_SKIP() << "another account cannot pass through " << folder;
    }
    ASSERT_EQ(chmod(m_folder.c_str(), 0755), 0);
    const mode_t previous = umask(077);
    HANDLE hHeld = AfxCreateSharedMutex(m_folder.c_str(), kName);
    umask(previous);
    ASSERT_NE(hHeld, nullptr);
    struct stat st {};
    ASSERT_EQ(lstat(Lock().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    EXPECT_EQ(HelperProcess({"sharedmutex", QString::fromStdString(m_folder), kName}, 12345).ReadLine(), "exists");
    CloseHandle(hHeld);
    EXPECT_EQ(HelperProcess({"sharedmutex", QString::fromStdString(m_folder), kName}, 12345).ReadLine(), "held");
}

// An earlier start left the lock file closed to the others: its owner opens it up, only ever adding
// reading; another account's file keeps the mode its owner gave it.
TEST_F(SharedMutex, ItsOwnerLetsEveryoneReadTheLockFile)
{
    std::ofstream(Lock()).flush();
    ASSERT_EQ(chmod(Lock().c_str(), 0620), 0);
    EXPECT_EQ(TakeAndLetGo(), DWORD(ERROR_SUCCESS));
    EXPECT_EQ(fs::status(Lock()).permissions(), fs::perms(0664));
    if (geteuid() != 0)
        return;
    ASSERT_EQ(chmod(Lock().c_str(), 0600), 0);
    ASSERT_EQ(lchown(Lock().c_str(), 12345, 12345), 0);
    EXPECT_EQ(TakeAndLetGo(), DWORD(ERROR_SUCCESS));
    EXPECT_EQ(fs::status(Lock()).permissions(), fs::perms(0600));
}

// A file system that refuses locks (NFS without its lock daemon, a FUSE file system) is no holder
// elsewhere: both kinds of mutex refuse, naming their lock file and the system's reason.
struct RefusedLock {
    const char* pszName;
    int nErrno;
    const char* pszReason;
};

const RefusedLock kRefusedLocks[] = {
    {"NoLocksAvailable", ENOLCK, "keine Sperren verfügbar (ENOLCK)"},
    {"LocksNotSupported", EOPNOTSUPP, "Sperren werden nicht unterstützt (EOPNOTSUPP)"},
};

class SharedMutexLockRefused : public SharedMutex, public ::testing::WithParamInterface<RefusedLock> {
protected:
    void TearDown() override
    {
        AfxArmFailPoints(0, 0, false);
        SharedMutex::TearDown();
    }
    void RefuseTheNextLock() { AfxArmFailPoints(1, GetParam().nErrno, false, {"lock"}); }
    void ExpectNamed(const CFileException& error, const std::string& lock)
    {
        EXPECT_EQ(error.m_cause, CFileException::lockViolation);
        EXPECT_EQ(error.m_lOsError, GetParam().nErrno);
        char szText[512];
        error.GetErrorMessage(szText, sizeof szText);
        EXPECT_EQ(CString(szText), AfxWindowsPath(lock) + " lässt sich auf diesem Dateisystem nicht sperren: "
                                       + GetParam().pszReason + ".");
    }
};

TEST_P(SharedMutexLockRefused, IsARefusalNamingTheFileAndWhy)
{
    RefuseTheNextLock();
    CFileException error;
    EXPECT_EQ(AfxCreateSharedMutex(m_folder.c_str(), kName, &error), nullptr);
    ExpectNamed(error, Lock());

    RefuseTheNextLock();
    EXPECT_EQ(CreateMutexA(NULL, TRUE, kName), nullptr);
    CFileException runtimeError;
    ASSERT_TRUE(AfxGetMutexLockFileError(&runtimeError));
    ExpectNamed(runtimeError, m_runtime.Path() + "/mutex/KeinDoppelstart.lock");
    EXPECT_FALSE(AfxGetRuntimeFolderError(nullptr));

    // Where locks are taken again, nobody holds either.
    AfxArmFailPoints(0, 0, false);
    EXPECT_EQ(TakeAndLetGo(), DWORD(ERROR_SUCCESS));
    HANDLE hRuntime = CreateMutexA(NULL, TRUE, kName);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
    EXPECT_FALSE(AfxGetMutexLockFileError(nullptr));
    CloseHandle(hRuntime);
}

INSTANTIATE_TEST_SUITE_P(Table, SharedMutexLockRefused, ::testing::ValuesIn(kRefusedLocks),
                         [](const ::testing::TestParamInfo<RefusedLock>& info) { return std::string(info.param.pszName); });

// What stands in the lock file's place and is never opened, followed or made through; the start
// is refused, naming the file.
struct Obstacle {
    const char* pszName;
    void (*make)(const std::string& lock, const std::string& folder);
    int nCause;
};

const Obstacle kObstacles[] = {
    {"LinkToAPrivateFile",
     [](const std::string& lock, const std::string& folder) {
         std::ofstream(folder + "/privat").flush();
         fs::create_symlink(folder + "/privat", lock);
     },
     CFileException::accessDenied},
    {"LinkToNowhere", [](const std::string& lock, const std::string& folder) { fs::create_symlink(folder + "/neu", lock); },
     CFileException::accessDenied},
    {"Fifo", [](const std::string& lock, const std::string&) { ASSERT_EQ(mkfifo(lock.c_str(), 0666), 0); },
     CFileException::accessDenied},
    {"Folder", [](const std::string& lock, const std::string&) { fs::create_directory(lock); }, CFileException::accessDenied},
    {"NoFolder", [](const std::string&, const std::string& folder) { fs::remove_all(folder); }, CFileException::badPath},
};

class SharedMutexObstacle : public SharedMutex, public ::testing::WithParamInterface<Obstacle> {};

TEST_P(SharedMutexObstacle, RefusesAndNamesTheLockFile)
{
    GetParam().make(Lock(), m_folder);
    CFileException error;
    EXPECT_EQ(AfxCreateSharedMutex(m_folder.c_str(), kName, &error), nullptr);
    EXPECT_NE(GetLastError(), DWORD(ERROR_SUCCESS));
    EXPECT_EQ(error.m_cause, GetParam().nCause);
    EXPECT_EQ(error.m_strFileName, AfxWindowsPath(Lock()));
    EXPECT_FALSE(fs::exists(m_folder + "/neu"));
    if (fs::exists(m_folder + "/privat")) {
        EXPECT_EQ(fs::file_size(m_folder + "/privat"), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SharedMutexObstacle, ::testing::ValuesIn(kObstacles),
                         [](const ::testing::TestParamInfo<Obstacle>& info) { return std::string(info.param.pszName); });

} // namespace
