// The suite as one user walks it, start to restart: the welcome box checks for an update on the
// maker's site, a new invoice gets its address from the real Orvada process and two of its lines
// from a product list, goes out of the default printer, waits in the payment-reminder list of the
// management, gets its payment reminder printed, is backed up, changed, restored, and the program
// starts again on what the backup holds. ZENTAVO_ROAD_SHOTS names a folder for a picture of each step.
#include "OrvadaFromOutside.h"

#include "tests/install/FileTree.h"
#include "tests/platform/net/LocalHttpServer.h"
#include "tests/platform/print/PdfReader.h"
#include "tests/shell/PrintingTest.h"

#include "shell/ProgramStateReset.h"
#include "shell/Varo.h"
#include "resources/zentavo/resource.h"

#include "platform/test/afxtestinput.h"
#include "platform/test/afxtestlook.h"
#include "platform/test/afxtestloop.h"
#include "platform/test/driveroot.h"
#include "platform/test/launches.h"
#include "platform/test/tempfolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace orvada;

using namespace zentavo;

namespace fs = std::filesystem;

namespace {

const char kOrvadaTitle[] = "Orvada - Datenbank Bereit";
const char* const kListFiles[] = {
    "RechnungListenfeldOffeneRechnungen.dat", "RechnungListenfeldBezahlteRechnungen.dat",
    "RechnungListenfeldZahlungserinnerung.dat", "RechnungListenfeldMahnung1.dat",
    "RechnungListenfeldMahnung2.dat", "RechnungListenfeldMahnung3.dat",
};
// Drawn from the manual clock's day (9 June 2026) and the first number of a fresh installation.
const std::string kRecordName = "Datum 09.06.2026  -  Rechnungsnummer 1";

std::vector<std::string> ListContents()
{
    std::vector<std::string> contents;
    for (const char* pszName : kListFiles)
        contents.push_back(ReadFile(DataFile(pszName)));
    return contents;
}

// Lets the program's clock follow real time while the real Orvada works, until bDone holds.
template <class Done>
bool PumpUntil(Done bDone)
{
    QElapsedTimer timer;
    timer.start();
    qint64 nShown = 0;
    while (!bDone()) {
        if (timer.elapsed() > 30000)
            return false;
        QThread::msleep(20);
        const qint64 nNow = timer.elapsed();
        AfxTestAdvanceClock(int(nNow - nShown));
        nShown = nNow;
    }
    return true;
}

// The names of the files that differ between a folder and the files it should hold, or lie in one
// of them only. The customer database is compared by its rows: a copy of it is a snapshot the
// database takes, equal in content, not in bytes.
// The files a backup holds: the programs' hidden ones (their locks while they run) are no data.
std::map<std::string, std::string> DataFilesBelow(const std::string& strFolder)
{
    std::map<std::string, std::string> files = FilesBelow(strFolder);
    std::erase_if(files, [](const auto& file) { return AfxIsTemporarySaveName(file.first.c_str()); });
    return files;
}

std::vector<std::string> Differences(const std::string& strFolder, const std::map<std::string, std::string>& expected,
                                     const std::vector<std::string>& expectedCustomers)
{
    const std::map<std::string, std::string> files = DataFilesBelow(strFolder);
    std::vector<std::string> names;
    for (const auto& [name, content] : files) {
        const auto other = expected.find(name);
        if (other == expected.end() || (name != "Orvada.mdb" && other->second != content))
            names.push_back(name);
    }
    for (const auto& [name, content] : expected) {
        if (!files.count(name))
            names.push_back(name);
    }
    if (CustomerRows(strFolder + "/Orvada.mdb") != expectedCustomers)
        names.push_back("Orvada.mdb (rows)");
    return names;
}

CString Text(CWnd& d, int nID)
{
    CString strText;
    d.GetDlgItemText(nID, strText);
    return strText;
}

// A click on an entry of a list of the management, and the button timer's next tick.
void Choose(CDialog& d, int nListID, int nItem)
{
    AfxTestClickListItem(&d, nListID, nItem);
    AfxTestAdvanceClock(500);
}

class Road : public PrintingTest {
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        setenv("ZENTAVO_MAKER_WEB_ADDRESS", m_site.Url("").c_str(), 1);
        setenv("ZENTAVO_PROGRAM_DIR", fs::path(ORVADA_PROGRAM).parent_path().c_str(), 1);
        m_launches.StartForReal("Orvada");
        m_strScratch = AfxTestMakeTemporaryFolder("zentavo-road");
        fs::create_directories(m_strScratch + "/Sicherung");
        if (const char* pszShots = std::getenv("ZENTAVO_ROAD_SHOTS"))
            m_strShots = pszShots;
    }
    void TearDown() override
    {
        if (!PrivateCups::MissingProgram().empty())
            return;
        if (HWND hWnd = FindWindowA(NULL, kOrvadaTitle)) {
            PostMessage(hWnd, WM_CLOSE, 0, 0);
            PumpUntil([] { return FindWindowA(NULL, kOrvadaTitle) == nullptr; });
        }
        unsetenv("ZENTAVO_PROGRAM_DIR");
        PrintingTest::TearDown();
        fs::remove_all(m_strScratch);
    }

