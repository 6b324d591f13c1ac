// Files saved as one change: written in order, and put back, the last written first, when one fails.
#include "settings/FileChange.h"

#include "tests/suite/DriveRootFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kFolder = "Users/Public/Change/";

CString PathOf(const std::string& name)
{
    return ("C:\\Users\\Public\\Change\\" + name).c_str();
}

FileWrite WriteBytes(const std::string& name, const std::string& bytes)
{
    return ThrowingFileWrite([=] {
        CFile file(PathOf(name), CFile::modeCreate | CFile::modeWrite);
        file.Write(bytes.data(), UINT(bytes.size()));
        file.Close();
    });
}

class FileChange : public ::testing::Test {
protected:
    void SetUp() override
    {
        Put(kFolder + "a.dat", "alt a\r\n");
        Put(kFolder + "b.dat", "");
    }
    // a, b and the new c, then a again; the step nFailing (from 0) fails without writing.
    BOOL SaveFailingAt(size_t nFailing, FileChangeFailure& rFailure)
    {
        const std::vector<std::pair<std::string, std::string>> steps = {
            {"a.dat", "neu a 1"}, {"b.dat", "neu b"}, {"c.dat", "neu c"}, {"a.dat", "neu a 2"}};
        CFileChange change;
        for (size_t i = 0; i < steps.size(); ++i) {
            FileWrite write = WriteBytes(steps[i].first, steps[i].second);
            // As the framework's save fails: a missing file appears, empty, an existing one stays.
            if (i == nFailing)
                write = [name = steps[i].first](CString& rReason) {
                    if (!std::filesystem::exists(Native(kFolder + name)))
                        Put(kFolder + name, "");
                    return rReason = "kein Platz", FALSE;
                };
            change.Add(PathOf(steps[i].first), write);
        }
        return change.Save(rFailure);
    }
};

TEST_F(FileChange, WritesEveryFileInOrder)
{
    FileChangeFailure failure;
    EXPECT_TRUE(SaveFailingAt(SIZE_MAX, failure));
    EXPECT_EQ(Content(kFolder + "a.dat"), "neu a 2");
    EXPECT_EQ(Content(kFolder + "b.dat"), "neu b");
    EXPECT_EQ(Content(kFolder + "c.dat"), "neu c");
}

// Whichever write fails, the change leaves the old files: a file that was missing is missing again.
TEST_F(FileChange, AFailedWriteLeavesTheOldFiles)
{
    for (size_t nFailing = 0; nFailing < 4; ++nFailing) {
        SetUp();
        FileChangeFailure failure;
        EXPECT_FALSE(SaveFailingAt(nFailing, failure));
        const char* const kFailingFile[] = {"a.dat", "b.dat", "c.dat", "a.dat"};
        EXPECT_EQ(failure.strPath, PathOf(kFailingFile[nFailing]));
        EXPECT_EQ(failure.strReason, "kein Platz");
        EXPECT_TRUE(failure.bRestored);
        EXPECT_EQ(Content(kFolder + "a.dat"), "alt a\r\n") << nFailing;
        EXPECT_EQ(Content(kFolder + "b.dat"), "") << nFailing;
        EXPECT_TRUE(std::filesystem::exists(Native(kFolder + "b.dat"))) << nFailing;
        EXPECT_FALSE(std::filesystem::exists(Native(kFolder + "c.dat"))) << nFailing;
    }
}

// A file that is there but cannot be read could not be put back: it fails before it is written.
TEST_F(FileChange, AFileThatCannotBeReadIsNotWritten)
{
    PutFolderInPlaceOf(kFolder + "c.dat");
    FileChangeFailure failure;
    EXPECT_FALSE(SaveFailingAt(SIZE_MAX, failure));
    EXPECT_EQ(failure.strPath, PathOf("c.dat"));
    EXPECT_NE(failure.strReason.Find("c.dat"), -1);
    EXPECT_EQ(Content(kFolder + "a.dat"), "alt a\r\n");
    EXPECT_EQ(Content(kFolder + "b.dat"), "");
    EXPECT_TRUE(std::filesystem::is_directory(Native(kFolder + "c.dat")));
}

}  // namespace
