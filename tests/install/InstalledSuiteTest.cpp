// The suite as a user meets it: installed into a fresh prefix, started from there on a fresh drive
// root, started again after an upgrade of the installed files, and uninstalled for the user.
#include "FileTree.h"
#include "platform/afx.h"
#include "platform/test/runtimefolder.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char kZentavoTitle[] = "Zentavo - Bereit";
const char kOrvadaTitle[] = "Orvada - Datenbank Bereit";

// The script speaks UTF-8, and names on disk are UTF-8; narrow literals here are Windows-1252.
std::string Utf8(const char8_t* psz)
{
    return reinterpret_cast<const char*>(psz);
}

class InstalledSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_scratch.isValid());
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert("HOME", QString::fromStdString((Scratch() / "home").string()));
        m_environment.insert("XDG_CONFIG_HOME", QString::fromStdString((Scratch() / "home/.config").string()));
        // A fresh account: the drive root is the default one under its home.
        m_environment.remove("ZENTAVO_DRIVE_ROOT");
        m_environment.remove("XDG_DATA_HOME");
        m_environment.insert("ZENTAVO_MAKER_WEB_ADDRESS", "http://127.0.0.1:9");
        m_environment.insert("QT_QPA_PLATFORM", "offscreen");
    }

    fs::path Scratch() const { return fs::path(m_scratch.path().toStdString()); }
    fs::path Prefix() const { return Scratch() / "Programme des Nutzers"; }
    fs::path Root() const { return Scratch() / "home/.local/share/zentavo/drive_c"; }
    fs::path Data() const { return Root() / "Users/Public/QUENTARO/Zentavo/Data"; }
    fs::path Manifest() const { return fs::path(ZENTAVO_BUILD_FOLDER) / "install_manifest_Unspecified.txt"; }

    // Runs a command to its end; its exit code, or -1 when it did not end normally in time.
    int Run(const QString& program, const QStringList& arguments, QByteArray* pOutput = nullptr)
    {
        QProcess process;
        process.setProcessEnvironment(m_environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
            return -1;
        if (pOutput)
            *pOutput = process.readAll();
        return process.exitCode();
    }

    // `cmake --install` of this build into the prefix; its exit code.
    int InstallInto(const fs::path& prefix)
    {
        return Run(CMAKE_PROGRAM, {"--install", ZENTAVO_BUILD_FOLDER, "--prefix", QString::fromStdString(prefix.string()),
                                   "--component", "Unspecified"});
    }
    int Uninstall(const fs::path& given, QByteArray* pTold = nullptr)
    {
        return Run("bash", {ZENTAVO_UNINSTALL_SCRIPT, QString::fromStdString(given.string())}, pTold);
    }
    // The script run by nobody, as a user without root's rights; its exit code.
    int UninstallAsNobody(const fs::path& given, QByteArray* pTold)
    {
        return Run("setpriv", {"--reuid=nobody", "--regid=nogroup", "--clear-groups", "bash", ZENTAVO_UNINSTALL_SCRIPT,
                               QString::fromStdString(given.string())},
                   pTold);
    }
    // Lets nobody reach the scratch folder; false where a folder above it keeps another user out.
    // The account of that home: its drive root's folder of the suite and its list of installations.
    static fs::path SuiteFolderOf(const fs::path& home) { return home / ".local/share/zentavo/drive_c/Users/Public/QUENTARO/Zentavo"; }
    fs::path Record(const fs::path& prefix) const { return prefix / "share/zentavo/install_manifest.txt"; }
    fs::path ArchivedInvoice() const { return Data() / "RechnungenVerwalten/Datum 01.02.2026  -  Rechnungsnummer 5.dat"; }

    // While Zentavo and then Orvada runs, held as hold holds it, the uninstall refuses with the
    // words told gives for the program and removes nothing; once both have ended it goes through.
    template <typename Hold, typename Told>
    void ExpectRefusedWhileEachRuns(Hold hold, Told told)
    {
        ASSERT_EQ(InstallInto(Prefix()), 0);
        Put(ArchivedInvoice(), "Berger\r\n");
        const std::map<std::string, std::string> installed = FileTree(Prefix());
        for (const auto& [pszMutex, pszProgram] : {std::pair{"KeinDoppelstart", "Zentavo"}, std::pair{"KeinDoppelstartDatenbank", "Orvada"}}) {
            HANDLE hRunning = hold(pszMutex);
            ASSERT_EQ(GetLastError(), DWORD(ERROR_SUCCESS)) << pszMutex;
            QByteArray refused;
            EXPECT_EQ(Uninstall(Prefix(), &refused), 1) << pszProgram;
            EXPECT_EQ(refused.toStdString(), told(std::string(pszProgram)));
            EXPECT_TRUE(fs::exists(ArchivedInvoice())) << pszProgram;
            EXPECT_EQ(FileTree(Prefix()), installed) << pszProgram;
            CloseHandle(hRunning);
        }
        // Once they have ended, their mutexes' files are left without a holder.
        QByteArray done;
        EXPECT_EQ(Uninstall(Prefix(), &done), 0) << done.constData();
        EXPECT_FALSE(fs::exists(ArchivedInvoice()));
        EXPECT_FALSE(fs::exists(Prefix()));
    }

    // Starts a program installed in the prefix for the account of that home, waits for its main
    // window and closes it as the desktop does.
    void StartAndClose(const char* pszProgram, const char* pszTitle, const fs::path& home, const fs::path& prefix)
    {
        QProcessEnvironment environment = m_environment;
        environment.insert("HOME", QString::fromStdString(home.string()));
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString((home / ".config").string()));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QString::fromStdString((prefix / "bin" / pszProgram).string()), QStringList());
        ASSERT_TRUE(program.waitForStarted(10000));
        const bool bShown = WaitUntil([pszTitle] { return FindWindowA(NULL, pszTitle) != nullptr; });
        if (!bShown)
            program.kill();
        ASSERT_TRUE(bShown) << pszProgram << "'s main window never appeared";
        ASSERT_TRUE(PostMessage(FindWindowA(NULL, pszTitle), WM_CLOSE, 0, 0));
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitCode(), 0);
    }

    // Why another account cannot run the suite here ("" when it can); when it can, it may pass
    // through the test's folder.
    std::string WhyNoOtherAccount()
    {
        if (geteuid() != 0)
            return "only root installs for another user here";
        for (fs::path folder = Scratch().parent_path(); folder != folder.root_path(); folder = folder.parent_path()) {
            if ((fs::status(folder).permissions() & fs::perms::others_exec) == fs::perms::none)
                return "another user cannot pass through " + folder.string();
        }
        fs::permissions(Scratch(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        return "";
    }
    void StartAndCloseZentavo() { StartAndClose("Zentavo", kZentavoTitle, Scratch() / "home", Prefix()); }

    QTemporaryDir m_scratch;
    // The programs started here meet in a runtime folder of this test alone.
    CTestRuntimeFolder m_runtime;
    QProcessEnvironment m_environment;
};

TEST_F(InstalledSuite, WorksFromAFreshPrefixIsUpgradedAndUninstallsForTheUser)
{
    ASSERT_EQ(InstallInto(Prefix()), 0);
    for (const char* file : {"bin/Zentavo", "bin/Orvada", "bin/Rozora", "share/zentavo/skeleton/Data/Version.dat",
                             "share/zentavo/skeleton/Install/Hilfe.chm", "share/applications/zentavo.desktop",
                             "share/applications/orvada.desktop", "share/icons/hicolor/48x48/apps/zentavo.png",
                             "share/icons/hicolor/256x256/apps/orvada.png"}) {
        EXPECT_TRUE(fs::is_regular_file(Prefix() / file)) << file;
    }
    QByteArray verdict;
    EXPECT_EQ(Run("desktop-file-validate", {QString::fromStdString((Prefix() / "share/applications/zentavo.desktop").string()),
                                            QString::fromStdString((Prefix() / "share/applications/orvada.desktop").string())},
                  &verdict),
              0);
    EXPECT_EQ(verdict, QByteArray());
    EXPECT_NE(Content(Prefix() / "share/applications/zentavo.desktop").find("Exec=\"" + (Prefix() / "bin/Zentavo").string() + "\"\n"),
              std::string::npos);

    // Whichever program starts first on a fresh account lays the installation out.
    const fs::path otherHome = Scratch() / "anderes Konto";
    StartAndClose("Orvada", kOrvadaTitle, otherHome, Prefix());
    const fs::path otherData = otherHome / ".local/share/zentavo/drive_c/Users/Public/QUENTARO/Zentavo/Data";
    EXPECT_EQ(Content(otherData / "Version.dat"), Content(Prefix() / "share/zentavo/skeleton/Data/Version.dat"));
    EXPECT_TRUE(fs::is_regular_file(otherData / "Orvada.mdb"));
    EXPECT_TRUE(fs::is_regular_file(otherData / "Notiz1.dat"));
    StartAndCloseZentavo();
    const fs::path skeleton = Prefix() / "share/zentavo/skeleton";
    EXPECT_EQ(Content(Data() / "Version.dat"), Content(skeleton / "Data/Version.dat"));
    EXPECT_EQ(Content(Data() / "Mwst.dat"), "19");
    EXPECT_TRUE(fs::is_regular_file(Data() / "Orvada.mdb"));
    EXPECT_TRUE(fs::is_regular_file(Data() / "../Hilfe.chm"));
    EXPECT_TRUE(fs::is_directory(Data() / "RechnungenVerwalten"));

    // The user works; then a newer version is installed over the old one.
    Put(Data() / "Mwst.dat", "7.5");
    Put(Data() / "Produktdaten1.dat", "Hobelbank\r\n");
    Put(ArchivedInvoice(), "Berger\r\n");
    Put(Data() / "RechnungListenfeldOffeneRechnungen.dat", "Datum 01.02.2026  -  Rechnungsnummer 5\r\n");
    Put(skeleton / "Data/Version.dat", "XXX2XXX");
    Put(skeleton / "Data/BLEEP3.wav", "neuer Klang");
    Put(skeleton / "Data/Mwst.dat", "16");
    std::map<std::string, std::string> userFiles = FilesBelow(Data());
    // The programs' own files are renewed; each start counts itself and notes the update check's find.
    for (const char* name : {"Version.dat", "BLEEP3.wav", "Update-Suche.dat", "VersionInternet.dat"})
        userFiles.erase(name);

    StartAndCloseZentavo();
    EXPECT_EQ(Content(Data() / "Version.dat"), "XXX2XXX");
    EXPECT_EQ(Content(Data() / "BLEEP3.wav"), "neuer Klang");
    std::map<std::string, std::string> afterUpgrade = FilesBelow(Data());
    for (const auto& [name, content] : userFiles) {
        EXPECT_EQ(afterUpgrade[name], content) << name;
    }

    // Uninstalling: Rozora for this user, then the installed files.
    QByteArray told;
    ASSERT_EQ(Uninstall(Manifest(), &told), 0) << told.constData();
    EXPECT_FALSE(fs::exists(Data() / "RechnungenVerwalten"));
    EXPECT_FALSE(fs::exists(Data() / "VersionInternet.dat"));
    EXPECT_EQ(FileTree(Prefix()), (std::map<std::string, std::string>{}));
    // The prefix too: this install made it.
    EXPECT_FALSE(fs::exists(Prefix()));
    std::map<std::string, std::string> kept = FilesBelow(Data());
    std::map<std::string, std::string> expected = afterUpgrade;
    // The programs' own files the first start laid out go with the last installation.
    std::erase_if(expected, [](const auto& file) {
        return file.first.rfind("RechnungenVerwalten/", 0) == 0 || file.first == "VersionInternet.dat"
               || file.first == "Version.dat" || file.first == "BLEEP3.wav" || file.first == "BUTTONS1.wav";
    });
    // Rozora held the lock files of both programs while it ran; Orvada never ran for this account.
    expected[".~KeinDoppelstartDatenbank.lock.zsave"] = "";
    EXPECT_EQ(kept, expected);
    EXPECT_FALSE(fs::exists(Data() / "../Hilfe.chm"));
    EXPECT_FALSE(fs::exists(Data() / "../RechnungenVerwalten"));
}

// Two installations from one build, the second in a prefix that already holds other programs'
// entries: each goes alone, by its prefix or by the build folder that installed it last, with every
// folder it made and none it did not.
TEST_F(InstalledSuite, UninstallsExactlyTheInstallationOfItsPrefix)
{
    const fs::path first = Scratch() / "erste Installation", second = Scratch() / "zweite Installation";
    Put(second / "share/applications/anderes-programm.desktop", "[Desktop Entry]\n");
    fs::create_directories(second / "bin");
    const std::map<std::string, std::string> secondBefore = FileTree(second);
    ASSERT_EQ(InstallInto(first), 0);
    // Installed again over itself, it still knows which folders it made the first time.
    ASSERT_EQ(InstallInto(first), 0);
    ASSERT_EQ(InstallInto(second), 0);
    const std::map<std::string, std::string> secondInstalled = FileTree(second);
    Put(ArchivedInvoice(), "Berger\r\n");

    QByteArray told;
    ASSERT_EQ(Uninstall(first, &told), 0) << told.constData();
    EXPECT_EQ(FileTree(first), (std::map<std::string, std::string>{}));
    EXPECT_FALSE(fs::exists(first));
    EXPECT_EQ(FileTree(second), secondInstalled);
    EXPECT_FALSE(fs::exists(ArchivedInvoice()));

    ASSERT_EQ(Uninstall(ZENTAVO_BUILD_FOLDER, &told), 0) << told.constData();
    EXPECT_EQ(FileTree(second), secondBefore);
    EXPECT_NE(Uninstall(ZENTAVO_BUILD_FOLDER, &told), 0);
}

// A record that names anything but the installation's own files is refused before Rozora runs or a
// file goes. In the prefix ~/.local the user's drive root lies inside the prefix too.
TEST_F(InstalledSuite, RefusesARecordThatDoesNotBelongToItsPrefix)
{
    const fs::path prefix = Scratch() / "home/.local", other = Scratch() / "andere Installation";
    ASSERT_EQ(InstallInto(other), 0);
    ASSERT_EQ(InstallInto(prefix), 0);
    const std::string record = Content(Record(prefix));
    Put(Scratch() / "fremd/Rechnungen.ods", "fremd");
    fs::create_symlink(Scratch() / "fremd", prefix / "share/Verweis");
    Put(Data() / "Orvada.mdb", "SQLite format 3");
    Put(Data() / "Notiz1.dat", "Holz bestellen\r\n");
    const std::pair<const char*, std::string> tampered[] = {
        {"another installation's file", record + "file " + (other / "bin/Zentavo").string() + "\n"},
        {"a step out of the prefix", record + "file " + (prefix / "../fremd/Rechnungen.ods").string() + "\n"},
        {"a link out of the prefix", record + "file " + (prefix / "share/Verweis/Rechnungen.ods").string() + "\n"},
        {"a folder out of the prefix", record + "folder " + (Scratch() / "fremd").string() + "\n"},
        {"another prefix's record", Content(Record(other))},
        {"no header", record.substr(record.find('\n') + 1)},
        {"the user's customers", record + "file " + (Data() / "Orvada.mdb").string() + "\n"},
        {"the user's notes", record + "file " + (Data() / "Notiz1.dat").string() + "\n"},
        {"the user's data folder", record + "folder " + Data().string() + "\n"},
        {"a file beside the programs", record + "file " + (prefix / "bin/Notiz1.dat").string() + "\n"},
    };
    Put(prefix / "bin/Notiz1.dat", "fremd");
    Put(ArchivedInvoice(), "Berger\r\n");
    std::map<std::string, std::string> prefixBefore = FileTree(prefix);
    const std::map<std::string, std::string> otherBefore = FileTree(other);
    for (const auto& [pszCase, content] : tampered) {
        Put(Record(prefix), content);
        QByteArray told;
        EXPECT_EQ(Uninstall(prefix, &told), 1) << pszCase;
        EXPECT_NE(told.indexOf("Es wurde nichts entfernt."), -1) << pszCase << ": " << told.constData();
        EXPECT_TRUE(fs::exists(prefix / "bin/Rozora")) << pszCase;
        EXPECT_EQ(Content(Scratch() / "fremd/Rechnungen.ods"), "fremd") << pszCase;
        EXPECT_TRUE(fs::exists(ArchivedInvoice())) << pszCase;
    }
    prefixBefore["share/zentavo/install_manifest.txt"] = "file " + Content(Record(prefix));
    EXPECT_EQ(FileTree(prefix), prefixBefore);
    EXPECT_EQ(FileTree(other), otherBefore);
}

// Nothing goes while Zentavo or Orvada runs for this user: each holds its single-instance mutex.
TEST_F(InstalledSuite, RefusesWhileAProgramOfTheSuiteRuns)
{
    ExpectRefusedWhileEachRuns([](const char* pszMutex) { return CreateMutexA(NULL, TRUE, pszMutex); },
                               [](const std::string& strProgram) {
                                   return strProgram + Utf8(u8" läuft noch. Beenden Sie ") + strProgram
                                        + ", bevor Sie die Installation entfernen.\nEs wurde nichts entfernt.\n";
                               });
}

// Nor while one runs on the data folder for another account, whose programs meet elsewhere: each
// holds a lock file in the data folder.
TEST_F(InstalledSuite, RefusesWhileAProgramOfAnyAccountRunsOnTheDataFolder)
{
    ExpectRefusedWhileEachRuns([this](const char* pszMutex) { return AfxCreateSharedMutex(Data().string().c_str(), pszMutex); },
                               [](const std::string& strProgram) {
                                   return strProgram + Utf8(u8" läuft noch auf dem Datenordner, vielleicht für ein anderes Benutzerkonto. "
                                                            u8"Beenden Sie es, bevor Sie die Installation entfernen.\nEs wurde nichts entfernt.\n");
                               });
}

// A user who does not own the installation (here one installed by root) can remove none of it: he
// is told so before Rozora deletes his archive.
TEST_F(InstalledSuite, RemovesNothingOfAnInstallationTheUserCannotRemove)
{
    if (const std::string why = WhyNoOtherAccount(); !why.empty())
        GTEST_SKIP() << why;
    ASSERT_EQ(InstallInto(Prefix()), 0);
    const std::map<std::string, std::string> installed = FileTree(Prefix());
    const fs::path home = Scratch() / "Konto ohne Rechte";
    const fs::path archived = home / ".local/share/zentavo/drive_c/Users/Public/QUENTARO/Zentavo/Data/RechnungenVerwalten/Rechnung 5.dat";
    Put(archived, "Berger\r\n");
    ASSERT_EQ(Run("chown", {"-R", "nobody:", QString::fromStdString(home.string())}), 0);

    m_environment.insert("HOME", QString::fromStdString(home.string()));
    m_environment.insert("XDG_CONFIG_HOME", QString::fromStdString((home / ".config").string()));
    QByteArray told;
    EXPECT_EQ(UninstallAsNobody(Prefix(), &told), 1);
    EXPECT_EQ(told.toStdString(), "Keine Berechtigung, " + (Prefix() / "bin/Orvada").string() + " zu entfernen.\nEs wurde nichts entfernt.\n");
    EXPECT_EQ(Content(archived), "Berger\r\n");
    EXPECT_EQ(FileTree(Prefix()), installed);
}

// Every installation of one user shares the data: uninstalling one of two keeps the archive that
// the other still shows, and says so; uninstalling the last deletes it and leaves no folder the
// installations made.
TEST_F(InstalledSuite, KeepsTheArchiveWhileAnotherInstallationUsesIt)
{
    const fs::path first = Scratch() / "erste Installation", second = Scratch() / Utf8(u8"zweite Installation für das Büro");
    ASSERT_EQ(InstallInto(first), 0);
    ASSERT_EQ(InstallInto(second), 0);
    StartAndClose("Zentavo", kZentavoTitle, Scratch() / "home", first);
    StartAndClose("Orvada", kOrvadaTitle, Scratch() / "home", second);
    Put(ArchivedInvoice(), "Berger\r\n");
    const std::map<std::string, std::string> secondInstalled = FileTree(second);
    // The list of installations is renewed beside itself, never through a link planted there.
    const fs::path suite = SuiteFolderOf(Scratch() / "home");
    Put(Scratch() / "Schatten", "root:geheim\n");
    fs::create_symlink(Scratch() / "Schatten", suite / "Installationen.dat.neu");
    const std::string used = Content(suite / "Installationen.dat");

    QByteArray told;
    ASSERT_EQ(Uninstall(first, &told), 0) << told.constData();
    EXPECT_EQ(told.toStdString(), "Das Rechnungsarchiv bleibt erhalten: die Installation in " + second.string()
                                      + " verwendet es noch.\nDie Installation in " + first.string() + " wurde entfernt.\n");
    EXPECT_EQ(Content(Scratch() / "Schatten"), "root:geheim\n");
    EXPECT_TRUE(fs::is_symlink(suite / "Installationen.dat.neu"));
    EXPECT_FALSE(fs::is_symlink(suite / "Installationen.dat"));
    EXPECT_EQ(Content(suite / "Installationen.dat"), used.substr(used.find('\n') + 1)) << "only the second's line stays";
    for (const fs::directory_entry& entry : fs::directory_iterator(suite)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name.rfind("Installationen.dat.", 0) != 0 || name == "Installationen.dat.neu") << "left over: " << name;
    }
    EXPECT_FALSE(fs::exists(first));
    EXPECT_EQ(Content(ArchivedInvoice()), "Berger\r\n");
    EXPECT_EQ(FileTree(second), secondInstalled);

    ASSERT_EQ(Uninstall(second, &told), 0) << told.constData();
    // After whatever Rozora's libraries tell.
    EXPECT_TRUE(told.toStdString().ends_with(Utf8(u8"Das Rechnungsarchiv wurde gelöscht; Einstellungen, Listen und Kunden bleiben erhalten.\n")
                                             + "Die Installation in " + second.string() + " wurde entfernt.\n"))
        << told.constData();
    EXPECT_FALSE(fs::exists(second));
    EXPECT_FALSE(fs::exists(Data() / "RechnungenVerwalten"));
    EXPECT_FALSE(fs::exists(Data() / "Version.dat"));
    EXPECT_TRUE(fs::is_regular_file(Data() / "Mwst.dat"));
}

