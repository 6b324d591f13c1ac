// The start's guard: taken before anything is laid out, on a data folder that a first start makes
// for its lock file alone, on the copy a restore cut short is to put in the data folder's place, and
// never by root in another account's folders.
#include "suite/SingleInstance.h"

#include "suite/DataFolderSwap.h"
#include "platform/test/afxtestinput.h"
#include "platform/test/afxtestlook.h"
#include "platform/test/afxtestscript.h"
#include "platform/test/runtimefolder.h"

#include "DriveRootFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char kName[] = "KeinDoppelstart";
const char kLockName[] = ".~KeinDoppelstart.lock.zsave";

// Every entry below the folder, by its path relative to it.
std::set<std::string> EntriesBelow(const fs::path& folder)
{
    std::set<std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        entries.insert(fs::relative(entry.path(), folder).string());
    return entries;
}

// Whether another start would find the data folder's guard held.
bool HeldOnTheDataFolder()
{
    HANDLE hMutex = AfxCreateSharedMutex(kDataFolder, kName);
    const bool bHeld = hMutex && GetLastError() == ERROR_ALREADY_EXISTS;
    if (hMutex)
        CloseHandle(hMutex);
    return bHeld;
}

class StartGuardTest : public ::testing::Test {
protected:
    void TearDown() override { ReleaseSingleInstance(m_guard.held); }

    CTestRuntimeFolder m_runtime;
    StartGuard m_guard;
};

TEST_F(StartGuardTest, AFirstStartMakesOnlyTheFoldersOfTheLockFileAndTakesItOnce)
{
    ASSERT_EQ(TakeStartGuard(kName, m_guard), InstanceGuard::First);
    EXPECT_EQ(EntriesBelow(AfxTestDriveRoot()),
              (std::set<std::string>{"Users", "Users/Public", "Users/Public/QUENTARO", "Users/Public/QUENTARO/Zentavo",
                                     "Users/Public/QUENTARO/Zentavo/Data", InData(kLockName)}));
    const SingleInstance held = m_guard.held;
    EXPECT_EQ(TakeStartGuard(kName, m_guard), InstanceGuard::First);
    EXPECT_EQ(m_guard.held.hRuntime, held.hRuntime);
    EXPECT_EQ(m_guard.held.hDataFolder, held.hDataFolder);
    EXPECT_TRUE(HeldOnTheDataFolder());
}

// Killed between the two renames of a restore: no data folder, the complete copy beside the old
// one. The lock is taken in the copy and goes with it into the data folder's place.
TEST_F(StartGuardTest, ARestoreCutShortIsGuardedInTheCopyThatBecomesTheDataFolder)
{
    const std::string install = "Users/Public/QUENTARO/Zentavo/";
    Put(install + ".Data-alt/Mwst.dat", "16");
    Put(install + ".Data-neu/Mwst.dat", "19");
    Put(install + ".Data-neu.komplett", "");
    ASSERT_EQ(TakeStartGuard(kName, m_guard), InstanceGuard::First);
    EXPECT_FALSE(fs::exists(Native(kData)));
    EXPECT_TRUE(fs::is_regular_file(Native(install + ".Data-neu/" + kLockName)));
    FinishInterruptedRestore("C:\\Users\\Public\\QUENTARO\\Zentavo");
    EXPECT_EQ(Content(InData("Mwst.dat")), "19");
    EXPECT_TRUE(HeldOnTheDataFolder());
}

TEST_F(StartGuardTest, ADataFolderThatCannotBeMadeRefusesTheStart)
{
    Put("Users/Public/QUENTARO", "keine Ordner");
    EXPECT_EQ(TakeStartGuard(kName, m_guard), InstanceGuard::Unusable);
    EXPECT_EQ(m_guard.strMessage, CString("Der Datenordner, in dem die Sperrdatei gegen einen zweiten Start liegt,\n"
                                          "konnte nicht angelegt werden:\n"
                                          "C:\\Users\\Public\\QUENTARO\\Zentavo enthält einen ungültigen Pfad.\n\n"
                                          "Das Programm wird nicht gestartet."));
    EXPECT_EQ(m_guard.held.hRuntime, nullptr);
}

// A folder in the lock file's place: the refusal says where the file lies on disk, and its box
// keeps that path whole on one row, as it keeps a Windows path.
TEST_F(StartGuardTest, TheLockFilesPlaceOnDiskStaysWholeInItsBox)
{
    PutFolderInPlaceOf(InData(kLockName));
    ASSERT_EQ(TakeStartGuard(kName, m_guard), InstanceGuard::Unusable);
    const std::string onDisk = (fs::path(AfxTestDriveRoot()) / InData(kLockName)).string();
    ASSERT_GE(m_guard.strMessage.Find(("Sie liegt auf der Festplatte unter\n" + onDisk).c_str()), 0) << m_guard.strMessage.GetString();
    CString strRows;
    CTestScript script;
    script.Live(AfxModalKind::MessageBox, [&] {
        strRows = AfxTestMessageBoxRows();
        AfxTestKey(nullptr, 0, VK_RETURN);
    });
    AfxMessageBox(m_guard.strMessage, MB_ICONSTOP | MB_OK);
    EXPECT_LT(strRows.Find("…"), 0) << strRows.GetString();
    EXPECT_GE(strRows.Find(("\n" + onDisk + "\n").c_str()), 0) << strRows.GetString();
}

// Root with a user's HOME (sudo -E) or a drive root another account shares: refused before
// anything is made, with the folder and its owner.
struct ForeignStart {
    const char* pszName;
    bool bDriveRootThere;
};

class RootInAnotherAccountsFolder : public StartGuardTest, public ::testing::WithParamInterface<ForeignStart> {};

TEST_P(RootInAnotherAccountsFolder, IsRefusedAndMakesNothing)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root gives a folder to another account here";
    const fs::path home = fs::path(AfxTestDriveRoot()) / "anna";
    const fs::path driveRoot = home / ".local/share/zentavo/drive_c";
    fs::create_directories(GetParam().bDriveRootThere ? driveRoot / kData : home);
    const std::set<std::string> before = EntriesBelow(home);
    ASSERT_EQ(chown(home.c_str(), 12345, 12345), 0);
    for (const std::string& entry : before)
        ASSERT_EQ(chown((home / entry).c_str(), 12345, 12345), 0);
    AfxSetDriveRoot(driveRoot.string());
    const InstanceGuard guard = TakeStartGuard(kName, m_guard);
    AfxSetDriveRoot(AfxTestDriveRoot());
    EXPECT_EQ(guard, InstanceGuard::ForeignFolder);
    EXPECT_EQ(m_guard.strMessage, "Als root ändert das Programm nichts in einem Ordner\neines anderen Kontos:\n" + CString(home.c_str())
                                      + " gehört 12345.\n\n"
                                        "Starten Sie das Programm als dieses Konto,\noder als root ohne dessen Umgebung (sudo ohne -E).");
    EXPECT_EQ(m_guard.held.hRuntime, nullptr);
    EXPECT_EQ(EntriesBelow(home), before);
}

INSTANTIATE_TEST_SUITE_P(Table, RootInAnotherAccountsFolder,
                         ::testing::Values(ForeignStart{"AUsersHomeWithoutADriveRoot", false},
                                           ForeignStart{"ADriveRootOfAnotherAccount", true}),
                         [](const ::testing::TestParamInfo<ForeignStart>& info) { return std::string(info.param.pszName); });

} // namespace