    // A picture of the window as the step leaves it, numbered in the road's order.
    void Shot(CWnd* pWnd, const char* pszStep)
    {
        if (m_strShots.empty())
            return;
        fs::create_directories(m_strShots);
        char szName[16];
        std::snprintf(szName, sizeof(szName), "%02d-", ++m_nShots);
        EXPECT_TRUE(AfxTestSaveWindowPicture(pWnd, (m_strShots + "/" + szName + pszStep + ".png").c_str())) << pszStep;
    }
    void ShotMainWindow(const char* pszStep) { Shot(theApp.m_pMainWnd, pszStep); }

    void StartProgram()
    {
        m_script.Dialog(IDD_WELCOME, [this](CDialog& d) {
            Shot(&d, "welcome");
            AfxTestAdvanceClock(2000);
        });
        ASSERT_NE(Start(), nullptr);
        ShotMainWindow("started");
    }
    // The next job out of the queue, as page texts.
    std::vector<std::string> PrintedPages(const char* pszName)
    {
        const std::string strDocument = m_cups.WaitForOutput(30000);
        EXPECT_FALSE(strDocument.empty()) << "no job came out of the queue:\n" << m_cups.Log();
        const std::string strPdf = m_strScratch + "/" + pszName + ".pdf";
        WriteFile(strPdf, strDocument);
        return ReadPdfPageTexts(strPdf);
    }
    static void ExpectOnEveryPage(const std::vector<std::string>& pages, const std::vector<const char*>& texts)
    {
        ASSERT_FALSE(pages.empty());
        for (size_t n = 0; n < pages.size(); ++n) {
            for (const char* pszText : texts)
                EXPECT_NE(pages[n].find(pszText), std::string::npos) << "page " << n + 1 << ": " << pszText;
        }
    }

    // The maker's page names the version that is installed: no update is offered.
    LocalHttpServer m_site {{{"/updatemoeglich.html", HttpResponse("200 OK", "<p>XXX1XXX</p>\r\n")}}};
    CLaunchCapture m_launches;
    CTestScript m_script;
    std::string m_strScratch;
    std::string m_strShots;
    int m_nShots = 0;
};