// The README's commands from one build folder: an install with sudo (here root's into one prefix) and
// the build's owner's own (here another account's, which owns the build's manifest as it would had
// it configured the build) in either order; the owner's install can only go through when the root's
// left nothing in the build folder the owner cannot write. Each uninstalls by its prefix, and the
// build folder stands for the owner's last install.
TEST_F(InstalledSuite, InstallsAsRootAndAsTheBuildsOwnerFromOneBuildFolderInEitherOrder)
{
    if (const std::string why = WhyNoOtherAccount(); !why.empty())
        GTEST_SKIP() << why;
    ASSERT_TRUE(fs::exists(Manifest())) << "made when the build was configured";
    const fs::path rootPrefix = Scratch() / "usr local", ownerHome = Scratch() / "Konto des Nutzers";
    const fs::path ownerPrefix = ownerHome / ".local";
    fs::create_directories(ownerHome);
    ASSERT_EQ(Run("chown", {"-R", "nobody:", QString::fromStdString(ownerHome.string()), QString::fromStdString(Manifest().string())}), 0);
    const auto asOwner = [&](const QString& program, QStringList arguments) {
        QProcessEnvironment environment = m_environment;
        m_environment.insert("HOME", QString::fromStdString(ownerHome.string()));
        m_environment.insert("XDG_CONFIG_HOME", QString::fromStdString((ownerHome / ".config").string()));
        m_environment.insert("ZENTAVO_RUNTIME_DIR", QString::fromStdString((ownerHome / "runtime").string()));
        arguments.prepend(program);
        const int nExit = Run("setpriv", QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups"} + arguments);
        m_environment = environment;
        return nExit;
    };
    const auto ownerInstall = [&] {
        return asOwner(CMAKE_PROGRAM, {"--install", ZENTAVO_BUILD_FOLDER, "--prefix", QString::fromStdString(ownerPrefix.string()),
                                       "--component", "Unspecified"});
    };
    // Where an install of this build could leave something: the build folder and its install folder.
    const auto buildFolderEntries = [] {
        std::set<std::string> entries;
        for (const fs::directory_entry& item : fs::directory_iterator(ZENTAVO_BUILD_FOLDER))
            entries.insert(item.path().string());
        for (const fs::directory_entry& item : fs::recursive_directory_iterator(fs::path(ZENTAVO_BUILD_FOLDER) / "install"))
            entries.insert(item.path().string());
        return entries;
    };
    const std::set<std::string> before = buildFolderEntries();

    ASSERT_EQ(InstallInto(rootPrefix), 0);
    ASSERT_EQ(ownerInstall(), 0) << "after root's";
    ASSERT_EQ(InstallInto(rootPrefix), 0) << "after the owner's";
    ASSERT_EQ(ownerInstall(), 0) << "after root's again";
    EXPECT_EQ(buildFolderEntries(), before);
    for (const fs::path& prefix : {rootPrefix, ownerPrefix}) {
        EXPECT_TRUE(fs::is_regular_file(prefix / "share/applications/zentavo.desktop")) << prefix;
        EXPECT_TRUE(fs::is_regular_file(Record(prefix))) << prefix;
    }

    // The build folder stands for the owner's last install; root names his prefix.
    EXPECT_EQ(asOwner("bash", {ZENTAVO_UNINSTALL_SCRIPT, ZENTAVO_BUILD_FOLDER}), 0);
    EXPECT_FALSE(fs::exists(ownerPrefix / "bin"));
    EXPECT_TRUE(fs::exists(rootPrefix / "bin/Zentavo"));
    QByteArray told;
    EXPECT_EQ(Uninstall(rootPrefix, &told), 0) << told.constData();
    EXPECT_FALSE(fs::exists(rootPrefix));
    ASSERT_EQ(Run("chown", {"root:", QString::fromStdString(Manifest().string())}), 0);
}

// As root with the environment of another account (sudo -E), the script changes nothing in that
// account's folders, where their owner could have put a link in the place of any file: it refuses,
// and says why.
TEST_F(InstalledSuite, RefusesAsRootToChangeTheFoldersOfAnotherAccount)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root runs the script for another account's home here";
    // A second installation in use, so that the list of installations would be renewed.
    const fs::path second = Scratch() / "zweite Installation";
    ASSERT_EQ(InstallInto(Prefix()), 0);
    ASSERT_EQ(InstallInto(second), 0);
    StartAndCloseZentavo();
    StartAndClose("Orvada", kOrvadaTitle, Scratch() / "home", second);
    Put(ArchivedInvoice(), "Berger\r\n");
    const fs::path home = Scratch() / "home";
    ASSERT_EQ(Run("chown", {"-R", "nobody:", QString::fromStdString(home.string())}), 0);
    Put(Scratch() / "Schatten", "root:geheim\n");
    const fs::path planted = SuiteFolderOf(home) / "Installationen.dat.neu";
    fs::create_symlink(Scratch() / "Schatten", planted);
    ASSERT_EQ(lchown(planted.c_str(), 65534, gid_t(-1)), 0);
    const std::map<std::string, std::string> installed = FileTree(Prefix());
    const std::string used = Content(SuiteFolderOf(home) / "Installationen.dat");

    QByteArray told;
    EXPECT_EQ(Uninstall(Prefix(), &told), 1);
    EXPECT_EQ(told.toStdString(), Utf8(u8"Als root ändert dieses Skript nichts in einem Ordner eines anderen Kontos: ") + home.string()
                                      + Utf8(u8" gehört nobody. Entfernen Sie die Installation als dieses Konto, oder als root ohne dessen "
                                             u8"Umgebung (sudo ohne -E).\nEs wurde nichts entfernt.\n"));
    EXPECT_EQ(Content(Scratch() / "Schatten"), "root:geheim\n");
    EXPECT_EQ(FileTree(Prefix()), installed);
    EXPECT_EQ(Content(SuiteFolderOf(home) / "Installationen.dat"), used);
    EXPECT_TRUE(fs::is_symlink(planted));
    EXPECT_EQ(Content(ArchivedInvoice()), "Berger\r\n");
}

