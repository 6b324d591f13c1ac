// The runtime folder is used only when it is the user's own: a real folder of this user, mode 0700.
// Another account that made it first (open to all, or its own), or a link in its place, would hold
// or remove the locks of this user's programs.
#include "platform/afx.h"
#include "platform/sys/afxruntimefolder_p.h"

#include "platform/test/accounts.h"
#include "platform/test/runtimefolder.h"
#include "platform/test/tempfolder.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A folder of the test's, and the environment variable pointed into it, both given back after.
class ScratchVariable {
public:
    explicit ScratchVariable(const char* pszVariable) : m_variable(pszVariable)
    {
        if (const char* previous = std::getenv(pszVariable))
            m_previous = previous;
        m_bHadPrevious = std::getenv(pszVariable) != nullptr;
    }
    ~ScratchVariable()
    {
        if (m_bHadPrevious)
            setenv(m_variable.c_str(), m_previous.c_str(), 1);
        else
            unsetenv(m_variable.c_str());
        std::error_code ignored;
        fs::remove_all(m_scratch, ignored);
    }
    void Set(const std::string& value) { setenv(m_variable.c_str(), value.c_str(), 1); }
    void Unset() { unsetenv(m_variable.c_str()); }
    const std::string& Scratch() const { return m_scratch; }

private:
    std::string m_variable;
    std::string m_previous;
    bool m_bHadPrevious = false;
    std::string m_scratch = AfxTestMakeTemporaryFolder("zentavo-runtime-case");
};

bool IsPrivateFolder(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 07777) == 0700;
}

struct Planted {
    const char* pszName;
    bool bNeedsRoot; // giving a folder to another account
    void (*plant)(const std::string& folder);
};

const Planted kPlanted[] = {
    {"OpenToEveryone", false, [](const std::string& folder) {
         fs::create_directory(folder);
         chmod(folder.c_str(), 0777);
     }},
    {"OfAnotherAccount", true, [](const std::string& folder) {
         fs::create_directory(folder);
         chmod(folder.c_str(), 0700);
         ASSERT_EQ(lchown(folder.c_str(), 12345, 12345), 0);
     }},
    {"LinkToAFolderOfOurs", false, [](const std::string& folder) {
         fs::create_directory(folder + ".ziel");
         chmod((folder + ".ziel").c_str(), 0700);
         fs::create_directory_symlink(folder + ".ziel", folder);
     }},
    {"File", false, [](const std::string& folder) { std::ofstream(folder).flush(); }},
};

class PlantedRuntimeFolder : public ::testing::TestWithParam<Planted> {
protected:
    void SetUp() override
    {
        if (GetParam().bNeedsRoot && geteuid() != 0)
            GTEST_SKIP() << "only root gives a folder to another account here";
    }
    CTestRuntimeFolder m_runtime; // given back after, whatever the case points the variable at
    ScratchVariable m_override{"ZENTAVO_RUNTIME_DIR"};
    ScratchVariable m_xdg{"XDG_RUNTIME_DIR"};
};

// Named as the folder to use, it is refused, and the refusal names it: no mutex is made in it.
TEST_P(PlantedRuntimeFolder, AsZentavoRuntimeDirItIsRefusedAndNamed)
{
    const std::string folder = m_override.Scratch() + "/laufzeit";
    GetParam().plant(folder);
    m_override.Set(folder);
    EXPECT_EQ(CreateMutexA(NULL, TRUE, "KeinDoppelstart"), nullptr);
    CFileException error;
    ASSERT_TRUE(AfxGetRuntimeFolderError(&error));
    EXPECT_EQ(error.m_strFileName, AfxWindowsPath(folder));
    EXPECT_EQ(error.m_cause, CFileException::accessDenied);
    EXPECT_FALSE(fs::exists(folder + "/mutex"));
}

// Under $XDG_RUNTIME_DIR it is passed over for a folder of the user's own.
TEST_P(PlantedRuntimeFolder, UnderXdgRuntimeDirItIsPassedOver)
{
    m_override.Unset();
    m_xdg.Set(m_xdg.Scratch());
    GetParam().plant(m_xdg.Scratch() + "/zentavo");
    const std::string used = AfxGetRuntimeFolder();
    ASSERT_FALSE(used.empty());
    EXPECT_NE(used, m_xdg.Scratch() + "/zentavo");
    EXPECT_TRUE(IsPrivateFolder(used)) << used;
    EXPECT_FALSE(fs::exists(m_xdg.Scratch() + "/zentavo/mutex"));
    EXPECT_FALSE(AfxGetRuntimeFolderError(nullptr));
}

INSTANTIATE_TEST_SUITE_P(Table, PlantedRuntimeFolder, ::testing::ValuesIn(kPlanted),
                         [](const ::testing::TestParamInfo<Planted>& info) { return std::string(info.param.pszName); });

