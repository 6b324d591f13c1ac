// Saves under conditions a data folder meets in use: folders that take no new file, a full disk,
// data files that are symbolic links, temporaries left behind by writers that died.
#include "platform/afx.h"

#include "CoreTestFiles.h"

#include "platform/test/failpoints.h"
#include "platform/test/fuseplace.h"
#include "platform/test/immutable.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>

namespace {

ino_t InodeOf(const std::string& native)
{
    struct stat st {};
    stat(native.c_str(), &st);
    return st.st_ino;
}

void Save(const char* name, const char* text)
{
    CStdioFile file(DataFile(name), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    file.WriteString(text);
    file.Close();
}

// Root passes every permission check of the file system; without these capabilities it is held to the
// mode bits like any other user, so a read-only folder refuses it too. Other users lose nothing.
class WithoutPermissionOverride {
public:
    WithoutPermissionOverride()
    {
        syscall(SYS_capget, &m_header, m_saved);
        __user_cap_data_struct reduced[2];
        std::memcpy(reduced, m_saved, sizeof reduced);
        for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            reduced[capability / 32].effective &= ~(1u << (capability % 32));
        syscall(SYS_capset, &m_header, reduced);
    }
    ~WithoutPermissionOverride() { syscall(SYS_capset, &m_header, m_saved); }
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

private:
    __user_cap_header_struct m_header {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] {};
};

bool SetFolderMode(const std::string& folder, bool refuse)
{
    return chmod(folder.c_str(), refuse ? 0555 : 0755) == 0;
}

struct RefusingFolder {
    const char* what;
    std::function<bool(const std::string&, bool)> refuse; // false: this system cannot make such a folder
};

void PrintTo(const RefusingFolder& c, std::ostream* os)
{
    *os << c.what;
}

class RefusingFolderTest : public ::testing::TestWithParam<RefusingFolder> {
protected:
    void SetUp() override
    {
        WriteNative(NativeData("Name.dat"), "alt\r\n");
        WriteNative(NativeData("Schreibgeschuetzt.dat"), "bleibt\r\n");
        chmod(NativeData("Schreibgeschuetzt.dat").c_str(), 0444);
        if (!GetParam().refuse(NativeData(""), true))
            GTEST_SKIP() << "no " << GetParam().what << " can be made here";
        m_bRefusing = true;
    }
    void TearDown() override
    {
        if (m_bRefusing)
            GetParam().refuse(NativeData(""), false);
    }

    WithoutPermissionOverride m_asAnyUser;
    bool m_bRefusing = false;
};

TEST_P(RefusingFolderTest, AWritableFileIsWrittenInPlace)
{
    ino_t before = InodeOf(NativeData("Name.dat"));
    CStdioFile file(DataFile("Name.dat"), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    EXPECT_EQ(file.GetLength(), 0u);
    file.WriteString("neu\n");
    EXPECT_EQ(ReadNative(NativeData("Name.dat")), "neu\r\n");
    file.Close();
    EXPECT_EQ(ReadNative(NativeData("Name.dat")), "neu\r\n");
    EXPECT_EQ(InodeOf(NativeData("Name.dat")), before);
    EXPECT_EQ(CountEntries(NativeData("")), 2);
}

// The old content goes with the first write, so a save abandoned before it loses nothing.
TEST_P(RefusingFolderTest, AnInPlaceSaveThatWroteNothingIsEmptyAtCloseAndWholeWhenAborted)
{
    struct Case {
        bool bAbort;
        const char* content;
    };
    for (const Case& c : {Case{false, ""}, Case{true, "alt\r\n"}}) {
        WriteNative(NativeData("Name.dat"), "alt\r\n");
        CFile file(DataFile("Name.dat"), CFile::modeCreate | CFile::modeReadWrite);
        char buffer[8];
        EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u);
        EXPECT_EQ(ReadNative(NativeData("Name.dat")), "alt\r\n");
        if (c.bAbort)
            file.Abort();
        else
            file.Close();
        EXPECT_EQ(ReadNative(NativeData("Name.dat")), c.content) << (c.bAbort ? "aborted" : "closed");
    }
}

TEST_P(RefusingFolderTest, AMissingOrReadOnlyFileIsRefusedAtOpen)
{
    for (const char* name : {"Neu.dat", "Schreibgeschuetzt.dat"}) {
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(DataFile(name), CFile::modeCreate | CFile::modeWrite, &error)) << name;
        EXPECT_EQ(error.m_cause, CFileException::accessDenied) << name;
        EXPECT_EQ(error.m_strFileName, DataFile(name)) << name;
        try {
            CStdioFile thrower(DataFile(name), CFile::modeCreate | CFile::modeWrite);
            ADD_FAILURE() << name << ": no exception";
        } catch (CFileException* e) {
            EXPECT_EQ(e->m_cause, CFileException::accessDenied) << name;
            e->Delete();
        }
    }
    EXPECT_EQ(ReadNative(NativeData("Schreibgeschuetzt.dat")), "bleibt\r\n");
    EXPECT_EQ(CountEntries(NativeData("")), 2);
}

INSTANTIATE_TEST_SUITE_P(Core, RefusingFolderTest, ::testing::Values(
    RefusingFolder{"read-only folder", SetFolderMode},
    // An immutable folder refuses new names with EPERM, while the files in it stay writable.
    RefusingFolder{"immutable folder", AfxTestSetImmutable}));

// Run in a child with a file system of its own whose every inode is taken: the temporary is refused
// with ENOSPC and the save must not fall back to writing in place.
std::string SaveOnAFullDisk()
{
    std::string folder = NativeData("");
    if (unshare(CLONE_NEWNS) != 0) {
        uid_t uid = getuid();
        gid_t gid = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return "skip: no mount namespace";
        WriteNative("/proc/self/setgroups", "deny");
        WriteNative("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
        WriteNative("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || mount("none", folder.c_str(), "tmpfs", 0, "nr_inodes=2,size=64k") != 0)
        return "skip: no file system of its own";
    WriteNative(folder + "Name.dat", "alt\r\n"); // the last free inode
    CFile file;
    CFileException error;
    BOOL bOpened = file.Open(DataFile("Name.dat"), CFile::modeCreate | CFile::modeWrite, &error);
    return std::string(bOpened ? "geöffnet" : "abgelehnt") + ", Ursache " + std::to_string(error.m_cause) + ", Inhalt "
        + ReadNative(folder + "Name.dat") + ", Namen " + std::to_string(CountEntries(folder));
}

TEST(SafeSave, ATemporaryRefusedForAFullDiskKeepsTheOldFileWhole)
{
    std::filesystem::create_directories(NativeData(""));
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string text = SaveOnAFullDisk();
        (void)!write(report[1], text.data(), text.size());
        _exit(0);
    }
    close(report[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    close(report[0]);
    waitpid(child, nullptr, 0);
    if (text.rfind("skip: ", 0) == 0)
        GTEST_SKIP() << text;
    EXPECT_EQ(text, "abgelehnt, Ursache " + std::to_string(CFileException::diskFull) + ", Inhalt alt\r\n, Namen 1");
}

struct LinkedFile {
    const char* what;
    std::function<void()> make; // Data\Name.dat as a link whose end is Ziel/Name.dat
};

void PrintTo(const LinkedFile& c, std::ostream* os)
{
    *os << c.what;
}

class LinkedDataFile : public ::testing::TestWithParam<LinkedFile> {};

TEST_P(LinkedDataFile, StaysALinkAndItsTargetGetsTheNewContent)
{
    std::filesystem::create_directories(NativeData(""));
    std::filesystem::create_directories(NativeUnderRoot("Ziel"));
    GetParam().make();
    std::string link = NativeData("Name.dat");
    std::string linkText = std::filesystem::read_symlink(link).string();

    Save("Name.dat", "neu\n");

    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::read_symlink(link).string(), linkText);
    EXPECT_EQ(ReadNative(NativeUnderRoot("Ziel/Name.dat")), "neu\r\n");
    EXPECT_EQ(CountEntries(NativeUnderRoot("Ziel")), 1);
    int links = std::filesystem::exists(std::filesystem::symlink_status(NativeData("Zwischen.dat"))) ? 2 : 1;
    EXPECT_EQ(CountEntries(NativeData("")), links);

    CStdioFile in(DataFile("Name.dat"), CFile::modeRead | CFile::typeText);
    CString line;
    EXPECT_TRUE(in.ReadString(line));
    EXPECT_EQ(line, CString("neu"));
}

INSTANTIATE_TEST_SUITE_P(Core, LinkedDataFile, ::testing::Values(
    LinkedFile{"relative", [] {
        WriteNative(NativeUnderRoot("Ziel/Name.dat"), "alt\r\n");
        std::filesystem::create_symlink("../../../../../Ziel/Name.dat", NativeData("Name.dat"));
    }},
    LinkedFile{"absolute", [] {
        WriteNative(NativeUnderRoot("Ziel/Name.dat"), "alt\r\n");
        std::filesystem::create_symlink(NativeUnderRoot("Ziel/Name.dat"), NativeData("Name.dat"));
    }},
    LinkedFile{"chain", [] {
        WriteNative(NativeUnderRoot("Ziel/Name.dat"), "alt\r\n");
        std::filesystem::create_symlink(NativeUnderRoot("Ziel/Name.dat"), NativeData("Zwischen.dat"));
        std::filesystem::create_symlink("Zwischen.dat", NativeData("Name.dat"));
    }},
    LinkedFile{"to a missing file", [] {
        std::filesystem::create_symlink(NativeUnderRoot("Ziel/Name.dat"), NativeData("Name.dat"));
    }}));

// What a data file may link to that is no file: a device made for the test (the zero device's
// numbers), a FIFO, a socket, a folder. False: this system cannot make one.
struct NoFileTarget {
    const char* what;
    std::function<bool(const std::string&)> make;
};

void PrintTo(const NoFileTarget& c, std::ostream* os)
{
    *os << c.what;
}

bool MakeSocket(const std::string& path)
{
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    bool made = fd >= 0 && path.size() < sizeof address.sun_path
        && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        close(fd);
    return made;
}

class LinkToNoFile : public ::testing::TestWithParam<NoFileTarget> {};

TEST_P(LinkToNoFile, IsRefusedAndNothingTakesItsPlace)
{
    std::filesystem::create_directories(NativeData(""));
    std::filesystem::create_directories(NativeUnderRoot("Geraete"));
    const std::string node = NativeUnderRoot("Geraete/Ziel");
    if (!GetParam().make(node))
        GTEST_SKIP() << "no " << GetParam().what << " can be made here";
    struct stat before {};
    ASSERT_EQ(lstat(node.c_str(), &before), 0);
    std::filesystem::create_symlink(node, NativeData("VersionInternet.dat"));

    CFile file;
    CFileException error;
    if (file.Open(DataFile("VersionInternet.dat"), CFile::modeCreate | CFile::modeWrite, &error)) {
        ADD_FAILURE() << "opened for a save";
        file.Write("XXX500XXX", 9);
        file.Close();
    }
    EXPECT_EQ(error.m_cause, CFileException::accessDenied);
    EXPECT_EQ(error.m_strFileName, DataFile("VersionInternet.dat"));

    struct stat after {};
    ASSERT_EQ(lstat(node.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_TRUE(std::filesystem::is_symlink(NativeData("VersionInternet.dat")));
    EXPECT_EQ(CountEntries(NativeUnderRoot("Geraete")), 1) << "nothing is made beside it";
    EXPECT_EQ(CountEntries(NativeData("")), 1);
}

INSTANTIATE_TEST_SUITE_P(Core, LinkToNoFile, ::testing::Values(
    NoFileTarget{"device", [](const std::string& path) { return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0; }},
    NoFileTarget{"FIFO", [](const std::string& path) { return mkfifo(path.c_str(), 0666) == 0; }},
    NoFileTarget{"socket", MakeSocket},
    NoFileTarget{"folder", [](const std::string& path) { return std::filesystem::create_directory(path); }}));

// A writer on a file system without anonymous temporaries: a named temporary beside the file, locked
// while it is written. Returns the child's pid once the temporary is there; the child then waits.
pid_t StartWriterHolding(const std::string& temporary)
{
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    pid_t child = fork();
    if (child == 0) {
        int fd = open(temporary.c_str(), O_CREAT | O_EXCL | O_RDWR, 0644);
        flock(fd, LOCK_EX);
        (void)!write(fd, "halb geschrie", 13);
        (void)!write(ready[1], "w", 1);
        pause();
        _exit(0);
    }
    char signal = 0;
    (void)!read(ready[0], &signal, 1);
    close(ready[0]);
    close(ready[1]);
    return child;
}

void Kill(pid_t child)
{
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

TEST(SafeSave, LeftoversOfDeadWritersGoAtTheNextSaveOfTheirFile)
{
    std::filesystem::create_directories(NativeData(""));
    WriteNative(NativeData("Name.dat"), "alt\r\n");
    WriteNative(NativeData("Name.dat.bak"), "Sicherung\r\n");
    const std::string dead = NativeData(".~Name.dat.Ab12Cd.zsave");
    const std::string live = NativeData(".~Name.dat.Ef34Gh.zsave");
    const std::string otherFile = NativeData(".~Name.dat.bak.Ij56Kl.zsave");
    Kill(StartWriterHolding(dead));
    Kill(StartWriterHolding(otherFile));
    pid_t liveWriter = StartWriterHolding(live);
    ASSERT_GT(liveWriter, 0);
    ASSERT_TRUE(NativeExists(dead));

    Save("Name.dat", "neu\n");
    EXPECT_EQ(ReadNative(NativeData("Name.dat")), "neu\r\n");
    EXPECT_FALSE(NativeExists(dead));
    EXPECT_TRUE(NativeExists(live));      // its writer lives on
    EXPECT_TRUE(NativeExists(otherFile)); // another file's, gone at that file's save

    Kill(liveWriter);
    Save("Name.dat", "neuer\n");
    EXPECT_FALSE(NativeExists(live));
    Save("Name.dat.bak", "neue Sicherung\n");
    EXPECT_FALSE(NativeExists(otherFile));
    EXPECT_EQ(CountEntries(NativeData("")), 2);
}

// On a FUSE place that refuses renames (a file still open that is removed is hidden by a rename
// there), a save whose temporary cannot take its file's place fails, and one abandoned is dropped:
// either way its temporary goes, and the old file stays as it was.
TEST(SafeSave, AFailedOrAbandonedSaveOnAPlaceThatRefusesRenamesLeavesNoTemporary)
{
    const std::string place = NativeUnderRoot("Stick/");
    const CTestFusePlace fuse(NativeUnderRoot("Unterlage"), place, {"--rename-deny"});
    if (!fuse.WhyNot().empty())
        GTEST_SKIP() << fuse.WhyNot();
    WriteNative(place + "Alt.dat", "alt\r\n");
    struct Case {
        const char* pszName;
        bool bAbort;
    };
    for (const Case& c : {Case{"Alt.dat", false}, Case{"Neu.dat", false}, Case{"Alt.dat", true}, Case{"Neu.dat", true}}) {
        const CString strPath = CString("C:\\Stick\\") + c.pszName;
        const char* pszWhat = c.bAbort ? "abandoned" : "closed";
        CFile file(strPath, CFile::modeCreate | CFile::modeWrite);
        file.Write("neu\r\n", 5);
        if (c.bAbort) {
            file.Abort();
        } else {
            try {
                file.Close();
                ADD_FAILURE() << c.pszName << ": the rename was refused, and the close said nothing";
            } catch (CFileException* e) {
                EXPECT_EQ(e->m_cause, CFileException::accessDenied) << c.pszName;
                EXPECT_EQ(e->m_strFileName, strPath) << c.pszName;
                e->Delete();
            }
        }
        EXPECT_EQ(CountEntries(place), 1) << c.pszName << " " << pszWhat;
        EXPECT_EQ(ReadNative(place + "Alt.dat"), "alt\r\n") << c.pszName << " " << pszWhat;
    }
}

// Where the file system has no anonymous temporaries (a FUSE place) and takes no lock (NFS without
// its lock daemon), a save cannot hold its named temporary: it is refused at its start, saying so,
// and leaves no temporary.
TEST(SafeSave, ASaveWhoseTemporaryTakesNoLockIsRefusedAndLeavesNone)
{
    const std::string place = NativeUnderRoot("Stick/");
    const CTestFusePlace fuse(NativeUnderRoot("Unterlage"), place);
    if (!fuse.WhyNot().empty())
        GTEST_SKIP() << fuse.WhyNot();
    WriteNative(place + "Alt.dat", "alt\r\n");
    for (const char* pszName : {"Alt.dat", "Neu.dat"}) {
        const CString strPath = CString("C:\\Stick\\") + pszName;
        CFile file;
        CFileException error;
        AfxArmFailPoints(1, ENOLCK, true, {"lock"});
        const BOOL bOpened = file.Open(strPath, CFile::modeCreate | CFile::modeWrite, &error);
        const long nLocks = AfxFailPointsPassed();
        AfxArmFailPoints(0, 0, false);
        if (nLocks == 0)
            GTEST_SKIP() << "this FUSE place takes anonymous temporaries";
        EXPECT_FALSE(bOpened) << pszName;
        EXPECT_EQ(error.m_cause, CFileException::lockViolation) << pszName;
        EXPECT_EQ(error.m_strFileName, strPath) << pszName;
        char szMessage[256];
        error.GetErrorMessage(szMessage, sizeof szMessage);
        EXPECT_EQ(CString(szMessage), strPath + " lässt sich auf diesem Dateisystem nicht sperren: keine Sperren verfügbar (ENOLCK).");
        EXPECT_EQ(CountEntries(place), 1) << pszName;
        EXPECT_EQ(ReadNative(place + "Alt.dat"), "alt\r\n") << pszName;
    }
}

} // namespace