// An installation in a folder whose name holds a letter Windows-1252 lacks is noted by its bytes:
// uninstalling another keeps the archive it uses and names it. Uninstalled itself, its own line is
// passed over; an earlier build's line of it, which holds a "?" for the letter, still keeps the
// archive, as the folder it names cannot be told.
TEST_F(InstalledSuite, KeepsTheArchiveForAnInstallationTheCodePageCannotName)
{
    const fs::path cyrillic = Scratch() / Utf8(u8"opt-Ж"), other = Scratch() / "andere Installation";
    ASSERT_EQ(InstallInto(cyrillic), 0);
    ASSERT_EQ(InstallInto(other), 0);
    const fs::path suite = SuiteFolderOf(Scratch() / "home");
    std::string earlier = "Z:" + (Scratch() / "opt-?/share/zentavo/install_manifest.txt").string() + "\r\n";
    std::replace(earlier.begin(), earlier.end(), '/', '\\');
    Put(suite / "Installationen.dat", earlier);
    StartAndClose("Zentavo", kZentavoTitle, Scratch() / "home", cyrillic);
    StartAndClose("Orvada", kOrvadaTitle, Scratch() / "home", other);
    Put(ArchivedInvoice(), "Berger\r\n");

    QByteArray told;
    ASSERT_EQ(Uninstall(other, &told), 0) << told.constData();
    EXPECT_EQ(told.toStdString(), "Das Rechnungsarchiv bleibt erhalten: die Installation in " + cyrillic.string()
                                      + " verwendet es noch.\nDie Installation in " + other.string() + " wurde entfernt.\n");
    EXPECT_EQ(Content(ArchivedInvoice()), "Berger\r\n");

    ASSERT_EQ(Uninstall(cyrillic, &told), 0) << told.constData();
    EXPECT_EQ(told.toStdString(), Utf8(u8"Das Rechnungsarchiv bleibt erhalten: ") + (suite / "Installationen.dat").string()
                                      + Utf8(u8" nennt Installationen, deren Pfad sich nicht genau lesen lässt und die es daher noch "
                                             u8"verwenden können: ")
                                      + (Scratch() / "opt-?/share/zentavo/install_manifest.txt").string() + "\nDie Installation in "
                                      + cyrillic.string() + " wurde entfernt.\n");
    EXPECT_EQ(Content(ArchivedInvoice()), "Berger\r\n");
    EXPECT_EQ(Content(suite / "Installationen.dat"), earlier);
    EXPECT_FALSE(fs::exists(cyrillic));
}