TEST_F(Road, FromTheFirstStartThroughPrintReminderBackupAndRestoreToTheNextStart)
{
    ASSERT_TRUE(AddCustomer(2, {"Meier", "Klaus", "Lindenstraße 12", "79098 Freiburg", "0761 4455", "", "k.meier@example.org"}));

    // 1. The start: the welcome box's check finds the installed version on the maker's page.
    StartProgram();
    EXPECT_EQ(ReadFile(DataFile("VersionInternet.dat")), "XXX1XXX");
    EXPECT_EQ(m_pView->m_bUpdateChosen, 0);

    m_script.Dialog(IDD_NEW_INVOICE_NOTICE, [this](CDialog& d) {
        Shot(&d, "new_invoice_notice");
        AfxTestAdvanceClock(1100);
    });
    Command(ID_NEW_INVOICE);
    // The letterhead, with the archive of printed invoices switched on.
    m_script.Dialog(IDD_LAYOUT, [this](CDialog& d) {
        FillLetterhead(d);
        AfxTestClick(&d, IDC_LAYOUT_SAVE_INVOICES);
        Shot(&d, "letterhead");
        AfxTestClick(&d, IDOK);
    });
    Command(ID_LAYOUT_DLG);
    EXPECT_EQ(ReadFile(DataFile("RechnungenSpeichernJaNein.dat")), "Ein");

    // 2. The address from Orvada, 3. two lines from a product list and one typed.
    m_script.Dialog(IDD_MANUAL_ENTRY, [this](CDialog& d) {
        AfxTestClick(&d, IDC_ENTRY_FROM_DATABASE);
        ASSERT_TRUE(PumpUntil([] { return FindWindowA(NULL, kOrvadaTitle) != nullptr; }))
            << "Orvada's window never appeared";
        // The dialog looks for that window on its timer's ticks; a hand-over quicker than a tick
        // would close it unseen.
        AfxTestAdvanceClock(400);
        ASSERT_TRUE(HandOverNextRecord(FindWindowA(NULL, kOrvadaTitle)));
        ASSERT_TRUE(PumpUntil([&d] { return Text(d, IDC_ENTRY_LAST_NAME) == "Meier"; }))
            << "no address came over";
        EXPECT_EQ(Text(d, IDC_ENTRY_FIRST_NAME), "Klaus");
        EXPECT_EQ(Text(d, IDC_ENTRY_STREET), "Lindenstraße 12");
        EXPECT_EQ(Text(d, IDC_ENTRY_TOWN), "79098 Freiburg");
        Shot(&d, "entry_with_address");
        AfxTestClick(&d, IDC_ENTRY_OPEN_PRODUCT_LIST);
    });
    m_script.Dialog(IDD_PRODUCT_LIST, [this](CDialog& d) {
        const std::vector<std::pair<int, const char*>> products[] = {
            {{IDC_PRODUCT_LINE_1, "Eichenbrett"}, {IDC_PRODUCT_LINE_2, "gehobelt, 20 mm"}, {IDC_PRODUCT_UNIT, "m"},
             {IDC_PRODUCT_PRICE, "18,40"}},
            {{IDC_PRODUCT_LINE_1, "Holzleim"}, {IDC_PRODUCT_UNIT, "Fl"}, {IDC_PRODUCT_PRICE, "6,95"}},
        };
        for (const auto& product : products) {
            for (const auto& [nID, pszText] : product)
                AfxTestType(&d, nID, pszText);
            AfxTestClick(&d, IDC_PRODUCT_INSERT_ROW);
        }
        // The newest on top: Holzleim, then Eichenbrett over its second line.
        for (int nRow : {0, 1}) {
            AfxTestClickListItem(&d, IDC_PRODUCT_ROWS, nRow);
            AfxTestClick(&d, IDC_PRODUCT_PICK);
        }
        Shot(&d, "product_list");
        AfxTestClick(&d, IDOK);
    });
    m_script.Dialog(IDD_MANUAL_ENTRY, [this](CDialog& d) {
        EXPECT_EQ(Text(d, IDC_ENTRY_DESCRIPTION_1), "Holzleim\r\n");
        EXPECT_EQ(Text(d, IDC_ENTRY_LAST_NAME), "Meier");
        AfxTestType(&d, IDC_ENTRY_QTY_1, "3");
        AfxTestType(&d, IDC_ENTRY_QTY_2, "4");
        AfxTestType(&d, IDC_ENTRY_QTY_3, "1");
        AfxTestType(&d, IDC_ENTRY_UNIT_PRICE_3, "45,00");
        AfxTestType(&d, IDC_ENTRY_DESCRIPTION_3, "Aufbau vor Ort");
        Shot(&d, "entry_with_lines");
        AfxTestClick(&d, IDOK);
    });
    Command(ID_MANUAL_ENTRY);
    ShotMainWindow("invoice");
    ASSERT_EQ(m_launches.Launches().size(), 1u);

    // 3 × 6,95 = 20,85; 4 × 18,40 = 73,60; 1 × 45,00; net 139,45; 7,5 % of it 10,45875, so 10,46;
    // gross 149,91.
    EXPECT_EQ(g_strNetTotal, CString("139,45 €"));
    EXPECT_EQ(g_strVatAmount, CString("10,46 €"));
    EXPECT_EQ(g_strGrossTotal, CString("149,91 €"));

    // 4. Printed on the default printer, and archived.
    Command(ID_FILE_PRINT);
    EXPECT_TRUE(m_script.MessageBoxes().empty());
    ExpectOnEveryPage(PrintedPages("invoice"),
                      {"RECHNUNG", "Holz Huber", "Klaus Meier", "Lindenstraße 12", "79098 Freiburg", "Holzleim",
                       "3 Fl", "6,95 €", "20,85 €", "Eichenbrett", "gehobelt, 20 mm", "4 m", "18,40 €", "73,60 €",
                       "Aufbau vor Ort", "45,00 €", "139,45 €", "10,46 €", "149,91 €"});
    ShotMainWindow("printed");
    std::vector<std::string> records;
    for (const auto& item : fs::directory_iterator(DataFile("RechnungenVerwalten")))
        records.push_back(item.path().filename().string());
    EXPECT_EQ(records, std::vector<std::string>{kRecordName + ".dat"});
    const std::vector<std::string> recordLines = [] {
        std::vector<std::string> lines = {"Klaus Meier", "Lindenstra\xDF" "e 12", "79098 Freiburg", "09.06.2026",
                                          "Rechnungsnummer: 1", "Steuernummer: 86/123/45678", "0", "0", "Aus",
                                          "Aus", "Ein", "Aus"};
        const char* const descriptions[][2] = {{"Holzleim", ""}, {"Eichenbrett", "gehobelt, 20 mm"}, {"Aufbau vor Ort", ""}};
        for (int i = 0; i < 24; ++i) {
            lines.push_back(i < 3 ? descriptions[i][0] : "");
            lines.push_back(i < 3 ? descriptions[i][1] : "");
        }
        // Quantity and unit stand joined by a blank, also where both are empty.
        const char* const columns[][4] = {{"3 Fl", "4 m", "1 ", " "}, {"6,95 \x80", "18,40 \x80", "45,00 \x80", ""},
                                          {"20,85 \x80", "73,60 \x80", "45,00 \x80", ""}};
        for (const auto& column : columns)
            for (int i = 0; i < 24; ++i)
                lines.push_back(column[i < 3 ? i : 3]);
        lines.insert(lines.end(), {"139,45 \x80", "10,46 \x80", "149,91 \x80", "7.5", "0"});
        return lines;
    }();
    ASSERT_EQ(recordLines.size(), 137u);
    std::string expectedRecord;
    for (const std::string& line : recordLines)
        expectedRecord += line + "\r\n";
    const std::string recordPath = DataFile("RechnungenVerwalten/" + kRecordName + ".dat");
    EXPECT_EQ(ReadFile(recordPath), expectedRecord);
    EXPECT_EQ(ListContents(), (std::vector<std::string>{kRecordName + "\r\n", "", "", "", "", ""}));

    // 5. In the management: to the payment-reminder list, opened from there, reminded and printed.
    m_script.Dialog(IDD_INVOICE_MANAGER, [this](CDialog& d) {
        Choose(d, IDC_LIST_OPEN, 0);
        AfxTestClick(&d, IDC_MOVE_TO_REMINDER);
        Choose(d, IDC_LIST_REMINDER, 0);
        Shot(&d, "management");
        AfxTestClick(&d, IDOK);
    });
    Command(ID_INVOICE_MANAGER_DLG);
    ShotMainWindow("archived_invoice");
    EXPECT_EQ(ListContents(), (std::vector<std::string>{"", "", kRecordName + "\r\n", "", "", ""}));
    EXPECT_EQ(ReadFile(recordPath), expectedRecord);

    Command(ID_FORM_PAYMENT_REMINDER);
    m_script.Dialog(IDD_REMINDER, [this](CDialog& d) {
        EXPECT_EQ(Text(d, IDC_REMINDER_NAME), "Klaus Meier");
        EXPECT_EQ(Text(d, IDC_REMINDER_STREET), "Lindenstraße 12");
        EXPECT_EQ(Text(d, IDC_REMINDER_TOWN), "79098 Freiburg");
        EXPECT_EQ(Text(d, IDC_REMINDER_INVOICE_NUMBER), "1");
        EXPECT_EQ(Text(d, IDC_REMINDER_OPEN_AMOUNT), "149,91 ");
        AfxTestType(&d, IDC_REMINDER_FEES, "5");
        // 149,91 + 5,00
        EXPECT_EQ(Text(d, IDC_REMINDER_TOTAL), "154,91");
        AfxTestPickDate(&d, IDC_REMINDER_DUE_DATE, 2026, 6, 23);
        Shot(&d, "reminder");
        AfxTestAdvanceClock(2000);
        AfxTestClick(&d, IDOK);
    });
    Command(ID_REMINDER_DLG);
    ShotMainWindow("payment_reminder");
    Command(ID_FILE_PRINT);
    EXPECT_TRUE(m_script.MessageBoxes().empty());
    ExpectOnEveryPage(PrintedPages("reminder"), {"Klaus Meier", "Lindenstraße 12", "79098 Freiburg", "Rechnungsnummer: 1",
                                                 "149,91 €", "5,00 €", "154,91 €", "23.06.2026"});
    EXPECT_EQ(g_strReminderPrinted, CString("OK"));
    EXPECT_EQ(ReadFile(recordPath), expectedRecord);
    EXPECT_EQ(ListContents(), (std::vector<std::string>{"", "", kRecordName + "\r\n", "", "", ""}));

    // 6. The backup, to a folder outside the drive root.
    const std::string strBackup = m_strScratch + "/Sicherung/Data";
    std::map<std::string, std::string> atBackup;
    std::vector<std::string> customersAtBackup;
    m_script.Dialog(IDD_BACKUP, [&](CDialog& d) {
        AfxTestClick(&d, IDC_BACKUP_MAKE);
        atBackup = DataFilesBelow(DataFile(""));
        customersAtBackup = CustomerRows(DataFile("Orvada.mdb"));
        AfxTestAdvanceClock(1000);
        Shot(&d, "backup_made");
        AfxTestClick(&d, IDOK);
    });
    // The scratch folder lies on the data folder's disk: the warning against it comes first.
    m_script.FileDialog(strBackup.c_str()).MessageBox(IDYES).MessageBox(IDOK);
    Command(ID_BACKUP_DLG);
    ASSERT_FALSE(customersAtBackup.empty()) << "the backup was never made";
    EXPECT_EQ(customersAtBackup.back(), "2|Meier|Klaus|Lindenstraße 12|79098 Freiburg|0761 4455||k.meier@example.org");
    ASSERT_EQ(m_script.MessageBoxes().size(), 2u);
    EXPECT_EQ(m_script.MessageBoxes()[0].strCaption, CString("Datensicherung..."));
    EXPECT_EQ(m_script.MessageBoxes()[1].strCaption, CString("Datensicherung"));
    EXPECT_EQ(Differences(strBackup, atBackup, customersAtBackup), std::vector<std::string>{});
    EXPECT_EQ(Differences(DataFile(""), atBackup, customersAtBackup), std::vector<std::string>{});

    // After the backup the invoice is paid; the restore gives the backup's state back.
    m_script.Dialog(IDD_INVOICE_MANAGER, [](CDialog& d) {
        Choose(d, IDC_LIST_REMINDER, 0);
        AfxTestClick(&d, IDC_MOVE_TO_PAID);
        AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE);
    });
    Command(ID_INVOICE_MANAGER_DLG);
    EXPECT_EQ(ListContents(), (std::vector<std::string>{"", kRecordName + "\r\n", "", "", "", ""}));

    m_script.Dialog(IDD_BACKUP, [this](CDialog& d) {
        AfxTestClick(&d, IDC_BACKUP_RESTORE);
        AfxTestAdvanceClock(1000);
        Shot(&d, "restored");
        AfxTestClick(&d, IDOK);
    });
    m_script.FileDialog((strBackup + "/Datensicherung wiederherstellen.sic").c_str()).MessageBox(IDOK);
    Command(ID_BACKUP_DLG);
    ASSERT_EQ(m_script.MessageBoxes().size(), 3u);
    EXPECT_NE(m_script.MessageBoxes()[2].strText.Find("wird das Programm jetzt beendet"), -1);
    EXPECT_TRUE(QuitPosted());
    Close();
    EXPECT_EQ(Differences(DataFile(""), atBackup, customersAtBackup), std::vector<std::string>{});
    EXPECT_EQ(Differences(strBackup, atBackup, customersAtBackup), std::vector<std::string>{});

    // 7. The next start on the same drive root works on the restored data.
    AfxTestResetQuit();
    ResetProgramState();
    StartProgram();
    // The start counts its update check; everything else is as the backup holds it.
    EXPECT_EQ(Differences(DataFile(""), atBackup, customersAtBackup), std::vector<std::string>{"Update-Suche.dat"});
    m_script.Dialog(IDD_INVOICE_MANAGER, [this](CDialog& d) {
        const auto* pReminders = static_cast<CListCtrl*>(d.GetDlgItem(IDC_LIST_REMINDER));
        ASSERT_EQ(pReminders->GetItemCount(), 1);
        EXPECT_EQ(pReminders->GetItemText(0, 0), CString(kRecordName.c_str()));
        EXPECT_EQ(static_cast<CListCtrl*>(d.GetDlgItem(IDC_LIST_PAID))->GetItemCount(), 0);
        Shot(&d, "management_after_restart");
        AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE);
    });
    Command(ID_INVOICE_MANAGER_DLG);
    EXPECT_EQ(ListContents(), (std::vector<std::string>{"", "", kRecordName + "\r\n", "", "", ""}));
    EXPECT_EQ(ReadFile(recordPath), expectedRecord);
    EXPECT_EQ(m_script.Pending(), 0u);
}

}  // namespace
