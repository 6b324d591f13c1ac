// The journal's own lock: while another process holds it (its change in flight), a roll-forward at a
// start leaves the journal alone and a change waits for it, then gives up naming it; a lock file
// that cannot be used stops what needs it; the kernel lets the lock go with its holder.
#include "suite/ChangeJournal.h"

#include "platform/test/afxtestscript.h"

#include "ChangeJournalFixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

const std::string kLockFile = InData(".~Aenderungsjournal.lock.zsave");
const CString kLockPath = CString(kDataFolder) + "\\.~Aenderungsjournal.lock.zsave";

// Another process holding the journal's lock, as a program in the middle of a change does, until it
// is killed.
class OtherProcessHoldingTheLock {
public:
    OtherProcessHoldingTheLock()
    {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        m_child = fork();
        if (m_child == 0) {
            const int fd = open(Native(kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
            const char cHeld = fd >= 0 && flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
            (void)!write(ready[1], &cHeld, 1);
            for (;;)
                pause();
        }
        close(ready[1]);
        char cHeld = 'n';
        m_bHolding = m_child > 0 && read(ready[0], &cHeld, 1) == 1 && cHeld == 'y';
        close(ready[0]);
    }
    ~OtherProcessHoldingTheLock() { End(); }
    OtherProcessHoldingTheLock(const OtherProcessHoldingTheLock&) = delete;
    OtherProcessHoldingTheLock& operator=(const OtherProcessHoldingTheLock&) = delete;

    bool Holding() const { return m_bHolding; }
    void End()
    {
        if (m_child <= 0)
            return;
        kill(m_child, SIGKILL);
        waitpid(m_child, nullptr, 0);
        m_child = -1;
    }

private:
    pid_t m_child = -1;
    bool m_bHolding = false;
};

TEST_F(ChangeJournal, AStartLeavesAJournalAloneWhileAnotherProcessHoldsItsLock)
{
    PutJournal(Text(ChangeJournalBytes(kBasePath, kChange)));
    const std::string journal = Content(kJournal);
    OtherProcessHoldingTheLock other;
    ASSERT_TRUE(other.Holding());
    {
        CTestScript script;
        FinishJournaledChangeAtStart();
        EXPECT_TRUE(script.MessageBoxes().empty());
    }
    EXPECT_TRUE(FinishJournaledChange(kBasePath));
    EXPECT_TRUE(IsOld());
    EXPECT_EQ(Content(kJournal), journal);

    // Its holder killed, the change it left is the next start's to complete.
    other.End();
    EXPECT_TRUE(FinishJournaledChange(kBasePath));
    EXPECT_TRUE(IsNew());
    EXPECT_FALSE(fs::exists(Native(kJournal)));
}

// A change waits for the other's to end; one that does not end within ten seconds stops this one
// before it writes anything, with the lock named.
TEST_F(ChangeJournal, AChangeWhileAnotherProcessHoldsTheLockWaitsThenWritesNothing)
{
    OtherProcessHoldingTheLock other;
    ASSERT_TRUE(other.Holding());
    AfxUseManualClock(1781000000);
    const int64_t nStarted = AfxClockMilliseconds();
    FileChangeFailure failure;
    EXPECT_FALSE(SaveFilesAsOneChange(kBasePath, InTheDataFolder(kChange), failure));
    const int64_t nWaited = AfxClockMilliseconds() - nStarted;
    AfxUseRealClock();
    EXPECT_GE(nWaited, 10000);
    EXPECT_LT(nWaited, 11000);
    EXPECT_EQ(failure.strPath, kLockPath);
    EXPECT_EQ(failure.strReason, "Beim Zugriff auf " + kLockPath + " ist eine Sperrverletzung aufgetreten.");
    EXPECT_TRUE(failure.bRestored);
    EXPECT_FALSE(failure.bEarlierChangeUnfinished);
    EXPECT_TRUE(IsOld());
    EXPECT_FALSE(fs::exists(Native(kJournal)));

    other.End();
    EXPECT_TRUE(SaveFilesAsOneChange(kBasePath, InTheDataFolder(kChange), failure));
    EXPECT_TRUE(IsNew());
    EXPECT_TRUE(fs::is_regular_file(Native(kLockFile)));
    EXPECT_TRUE(AfxIsTemporarySaveName(kLockPath));
}

// A folder in the lock file's place: a journal there cannot be completed and stops every change,
// each told with the lock file's name; with no journal, a roll-forward has nothing to do.
TEST_F(ChangeJournal, ALockFileThatCannotBeUsedStopsWhatNeedsIt)
{
    PutFolderInPlaceOf(kLockFile);
    EXPECT_TRUE(FinishJournaledChange(kBasePath));
    FileChangeFailure failure;
    EXPECT_FALSE(SaveFilesAsOneChange(kBasePath, InTheDataFolder(kChange), failure));
    EXPECT_EQ(failure.strPath, kLockPath);
    EXPECT_EQ(failure.strReason, "Der Zugriff auf " + kLockPath + " wurde verweigert.");
    EXPECT_TRUE(IsOld());

    PutJournal(Text(ChangeJournalBytes(kBasePath, kChange)));
    failure = FileChangeFailure();
    EXPECT_FALSE(FinishJournaledChange(kBasePath, &failure));
    EXPECT_TRUE(failure.bEarlierChangeUnfinished);
    EXPECT_EQ(failure.strPath, kLockPath);
    EXPECT_NE(failure.strReason.Find("Der Zugriff auf " + kLockPath + " wurde verweigert."), -1);
    EXPECT_TRUE(IsOld());
    EXPECT_TRUE(fs::exists(Native(kJournal)));
}

} // namespace
