// Zentavo over an archive of 10,000 invoices: the management dialog opened and left against the
// same over empty lists, and the exit backup of the data folder against a plain recursive copy of
// the same folder.
#include "BenchHarness.h"

#include "../tests/shell/ZentavoFixture.h"

#include "zentavo/resource.h"

#include "test/afxtestinput.h"
#include "test/driveroot.h"
#include "test/runtimefolder.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

const char* const kListFiles[] = {
    "RechnungListenfeldOffeneRechnungen.dat", "RechnungListenfeldBezahlteRechnungen.dat",
    "RechnungListenfeldZahlungserinnerung.dat", "RechnungListenfeldMahnung1.dat",
    "RechnungListenfeldMahnung2.dat", "RechnungListenfeldMahnung3.dat",
};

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
    // The invoices in the six lists in turn, each with its record.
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

size_t FilesIn(const std::string& strFolder)
{
    size_t nFiles = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(strFolder))
        nFiles += entry.is_regular_file() ? 1 : 0;
    return nFiles;
}

} // namespace

int main(int argc, char** argv)
{
    CBenchRun run(argc, argv);
    CTestRuntimeFolder runtime;
    const int nInvoices = run.Quick() ? 60 : 10000;
    ZentavoWithArchive zentavo;
    zentavo.Open();
    const int nRuns = run.Repeats(5);
    const double dEmpty = CBenchRun::MedianSeconds(nRuns, [&] { zentavo.Manage(); });
    zentavo.FillArchive(nInvoices);
    const double dFull = CBenchRun::MedianSeconds(nRuns, [&] { zentavo.Manage(); });
    run.Ratio("Management dialog over " + std::to_string(nInvoices) + " archived invoices", dFull, "empty lists",
              dEmpty, 0);

    const std::string strData = DataFile("");
    const std::string strBackup = AfxTestDriveRoot() + "/Sicherung/Data";
    const std::string strCopy = AfxTestDriveRoot() + "/Kopie/Data";
    const double dBackup = CBenchRun::MedianSeconds(1, [&] { zentavo.Exit(); });
    const double dCopy = CBenchRun::MedianSeconds(1, [&] {
        fs::create_directories(strCopy);
        fs::copy(strData, strCopy, fs::copy_options::recursive);
    });
    if (!fs::exists(strBackup) || FilesIn(strBackup) != FilesIn(strData)) {
        std::fprintf(stderr, "the exit backup is missing or incomplete\n");
        return 2;
    }
    run.Ratio("Exit with the backup of " + std::to_string(FilesIn(strData)) + " files", dBackup,
              "a plain recursive copy", dCopy, 0);
    return run.Result();
}
