// Journals of other builds: an earlier build's (version 1, under the name it knew) is judged by the
// files' times, the build before this one's (version 2) is completed, and the previous release, which
// drops a journal it cannot parse, passes over the journal of a change this build cut short, which
// this build then completes.
#include "suite/ChangeJournal.h"

#include "platform/test/afxtestscript.h"

#include "ChangeJournalFixture.h"
#include "EarlierBuildJournal.h"
#include "tests/settings/FailureSweep.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every file below the data folder, hidden ones too, with its bytes.
std::map<std::string, std::string> DataFolderFiles()
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(Native(kData))) {
        if (entry.is_regular_file())
            files[entry.path().string()] = AfxTestFileContent(entry.path());
    }
    return files;
}

// Earlier builds wrote journals that do not know what a file held, under the name they knew: a file
// written after the journal (by an older build that passes over it) makes such a journal stale, and
// one whose time cannot be told from the journal's (the same second, the same tick of a coarse
// clock) could be either: neither is replayed, and only the undecided one is told at the start. A
// roll-forward that cannot tell the user leaves it for the start.
TEST_F(ChangeJournal, AnEarlierBuildsJournalIsRolledOnlyOverFilesWrittenBeforeIt)
{
    const std::string kEarlierJournal = InData(kEarlierChangeJournalName);
    const fs::path list = Native(InData("RechnungListenfeldOffeneRechnungen.dat"));
    using std::chrono::milliseconds;
    const struct {
        const char* pszCase;
        milliseconds listAfterJournal;
        bool bRolledForward;
        bool bTold;
    } kCases[] = {
        {"the list written before", milliseconds(-5000), true, false},
        {"the list written after", milliseconds(5000), false, false},
        {"the list written later in the same second", milliseconds(500), false, false},
        {"the list written at the same time", milliseconds(0), false, true},
    };
    for (const auto& c : kCases) {
        PutOldFiles();
        Put(kEarlierJournal, EarlierBuildJournal(kChange));
        // A tenth of a second into a whole second, so that half a second later is the same second.
        const auto journalTime = std::chrono::floor<std::chrono::seconds>(fs::last_write_time(Native(kEarlierJournal)))
                               + milliseconds(100);
        fs::last_write_time(Native(kEarlierJournal), journalTime);
        fs::last_write_time(list, journalTime + c.listAfterJournal);
        if (c.bTold) {
            EXPECT_TRUE(FinishJournaledChange(kBasePath)) << c.pszCase;
            EXPECT_TRUE(fs::exists(Native(kEarlierJournal))) << c.pszCase;
        }
        CTestScript script;
        if (c.bTold)
            script.MessageBox(IDOK);
        FinishJournaledChangeAtStart();
        EXPECT_EQ(IsNew(), c.bRolledForward) << c.pszCase;
        EXPECT_EQ(IsOld(), !c.bRolledForward) << c.pszCase;
        EXPECT_FALSE(fs::exists(Native(kEarlierJournal))) << c.pszCase;
        ASSERT_EQ(script.MessageBoxes().size(), c.bTold ? 1u : 0u) << c.pszCase;
        if (c.bTold) {
            EXPECT_EQ(script.MessageBoxes()[0].strText,
                      CString("Eine unterbrochene Änderung der Daten aus einer früheren\n"
                              "Programmversion wurde verworfen, da sich nicht feststellen lässt,\n"
                              "ob diese Datei seitdem geändert wurde:\n"
                              "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\RechnungListenfeldOffeneRechnungen.dat\n"
                              "\n"
                              "Die Daten bleiben in ihrem jetzigen Stand."));
        }
    }
}

