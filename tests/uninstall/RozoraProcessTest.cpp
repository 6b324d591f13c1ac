// The real Rozora program on prepared drive roots, all cases at once: what it removes (the archive,
// the update marker and the programs' own files of the installation), what it leaves byte for byte, its exit code, its two seconds, and no profile file anywhere.
#include "tests/install/FileTree.h"

#include "platform/afx.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// One case's folder: the drive root, a place outside it, and the user's home and settings.
struct CaseFolders {
    fs::path base;
    fs::path Root() const { return base / "drive_c"; }
    fs::path Install() const { return Root() / "Users/Public/QUENTARO/Zentavo"; }
    fs::path Data() const { return Install() / "Data"; }
    fs::path Outside() const { return base / "outside"; }
    fs::path Home() const { return base / "home"; }
    fs::path Config() const { return base / "home/.config"; }
};

// What every data folder holds besides the archive: settings, the six lists naming the records,
// notes, the backup marker, the customer database and the state of the backup.
void LayOutUsedInstallation(const CaseFolders& f)
{
    Put(f.Data() / "Mwst.dat", "19");
    Put(f.Data() / "Adresse1Vorname.dat", "Holzbau Kr\xE4mer");
    Put(f.Data() / "Rechnungsnummer1.dat", "17");
    Put(f.Data() / "RechnungListenfeldOffeneRechnungen.dat", "Datum 01.02.2026  -  Rechnungsnummer 16\r\n");
    Put(f.Data() / "RechnungListenfeldBezahlteRechnungen.dat", "Datum 03.01.2026  -  Rechnungsnummer 15\r\n");
    for (const char* list : {"Zahlungserinnerung", "Mahnung1", "Mahnung2", "Mahnung3"})
        Put(f.Data() / (std::string("RechnungListenfeld") + list + ".dat"), "");
    Put(f.Data() / "Notiz1.dat", "Holz bestellen\r\n");
    Put(f.Data() / "Produktdaten1.dat", "Hobelbank\r\n");
    Put(f.Data() / "Datensicherung wiederherstellen.sic", "");
    Put(f.Data() / "Orvada.mdb", "SQLite format 3");
    Put(f.Data() / "Version.dat", "XXX1XXX");
    Put(f.Install() / "SicherungZentavo.dat", "");
    Put(f.Install() / "RechnungenVerwalten/dummy.dat", "");
    Put(f.Install() / "Hilfe.chm", "ITSF");
    Put(f.Data() / "BLEEP3.wav", "RIFF");
    Put(f.Data() / "BUTTONS1.wav", "RIFF");
    fs::create_directories(f.Config());
}

void PutRecords(const CaseFolders& f)
{
    Put(f.Data() / "RechnungenVerwalten/Datum 01.02.2026  -  Rechnungsnummer 16.dat", "Berger\r\nAnna\r\n");
    Put(f.Data() / "RechnungenVerwalten/Datum 03.01.2026  -  Rechnungsnummer 15.dat", "Krämer\r\n");
}

void PutUpdateMarker(const CaseFolders& f)
{
    Put(f.Data() / "VersionInternet.dat", "XXX2XXX");
}

// Rozora's exit codes: what became of the archive.
constexpr int kDeleted = 0, kAbsent = 3, kKept = 5;

struct RemovalCase {
    const char* pszName;
    std::function<void(const CaseFolders&)> prepare;
    int nExitCode = kDeleted;
    bool bRemoves = true; // false: nothing may go
};

// Another account has turned the data folder into a link to a folder of root's (only root can make
// it: as anyone else the case leaves the data folder as it is).
void LinkDataFolderAsAnotherAccount(const CaseFolders& f)
{
    PutRecords(f);
    PutUpdateMarker(f);
    if (geteuid() != 0)
        return;
    const fs::path moved = f.Outside() / "Data";
    fs::create_directories(f.Outside());
    fs::rename(f.Data(), moved);
    fs::create_directory_symlink(moved, f.Data());
    ASSERT_EQ(lchown(f.Data().c_str(), 12345, gid_t(-1)), 0);
}