// The runtime folder where the user's programs meet is chosen by their own rule: one that another
// account made (or an XDG_RUNTIME_DIR that is not the user's), holding a held lock of Zentavo's, is
// passed over as the programs pass it over. Run as nobody on root's installation, the script then
// goes on to its next question, and refuses for the files nobody may remove.
TEST_F(InstalledSuite, PassesOverARuntimeFolderOfAnotherAccount)
{
    if (const std::string why = WhyNoOtherAccount(); !why.empty())
        GTEST_SKIP() << why;
    ASSERT_EQ(InstallInto(Prefix()), 0);
    const fs::path home = Scratch() / "Konto";
    fs::create_directories(home);
    ASSERT_EQ(Run("chown", {"-R", "nobody:", QString::fromStdString(home.string())}), 0);
    m_environment.insert("HOME", QString::fromStdString(home.string()));
    m_environment.insert("XDG_CONFIG_HOME", QString::fromStdString((home / ".config").string()));
    m_environment.remove("ZENTAVO_RUNTIME_DIR");
    const fs::path tmpFolder = "/tmp/zentavo-65534";
    std::error_code ignored;
    fs::remove_all(tmpFolder, ignored);
    // Each case: XDG_RUNTIME_DIR ("" for none), and the planted folder, made open to all by another account.
    const struct {
        const char* pszName;
        fs::path xdg;
        fs::path planted;
    } cases[] = {
        {"an XDG_RUNTIME_DIR of another account", Scratch() / "xdg fremd", Scratch() / "xdg fremd/zentavo"},
        {"another account's folder in the user's XDG_RUNTIME_DIR", home / "xdg", home / "xdg/zentavo"},
        {"another account's folder under /tmp", fs::path(), tmpFolder},
    };
    fs::create_directories(home / "xdg");
    ASSERT_EQ(chown((home / "xdg").c_str(), 65534, 65534), 0);
    fs::permissions(home / "xdg", fs::perms::owner_all);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        fs::create_directories(c.planted / "mutex");
        for (const fs::path& folder : {c.planted.parent_path(), c.planted, c.planted / "mutex"}) {
            if (folder == home / "xdg" || folder == "/tmp")
                continue;
            ASSERT_EQ(chown(folder.c_str(), 12345, 12345), 0) << folder;
            fs::permissions(folder, fs::perms::all);
        }
        const int fdHeld = open((c.planted / "mutex/KeinDoppelstart.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        ASSERT_GE(fdHeld, 0);
        ASSERT_EQ(flock(fdHeld, LOCK_EX | LOCK_NB), 0);
        if (c.xdg.empty())
            m_environment.remove("XDG_RUNTIME_DIR");
        else
            m_environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(c.xdg.string()));
        QByteArray told;
        EXPECT_EQ(UninstallAsNobody(Prefix(), &told), 1);
        EXPECT_EQ(told.toStdString(), "Keine Berechtigung, " + (Prefix() / "bin/Orvada").string() + " zu entfernen.\nEs wurde nichts entfernt.\n");
        close(fdHeld);
        fs::remove_all(c.planted, ignored);
    }
    EXPECT_TRUE(fs::exists(Prefix() / "bin/Rozora"));
}

