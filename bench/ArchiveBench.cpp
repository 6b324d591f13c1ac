// Zentavo over an archive of 10,000 invoices: the management dialog opened and left against the
// same over empty lists; and at 1,000 and 10,000 invoices, with yesterday's backup in place, the exit
// with its backup of the data folder against `cp -a` of the same folder and one `sync -f`, and the
// exit's cost per file at 10,000 against that at 1,000 (it grows linearly).
#include "BenchHarness.h"

#include "tests/shell/ZentavoFixture.h"

#include "zentavo/resource.h"

#include "platform/test/afxtestinput.h"
#include "platform/test/driveroot.h"
#include "platform/test/runtimefolder.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

const char* const kListFiles[] = {
    "RechnungListenfeldOffeneRechnungen.dat", "RechnungListenfeldBezahlteRechnungen.dat",
    "RechnungListenfeldZahlungserinnerung.dat", "RechnungListenfeldMahnung1.dat",
    "RechnungListenfeldMahnung2.dat", "RechnungListenfeldMahnung3.dat",
};

// The program with its arguments, waited for; false unless it ended with 0.
bool RunProgram(std::vector<std::string> arguments)
{
    std::vector<char*> argv;
    for (std::string& strArgument : arguments)
        argv.push_back(strArgument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int nStatus = 0;
    return posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 && waitpid(pid, &nStatus, 0) == pid
        && WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0;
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
        RunProgram({"sync", "-f", AfxTestDriveRoot()});
    }
    // "Rechnungen - Verwalten..." and back to the invoice page.
    void Manage()
    {
        m_script.Dialog(IDD_INVOICE_MANAGER, [](CDialog& d) { AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE); });
        Command(ID_INVOICE_MANAGER_DLG);
    }
    // The main window closed: the shutdown with its backup.
    void Exit()
    {
        Close();
        TearDown();
    }

private:
    void TestBody() override {}
    CTestScript m_script;
};

// Whether every file of the data folder has its copy in the backup.
bool BackupHoldsEveryFile(const std::string& strData, const std::string& strBackup)
{
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(strData)) {
        std::error_code ec;
        const fs::path copy = strBackup / entry.path().lexically_relative(strData);
        if (entry.is_regular_file() && fs::file_size(copy, ec) != entry.file_size())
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

double Seconds(const std::function<void()>& fn)
{
    const auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct ExitFigures {
    double dBackup = 0; // the exit with its backup
    double dCopy = 0;   // cp -a and sync -f of the same data folder
    double dRemoval = 0; // rm -rf of that copy, as the backup removes yesterday's
    size_t nFiles = 0;
};

// The exit over nInvoices archived invoices, each of nRuns in a fresh drive root, and its baseline
// after it; the medians. The first run fills the archive through manage when one is given.
ExitFigures MeasureExit(CBenchRun& run, int nInvoices, int nRuns, const std::function<void(ZentavoWithArchive&)>& manage)
{
    std::vector<double> backups, copies, removals;
    ExitFigures figures;
    for (int i = 0; i < nRuns; ++i) {
        run.FreshDriveRoot();
        ZentavoWithArchive zentavo;
        zentavo.Open();
        if (i == 0 && manage)
            manage(zentavo);
        else
            zentavo.FillArchive(nInvoices);
        const std::string strData = DataFile("");
        const std::string strBackup = AfxTestDriveRoot() + "/Sicherung/Data";
        const std::string strCopy = AfxTestDriveRoot() + "/Kopie";
        backups.push_back(Seconds([&] { zentavo.Exit(); }));
        if (!fs::exists(strBackup) || !BackupHoldsEveryFile(strData, strBackup)) {
            std::fprintf(stderr, "the exit backup is missing or incomplete\n");
            std::exit(2);
        }
        fs::create_directories(strCopy);
        // What the exit left to write (its removal of yesterday's backup) is not the copy's.
        RunProgram({"sync", "-f", strCopy});
        copies.push_back(Seconds([&] {
            if (!RunProgram({"cp", "-a", strData, strCopy + "/Data"}) || !RunProgram({"sync", "-f", strCopy + "/Data"})) {
                std::fprintf(stderr, "cp -a or sync -f failed\n");
                std::exit(2);
            }
        }));
        figures.nFiles = FilesIn(strData);
        removals.push_back(Seconds([&] { RunProgram({"rm", "-rf", strCopy + "/Data"}); }));
    }
    figures.dBackup = Median(backups);
    figures.dCopy = Median(copies);
    figures.dRemoval = Median(removals);
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    CBenchRun run(argc, argv);
    CTestRuntimeFolder runtime;
    const int nInvoices = run.Quick() ? 60 : 10000;
    const int nFewInvoices = run.Quick() ? 30 : 1000;
    const int nRuns = run.Repeats(5);
    const ExitFigures many = MeasureExit(run, nInvoices, run.Repeats(3), [&](ZentavoWithArchive& zentavo) {
        const double dEmpty = CBenchRun::MedianSeconds(nRuns, [&] { zentavo.Manage(); });
        zentavo.FillArchive(nInvoices);
        const double dFull = CBenchRun::MedianSeconds(nRuns, [&] { zentavo.Manage(); });
        run.Ratio("Management dialog over " + std::to_string(nInvoices) + " archived invoices", dFull, "empty lists",
                  dEmpty, 0);
    });
    const ExitFigures few = MeasureExit(run, nFewInvoices, run.Repeats(3), nullptr);
    for (const ExitFigures& figures : {few, many}) {
        run.Ratio("Exit with the backup of " + std::to_string(figures.nFiles) + " files", figures.dBackup,
                  "cp -a and sync -f", figures.dCopy, 5);
        run.Ratio("The same", figures.dBackup, "cp -a, sync -f and rm -rf of the copy", figures.dCopy + figures.dRemoval, 0);
    }
    run.Ratio("Exit's cost per file at " + std::to_string(many.nFiles) + " files", many.dBackup / double(many.nFiles),
              "at " + std::to_string(few.nFiles), few.dBackup / double(few.nFiles), 1.3);
    return run.Result();
}