const RemovalCase kCases[] = {
    {"archive and update marker present", [](const CaseFolders& f) {
         PutRecords(f);
         PutUpdateMarker(f);
     }},
    {"only the update marker absent", PutRecords},
    {"both absent", [](const CaseFolders&) {}, kAbsent},
    {"records and the placeholder", [](const CaseFolders& f) {
         PutRecords(f);
         Put(f.Data() / "RechnungenVerwalten/dummy.dat", "");
         PutUpdateMarker(f);
     }},
    {"links inside the archive", [](const CaseFolders& f) {
         PutRecords(f);
         Put(f.Outside() / "Vertrag.dat", "Vertrag");
         Put(f.Outside() / "Belege/Beleg1.dat", "Beleg");
         fs::create_symlink(f.Outside() / "Vertrag.dat", f.Data() / "RechnungenVerwalten/Vertrag.dat");
         fs::create_directory_symlink(f.Outside() / "Belege", f.Data() / "RechnungenVerwalten/Belege");
         fs::create_symlink(f.Data() / "Mwst.dat", f.Data() / "RechnungenVerwalten/Mwst.dat");
     }},
    {"a backup and its state", [](const CaseFolders& f) {
         PutRecords(f);
         const fs::path backup = f.Outside() / "Sicherung/Data";
         Put(backup / "Mwst.dat", "19");
         Put(backup / "Datensicherung wiederherstellen.sic", "");
         Put(backup / "RechnungenVerwalten/Datum 03.01.2026  -  Rechnungsnummer 15.dat", "Krämer\r\n");
         Put(backup / "VersionInternet.dat", "XXX2XXX");
         Put(f.Install() / "SicherungZentavo.dat", "Z:" + backup.string());
         PutUpdateMarker(f);
     }},
    {"archive folder spelled in other case", [](const CaseFolders& f) {
         Put(f.Data() / "rechnungenverwalten/Datum 01.02.2026  -  Rechnungsnummer 16.dat", "Berger\r\n");
         Put(f.Data() / "versioninternet.dat", "XXX2XXX");
     }},
    {"a data folder another account linked", LinkDataFolderAsAnotherAccount, geteuid() == 0 ? kKept : kDeleted, geteuid() != 0},
};

// The snapshot after a run: the one before without the archive, the update marker and the
// programs' own files (the help, the sounds, Version.dat, the archive's template), with the empty
// lock files of Zentavo and Orvada that Rozora held while it ran.
std::map<std::string, std::string> WithoutWhatRozoraRemoves(std::map<std::string, std::string> entries)
{
    for (const char* pszLock : {".~KeinDoppelstart.lock.zsave", ".~KeinDoppelstartDatenbank.lock.zsave"})
        entries[std::string("drive_c/Users/Public/QUENTARO/Zentavo/Data/") + pszLock] = "file ";
    const std::set<std::string> removed = {
        "Data/RechnungenVerwalten", "Data/rechnungenverwalten", "Data/VersionInternet.dat", "Data/versioninternet.dat",
        "Data/Version.dat", "Data/BLEEP3.wav", "Data/BUTTONS1.wav", "Hilfe.chm", "RechnungenVerwalten"};
    std::erase_if(entries, [&](const auto& entry) {
        const std::string install = "drive_c/Users/Public/QUENTARO/Zentavo/";
        if (entry.first.rfind(install, 0) != 0)
            return false;
        const std::string rest = entry.first.substr(install.size());
        const size_t nTop = rest.find('/', rest.rfind("Data/", 0) == 0 ? 5 : 0);
        return removed.count(rest.substr(0, nTop)) > 0;
    });
    return entries;
}

struct CaseRun {
    CaseFolders folders;
    std::map<std::string, std::string> before;
    std::unique_ptr<QProcess> process;
    qint64 nFinishedMs = -1;
};