// A folder of ours behind another account's link, which that account could turn elsewhere at will:
// named as the folder to use, it is refused, and the refusal names it.
TEST(RuntimeFolder, OneBehindAnotherAccountsLinkIsRefused)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root makes another account's link here";
    CTestRuntimeFolder runtime;
    ScratchVariable overridden("ZENTAVO_RUNTIME_DIR");
    const std::string folder = overridden.Scratch() + "/Verweis/laufzeit";
    fs::create_directories(overridden.Scratch() + "/ziel/laufzeit");
    ASSERT_EQ(chmod((overridden.Scratch() + "/ziel/laufzeit").c_str(), 0700), 0);
    fs::create_directory_symlink(overridden.Scratch() + "/ziel", overridden.Scratch() + "/Verweis");
    AfxTestGiveToAccount(overridden.Scratch() + "/Verweis", kTestOtherAccount);
    overridden.Set(folder);
    EXPECT_EQ(CreateMutexA(NULL, TRUE, "KeinDoppelstart"), nullptr);
    CFileException error;
    ASSERT_TRUE(AfxGetRuntimeFolderError(&error));
    EXPECT_EQ(error.m_strFileName, AfxWindowsPath(folder));
    EXPECT_EQ(error.m_cause, CFileException::accessDenied);
    EXPECT_TRUE(fs::is_empty(overridden.Scratch() + "/ziel/laufzeit"));
}

TEST(RuntimeFolder, XdgRuntimeDirOfTheUserHoldsItsFolder)
{
    CTestRuntimeFolder runtime;
    ScratchVariable override{"ZENTAVO_RUNTIME_DIR"};
    ScratchVariable xdg{"XDG_RUNTIME_DIR"};
    override.Unset();
    xdg.Set(xdg.Scratch());
    EXPECT_EQ(AfxGetRuntimeFolder(), xdg.Scratch() + "/zentavo");
    EXPECT_TRUE(IsPrivateFolder(xdg.Scratch() + "/zentavo"));
}

// An $XDG_RUNTIME_DIR that is not the user's is not written into.
TEST(RuntimeFolder, XdgRuntimeDirOfAnotherAccountIsNotUsed)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root gives a folder to another account here";
    CTestRuntimeFolder runtime;
    ScratchVariable override{"ZENTAVO_RUNTIME_DIR"};
    ScratchVariable xdg{"XDG_RUNTIME_DIR"};
    override.Unset();
    xdg.Set(xdg.Scratch());
    ASSERT_EQ(chmod(xdg.Scratch().c_str(), 0777), 0);
    ASSERT_EQ(lchown(xdg.Scratch().c_str(), 12345, 12345), 0);
    const std::string used = AfxGetRuntimeFolder();
    EXPECT_TRUE(IsPrivateFolder(used)) << used;
    EXPECT_FALSE(fs::exists(xdg.Scratch() + "/zentavo"));
}

// Another account made /tmp/zentavo-<uid> first, open to all, and holds the lock file of the user's
// mutex in it: the user's program passes it over for a fresh folder of its own and starts.
TEST(RuntimeFolder, AnotherAccountsFolderUnderTmpIsPassedOver)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root runs a program as another account here";
    const std::string planted = "/tmp/zentavo-12345";
    std::error_code ignored;
    fs::remove_all(planted, ignored);
    fs::create_directories(planted + "/mutex");
    for (const std::string& folder : {planted, planted + "/mutex"})
        ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
    const int fdHeld = open((planted + "/mutex/KeinDoppelstart.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(fdHeld, 0);
    ASSERT_EQ(fchmod(fdHeld, 0666), 0);
    ASSERT_EQ(flock(fdHeld, LOCK_EX | LOCK_NB), 0);

    QProcess user;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("ZENTAVO_RUNTIME_DIR");
    environment.remove("XDG_RUNTIME_DIR");
    user.setProcessEnvironment(environment);
    user.start("setpriv", {"--reuid=12345", "--regid=12345", "--clear-groups", SYS_TEST_HELPER, "mutex", "KeinDoppelstart"});
    ASSERT_TRUE(user.waitForStarted(10000));
    user.closeWriteChannel();
    ASSERT_TRUE(user.waitForFinished(30000));
    EXPECT_EQ(user.readAllStandardOutput().trimmed().toStdString(), "held");
    close(fdHeld);

    std::vector<std::string> fresh;
    for (const auto& entry : fs::directory_iterator("/tmp")) {
        const std::string path = entry.path().string();
        if (path.rfind(planted + "-", 0) == 0) {
            struct stat st {};
            EXPECT_TRUE(lstat(path.c_str(), &st) == 0 && st.st_uid == 12345 && (st.st_mode & 07777) == 0700) << path;
            fresh.push_back(path);
        }
    }
    EXPECT_EQ(fresh.size(), 1u);
    EXPECT_EQ(std::distance(fs::directory_iterator(planted + "/mutex"), fs::directory_iterator()), 1);
    for (const std::string& path : fresh)
        fs::remove_all(path, ignored);
    fs::remove_all(planted, ignored);
}

} // namespace