// The previous release reads the old name only: it completes a version 1 journal there and drops
// any other, as it dropped this build's journals while they went by that name; this build reads the
// old name too.
TEST_F(ChangeJournal, TheOldNameIsReadByBothBuildsAndAFirstVersionOnlyByThePreviousRelease)
{
    const std::string kOldName = InData(kEarlierChangeJournalName);
    ASSERT_EQ(std::string(kEarlierChangeJournalName), kPreviousReleaseJournalName);
    const struct {
        const char* pszCase;
        std::string journal;
        bool bPreviousRelease;
        bool bRolledForward;
    } kCases[] = {
        {"version 1, the previous release", EarlierBuildJournal(kChange), true, true},
        {"version 2, the previous release", SecondVersionJournal(ChangeJournalBytes(kBasePath, kChange)), true, false},
        {"version 3, the previous release", Text(ChangeJournalBytes(kBasePath, kChange)), true, false},
        {"version 1, this build", EarlierBuildJournal(kChange), false, true},
        {"version 2, this build", SecondVersionJournal(ChangeJournalBytes(kBasePath, kChange)), false, true},
        {"version 3, this build", Text(ChangeJournalBytes(kBasePath, kChange)), false, true},
    };
    for (const auto& c : kCases) {
        PutOldFiles();
        Put(kOldName, c.journal);
        fs::last_write_time(Native(InData("RechnungListenfeldOffeneRechnungen.dat")),
                            fs::last_write_time(Native(kOldName)) - std::chrono::seconds(5));
        if (c.bPreviousRelease)
            PreviousReleaseStart(Native(kData));
        else
            EXPECT_TRUE(FinishJournaledChange(kBasePath)) << c.pszCase;
        EXPECT_EQ(IsNew(), c.bRolledForward) << c.pszCase;
        EXPECT_EQ(IsOld(), !c.bRolledForward) << c.pszCase;
        EXPECT_FALSE(fs::exists(Native(kOldName))) << c.pszCase;
    }
}

// The build before this one wrote version 2 under this build's name, knowing no file that goes:
// this build completes such a journal, and one of version 2 that names a file that goes is damaged
// and dropped.
TEST_F(ChangeJournal, AJournalOfTheBuildBeforeIsCompletedAndKnowsNoFileThatGoes)
{
    PutReplacedRecord();
    const struct {
        const char* pszCase;
        std::string journal;
        bool bRolledForward;
    } kCases[] = {
        {"version 2", SecondVersionJournal(ChangeJournalBytes(kBasePath, kChange)), true},
        {"version 2 with a file that goes", SecondVersionJournal(ChangeJournalBytes(kBasePath, Replacing(kChange))), false},
        {"version 3 with a file that goes", Text(ChangeJournalBytes(kBasePath, Replacing(kChange))), true},
    };
    for (const auto& c : kCases) {
        PutOldFiles();
        PutReplacedRecord();
        PutJournal(c.journal);
        EXPECT_TRUE(FinishJournaledChange(kBasePath)) << c.pszCase;
        EXPECT_FALSE(fs::exists(Native(kJournal))) << c.pszCase;
        EXPECT_EQ(IsNew(), c.bRolledForward) << c.pszCase;
        EXPECT_EQ(IsOld(), !c.bRolledForward) << c.pszCase;
    }
    EXPECT_FALSE(ReplacedRecordThere()) << "the last journal removes it";
}

// A change cut short by a disk that failed for good after its journal was written (the list
// written, the record not, and the list not put back; with a record of another date that goes, that
// one removed too), then a start of the previous release: it changes nothing and removes nothing,
// and this build's next start completes the change.
TEST_F(ChangeJournal, ThePreviousReleasePassesOverAChangeCutShortThatThisBuildCompletes)
{
    for (const bool bReplacing : {false, true}) {
        const std::vector<ChangedFile> reversed(kChange.rbegin(), kChange.rend());
        const std::vector<ChangedFile> change = InTheDataFolder(bReplacing ? Replacing(reversed) : reversed);
        const auto prepare = [&] {
            PutOldFiles();
            if (bReplacing)
                PutReplacedRecord();
        };
        FileChangeFailure failure;
        const auto save = [&] { SaveFilesAsOneChange(kBasePath, change, failure); };
        prepare();
        const long nPoints = FailurePointsOf(save);
        ASSERT_TRUE(IsNew());
        for (long nAt = 1; nAt <= nPoints; ++nAt) {
            prepare();
            failure = FileChangeFailure();
            FailingAt(nAt, true, save);
            if (!failure.bRestored)
                break;
        }
        ASSERT_FALSE(failure.bRestored) << "no failure left the change to the next start";
        ASSERT_FALSE(IsOld() && ReplacedRecordThere() == bReplacing) << "the change is cut short, not undone";
        const std::map<std::string, std::string> cutShort = DataFolderFiles();

        PreviousReleaseStart(Native(kData));
        EXPECT_EQ(DataFolderFiles(), cutShort);

        CTestScript script;
        FinishJournaledChangeAtStart();
        EXPECT_TRUE(IsNew());
        EXPECT_FALSE(fs::exists(Native(kReplacedRecord)));
        EXPECT_FALSE(fs::exists(Native(kJournal)));
        EXPECT_TRUE(script.MessageBoxes().empty());
    }
}

} // namespace
