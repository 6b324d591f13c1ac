// Zentavo over an archive of 10,000 invoices: the management dialog opened and left against the
// same over empty lists; and at 1,000, 10,000 and 30,000 invoices, with yesterday's backup in place,
// the exit (until the window has gone with the backup on disk) against `cp -a` of the same folder and
// one `sync -f`, at rest and while another writer keeps the disk busy; the exit's cost per file at
// 10,000 and 30,000 against that at 1,000 (it grows linearly); and at 10,000 the exit onto a FUSE
// place (bindfs) against `cp -a` onto it and a `sync`. The program runs on an X server of
// the benchmark's own, where its exit paints its progress box as on the desktop, and ends as the
// user ends it, with "Beenden".
#include "BenchHarness.h"

#include "tests/shell/ZentavoFixture.h"

#include "shell/Varo.h"

#include "resources/zentavo/resource.h"

#include "platform/test/afxtestinput.h"
#include "platform/test/driveroot.h"
#include "platform/test/fuseplace.h"
#include "platform/test/runprogram.h"
#include "platform/test/runtimefolder.h"

#include "tests/platform/win/XvfbServer.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace zentavo;

namespace fs = std::filesystem;

namespace {

const char* const kListFiles[] = {
    "RechnungListenfeldOffeneRechnungen.dat", "RechnungListenfeldBezahlteRechnungen.dat",
    "RechnungListenfeldZahlungserinnerung.dat", "RechnungListenfeldMahnung1.dat",
    "RechnungListenfeldMahnung2.dat", "RechnungListenfeldMahnung3.dat",
};

double Seconds(const std::function<void()>& fn)
{
    const auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A whole record: 137 lines, the amounts where the form reads them.
std::string ArchiveRecord(int nNumber)
{
    std::string strText;
    for (int n = 1; n <= 137; ++n) {
        std::string strLine = "Zeile " + std::to_string(n) + " der Rechnung " + std::to_string(nNumber);
        if (n == 7 || n == 8)
            strLine = "1";
        if (n == 136)
            strLine = "19";
        strText += strLine + "\r\n";
    }
    return strText;
}

class ZentavoWithArchive : public ZentavoTest {
public:
    void Open()
    {
        SetUp();
        // The exit backup renews an earlier backup at an ordinary place of the drive.
        WriteFile(AfxTestDriveRoot() + "/Sicherung/Data/Datensicherung wiederherstellen.sic", "");
        WriteFile(InstallFile("SicherungZentavo.dat"), "C:\\Sicherung\\Data");
        AnswerWelcomeBox(m_script);
        if (!Start()) {
            std::fprintf(stderr, "Zentavo does not start\n");
            std::exit(2);
        }
    }
    // The invoices in the six lists in turn, each with its record, and the backup of the evening
    // before holding the same; all of it long on disk.
    void FillArchive(int nInvoices)
    {
        std::string lists[6];
        for (int n = 1; n <= nInvoices; ++n) {
            const std::string strName = "Datum 05.06.2026  -  Rechnungsnummer " + std::to_string(n);
            lists[n % 6] += strName + "\r\n";
            WriteFile(DataFile("RechnungenVerwalten/" + strName + ".dat"), ArchiveRecord(n));
        }
        for (int i = 0; i < 6; ++i)
            WriteFile(DataFile(kListFiles[i]), lists[i]);
        fs::copy(DataFile(""), AfxTestDriveRoot() + "/Sicherung/Data",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        AfxTestRunProgram({"sync", "-f", AfxTestDriveRoot()});
    }
    // "Rechnungen - Verwalten..." and back to the invoice page.
    void Manage()
    {
        m_script.Dialog(IDD_INVOICE_MANAGER, [](CDialog& d) { AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE); });
        Command(ID_INVOICE_MANAGER_DLG);
    }
    // "Beenden": the frame's close with its document, the shutdown with its backup, until the
    // window has gone; then the rest of the program's end (yesterday's copy removed), which nobody
    // waits for.
    double Exit(double& dAfterwards)
    {
        // On the program's own clock, by which its progress box paints as the copy goes on.
        AfxUseRealClock();
        const double dExit = Seconds([] {
            if (theApp.m_pMainWnd)
                theApp.m_pMainWnd->SendMessage(WM_COMMAND, ID_APP_EXIT);
        });
        dAfterwards = Seconds([] { theApp.ExitInstance(); });
        Close();
        TearDown();
        return dExit;
    }

private:
    void TestBody() override {}
    CTestScript m_script;
};

// Whether every file of the data folder has its copy in the backup; the hidden files of the layer
// (the running programs' locks, a save's temporary) are in no backup.
bool BackupHoldsEveryFile(const std::string& strData, const std::string& strBackup)
{
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(strData)) {
        std::error_code ec;
        const fs::path copy = strBackup / entry.path().lexically_relative(strData);
        if (entry.is_regular_file() && !AfxIsTemporarySaveName(entry.path().filename().c_str())
            && fs::file_size(copy, ec) != entry.file_size())
            return false;
    }
    return true;
}

size_t FilesIn(const std::string& strFolder)
{
    size_t nFiles = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(strFolder))
        nFiles += entry.is_regular_file() ? 1 : 0;
    return nFiles;
}

