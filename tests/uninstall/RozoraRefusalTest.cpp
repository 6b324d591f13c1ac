// What Rozora asks before it deletes anything: while Zentavo or Orvada runs on the data folder (for
// another account too), while another installation still uses the archive, where a lock cannot be
// asked, and as root in another account's folder, it deletes nothing and says why.
#include "uninstall/RozoraApp.h"
#include "uninstall/RozoraDlg.h"

#include "tests/install/FileTree.h"

#include "platform/test/afxtestloop.h"
#include "platform/test/afxtestscript.h"
#include "platform/test/driveroot.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

using namespace rozora;

namespace fs = std::filesystem;

namespace rozora {
extern CRozoraApp theApp;
}

namespace {

fs::path Install()
{
    return fs::path(AfxTestDriveRoot()) / "Users/Public/QUENTARO/Zentavo";
}

fs::path Data()
{
    return Install() / "Data";
}

// The running program's words for a path on disk: its bytes in the code page.
std::string OnDisk(const fs::path& path)
{
    return AfxUtf8ToCp1252(path.string());
}

// Another account's program on the data folder: a process that holds the lock file's flock (as the
// account 12345 where the test runs as root) until it is told to end.
class LockHolder {
public:
    explicit LockHolder(const fs::path& lock)
    {
        Put(lock, "");
        QStringList arguments = {"-n", QString::fromStdString(lock.string()), "sh", "-c", "echo gehalten; exec cat"};
        if (geteuid() == 0) {
            m_process.start("setpriv", QStringList{"--reuid=12345", "--regid=12345", "--clear-groups", "flock"} + arguments);
        } else {
            m_process.start("flock", arguments);
        }
        m_bHeld = m_process.waitForReadyRead(10000) && m_process.readLine().trimmed() == "gehalten";
    }
    ~LockHolder()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    bool Held() const { return m_bHeld; }

private:
    QProcess m_process;
    bool m_bHeld = false;
};

struct RefusalCase {
    const char* pszName;
    // Prepares the case; what it keeps alive lasts while Rozora runs. Empty: it cannot be made here.
    std::function<std::shared_ptr<void>(std::string& rWhyNot)> prepare;
    std::function<std::string()> message;
};

std::string Running(const char* pszProgram)
{
    return std::string(pszProgram) + " läuft noch auf dem Datenordner\n" + OnDisk(Data())
           + ",\nvielleicht für ein anderes Benutzerkonto.\n\nDas Rechnungsarchiv bleibt erhalten. Beenden Sie " + pszProgram
           + " und starten Sie Rozora erneut.";
}

// Another account may pass through the drive root to the data folder's lock files.
std::shared_ptr<void> HeldByAnotherAccount(const char* pszLock, std::string& rWhyNot)
{
    for (fs::path folder = fs::path(AfxTestDriveRoot()).parent_path(); folder != folder.root_path(); folder = folder.parent_path()) {
        if ((fs::status(folder).permissions() & fs::perms::others_exec) == fs::perms::none) {
            rWhyNot = "another account cannot pass through " + folder.string();
            return nullptr;
        }
    }
    fs::permissions(AfxTestDriveRoot(), fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
    auto holder = std::make_shared<LockHolder>(Data() / pszLock);
    if (!holder->Held())
        rWhyNot = "the lock could not be held";
    return holder;
}

const RefusalCase kRefusals[] = {
    {"Zentavo of another account", [](std::string& rWhyNot) { return HeldByAnotherAccount(".~KeinDoppelstart.lock.zsave", rWhyNot); },
     [] { return Running("Zentavo"); }},
    {"Orvada of another account", [](std::string& rWhyNot) { return HeldByAnotherAccount(".~KeinDoppelstartDatenbank.lock.zsave", rWhyNot); },
     [] { return Running("Orvada"); }},
    {"a lock file in whose place a folder lies",
     [](std::string&) {
         fs::create_directories(Data() / ".~KeinDoppelstart.lock.zsave");
         return std::make_shared<int>();
     },
     [] {
         return "Ob Zentavo auf dem Datenordner läuft, lässt sich nicht feststellen:\nDer Zugriff auf "
                "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\.~KeinDoppelstart.lock.zsave wurde verweigert.\n\n"
                "Das Rechnungsarchiv bleibt erhalten.";
     }},
    {"another installation that uses the archive",
     [](std::string&) {
         const fs::path other = fs::path(AfxTestDriveRoot()) / "Programme";
         Put(other / "share/zentavo/install_manifest.txt", "# Zentavo install record of " + other.string() + "\n");
         Put(other / "bin/Zentavo", "ELF");
         Put(Install() / "Installationen.dat", "C:\\Programme\\share\\zentavo\\install_manifest.txt\r\n");
         return std::make_shared<int>();
     },
     [] { return "Das Rechnungsarchiv bleibt erhalten: die Installation in " + OnDisk(fs::path(AfxTestDriveRoot()) / "Programme")
                 + " verwendet es noch."; }},
    {"root in another account's folder",
     [](std::string& rWhyNot) -> std::shared_ptr<void> {
         if (geteuid() != 0) {
             rWhyNot = "only root gives a folder to another account here";
             return nullptr;
         }
         EXPECT_EQ(chown(Install().parent_path().c_str(), 12345, 12345), 0);
         return std::make_shared<int>();
     },
     [] {
         return "Als root ändert das Programm nichts in einem Ordner\neines anderen Kontos:\n" + OnDisk(Install().parent_path())
                + " gehört 12345.\n\nStarten Sie das Programm als dieses Konto,\noder als root ohne dessen Umgebung (sudo ohne -E).";
     }},
};

void PrintTo(const RefusalCase& refusal, std::ostream* pOut)
{
    *pOut << refusal.pszName;
}

// The drive root's entries but the lock files, which Rozora may have made to ask them.
std::map<std::string, std::string> BesideTheLocks(std::map<std::string, std::string> entries)
{
    std::erase_if(entries, [](const auto& entry) { return entry.first.find("/.~KeinDoppelstart") != std::string::npos; });
    return entries;
}

class RozoraRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RozoraRefusal, DeletesNothingAndSaysWhy)
{
    Put(Data() / "RechnungenVerwalten/Datum 01.02.2026  -  Rechnungsnummer 16.dat", "Berger\r\n");
    Put(Data() / "VersionInternet.dat", "XXX2XXX");
    Put(Data() / "Version.dat", "XXX1XXX");
    Put(Install() / "Hilfe.chm", "ITSF");
    Put(Install() / "RechnungenVerwalten/dummy.dat", "");
    std::string whyNot;
    const std::shared_ptr<void> kept = GetParam().prepare(whyNot);
    if (!whyNot.empty())
        GTEST_SKIP() << whyNot;
    const std::map<std::string, std::string> before = BesideTheLocks(FileTree(AfxTestDriveRoot()));
    AfxUseManualClock(1781000000);
    {
        CTestScript script;
        script.MessageBox(IDOK);
        EXPECT_FALSE(theApp.InitInstance());
        ASSERT_EQ(script.Seen().size(), 1u);
        EXPECT_EQ(script.Seen()[0].strText, CString(GetParam().message().c_str()));
        EXPECT_EQ(script.Seen()[0].nType, UINT(MB_OK | MB_ICONEXCLAMATION));
    }
    EXPECT_EQ(g_archiveOutcome, kArchiveKept);
    EXPECT_EQ(BesideTheLocks(FileTree(AfxTestDriveRoot())), before);
    g_archiveOutcome = kArchiveDeleted;
    QCoreApplication::processEvents();
    AfxTestResetQuit();
    AfxUseRealClock();
}

INSTANTIATE_TEST_SUITE_P(Rozora, RozoraRefusal, ::testing::ValuesIn(kRefusals), [](const ::testing::TestParamInfo<RefusalCase>& info) {
    std::string name = info.param.pszName;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

} // namespace