TEST(RozoraProgram, RemovesTheArchiveTheUpdateMarkerAndTheOwnFilesAndNothingElse)
{
    QTemporaryDir scratch;
    QTemporaryDir runtime;
    ASSERT_TRUE(scratch.isValid() && runtime.isValid());
    std::vector<CaseRun> runs(std::size(kCases));
    QElapsedTimer clock;
    clock.start();
    for (size_t i = 0; i < runs.size(); ++i) {
        CaseRun& run = runs[i];
        run.folders.base = fs::path(scratch.path().toStdString()) / std::to_string(i);
        LayOutUsedInstallation(run.folders);
        kCases[i].prepare(run.folders);
        run.before = FileTree(run.folders.base);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ZENTAVO_DRIVE_ROOT", QString::fromStdString(run.folders.Root().string()));
        environment.insert("HOME", QString::fromStdString(run.folders.Home().string()));
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString(run.folders.Config().string()));
        environment.insert("ZENTAVO_RUNTIME_DIR", runtime.path());
        run.process = std::make_unique<QProcess>();
        run.process->setProcessEnvironment(environment);
        QObject::connect(run.process.get(), &QProcess::finished, [&run, &clock] { run.nFinishedMs = clock.elapsed(); });
    }
    const qint64 nStartedMs = clock.elapsed();
    for (CaseRun& run : runs)
        run.process->start(ROZORA_PROGRAM, QStringList());
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(kCases[i].pszName);
        CaseRun& run = runs[i];
        ASSERT_TRUE(run.process->waitForFinished(30000));
        EXPECT_EQ(run.process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.process->exitCode(), kCases[i].nExitCode);
        EXPECT_GE(run.nFinishedMs - nStartedMs, 2000);
        if (!kCases[i].bRemoves) {
            EXPECT_EQ(FileTree(run.folders.base), run.before);
            continue;
        }
        EXPECT_FALSE(fs::exists(fs::symlink_status(run.folders.Data() / "RechnungenVerwalten")));
        EXPECT_FALSE(fs::exists(fs::symlink_status(run.folders.Data() / "VersionInternet.dat")));
        EXPECT_FALSE(fs::exists(run.folders.Install() / "Hilfe.chm"));
        EXPECT_EQ(FileTree(run.folders.base), WithoutWhatRozoraRemoves(run.before));
    }
}

// Where nobody sees the desktop (the uninstall script runs it offscreen), a refusal goes to the
// standard error: beside a running Zentavo nothing is deleted. Alone, Rozora holds the data
// folder's locks while it runs, so that neither program starts meanwhile, and lets them go at its end.
TEST(RozoraProgram, TellsWhatRunsUnseenAndHoldsTheLocksWhileItRuns)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    CaseFolders folders{fs::path(scratch.path().toStdString())};
    LayOutUsedInstallation(folders);
    PutRecords(folders);
    const std::string data = folders.Data().string();
    const auto heldElsewhere = [&](const char* pszMutex) {
        HANDLE hMutex = AfxCreateSharedMutex(data.c_str(), pszMutex);
        const bool bHeld = hMutex && GetLastError() == ERROR_ALREADY_EXISTS;
        if (hMutex)
            CloseHandle(hMutex);
        return bHeld;
    };
    QProcess rozora;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ZENTAVO_DRIVE_ROOT", QString::fromStdString(folders.Root().string()));
    environment.insert("HOME", QString::fromStdString(folders.Home().string()));
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(folders.Config().string()));
    rozora.setProcessEnvironment(environment);

    HANDLE hZentavo = AfxCreateSharedMutex(data.c_str(), "KeinDoppelstart");
    rozora.start(ROZORA_PROGRAM, QStringList());
    ASSERT_TRUE(rozora.waitForFinished(30000));
    CloseHandle(hZentavo);
    EXPECT_EQ(rozora.exitCode(), kKept);
    // The error stream speaks UTF-8; narrow literals here are Windows-1252.
    const std::string told = reinterpret_cast<const char*>(u8"Zentavo läuft noch auf dem Datenordner\n") + data
                             + reinterpret_cast<const char*>(u8",\nvielleicht für ein anderes Benutzerkonto.\n\nDas Rechnungsarchiv bleibt erhalten.");
    EXPECT_NE(rozora.readAllStandardError().toStdString().find(told), std::string::npos);
    EXPECT_TRUE(fs::exists(folders.Data() / "RechnungenVerwalten"));

    // The archive goes two seconds before the end.
    rozora.start(ROZORA_PROGRAM, QStringList());
    ASSERT_TRUE(WaitUntil([&] { return !fs::exists(folders.Data() / "RechnungenVerwalten"); }));
    EXPECT_TRUE(heldElsewhere("KeinDoppelstart"));
    EXPECT_TRUE(heldElsewhere("KeinDoppelstartDatenbank"));
    ASSERT_TRUE(rozora.waitForFinished(30000));
    EXPECT_EQ(rozora.exitCode(), kDeleted);
    EXPECT_FALSE(heldElsewhere("KeinDoppelstart"));
    EXPECT_FALSE(heldElsewhere("KeinDoppelstartDatenbank"));
}

} // namespace