// Where the data folder's file system refuses locks, the script cannot tell whether a program runs
// there: it removes nothing and names the lock file and the system's reason.
TEST_F(InstalledSuite, NamesWhyTheDataFoldersLockCannotBeAsked)
{
    const fs::path fakeBin = Scratch() / "ohne Sperren";
    const QString realFlock = QStandardPaths::findExecutable("flock");
    ASSERT_FALSE(realFlock.isEmpty());
    Put(fakeBin / "flock", "#!/bin/sh\nLD_PRELOAD='" FLOCK_REFUSAL_LIBRARY "' exec '" + realFlock.toStdString() + "' \"$@\"\n");
    fs::permissions(fakeBin / "flock", fs::perms::owner_all);
    m_environment.insert("PATH", QString::fromStdString(fakeBin.string()) + ":" + m_environment.value("PATH"));
    ASSERT_EQ(InstallInto(Prefix()), 0);
    Put(ArchivedInvoice(), "Berger\r\n");
    Put(Data() / ".~KeinDoppelstart.lock.zsave", "");
    const std::map<std::string, std::string> installed = FileTree(Prefix());
    for (const auto& [pszErrno, pszReason] : {std::pair{"ENOLCK", u8"keine Sperren verfügbar (ENOLCK)"},
                                              std::pair{"EOPNOTSUPP", u8"Sperren werden nicht unterstützt (EOPNOTSUPP)"}}) {
        m_environment.insert("ZENTAVO_TEST_FLOCK_ERRNO", pszErrno);
        QByteArray told;
        EXPECT_EQ(Uninstall(Prefix(), &told), 1) << pszErrno;
        EXPECT_EQ(told.toStdString(), Utf8(u8"Ob Zentavo auf dem Datenordner läuft, lässt sich nicht feststellen: ")
                                          + (Data() / ".~KeinDoppelstart.lock.zsave").string() + " ist nicht lesbar: " + Utf8(pszReason)
                                          + ".\nEs wurde nichts entfernt.\n");
        EXPECT_EQ(FileTree(Prefix()), installed) << pszErrno;
        EXPECT_EQ(Content(ArchivedInvoice()), "Berger\r\n") << pszErrno;
    }
}

