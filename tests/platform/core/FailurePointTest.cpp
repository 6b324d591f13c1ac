// The failure points of the test support: a save failed at any of its steps (a write, the flush, the
// close, the rename) throws the cause the failure names and leaves the old file whole; a disk that
// stays full fails every later step too.
#include "platform/afx.h"
#include "platform/core/afxcrashpoint_p.h"
#include "platform/test/failpoints.h"

#include "CoreTestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace {

class FailurePointTest : public ::testing::Test {
protected:
    void SetUp() override { WriteNative(NativeData("Mwst.dat"), "19"); }
    void TearDown() override { AfxArmFailPoints(0, 0, false); }

    // A save of two writes: the points are the two writes, the flush, the close and the rename.
    static void Save()
    {
        CFile file(DataFile("Mwst.dat"), CFile::modeCreate | CFile::modeWrite);
        file.Write("7,", 2);
        file.Write("5", 1);
        file.Close();
    }
    // The cause of the save's exception, or none.
    static int FailedCause()
    {
        try {
            Save();
        } catch (CFileException* e) {
            const int cause = e->m_cause;
            e->Delete();
            return cause;
        }
        return CFileException::none;
    }
};

TEST_F(FailurePointTest, ASaveFailedAtEachStepThrowsItsCauseAndKeepsTheOldFile)
{
    const struct {
        long nAt;
        int nErrno;
        int nCause;
    } cases[] = {
        {1, ENOSPC, CFileException::diskFull}, {2, EIO, CFileException::hardIO},
        {3, ENOSPC, CFileException::diskFull}, {4, EIO, CFileException::hardIO},
        {5, ENOSPC, CFileException::diskFull},
    };
    for (const auto& c : cases) {
        AfxArmFailPoints(c.nAt, c.nErrno, false);
        EXPECT_EQ(FailedCause(), c.nCause) << "failed at point " << c.nAt;
        EXPECT_EQ(ReadNative(NativeData("Mwst.dat")), "19") << "failed at point " << c.nAt;
        EXPECT_EQ(CountEntries(NativeData("")), 1) << "a temporary is left after point " << c.nAt;
    }
    AfxArmFailPoints(6, ENOSPC, false);
    EXPECT_EQ(FailedCause(), CFileException::none);
    EXPECT_EQ(ReadNative(NativeData("Mwst.dat")), "7,5");
}

TEST_F(FailurePointTest, OnlyTheArmedPointFailsUnlessTheFailureStays)
{
    AfxArmFailPoints(1, ENOSPC, false);
    EXPECT_EQ(FailedCause(), CFileException::diskFull);
    EXPECT_EQ(FailedCause(), CFileException::none) << "the next save after a passing failure";
    EXPECT_EQ(ReadNative(NativeData("Mwst.dat")), "7,5");

    WriteNative(NativeData("Mwst.dat"), "19");
    AfxArmFailPoints(1, ENOSPC, true);
    EXPECT_EQ(FailedCause(), CFileException::diskFull);
    EXPECT_EQ(FailedCause(), CFileException::diskFull) << "the next save on a disk that stays full";
    EXPECT_EQ(ReadNative(NativeData("Mwst.dat")), "19");
}

// The rename and then the flush of its folder: a rename returns only once it is on disk, so a flush
// that fails is the rename's failure too.
TEST_F(FailurePointTest, ARenameFailsWithItsFileNamedAtTheRenameAndAtItsFlush)
{
    for (long nPoint : {1, 2}) {
        WriteNative(NativeData("Mwst.dat"), "19");
        AfxArmFailPoints(nPoint, EIO, false);
        try {
            CFile::Rename(DataFile("Mwst.dat"), DataFile("Mwst2.dat"));
            ADD_FAILURE() << "no exception at point " << nPoint;
        } catch (CFileException* e) {
            EXPECT_EQ(e->m_cause, CFileException::hardIO) << "point " << nPoint;
            EXPECT_EQ(e->m_strFileName, DataFile("Mwst.dat")) << "point " << nPoint;
            e->Delete();
        }
        AfxArmFailPoints(0, 0, false);
        // A failed rename leaves the name; one whose flush failed is done, but not known to be on disk.
        EXPECT_EQ(ReadNative(NativeData(nPoint == 1 ? "Mwst.dat" : "Mwst2.dat")), "19") << "point " << nPoint;
    }
}

// A new folder, like a rename, counts only once the folder holding it is on disk, and the folders
// above made with it (the drive root's, when drive C: is made with its first folder): each of those
// flushes fails the folder's making, a full disk as such, and takes the new folder away again.
TEST_F(FailurePointTest, ANewFolderFailsAtTheFlushOfEachFolderMadeToHoldIt)
{
    const std::string root = AfxGetDriveRoot();
    const struct {
        const char* pszName;
        std::string driveRoot;
        const char* pszFolder;
        long nFlushes;
    } cases[] = {
        {"in the data folder", root, "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Neu", 1},
        {"in a drive C: made with it", root + "/neu/drive_c", "C:\\Users", 3},
    };
    for (const auto& c : cases) {
        AfxSetDriveRoot(c.driveRoot);
        for (long nAt = 1; nAt <= c.nFlushes + 1; ++nAt) {
            for (int nErrno : {ENOSPC, EIO}) {
                std::filesystem::remove_all(root + "/neu");
                std::filesystem::remove(AfxNativePath(c.pszFolder));
                AfxArmFailPoints(nAt, nErrno, false);
                const BOOL bMade = CreateDirectoryA(c.pszFolder, NULL);
                const DWORD dwError = GetLastError();
                EXPECT_EQ(AfxFailPointsPassed(), std::min(nAt, c.nFlushes)) << c.pszName << ", point " << nAt;
                EXPECT_EQ(bMade, nAt > c.nFlushes) << c.pszName << ", point " << nAt;
                if (!bMade) {
                    EXPECT_EQ(dwError, DWORD(nErrno == ENOSPC ? ERROR_DISK_FULL : ERROR_ACCESS_DENIED)) << c.pszName;
                }
                EXPECT_EQ(std::filesystem::is_directory(AfxNativePath(c.pszFolder)), bool(bMade)) << c.pszName;
            }
        }
    }
    AfxSetDriveRoot(root);
}

} // namespace
