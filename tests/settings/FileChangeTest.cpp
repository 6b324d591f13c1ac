// Files saved as one change: each gets its last bytes, and a change that fails at any step of the
// disk leaves the old files, or, when even putting them back failed, the new ones at the next start.
#include "settings/FileChange.h"

#include "settings/SettingFiles.h"
#include "tests/settings/FailureSweep.h"
#include "tests/suite/DriveRootFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using namespace zentavo;

namespace {

CString PathOf(const std::string& name)
{
    return CString(kDataFolder) + "\\" + name.c_str();
}

class FileChange : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::remove_all(Native(kData));
        Put(InData("a.dat"), "alt a\r\n");
        Put(InData("b.dat"), "");
    }
    // a, b and the new c, then a again.
    static BOOL Save(FileChangeFailure& rFailure)
    {
        CFileChange change(kBasePath);
        change.Add(PathOf("a.dat"), "neu a 1");
        change.Add(PathOf("b.dat"), "neu b");
        AddSettingString(change, PathOf("c.dat"), "neu\nc");
        change.Add(PathOf("a.dat"), "neu a 2");
        return change.Save(rFailure);
    }
    static bool IsOld()
    {
        return Content(InData("a.dat")) == "alt a\r\n" && Content(InData("b.dat")) == ""
            && std::filesystem::exists(Native(InData("b.dat"))) && !std::filesystem::exists(Native(InData("c.dat")));
    }
    static bool IsNew()
    {
        return Content(InData("a.dat")) == "neu a 2" && Content(InData("b.dat")) == "neu b"
            && Content(InData("c.dat")) == "neu\r\nc";
    }
};

TEST_F(FileChange, WritesEveryFileWithItsLastBytes)
{
    FileChangeFailure failure;
    EXPECT_TRUE(Save(failure));
    EXPECT_TRUE(IsNew());
    EXPECT_FALSE(std::filesystem::exists(Native(InData(kChangeJournalName))));
}

// Whichever step fails, on a disk that stays full or with one I/O error, the change leaves the old
// files (a file that was missing is missing again) and says which file failed; where it could not
// put them back, the next start gives the new ones.
TEST_F(FileChange, AFailedStepLeavesTheOldFiles)
{
    const long nPoints = FailurePointsOf([] { FileChangeFailure failure; Save(failure); });
    ASSERT_GT(nPoints, 0);
    for (bool bPersistent : {false, true}) {
        for (long n = 1; n <= nPoints; ++n) {
            SetUp();
            FileChangeFailure failure;
            BOOL bSaved = TRUE;
            FailingAt(n, bPersistent, [&] { bSaved = Save(failure); });
            const std::string where = "step " + std::to_string(n) + (bPersistent ? " and later" : "");
            if (bSaved) {
                EXPECT_TRUE(IsNew()) << where;
                continue;
            }
            EXPECT_FALSE(failure.strReason.IsEmpty()) << where;
            EXPECT_NE(failure.strReason.Find(failure.strPath), -1) << where;
            EXPECT_EQ(failure.strReason.Find(kChangeJournalName), -1) << where;
            if (failure.bRestored) {
                EXPECT_TRUE(IsOld()) << where;
                EXPECT_FALSE(std::filesystem::exists(Native(InData(kChangeJournalName)))) << where;
            } else {
                EXPECT_TRUE(bPersistent) << "one failed step was put back " << where;
                FinishJournaledChange(kBasePath);
                EXPECT_TRUE(IsNew()) << where;
            }
        }
    }
}

// A file that is there but cannot be read could not be put back: it fails before any is written.
class FileChangeOfADamagedFile : public FileChange, public ::testing::WithParamInterface<FileDamage> {};

// A file that cannot be read cannot be put back: the change stops before it writes, at once.
TEST_P(FileChangeOfADamagedFile, WritesNothing)
{
    PutDamageInPlaceOf(InData("c.dat"), GetParam());
    const auto damaged = std::filesystem::symlink_status(Native(InData("c.dat"))).type();
    FileChangeFailure failure;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(Save(failure));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    EXPECT_EQ(failure.strPath, PathOf("c.dat"));
    EXPECT_NE(failure.strReason.Find("c.dat"), -1);
    EXPECT_TRUE(failure.bRestored);
    EXPECT_EQ(Content(InData("a.dat")), "alt a\r\n");
    EXPECT_EQ(Content(InData("b.dat")), "");
    EXPECT_EQ(std::filesystem::symlink_status(Native(InData("c.dat"))).type(), damaged);
}

INSTANTIATE_TEST_SUITE_P(Table, FileChangeOfADamagedFile,
                         ::testing::Values(FileDamage::Fifo, FileDamage::Folder, FileDamage::ReadError, FileDamage::FarTooLarge),
                         [](const ::testing::TestParamInfo<FileDamage>& info) { return FileDamageName(info.param); });

}  // namespace