// Another program writing to the same disk: 4 MiB at a time, each flushed, in a file of at most
// 256 MiB beside the drive root's folders, for as long as it lives.
class DiskWriter {
public:
    explicit DiskWriter(const std::string& strFile)
        : m_strFile(strFile), m_thread([this] { Write(); })
    {
    }
    ~DiskWriter()
    {
        m_bStop = true;
        m_thread.join();
        ::unlink(m_strFile.c_str());
    }
    DiskWriter(const DiskWriter&) = delete;
    DiskWriter& operator=(const DiskWriter&) = delete;

private:
    void Write()
    {
        const int fd = ::open(m_strFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const std::vector<char> block(4 << 20, 'x');
        for (off_t offset = 0; fd >= 0 && !m_bStop; offset = (offset + off_t(block.size())) % (256 << 20)) {
            if (::pwrite(fd, block.data(), block.size(), offset) < 0 || ::fdatasync(fd) != 0)
                break;
        }
        if (fd >= 0)
            ::close(fd);
    }

    std::string m_strFile;
    std::atomic<bool> m_bStop {false};
    std::thread m_thread;
};

struct ExitFigures {
    double dBackup = 0;    // the exit with its backup, until the window has gone
    double dAfterwards = 0; // the rest of the program's end: yesterday's backup removed
    double dCopy = 0;      // cp -a and sync -f of the same data folder
    size_t nFiles = 0;
};

// Where the exit backs up to: a folder of the drive root's own disk, at rest or while another program
// writes to it, or a FUSE place (bindfs over a folder of that disk), as a stick through a FUSE driver.
enum class ExitPlace { AtRest, Busy, OnFuse };

// Why no FUSE place can be mounted here; "" when one can.
std::string WhyNoFusePlace(CBenchRun& run)
{
    run.FreshDriveRoot();
    const CTestFusePlace probe(AfxTestDriveRoot() + "/Stick", AfxTestDriveRoot() + "/Sicherung");
    return probe.WhyNot();
}

// The exit over nInvoices archived invoices, each of nRuns in a fresh drive root, and its baseline
// after it, cp -a onto the same place and a flush that reaches its disk; the medians. The first run
// fills the archive through manage when one is given.
ExitFigures MeasureExit(CBenchRun& run, int nInvoices, int nRuns, ExitPlace place,
                        const std::function<void(ZentavoWithArchive&)>& manage)
{
    std::vector<double> backups, afterwards, copies;
    ExitFigures figures;
    for (int i = 0; i < nRuns; ++i) {
        run.FreshDriveRoot();
        // The backup's place is the FUSE place from the start; it goes before the next drive root.
        std::optional<CTestFusePlace> fuse;
        if (place == ExitPlace::OnFuse)
            fuse.emplace(AfxTestDriveRoot() + "/Stick", AfxTestDriveRoot() + "/Sicherung");
        ZentavoWithArchive zentavo;
        zentavo.Open();
        if (i == 0 && manage)
            manage(zentavo);
        else
            zentavo.FillArchive(nInvoices);
        const std::string strData = DataFile("");
        const std::string strBackup = AfxTestDriveRoot() + "/Sicherung/Data";
        const std::string strCopy = AfxTestDriveRoot() + (fuse ? "/Sicherung/Kopie" : "/Kopie");
        // The FUSE place's own flush does not reach the disk below it; a flush of every file system does.
        const std::vector<std::string> flush = fuse ? std::vector<std::string> {"sync"}
                                                    : std::vector<std::string> {"sync", "-f", strCopy};
        std::optional<DiskWriter> writer;
        if (place == ExitPlace::Busy)
            writer.emplace(AfxTestDriveRoot() + "/Anderes Programm.bin");
        double dAfterwards = 0;
        backups.push_back(zentavo.Exit(dAfterwards));
        afterwards.push_back(dAfterwards);
        if (!fs::exists(strBackup) || !BackupHoldsEveryFile(strData, strBackup)) {
            std::fprintf(stderr, "the exit backup is missing or incomplete\n");
            std::exit(2);
        }
        fs::create_directories(strCopy);
        AfxTestRunProgram(flush);
        copies.push_back(Seconds([&] {
            if (!AfxTestRunProgram({"cp", "-a", strData, strCopy + "/Data"}) || !AfxTestRunProgram(flush)) {
                std::fprintf(stderr, "cp -a or its flush failed\n");
                std::exit(2);
            }
        }));
        figures.nFiles = FilesIn(strData);
    }
    figures.dBackup = CBenchRun::Median(backups);
    figures.dAfterwards = CBenchRun::Median(afterwards);
    figures.dCopy = CBenchRun::Median(copies);
    return figures;
}

// The figures, with their report; the exit code.
int MeasureAll(int& argc, char** argv, bool bOnXServer)
{
    CBenchRun run(argc, argv);
    if (!bOnXServer)
        run.Note("Without Xvfb (scripts/setup.sh --tests installs it) the program runs headless, without painting");
    CTestRuntimeFolder runtime;
    const int kInvoices[] = {run.Quick() ? 30 : 1000, run.Quick() ? 60 : 10000, run.Quick() ? 90 : 30000};
    const int nRuns = run.Repeats(5);
    for (const bool bBusy : {false, true}) {
        const char* pszLoad = bBusy ? "with another writer on the disk" : "at rest";
        std::vector<ExitFigures> sizes;
        for (const int nInvoices : kInvoices) {
            const bool bManage = !bBusy && nInvoices == kInvoices[1];
            const ExitPlace place = bBusy ? ExitPlace::Busy : ExitPlace::AtRest;
            sizes.push_back(MeasureExit(run, nInvoices, run.Repeats(3), place, [&](ZentavoWithArchive& zentavo) {
                if (!bManage) {
                    zentavo.FillArchive(nInvoices);
                    return;
                }
                const double dEmpty = CBenchRun::MedianSeconds(nRuns, [&] { zentavo.Manage(); });
                zentavo.FillArchive(nInvoices);
                const double dFull = CBenchRun::MedianSeconds(nRuns, [&] { zentavo.Manage(); });
                run.Ratio("Management dialog over " + std::to_string(nInvoices) + " archived invoices", dFull,
                          "empty lists", dEmpty, 0);
            }));
        }
        for (const ExitFigures& figures : sizes) {
            run.Ratio("Exit with the backup of " + std::to_string(figures.nFiles) + " files " + pszLoad, figures.dBackup,
                      "cp -a and sync -f", figures.dCopy, bBusy ? 5 : 2);
            run.Note("  then, after the window has gone: " + std::to_string(figures.dAfterwards) + " s");
        }
        for (size_t i = 1; i < sizes.size(); ++i)
            run.Ratio("Exit's cost per file at " + std::to_string(sizes[i].nFiles) + " files " + pszLoad,
                      sizes[i].dBackup / double(sizes[i].nFiles), "at " + std::to_string(sizes[0].nFiles),
                      sizes[0].dBackup / double(sizes[0].nFiles), bBusy ? 0 : 1.3);
    }
    // Onto a FUSE place each file and folder is flushed on its own, as cp -a and a flush of every file
    // system put them on the disk below; shown beside that, with no goal.
    if (const std::string strWhyNot = WhyNoFusePlace(run); !strWhyNot.empty()) {
        run.Note("No exit onto a FUSE place: " + strWhyNot);
    } else {
        const ExitFigures figures = MeasureExit(run, kInvoices[1], run.Repeats(3), ExitPlace::OnFuse, nullptr);
        run.Ratio("Exit with the backup of " + std::to_string(figures.nFiles) + " files onto a FUSE place",
                  figures.dBackup, "cp -a and sync onto it", figures.dCopy, 0);
    }
    return run.Result();
}

} // namespace

int main(int argc, char** argv)
{
    std::string display;
    const pid_t xvfb = StartXvfb(display);
    if (xvfb > 0) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    const int nResult = MeasureAll(argc, argv, xvfb > 0);
    StopXvfb(xvfb);
    return nResult;
}
