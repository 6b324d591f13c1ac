/*
 * Tests CFile and CStdioFile on a POSIX system with Windows paths: how opens fail and which cause
 * they report, binary reading and seeking, and names matched without regard to case. A truncating
 * open writes a save that replaces the target only at Close or at destruction, while an exception,
 * Abort, a kill or a write error leaves the old file and no leftover. Further tests cover Rename,
 * Remove, GetStatus, AfxExchangePaths with armed fail points, and a full disk reached through
 * /dev/full under Z:.
 */
#include "platform/afx.h"
#include "platform/test/failpoints.h"

#include "CoreTestFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

// Where the file system has them, a save's temporary has no name until it is complete.
bool AnonymousFilesWork(const std::string& folder)
{
    // O_TMPFILE asks for an unnamed file in the folder; where the file system refuses it, the kill
    // test cannot expect the folder to hold only one entry.
    int fd = open(folder.c_str(), O_TMPFILE | O_RDWR, 0600);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}

void MakeDataFolder()
{
    std::filesystem::create_directories(NativeData(""));
}

} // namespace

struct OpenFailure {
    const char* name;
    UINT flags;
    int cause;
};

class FileOpenFailure : public ::testing::TestWithParam<OpenFailure> {};

TEST_P(FileOpenFailure, ReportsTheCauseAndTheNameAsGiven)
{
    MakeDataFolder();
    std::filesystem::create_directories(NativeData("Ordner"));
    // The FIFO and a relative link to it are entries that are no regular files; together with
    // Ordner they make the three entries counted at the end.
    ASSERT_EQ(mkfifo(NativeData("Fifo.dat").c_str(), 0644), 0);
    std::filesystem::create_symlink("Fifo.dat", NativeData("Verweis.dat"));
    alarm(20); // an open that waits for a FIFO's other end ends the test process
    const OpenFailure& c = GetParam();
    CFile file;
    CFileException error;
    // The non-throwing Open with an error object and the throwing constructor must give the same
    // cause, and the reported name is the one passed in, not a resolved path.
    EXPECT_FALSE(file.Open(DataFile(c.name), c.flags, &error));
    EXPECT_EQ(error.m_cause, c.cause);
    EXPECT_EQ(error.m_strFileName, DataFile(c.name));
    // A failed Open leaves no handle behind.
    EXPECT_EQ(file.m_hFile, CFile::hFileNull);

    try {
        // The constructor throws a heap-allocated CFileException pointer, which the handler frees
        // with Delete.
        CStdioFile thrower(DataFile(c.name), c.flags);
        ADD_FAILURE() << "no exception";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, c.cause);
        e->Delete();
    }
    // Cancels the timeout once both opens have returned.
    alarm(0);
    // Only Ordner, Fifo.dat and Verweis.dat: no failed open, not even one with modeCreate, left a
    // file.
    EXPECT_EQ(CountEntries(NativeData("")), 3);
}

// A missing file is fileNotFound even for a plain write, a missing parent folder is badPath, and a
// folder is accessDenied. The FIFO and the link to it are refused in every mode rather than
// opened, since opening a FIFO would wait for its other end.
INSTANTIATE_TEST_SUITE_P(Core, FileOpenFailure, ::testing::Values(
    OpenFailure{"Fehlt.dat", CFile::modeRead, CFileException::fileNotFound},
    OpenFailure{"Fehlt.dat", CFile::modeWrite, CFileException::fileNotFound},
    OpenFailure{"Kein\\Ordner.dat", CFile::modeRead, CFileException::badPath},
    OpenFailure{"Kein\\Ordner.dat", CFile::modeCreate | CFile::modeWrite, CFileException::badPath},
    OpenFailure{"Ordner", CFile::modeRead, CFileException::accessDenied},
    OpenFailure{"Ordner", CFile::modeCreate | CFile::modeWrite, CFileException::accessDenied},
    // What is no regular file after its links is unreadable, never waited for.
    OpenFailure{"Fifo.dat", CFile::modeRead, CFileException::accessDenied},
    OpenFailure{"Fifo.dat", CFile::modeReadWrite, CFileException::accessDenied},
    OpenFailure{"Fifo.dat", CFile::modeWrite, CFileException::accessDenied},
    OpenFailure{"Fifo.dat", CFile::modeCreate | CFile::modeWrite, CFileException::accessDenied},
    OpenFailure{"Fifo.dat", CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite, CFileException::accessDenied},
    OpenFailure{"Verweis.dat", CFile::modeRead, CFileException::accessDenied},
    OpenFailure{"Verweis.dat", CFile::modeCreate | CFile::modeWrite, CFileException::accessDenied}));