// A record of an installation that this user may not read (it lies in another account's home) may
// still be used: the archive stays, and the script names the record.
TEST_F(InstalledSuite, CountsARecordItCannotReadAsInUse)
{
    if (const std::string why = WhyNoOtherAccount(); !why.empty())
        GTEST_SKIP() << why;
    const fs::path home = Scratch() / "Konto", prefix = home / "Programme";
    const fs::path hidden = Scratch() / "privat/Programme/share/zentavo/install_manifest.txt";
    ASSERT_EQ(InstallInto(prefix), 0);
    Put(hidden, "# Zentavo install record of " + (Scratch() / "privat/Programme").string() + "\n");
    fs::permissions(Scratch() / "privat", fs::perms::owner_all);
    const fs::path suite = SuiteFolderOf(home);
    const std::string used = "Z:" + hidden.string() + "\r\n";
    std::string windows = used;
    std::replace(windows.begin(), windows.end(), '/', '\\');
    Put(suite / "Installationen.dat", windows);
    Put(suite / "Data/RechnungenVerwalten/Rechnung 5.dat", "Berger\r\n");
    ASSERT_EQ(Run("chown", {"-R", "nobody:", QString::fromStdString(home.string())}), 0);
    m_environment.insert("HOME", QString::fromStdString(home.string()));
    m_environment.insert("XDG_CONFIG_HOME", QString::fromStdString((home / ".config").string()));

    QByteArray told;
    EXPECT_EQ(UninstallAsNobody(prefix, &told), 0) << told.constData();
    EXPECT_EQ(told.toStdString(), Utf8(u8"Das Rechnungsarchiv bleibt erhalten: ") + (suite / "Installationen.dat").string()
                                      + Utf8(u8" nennt Installationen, deren Liste sich nicht lesen lässt und die es daher noch "
                                             u8"verwenden können: ")
                                      + hidden.string() + "\nDie Installation in " + prefix.string() + " wurde entfernt.\n");
    EXPECT_EQ(Content(suite / "Data/RechnungenVerwalten/Rechnung 5.dat"), "Berger\r\n");
    EXPECT_EQ(Content(suite / "Installationen.dat"), windows);
    EXPECT_FALSE(fs::exists(prefix));
}

