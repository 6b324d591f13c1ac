// Printed, archived, opened and printed again: the record the printing writes is the invoice the
// management opens, line for line, in this run, after a restart, and after it was deleted.
#include "ZentavoFixture.h"
#include "tests/platform/print/PdfReader.h"

#include "records/InvoiceArchiveRecord.h"
#include "shell/ProgramStateReset.h"
#include "resources/zentavo/resource.h"

#include "platform/test/afxtestinput.h"
#include "platform/test/driveroot.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace zentavo;

namespace {

const char kOpenListName[] = "RechnungListenfeldOffeneRechnungen.dat";

class ArchiveRoundTrip : public ZentavoTest {
protected:
    void SetUp() override
    {
        ZentavoTest::SetUp();
        WriteFile(DataFile("RechnungenSpeichernJaNein.dat"), "Ein");
        StartProgram();
        m_strPdf = AfxTestDriveRoot() + "/job.pdf";
        setenv("ZENTAVO_PRINT_TO_PDF", m_strPdf.c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("ZENTAVO_PRINT_TO_PDF");
        ZentavoTest::TearDown();
    }
    void StartProgram()
    {
        AnswerWelcomeBox(m_script);
        ASSERT_NE(Start(), nullptr);
    }
    // The program ended and started anew, as a new process would have it.
    void Restart()
    {
        g_bSkipBackupOnExit = 1;
        Close();
        ResetProgramState();
        StartProgram();
    }
    // The only record in the archive folder.
    std::string OnlyRecord() const
    {
        std::vector<std::string> records;
        for (const auto& item : std::filesystem::directory_iterator(DataFile("RechnungenVerwalten")))
            records.push_back(item.path().string());
        EXPECT_EQ(records.size(), 1u);
        return records.empty() ? std::string() : records.front();
    }
    void OpenFirstOpenInvoice()
    {
        m_script.Dialog(IDD_INVOICE_MANAGER, [](CDialog& d) {
            AfxTestClickListItem(&d, IDC_LIST_OPEN, 0);
            AfxTestAdvanceClock(500);
            AfxTestClick(&d, IDOK);
        });
        Command(ID_INVOICE_MANAGER_DLG);
    }
    // The view holds every line of the record as the archived-invoice form shows it.
    void ExpectViewHolds(const std::string& recordPath)
    {
        InvoiceArchiveRecord record;
        ASSERT_TRUE(ReadInvoiceArchiveRecord(AfxWindowsPath(recordPath), record));
        const CVaroView& v = *m_pView;
        EXPECT_EQ(v.m_form.m_strCustomerName, record.strCustomerName);
        EXPECT_EQ(v.m_form.m_strCustomerStreet, record.strCustomerStreet);
        EXPECT_EQ(v.m_form.m_strCustomerTown, record.strCustomerTown);
        EXPECT_EQ(g_strInvoiceDate, record.strInvoiceDate);
        EXPECT_EQ(g_strInvoiceNumberLine, record.strInvoiceNumberLine);
        EXPECT_EQ(g_strTaxLine, record.strTaxLine);
        for (int i = 0; i < InvoiceForm::kLineSlots; ++i) {
            EXPECT_EQ(v.m_form.m_strDescLine1[i], record.strDescLine1[i]) << i;
            EXPECT_EQ(v.m_form.m_strDescLine2[i], record.strDescLine2[i]) << i;
            EXPECT_EQ(v.m_form.m_strQtyUnit[i], record.strQtyUnit[i]) << i;
            EXPECT_EQ(v.m_form.m_strUnitPrice[i], record.strUnitPrice[i]) << i;
            EXPECT_EQ(v.m_form.m_strLinePrice[i], record.strLinePrice[i]) << i;
        }
        EXPECT_EQ(g_strNetTotal, record.strNetTotal);
        EXPECT_EQ(g_strVatAmount, record.strVatAmount);
        EXPECT_EQ(g_strGrossTotal, record.strGrossTotal);
        EXPECT_EQ(ArchiveVatRateText(g_dVatRate), record.strVatRate);
    }

    // The printed page's words, each followed by a blank.
    std::string PrintedPage() const
    {
        const std::vector<std::string> pages = ReadPdfPageTexts(m_strPdf);
        EXPECT_EQ(pages.size(), 1u);
        return pages.empty() ? std::string() : pages.front();
    }

    CTestScript m_script;
    std::string m_strPdf;
};

// The record's lines, each without its line end.
std::vector<std::string> RecordLines(const std::string& record)
{
    std::vector<std::string> lines;
    for (size_t nStart = 0, nEnd; (nEnd = record.find("\r\n", nStart)) != std::string::npos; nStart = nEnd + 2)
        lines.push_back(record.substr(nStart, nEnd - nStart));
    return lines;
}

constexpr int kMinute = 60 * 1000;

TEST_F(ArchiveRoundTrip, APrintedInvoiceOpensAndPrintsAgainUnchanged)
{
    TypeOneLineInvoice(m_script);
    Command(ID_FILE_PRINT);
    const std::string recordPath = OnlyRecord();
    const std::string record = ReadFile(recordPath);
    size_t nLines = 0;
    for (size_t pos = record.find("\r\n"); pos != std::string::npos; pos = record.find("\r\n", pos + 2))
        ++nLines;
    EXPECT_EQ(nLines, 137u);
    const std::string name = std::filesystem::path(recordPath).stem().string();
    EXPECT_EQ(ReadFile(DataFile(kOpenListName)), name + "\r\n");

    // Another invoice in memory, then the archived one opened over it.
    Command(ID_FORM_PAYMENT_REMINDER);
    m_pView->m_form.m_strCustomerName = "Jemand anders";
    OpenFirstOpenInvoice();
    EXPECT_EQ(g_nFormMode, 0);
    ExpectViewHolds(recordPath);
    EXPECT_EQ(m_pView->m_form.m_strCustomerName, CString("Anna Berger"));

    std::filesystem::remove(m_strPdf);
    Command(ID_FILE_PRINT);
    EXPECT_TRUE(m_script.MessageBoxes().empty());
    EXPECT_EQ(PdfPageCount(m_strPdf), 1);
    EXPECT_EQ(g_strInvoicePrinted, CString("OK"));
    EXPECT_EQ(ReadFile(recordPath), record);
    EXPECT_EQ(ReadFile(DataFile(kOpenListName)), name + "\r\n");
}

// All 24 slots: page 2 carries the totals on the archived form as on paper.
TEST_F(ArchiveRoundTrip, AFullRecordOpensWithItsSecondPage)
{
    const std::string name = "Datum 05.06.2026  -  Rechnungsnummer 7";
    std::vector<std::string> lines = {"Anna Berger", "Waldweg 3", "72070 T\xFC" "bingen", "05.06.2026",
                                      "Rechnungsnummer: 7", "", "0", "0", "Ein", "Aus", "Ein", "Aus"};
    for (int i = 0; i < 24; ++i) {
        lines.push_back("Posten " + std::to_string(i + 1));
        lines.push_back("");
    }
    for (int i = 0; i < 24; ++i)
        lines.push_back("1 St\xFC" "ck");
    for (int n = 0; n < 2; ++n)
        for (int i = 0; i < 24; ++i)
            lines.push_back("1,00 \x80");
    lines.insert(lines.end(), {"24,00 \x80", "4,56 \x80", "28,56 \x80", "19", "0"});
    ASSERT_EQ(lines.size(), 137u);
    std::string record;
    for (const std::string& line : lines)
        record += line + "\r\n";
    WriteFile(DataFile("RechnungenVerwalten/" + name + ".dat"), record);
    WriteFile(DataFile(kOpenListName), name + "\r\n");

    OpenFirstOpenInvoice();
    ExpectViewHolds(DataFile("RechnungenVerwalten/" + name + ".dat"));
    EXPECT_EQ(m_pView->m_bDisableShowPage2, 0);
    Command(ID_FILE_PRINT);
    EXPECT_EQ(PdfPageCount(m_strPdf), 2);
    EXPECT_EQ(ReadFile(DataFile("RechnungenVerwalten/" + name + ".dat")), record);
}

// The same invoice printed again in this run replaces its record after the notice, and the open
// list keeps one line.
TEST_F(ArchiveRoundTrip, AReprintInThisRunReplacesTheRecord)
{
    TypeOneLineInvoice(m_script);
    Command(ID_FILE_PRINT);
    const std::string recordPath = OnlyRecord();
    m_pView->m_dlgManualEntry.m_strCustomerFirstName = "Anne";
    m_pView->ApplyEntryToInvoice();
    m_script.MessageBox(IDOK);
    Command(ID_FILE_PRINT);
    ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
    EXPECT_EQ(m_script.MessageBoxes()[0].strCaption, CString("Rechnung drucken..."));
    EXPECT_EQ(ReadFile(recordPath).substr(0, 13), "Anne Berger\r\n");
    const std::string name = std::filesystem::path(recordPath).stem().string();
    EXPECT_EQ(ReadFile(DataFile(kOpenListName)), name + "\r\n");
}

// A reprint is the invoice as it was issued: printed at 23:59 on 17.12. and again after midnight, it
// keeps its date in the record and on the paper, and its changes reach the same record.
TEST_F(ArchiveRoundTrip, AReprintAfterMidnightKeepsTheDateOfIssue)
{
    AfxUseManualClock(CTime(2026, 12, 17, 23, 59, 0).GetTime());
    TypeOneLineInvoice(m_script);
    Command(ID_FILE_PRINT);
    const std::string recordPath = OnlyRecord();
    const std::string name = std::filesystem::path(recordPath).stem().string();
    EXPECT_EQ(name.substr(0, 16), "Datum 17.12.2026");
    const std::vector<std::string> issued = RecordLines(ReadFile(recordPath));
    ASSERT_EQ(issued.size(), 137u);
    EXPECT_EQ(issued[3], "17.12.2026");

    AfxTestAdvanceClock(2 * kMinute);
    m_pView->m_dlgManualEntry.m_strCustomerFirstName = "Anne";
    m_pView->ApplyEntryToInvoice();
    m_pView->Invalidate(TRUE);
    m_pView->UpdateWindow();
    EXPECT_EQ(g_strInvoiceDate, CString("17.12.2026")) << "the form shows the date of issue";
    std::filesystem::remove(m_strPdf);
    m_script.MessageBox(IDOK);
    Command(ID_FILE_PRINT);
    ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
    EXPECT_EQ(m_script.MessageBoxes()[0].strCaption, CString("Rechnung drucken..."));
    EXPECT_EQ(OnlyRecord(), recordPath);
    std::vector<std::string> reprinted = RecordLines(ReadFile(recordPath));
    ASSERT_EQ(reprinted.size(), 137u);
    EXPECT_EQ(reprinted[0], "Anne Berger");
    reprinted[0] = issued[0];
    EXPECT_EQ(reprinted, issued) << "the date line and every other line as issued";
    EXPECT_EQ(ReadFile(DataFile(kOpenListName)), name + "\r\n");
    const std::string page = PrintedPage();
    EXPECT_NE(page.find("17.12.2026"), std::string::npos) << page;
    EXPECT_EQ(page.find("18.12.2026"), std::string::npos) << page;
}

// The number set back after a restart and drawn again on another day: "Ja" to the question stores
// the new invoice under its own date, and the old record and its line go in the same change.
TEST_F(ArchiveRoundTrip, AReplaceConfirmedOnAnotherDayStoresTheNewInvoiceUnderItsDate)
{
    AfxUseManualClock(CTime(2026, 12, 17, 23, 59, 0).GetTime());
    TypeOneLineInvoice(m_script);
    Command(ID_FILE_PRINT);
    const std::string oldRecordPath = OnlyRecord();
    const int nNumber = std::atoi(ReadFile(DataFile("Rechnungsnummer1.dat")).c_str());
    Restart();
    AfxTestAdvanceClock(2 * kMinute);
    WriteFile(DataFile("Rechnungsnummer1.dat"), std::to_string(nNumber - 1));
    TypeOneLineInvoice(m_script);
    m_script.MessageBox(IDYES);
    std::filesystem::remove(m_strPdf);
    Command(ID_FILE_PRINT);
    ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
    EXPECT_EQ(m_script.MessageBoxes()[0].strCaption, CString("Rechnung speichern..."));
    EXPECT_NE(m_script.MessageBoxes()[0].strText.Find("vom 17.12.2026 gespeichert"), -1);
    const std::string name = "Datum 18.12.2026  -  Rechnungsnummer " + std::to_string(nNumber);
    EXPECT_EQ(OnlyRecord(), DataFile("RechnungenVerwalten/" + name + ".dat"));
    EXPECT_FALSE(FileExists(oldRecordPath));
    const std::vector<std::string> lines = RecordLines(ReadFile(DataFile("RechnungenVerwalten/" + name + ".dat")));
    ASSERT_EQ(lines.size(), 137u);
    EXPECT_EQ(lines[3], "18.12.2026");
    EXPECT_EQ(ReadFile(DataFile(kOpenListName)), name + "\r\n");
    EXPECT_NE(PrintedPage().find("18.12.2026"), std::string::npos);
}

// After a restart, the number set back and drawn again: the record of the earlier invoice goes
// only on Ja.
TEST_F(ArchiveRoundTrip, AfterARestartAnEarlierRecordIsKeptUnlessReplaced)
{
    TypeOneLineInvoice(m_script);
    Command(ID_FILE_PRINT);
    const std::string recordPath = OnlyRecord();
    const std::string record = ReadFile(recordPath);
    const int nNumber = std::atoi(ReadFile(DataFile("Rechnungsnummer1.dat")).c_str());
    Restart();
    WriteFile(DataFile("Rechnungsnummer1.dat"), std::to_string(nNumber - 1));
    TypeOneLineInvoice(m_script);
    m_pView->m_dlgManualEntry.m_strCustomerFirstName = "Anne";
    m_pView->ApplyEntryToInvoice();
    m_script.MessageBox(IDNO);
    Command(ID_FILE_PRINT);
    ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
    EXPECT_EQ(m_script.MessageBoxes()[0].strCaption, CString("Rechnung speichern..."));
    EXPECT_EQ(ReadFile(recordPath), record);
    const std::string name = std::filesystem::path(recordPath).stem().string();
    EXPECT_EQ(ReadFile(DataFile(kOpenListName)), name + "\r\n");
}

// A record deleted in the management and printed again comes back, with its list line.
TEST_F(ArchiveRoundTrip, ARecordDeletedMeanwhileIsWrittenAgain)
{
    TypeOneLineInvoice(m_script);
    Command(ID_FILE_PRINT);
    const std::string recordPath = OnlyRecord();
    const std::string record = ReadFile(recordPath);
    m_script.Dialog(IDD_INVOICE_MANAGER, [](CDialog& d) {
        AfxTestClickListItem(&d, IDC_LIST_OPEN, 0);
        AfxTestAdvanceClock(500);
        AfxTestClick(&d, IDC_DELETE_INVOICE);
        AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE);
    });
    m_script.MessageBox(IDYES);
    Command(ID_INVOICE_MANAGER_DLG);
    ASSERT_FALSE(FileExists(recordPath));
    EXPECT_EQ(ReadFile(DataFile(kOpenListName)), "");

    Command(ID_FORM_INVOICE);
    m_script.MessageBox(IDOK);
    Command(ID_FILE_PRINT);
    EXPECT_EQ(ReadFile(recordPath), record);
    const std::string name = std::filesystem::path(recordPath).stem().string();
    EXPECT_EQ(ReadFile(DataFile(kOpenListName)), name + "\r\n");
}

}  // namespace