TEST(File, ReadAndWriteOnAFileWhoseOpenFailedThrow)
{
    CFile file;
    EXPECT_FALSE(file.Open(DataFile("Fehlt.dat"), CFile::modeRead));
    char buffer[14];
    // A Read and then a Write on the file whose open failed; both must throw invalidFile rather
    // than act on hFileNull.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (attempt == 0)
                file.Read(buffer, sizeof(buffer));
            else
                file.Write("x", 1);
            ADD_FAILURE() << "no exception";
        } catch (CFileException* e) {
            EXPECT_EQ(e->m_cause, CFileException::invalidFile);
            e->Delete();
        }
    }
}

TEST(File, BinaryReadWriteSeekAndLength)
{
    MakeDataFolder();
    CFile out(DataFile("Bild.bmp"), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    // With typeBinary the embedded NUL and the CRLF are written as given, six bytes, and the
    // position stands at 6 afterwards.
    out.Write("BM\0\x01\r\n", 6);
    EXPECT_EQ(out.GetPosition(), 6u);
    out.Close();
    EXPECT_EQ(ReadNative(NativeData("Bild.bmp")), std::string("BM\0\x01\r\n", 6));

    // Opened with another case than on disk: the name is matched without regard to case, while
    // GetFilePath, GetFileName and GetFileTitle keep the spelling that was given.
    CFile in(DataFile("bild.BMP"), CFile::modeRead | CFile::shareDenyWrite);
    EXPECT_EQ(in.GetLength(), 6u);
    char buffer[8] = {};
    EXPECT_EQ(in.Read(buffer, 2), 2u);
    EXPECT_EQ(std::string(buffer, 2), "BM");
    // Seeking 2 before the end of the 6 bytes gives position 4; a read of 8 then returns the 2
    // bytes left, and a further read returns 0 at the end.
    EXPECT_EQ(in.Seek(-2, CFile::end), 4u);
    EXPECT_EQ(in.Read(buffer, 8), 2u);
    EXPECT_EQ(in.Read(buffer, 8), 0u);
    in.SeekToBegin();
    EXPECT_EQ(in.GetPosition(), 0u);
    EXPECT_EQ(in.GetFilePath(), CString(kData) + "bild.BMP");
    EXPECT_EQ(in.GetFileName(), CString("bild.BMP"));
    EXPECT_EQ(in.GetFileTitle(), CString("bild"));
}

TEST(File, AppendWritesInPlaceAfterSeekToEnd)
{
    MakeDataFolder();
    WriteNative(NativeData("Liste.dat"), "eins\r\n");
    // modeNoTruncate with modeCreate opens the existing file in place instead of starting a save,
    // so writes go straight to it.
    CStdioFile file(DataFile("Liste.dat"), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::typeText);
    file.SeekToEnd();
    file.WriteString("zwei\n");
    EXPECT_EQ(ReadNative(NativeData("Liste.dat")), "eins\r\nzwei\r\n"); // visible before Close
    file.Close();
    EXPECT_EQ(ReadNative(NativeData("Liste.dat")), "eins\r\nzwei\r\n");
}

TEST(File, CreateWithNoTruncateMakesAMissingFileInPlace)
{
    MakeDataFolder();
    // With modeNoTruncate a missing file is made at once under its own name, unlike the truncating
    // create tested below.
    CStdioFile file(DataFile("Neu.dat"), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
    EXPECT_TRUE(NativeExists(NativeData("Neu.dat")));
    file.Close();
    EXPECT_EQ(ReadNative(NativeData("Neu.dat")), "");
}

TEST(File, TruncatingSaveReplacesTheOldFileAtClose)
{
    MakeDataFolder();
    WriteNative(NativeData("Name.dat"), "alt\r\n");
    CStdioFile file(DataFile("Name.dat"), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    file.WriteString("neu\n");
    // Flush reaches only the save, not the target; the old content stays until Close puts the new
    // file in its place.
    file.Flush();
    EXPECT_EQ(ReadNative(NativeData("Name.dat")), "alt\r\n");
    file.Close();
    EXPECT_EQ(ReadNative(NativeData("Name.dat")), "neu\r\n");
    // The swap left no temporary beside the file.
    EXPECT_EQ(CountEntries(NativeData("")), 1);
}

// A file written anew appears only whole, at Close: a kill before leaves no empty file of its name.
TEST(File, AMissingTargetAppearsOnlyWholeAtClose)
{
    MakeDataFolder();
    CFile file(DataFile("Name.dat"), CFile::modeCreate | CFile::modeWrite);
    EXPECT_FALSE(NativeExists(NativeData("Name.dat")));
    file.Write("x", 1);
    EXPECT_FALSE(NativeExists(NativeData("Name.dat")));
    file.Close();
    EXPECT_EQ(ReadNative(NativeData("Name.dat")), "x");
}

// Without an old file to take them from, the new one gets the bits a new file gets: 0666 less the umask.
TEST(File, ANewFileGetsTheModeOfTheUmask)
{
    MakeDataFolder();
    // 027 masks group write and every bit for others, so 0666 becomes 0640; the old mask is
    // restored before the mode is checked.
    const mode_t saved = umask(027);
    CFile file(DataFile("Name.dat"), CFile::modeCreate | CFile::modeWrite);
    file.Write("x", 1);
    file.Close();
    umask(saved);
    struct stat st {};
    ASSERT_EQ(stat(NativeData("Name.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(File, TheDestructorCommitsLikeClose)
{
    MakeDataFolder();
    WriteNative(NativeData("Zahl.dat"), "1");
    {
        // Leaving the scope without Close commits the write just as Close would.
        CFile file(DataFile("Zahl.dat"), CFile::modeCreate | CFile::modeWrite);
        file.Write("2", 1);
    }
    EXPECT_EQ(ReadNative(NativeData("Zahl.dat")), "2");
}

TEST(File, AnExceptionWhileWritingLeavesTheOldFileWholeAndNoTemporary)
{
    MakeDataFolder();
    WriteNative(NativeData("Rechnung.dat"), "alter Inhalt\r\n");
    try {
        CStdioFile file(DataFile("Rechnung.dat"), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        file.WriteString("halb geschrie");
        // During the unwinding the destructor discards the save, instead of committing it as it
        // does when the scope is left normally.
        AfxThrowFileException(CFileException::diskFull, ENOSPC, DataFile("Rechnung.dat"));
    } catch (CFileException* e) {
        e->Delete();
    }
    EXPECT_EQ(ReadNative(NativeData("Rechnung.dat")), "alter Inhalt\r\n");
    EXPECT_EQ(CountEntries(NativeData("")), 1);
}

TEST(File, AbortDiscardsTheSave)
{
    MakeDataFolder();
    WriteNative(NativeData("Rechnung.dat"), "alt");
    CFile file(DataFile("Rechnung.dat"), CFile::modeCreate | CFile::modeWrite);
    file.Write("neu", 3);
    // Abort ends the save without committing it and leaves no temporary.
    file.Abort();
    EXPECT_EQ(ReadNative(NativeData("Rechnung.dat")), "alt");
    EXPECT_EQ(CountEntries(NativeData("")), 1);
}

TEST(File, AProcessKilledWhileWritingLeavesTheOldFileWhole)
{
    MakeDataFolder();
    WriteNative(NativeData("Rechnung.dat"), "alter Inhalt\r\n");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The child opens a truncating save, writes half, signals through the pipe and waits; the
    // parent then kills it with SIGKILL, so no destructor or handler can run.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CFile file(DataFile("Rechnung.dat"), CFile::modeCreate | CFile::modeWrite);
        file.Write("neuer, halb", 11);
        (void)!write(ready[1], "w", 1);
        pause();
        _exit(0);
    }
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(ReadNative(NativeData("Rechnung.dat")), "alter Inhalt\r\n");
    // Only with unnamed temporaries can the folder be sure to hold one entry; elsewhere a named
    // leftover may remain after the kill, and the listing below checks that CFileFind hides it.
    if (AnonymousFilesWork(NativeData(""))) {
        EXPECT_EQ(CountEntries(NativeData("")), 1);
    }
    CFileFind find;
    ASSERT_TRUE(find.FindFile(DataFile("*.*")));
    int names = 0;
    // FindNextFile returns FALSE on the last entry after making it current, so that entry is still
    // counted before the loop stops; the dots entries are skipped.
    for (BOOL more = TRUE; more;) {
        more = find.FindNextFile();
        if (!find.IsDots())
            ++names;
    }
    EXPECT_EQ(names, 1); // a named leftover would stay invisible
}

TEST(File, RenameRemoveAndStatus)
{
    MakeDataFolder();
    WriteNative(NativeData("logo.BMP"), "BM");
    // A rename that changes only the case of the same file is allowed.
    CFile::Rename(DataFile("logo.BMP"), DataFile("Logo.bmp"));
    EXPECT_TRUE(NativeExists(NativeData("Logo.bmp")));
    EXPECT_FALSE(NativeExists(NativeData("logo.BMP")));

    WriteNative(NativeData("Anderes.bmp"), "BM");
    try {
        // LOGO.bmp matches Logo.bmp without regard to case, so this rename would replace an
        // existing file and must throw.
        CFile::Rename(DataFile("Anderes.bmp"), DataFile("LOGO.bmp"));
        ADD_FAILURE() << "a rename over another file must fail";
    } catch (CFileException* e) {
        e->Delete();
    }
    EXPECT_TRUE(NativeExists(NativeData("Anderes.bmp")));

    CFileStatus status;
    // GetStatus finds the file under another case and reports the spelling on disk in
    // m_szFullName.
    EXPECT_TRUE(CFile::GetStatus(DataFile("logo.bmp"), status));
    EXPECT_EQ(status.m_size, 2u);
    EXPECT_STREQ(status.m_szFullName, DataFile("Logo.bmp"));
    CFile::Remove(DataFile("LOGO.BMP"));
    EXPECT_FALSE(CFile::GetStatus(DataFile("Logo.bmp"), status));
    try {
        CFile::Remove(DataFile("Logo.bmp"));
        ADD_FAILURE() << "no exception";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
        e->Delete();
    }
}

// Two names traded in one step, or nothing changed: a missing name, a file system without the
// exchange, a failed exchange or a failed flush of its folder (traded back).
TEST(File, ExchangeTradesTwoNamesOrChangesNothing)
{
    const auto put = [] {
        std::filesystem::remove_all(NativeData(""));
        WriteNative(NativeData("Neu/Stand.txt"), "neu");
        WriteNative(NativeData("Alt/Stand.txt"), "alt");
    };
    put();
    // Names given in another case than on disk resolve to the existing folders; Done means the two
    // folders traded their contents.
    EXPECT_EQ(AfxExchangePaths(DataFile("neu"), DataFile("ALT")), AfxExchange::Done);
    EXPECT_EQ(ReadNative(NativeData("Alt/Stand.txt")), "neu");
    EXPECT_EQ(ReadNative(NativeData("Neu/Stand.txt")), "alt");

    put();
    EXPECT_EQ(AfxExchangePaths(DataFile("Neu"), DataFile("Fehlt")), AfxExchange::Failed);
    // The environment variable set here makes the exchange report Unsupported and leave both
    // folders as they were.
    setenv("ZENTAVO_NO_RENAME_EXCHANGE", "1", 1);
    EXPECT_EQ(AfxExchangePaths(DataFile("Neu"), DataFile("Alt")), AfxExchange::Unsupported);
    unsetenv("ZENTAVO_NO_RENAME_EXCHANGE");
    for (long nAt : {1, 2}) {   // the exchange, then the flush of its folder
        // Arms an EIO failure at the first fail point, the exchange itself, or at the second, the
        // flush of its folder, after which the exchange is traded back; arming with 0 and 0 turns
        // the fail points off.
        AfxArmFailPoints(nAt, EIO, false);
        EXPECT_EQ(AfxExchangePaths(DataFile("Neu"), DataFile("Alt")), AfxExchange::Failed) << "failed at point " << nAt;
        AfxArmFailPoints(0, 0, false);
    }
    // After every failed attempt each folder holds its original content.
    EXPECT_EQ(ReadNative(NativeData("Alt/Stand.txt")), "alt");
    EXPECT_EQ(ReadNative(NativeData("Neu/Stand.txt")), "neu");
}

TEST(File, AFullDiskRaisesDiskFull)
{
    // Z:\dev\full names /dev/full, where every write fails with ENOSPC; modeWrite without
    // modeCreate opens the device in place.
    CFile file("Z:\\dev\\full", CFile::modeWrite);
    try {
        file.Write("x", 1);
        ADD_FAILURE() << "no exception";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::diskFull);
        EXPECT_EQ(e->m_strFileName, CString("Z:\\dev\\full"));
        e->Delete();
    }
}

// In a child process whose files may not grow past 8 bytes: the save fails with diskFull, the old file stays.
TEST(File, AWriteErrorDuringASaveLeavesTheOldFileAndNoTemporary)
{
    MakeDataFolder();
    WriteNative(NativeData("Liste.dat"), "alt");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // With SIGXFSZ ignored, a write beyond RLIMIT_FSIZE fails with an error instead of killing
        // the process; the 12-byte write exceeds the 8-byte limit.
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {8, 8};
        setrlimit(RLIMIT_FSIZE, &limit);
        int cause = -1;
        try {
            CFile file(DataFile("Liste.dat"), CFile::modeCreate | CFile::modeWrite);
            file.Write("viel zu lang", 12);
        } catch (CFileException* e) {
            cause = e->m_cause;
            e->Delete();
        }
        // The cause travels back through the exit status, since expectations checked in the child
        // would not reach the parent's results.
        _exit(cause == CFileException::diskFull ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadNative(NativeData("Liste.dat")), "alt");
    EXPECT_EQ(CountEntries(NativeData("")), 1);
}