// What became of the archive is said as it is: there was none, Rozora kept it as it is still used
// (here a Rozora that says so), or Rozora could not delete it (here a record made immutable), then
// with the folder and how to remove it by hand (a path with nothing to quote here), as Rozora goes too.
TEST_F(InstalledSuite, SaysWhatBecameOfTheArchive)
{
    ASSERT_EQ(InstallInto(Prefix()), 0);
    QByteArray told;
    EXPECT_EQ(Uninstall(Prefix(), &told), 0) << told.constData();
    const std::string archive = (Data() / "RechnungenVerwalten").string();
    EXPECT_TRUE(told.toStdString().ends_with(Utf8(u8"Es gab kein Rechnungsarchiv zu löschen (") + archive
                                             + "); Einstellungen, Listen und Kunden bleiben erhalten.\nDie Installation in "
                                             + Prefix().string() + " wurde entfernt.\n"))
        << told.constData();

    ASSERT_EQ(InstallInto(Prefix()), 0);
    Put(ArchivedInvoice(), "Berger\r\n");
    Put(Prefix() / "bin/Rozora", "#!/bin/sh\necho 'Orvada startet gerade.' >&2\nexit 5\n");
    EXPECT_EQ(Uninstall(Prefix(), &told), 0) << told.constData();
    EXPECT_EQ(told.toStdString(), "Orvada startet gerade.\nDas Rechnungsarchiv " + archive
                                      + Utf8(u8" bleibt erhalten, und Rozora geht mit der Installation. Wird es nicht mehr gebraucht, "
                                             u8"löschen Sie es von Hand, zum Beispiel mit: rm -r -- ")
                                      + archive + "\nDie Installation in " + Prefix().string() + " wurde entfernt.\n");
    EXPECT_EQ(Content(ArchivedInvoice()), "Berger\r\n");
    EXPECT_FALSE(fs::exists(Prefix()));

    ASSERT_EQ(InstallInto(Prefix()), 0);
    if (Run("chattr", {"+i", QString::fromStdString(ArchivedInvoice().string())}) != 0)
        GTEST_SKIP() << "no file can be made immutable here";
    EXPECT_EQ(Uninstall(Prefix(), &told), 1) << told.constData();
    Run("chattr", {"-i", QString::fromStdString(ArchivedInvoice().string())});
    EXPECT_TRUE(told.toStdString().ends_with("Das Rechnungsarchiv " + archive
                                             + Utf8(u8" konnte nicht gelöscht werden, und Rozora geht mit der Installation. Löschen Sie es "
                                                    u8"von Hand, zum Beispiel mit: rm -r -- ")
                                             + archive + "\nDie Installation in " + Prefix().string() + " wurde entfernt.\n"))
        << told.constData();
    EXPECT_EQ(Content(ArchivedInvoice()), "Berger\r\n");
    EXPECT_FALSE(fs::exists(Prefix()));
}

// An install that fails half-way (here on a file where the menu entries' folder belongs) leaves a
// record of all it may have put there, so that uninstalling removes what it did and every folder it
// made; without its Rozora the archive stays.
TEST_F(InstalledSuite, UninstallsWhatAnInstallThatFailedLaidDown)
{
    Put(Prefix() / "share/applications", "kein Ordner");
    Put(ArchivedInvoice(), "Berger\r\n");
    ASSERT_NE(InstallInto(Prefix()), 0);
    ASSERT_TRUE(fs::is_regular_file(Prefix() / "share/zentavo/skeleton/Data/Version.dat"));

    QByteArray told;
    ASSERT_EQ(Uninstall(Prefix(), &told), 0) << told.constData();
    EXPECT_EQ(told.toStdString(), "Rozora fehlt in der Installation; das Rechnungsarchiv bleibt erhalten.\n"
                                  "Die Installation in " + Prefix().string() + " wurde entfernt.\n");
    EXPECT_EQ(FileTree(Prefix()), (std::map<std::string, std::string>{{"share", "folder"}, {"share/applications", "file kein Ordner"}}));
    EXPECT_EQ(Content(ArchivedInvoice()), "Berger\r\n");
}

// An install from a build that lacks part of the installation puts nothing into the prefix.
TEST_F(InstalledSuite, InstallsNothingOfAnIncompleteBuild)
{
    const fs::path unbuilt = Scratch() / "build/bin/Rozora";
    QByteArray told;
    EXPECT_NE(Run(CMAKE_PROGRAM, {"-DCMAKE_INSTALL_PREFIX=" + QString::fromStdString(Prefix().string()), "-Drecord_step=begin",
                                  "-Dinstalled_folders=bin", "-Dinstalled_files=bin/Rozora",
                                  "-Dbuilt_inputs=" + QString::fromStdString(unbuilt.string()), "-Dskeleton=" ZENTAVO_SKELETON,
                                  "-Dskeleton_destination=share/zentavo/skeleton", "-Drecord_destination=share/zentavo",
                                  "-Drecord_name=install_manifest.txt", "-P", ZENTAVO_INSTALL_RECORD_SCRIPT},
                  &told),
              0);
    EXPECT_NE(told.indexOf("Not built yet, so nothing was installed:"), -1) << told.constData();
    EXPECT_NE(told.indexOf(unbuilt.string().c_str()), -1) << told.constData();
    EXPECT_FALSE(fs::exists(Prefix()));
}

} // namespace
