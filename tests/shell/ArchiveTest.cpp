// The end of a print job: what counts as printed, and the archive record and open-invoice line of a
// printed new invoice. The jobs run through the framework's print loop into a PDF file.
#include "records/InvoiceListFile.h"
#include "suite/ChangeJournal.h"
#include "shell/ProgramStateReset.h"
#include "shell/VaroDoc.h"
#include "shell/VaroView.h"

#include "resources/zentavo/ZentavoResources.h"
#include "resources/zentavo/resource.h"

#include "platform/gdi/afxdevicedesc.h"
#include "platform/gdi/afxrecorddc.h"
#include "platform/test/accounts.h"
#include "platform/test/afxtestinput.h"
#include "platform/test/afxtestscript.h"
#include "platform/test/fuseplace.h"
#include "platform/test/immutable.h"
#include "tests/settings/FailureSweep.h"
#include "tests/suite/DriveRootFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace zentavo;

namespace {

const std::string kOpenListPath = kData + "RechnungListenfeldOffeneRechnungen.dat";
const std::string kName = "Datum 05.06.2026  -  Rechnungsnummer 42";
const std::string kRecord = kArchive + kName + ".dat";
const std::string kRecordPath = "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\RechnungenVerwalten\\" + kName + ".dat";

enum class JobEnd { Completed, Cancelled, NotStarted };

// The main view with a job of two pages that draw nothing: the framework's loop and the view's
// own end of printing, whatever the pages hold.
class CTwoPageJobView : public CVaroView {
public:
    JobEnd end = JobEnd::Completed;

protected:
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        pInfo->SetMaxPage(2);
        pInfo->m_bDirect = TRUE;
        return DoPreparePrinting(pInfo);
    }
    void OnPrint(CDC*, CPrintInfo* pInfo) override
    {
        if (end == JobEnd::Cancelled && pInfo->m_nCurPage == 1) {
            EXPECT_TRUE(AfxTestCancelPrinting());
        }
    }
};

// The workflow flags a print sets, as one value to compare.
struct Flags {
    CString strPrintFinished, strNumberDrawnUnprinted, strInvoicePrinted, strNewInvoiceAllowed, strReminderPrinted;
    bool operator==(const Flags&) const = default;
};

Flags CurrentFlags()
{
    return {g_strPrintFinished, g_strNumberDrawnUnprinted, g_strInvoicePrinted, g_strNewInvoiceAllowed,
            g_strReminderPrinted};
}

std::ostream& operator<<(std::ostream& out, const Flags& f)
{
    return out << f.strPrintFinished.GetString() << "/" << f.strNumberDrawnUnprinted.GetString() << "/"
               << f.strInvoicePrinted.GetString() << "/" << f.strNewInvoiceAllowed.GetString() << "/"
               << f.strReminderPrinted.GetString();
}

// As "Neue Rechnung anlegen" leaves them, before any print.
const Flags kDrawnUnprinted{"NO", "Ja", "NO", "Nein", ""};
// After the invoice being written was printed.
const Flags kInvoicePrinted{"OK", "Nein", "OK", "Ja", ""};

// The amounts of the fixture invoice at one VAT rate, and that rate's line in the record.
struct Rate {
    double dRate;
    const char* pszVat;
    const char* pszGross;
    const char* pszLine;
};

// The fixture invoice's record, line by line as the file must hold it.
std::string ExpectedRecord(const Rate& rate, const char* pszCustomer = "Anna Berger")
{
    std::vector<std::string> lines = {pszCustomer, "Hauptstra\xDF" "e 5", "50667 K\xF6ln", "05.06.2026",
                                      "Rechnungsnummer: 42", "Steuernummer: 214/5678/0123", "1", "0",
                                      "Ein", "Aus", "Ein", "Aus",
                                      // 13 to 60: the two description lines of each slot
                                      "Fichtenbretter, gehobelt", "24 mm, 4 m lang", "Lieferung frei Haus", ""};
    lines.resize(60);
    // 61 to 84: quantity and unit; an empty slot holds one blank
    lines.insert(lines.end(), {"12 St\xFC" "ck", "1 pauschal"});
    lines.resize(84, " ");
    // 85 to 108: unit prices, 109 to 132: line prices
    lines.insert(lines.end(), {"12,50 \x80", "35,00 \x80"});
    lines.resize(108);
    lines.insert(lines.end(), {"150,00 \x80", "35,00 \x80"});
    lines.resize(132);
    lines.insert(lines.end(), {"185,00 \x80", rate.pszVat, rate.pszGross, rate.pszLine, "0"});
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

const Rate kRate19{19, "35,15 €", "220,15 €", "19"};

const char kReprintNotice[] = "HINWEIS:                                      \n"
                              "Es wurde mit der dieser Rechnungsnummer       \n"
                              "bereits eine Rechnung gedruckt.               \n"
                              "                                              \n"
                              "Falls Sie Änderungen an der Rechnung getätigt \n"
                              "haben, werden die Änderungen in               \n"
                              ">>Rechnung - Verwalten<< unter der gleichen   \n"
                              "Rechnungsnummer aktualisiert.                 \n";

class EndOfPrinting : public ::testing::Test {
protected:
    std::unique_ptr<CTwoPageJobView> m_pView = std::make_unique<CTwoPageJobView>();

    static void SetUpTestSuite() { RegisterZentavoResources(); }
    void SetUp() override
    {
        AfxUseManualClock(1781000000);
        ResetProgramState();
        g_strBasePath = kSuiteBasePath;
        std::filesystem::create_directories(Native(kArchive));
        Put(kOpenListPath, "");
        DrawAndFillInvoice(kRate19);
    }
    void TearDown() override
    {
        unsetenv("ZENTAVO_PRINT_TO_PDF");
        AfxUseRealClock();
    }

    // The invoice being written, number 42 drawn by "Neue Rechnung anlegen" and not yet printed.
    void DrawAndFillInvoice(const Rate& rate)
    {
        CVaroView& view = *m_pView;
        g_nFormMode = 1;
        g_bNewInvoiceCreated = 1;
        g_strNewInvoiceCreated = "OK";
        g_strSaveInvoices = "Ein";
        g_strLastArchiveFilePath = "1";
        g_nInvoiceNumber = 42;
        Put(kData + "Rechnungsnummer1.dat", "42");
        SetFlags(kDrawnUnprinted);
        view.m_form.m_strCustomerName = "Anna Berger";
        view.m_form.m_strCustomerStreet = "Hauptstraße 5";
        view.m_form.m_strCustomerTown = "50667 Köln";
        g_strInvoiceDate = "05.06.2026";
        g_strInvoiceNumberLine = "Rechnungsnummer: 42";
        g_strTaxLine = "Steuernummer: 214/5678/0123";
        view.m_dlgLayout.m_nTaxIdOption = 1;
        g_nTaxIdOption = 0;
        g_strShowDeliveryDate = "Ein";
        g_strShowNoDeduction = "Aus";
        g_strShowThanks = "Ein";
        g_strShowTransferNote = "Aus";
        for (int i = 0; i < InvoiceForm::kLineSlots; ++i) {
            view.m_form.m_strQtyUnit[i] = " ";
            view.m_form.m_strDescLine1[i] = view.m_form.m_strDescLine2[i] = view.m_form.m_strUnitPrice[i] = view.m_form.m_strLinePrice[i] = "";
        }
        view.m_form.m_strDescLine1[0] = "Fichtenbretter, gehobelt";
        view.m_form.m_strDescLine2[0] = "24 mm, 4 m lang";
        view.m_form.m_strQtyUnit[0] = "12 Stück";
        view.m_form.m_strUnitPrice[0] = "12,50 €";
        view.m_form.m_strLinePrice[0] = "150,00 €";
        view.m_form.m_strDescLine1[1] = "Lieferung frei Haus";
        view.m_form.m_strQtyUnit[1] = "1 pauschal";
        view.m_form.m_strUnitPrice[1] = "35,00 €";
        view.m_form.m_strLinePrice[1] = "35,00 €";
        g_strNetTotal = "185,00 €";
        g_strVatAmount = rate.pszVat;
        g_strGrossTotal = rate.pszGross;
        g_dVatRate = rate.dRate;
    }
    static void SetFlags(const Flags& flags)
    {
        g_strPrintFinished = flags.strPrintFinished;
        g_strNumberDrawnUnprinted = flags.strNumberDrawnUnprinted;
        g_strInvoicePrinted = flags.strInvoicePrinted;
        g_strNewInvoiceAllowed = flags.strNewInvoiceAllowed;
        g_strReminderPrinted = flags.strReminderPrinted;
    }

    // The print command; a job that cannot start brings the framework's box, which the script
    // must expect.
    void Print(JobEnd end = JobEnd::Completed)
    {
        const std::string pdf = end == JobEnd::NotStarted ? "/nonexistent-folder/job.pdf" : Native("job.pdf").string();
        setenv("ZENTAVO_PRINT_TO_PDF", pdf.c_str(), 1);
        m_pView->end = end;
        m_pView->OnFilePrint();
    }
    void Command(UINT nID) { m_pView->OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr); }
};

TEST_F(EndOfPrinting, APrintedNewInvoiceIsArchivedByteForByteAndListedAsOpen)
{
    const Rate rates[] = {kRate19, {7.5, "13,88 €", "198,88 €", "7.5"}, {16.25, "30,06 €", "215,06 €", "16.25"}};
    for (const Rate& rate : rates) {
        std::filesystem::remove(Native(kRecord));
        Put(kOpenListPath, "");
        DrawAndFillInvoice(rate);
        CTestScript script;
        Print();
        EXPECT_EQ(Content(kRecord), ExpectedRecord(rate)) << rate.pszLine;
        EXPECT_EQ(Content(kOpenListPath), kName + "\r\n");
        EXPECT_EQ(CurrentFlags(), kInvoicePrinted);
        EXPECT_EQ(g_bPrintedInvoiceNotStored, 0);
        EXPECT_TRUE(script.MessageBoxes().empty());
        EXPECT_EQ(g_strArchiveItemName, CString(kName.c_str()));
        EXPECT_EQ(g_strLastArchiveFilePath, CString(kRecordPath.c_str()));
    }
}


// The framework ends a job that could not start or was cancelled with the view's end of printing
// too; such a job printed nothing the customer holds.
TEST_F(EndOfPrinting, AJobThatDidNotPrintToItsEndArchivesNothingAndChangesNoFlag)
{
    struct Case {
        JobEnd end;
        int nFormMode;
    };
    const Case cases[] = {{JobEnd::Cancelled, 1}, {JobEnd::NotStarted, 1}, {JobEnd::Cancelled, 0},
                          {JobEnd::NotStarted, 0}, {JobEnd::Cancelled, 3}, {JobEnd::NotStarted, 5}};
    for (const Case& c : cases) {
        g_nFormMode = c.nFormMode;
        CTestScript script;
        if (c.end == JobEnd::NotStarted)
            script.MessageBox(IDOK);
        Print(c.end);
        const std::string strCase = std::to_string(int(c.end)) + " in mode " + std::to_string(c.nFormMode);
        EXPECT_EQ(CurrentFlags(), kDrawnUnprinted) << strCase;
        EXPECT_TRUE(std::filesystem::is_empty(Native(kArchive))) << strCase;
        EXPECT_EQ(Content(kOpenListPath), "") << strCase;
        EXPECT_TRUE(g_strArchiveItemName.IsEmpty()) << strCase;
        EXPECT_EQ(g_strLastArchiveFilePath, CString("1")) << strCase;
        if (c.end == JobEnd::NotStarted) {
            ASSERT_EQ(script.MessageBoxes().size(), 1u);
            EXPECT_EQ(script.MessageBoxes()[0].strText, CString("Der Druckauftrag konnte nicht gestartet werden.\n\n"
                                                                "Z:\\nonexistent-folder\\job.pdf ist nicht erreichbar, "
                                                                "weil ein Ordner auf seinem Pfad fehlt."));
        } else {
            EXPECT_TRUE(script.MessageBoxes().empty()) << strCase;
        }
        EXPECT_FALSE(std::filesystem::exists(Native("job.pdf"))) << strCase;
    }
}

void AnswerNewInvoiceNotice(CTestScript& script)
{
    script.Dialog(IDD_NEW_INVOICE_NOTICE, [](CDialog&) { AfxTestAdvanceClock(1100); });
}

// The drawn number stays the invoice's until a print of it succeeds.
TEST_F(EndOfPrinting, NewInvoiceStaysRefusedUntilAPrintSucceeds)
{
    CTestScript script;
    Print(JobEnd::Cancelled);
    script.MessageBox(IDOK);
    Command(ID_NEW_INVOICE);
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].strCaption, CString("Neue Rechnung anlegen"));
    EXPECT_EQ(Content(kData + "Rechnungsnummer1.dat"), "42");

    Print();
    AnswerNewInvoiceNotice(script);
    Command(ID_NEW_INVOICE);
    EXPECT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(Content(kData + "Rechnungsnummer1.dat"), "43");
    EXPECT_EQ(g_nInvoiceNumber, 43);
    EXPECT_EQ(Content(kOpenListPath), kName + "\r\n");
}

TEST_F(EndOfPrinting, ASecondPrintInThisRunReplacesTheRecordAfterANoticeAndKeepsOneLine)
{
    CTestScript script;
    Print();
    m_pView->m_form.m_strCustomerName = "Anna Berger-Lang";
    script.MessageBox(IDOK);
    Print();
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    const AfxModalRequest notice = script.MessageBoxes()[0];
    EXPECT_EQ(notice.strCaption, CString("Rechnung drucken..."));
    EXPECT_EQ(notice.strText, CString(kReprintNotice));
    EXPECT_EQ(notice.nType, UINT(MB_ICONINFORMATION | MB_OK));
    EXPECT_EQ(Content(kRecord), ExpectedRecord(kRate19, "Anna Berger-Lang"));
    EXPECT_EQ(Content(kOpenListPath), kName + "\r\n");
}

// Printed at 23:59 and again after midnight, the invoice keeps its one record and its one line,
// and its date of issue.
TEST_F(EndOfPrinting, APrintAgainOnTheNextDayIsAReprintOfTheRecord)
{
    CTestScript script;
    Print();
    g_strInvoiceDate = "06.06.2026";
    m_pView->m_form.m_strCustomerName = "Anna Berger-Lang";
    script.MessageBox(IDOK);
    Print();
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].strText, CString(kReprintNotice));
    EXPECT_EQ(Content(kRecord), ExpectedRecord(kRate19, "Anna Berger-Lang"));
    EXPECT_EQ(g_strInvoiceDate, CString("05.06.2026"));
    EXPECT_FALSE(std::filesystem::exists(Native(kArchive + "Datum 06.06.2026  -  Rechnungsnummer 42.dat")));
    EXPECT_EQ(Content(kOpenListPath), kName + "\r\n");
    EXPECT_EQ(g_bPrintedInvoiceNotStored, 0);
}

// The counter set back on another day: the number's record of that day is the one the question
// is about. On Ja the new invoice takes its place under its own date, the old record and its line
// go, so that no second record of the number stays beside it; on Nein nothing changes.
TEST_F(EndOfPrinting, ANumberStoredUnderAnotherDateIsReplacedOnlyWhenTheUserSaysYes)
{
    const std::string strStoredName = "Datum 04.06.2026  -  Rechnungsnummer 42";
    const std::string strStored = kArchive + strStoredName + ".dat";
    const std::string strOtherNumber = kArchive + "Datum 04.06.2026  -  Rechnungsnummer 421.dat";
    const std::string strQuestion = "Unter dieser Rechnungsnummer ist bereits eine Rechnung\n"
                                    "vom 04.06.2026 gespeichert:\n"
                                    "\n" + strStoredName + "\n"
                                    "\n"
                                    "Soll die gespeicherte Rechnung durch die soeben gedruckte\n"
                                    "Rechnung ersetzt werden?\n"
                                    "\n"
                                    "Bei < Nein > bleibt die gespeicherte Rechnung unverändert.";
    for (int nAnswer : {IDYES, IDNO}) {
        Put(strStored, "alte Rechnung\r\n");
        Put(strOtherNumber, "andere Rechnung\r\n");
        Put(kOpenListPath, strStoredName + "\r\n");
        DrawAndFillInvoice(kRate19);
        CTestScript script;
        script.MessageBox(nAnswer);
        Print();
        ASSERT_EQ(script.MessageBoxes().size(), 1u);
        EXPECT_EQ(script.MessageBoxes()[0].strCaption, CString("Rechnung speichern..."));
        EXPECT_EQ(script.MessageBoxes()[0].strText, CString(strQuestion.c_str()));
        if (nAnswer == IDYES) {
            EXPECT_EQ(Content(kRecord), ExpectedRecord(kRate19));
            EXPECT_FALSE(std::filesystem::exists(Native(strStored)));
            EXPECT_EQ(Content(kOpenListPath), kName + "\r\n");
            EXPECT_EQ(g_strLastArchiveFilePath, CString(kRecordPath.c_str()));
        } else {
            EXPECT_EQ(Content(strStored), "alte Rechnung\r\n");
            EXPECT_FALSE(std::filesystem::exists(Native(kRecord)));
            EXPECT_EQ(Content(kOpenListPath), strStoredName + "\r\n");
        }
        EXPECT_EQ(Content(strOtherNumber), "andere Rechnung\r\n");
        std::filesystem::remove(Native(kRecord));
    }
}

// A confirmed replace takes the old invoice's line out of whichever list holds it, in the same
// change as the new record and its open line.
TEST_F(EndOfPrinting, AConfirmedReplaceTakesTheOldLineOutOfItsList)
{
    const std::string strStoredName = "Datum 04.06.2026  -  Rechnungsnummer 42";
    const std::string strStored = kArchive + strStoredName + ".dat";
    const std::string strOther = "Datum 04.06.2026  -  Rechnungsnummer 41\r\n";
    for (SuiteFile list : InvoiceListFiles()) {
        const std::string strList = kData + SuiteFileName(list);
        Put(strStored, "alte Rechnung\r\n");
        Put(kOpenListPath, strOther);
        Put(strList, strOther + strStoredName + "\r\n" + strOther);
        std::filesystem::remove(Native(kRecord));
        DrawAndFillInvoice(kRate19);
        CTestScript script;
        script.MessageBox(IDYES);
        Print();
        EXPECT_EQ(Content(kRecord), ExpectedRecord(kRate19)) << SuiteFileName(list);
        EXPECT_FALSE(std::filesystem::exists(Native(strStored))) << SuiteFileName(list);
        if (list == SuiteFile::OpenInvoices) {
            EXPECT_EQ(Content(kOpenListPath), strOther + strOther + kName + "\r\n");
        } else {
            EXPECT_EQ(Content(strList), strOther + strOther) << SuiteFileName(list);
            EXPECT_EQ(Content(kOpenListPath), strOther + kName + "\r\n") << SuiteFileName(list);
        }
        std::filesystem::remove(Native(strList));
    }
}

// A replace saved with the disk failing at each step after the question in turn, once or from then
// on: the old invoice stays whole, record and line, or the new one is stored and listed in its place.
TEST_F(EndOfPrinting, AReplaceFailingAtEachStepKeepsTheOldInvoiceOrStoresTheNew)
{
    const std::string strStoredName = "Datum 04.06.2026  -  Rechnungsnummer 42";
    const std::string strStored = kArchive + strStoredName + ".dat";
    const auto prepare = [&] {
        Put(strStored, "alte Rechnung\r\n");
        Put(kOpenListPath, strStoredName + "\r\n");
        std::filesystem::remove(Native(kRecord));
        std::filesystem::remove(Native(kData + kChangeJournalName));
        DrawAndFillInvoice(kRate19);
    };
    // "Ja" pressed on the question, the failure points armed from then on.
    const auto yesFailingAt = [](long nAt, bool bPersistent) {
        return [=] {
            AfxArmFailPoints(nAt, nAt % 2 ? ENOSPC : EIO, bPersistent);
            AfxTestKey(nullptr, 0, 'J');
        };
    };
    prepare();
    long nPoints = 0;
    {
        CTestScript script;
        script.Live(AfxModalKind::MessageBox, yesFailingAt(LONG_MAX, false));
        Print();
        nPoints = AfxFailPointsPassed();
        AfxArmFailPoints(0, 0, false);
    }
    ASSERT_GT(nPoints, 0);
    for (long nAt = 1; nAt <= nPoints; ++nAt) {
        for (bool bPersistent : {false, true}) {
            const std::string where = "failing at " + std::to_string(nAt) + (bPersistent ? "+" : "");
            prepare();
            CTestScript script;
            script.Live(AfxModalKind::MessageBox, yesFailingAt(nAt, bPersistent)).MessageBox(IDOK);
            Print();
            AfxArmFailPoints(0, 0, false);
            ASSERT_EQ(script.MessageBoxes().size(), 2u) << where;
            FinishJournaledChange(kSuiteBasePath);
            if (script.MessageBoxes()[1].strText.Find("Die gedruckte Rechnung konnte nicht gespeichert werden.") == 0) {
                EXPECT_EQ(Content(strStored), "alte Rechnung\r\n") << where;
                EXPECT_FALSE(std::filesystem::exists(Native(kRecord))) << where;
                EXPECT_EQ(Content(kOpenListPath), strStoredName + "\r\n") << where;
            } else {
                EXPECT_TRUE(bPersistent) << "one failed step was put back " << where;
                EXPECT_EQ(Content(kRecord), ExpectedRecord(kRate19)) << where;
                EXPECT_FALSE(std::filesystem::exists(Native(strStored))) << where;
                EXPECT_EQ(Content(kOpenListPath), kName + "\r\n") << where;
            }
        }
    }
}

// The hidden files left in the data folder and the archive, the journal's lock file aside.
std::vector<std::string> HiddenFilesLeft()
{
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Native(kData))) {
        const std::string name = entry.path().filename().string();
        if (AfxIsTemporarySaveName(name.c_str()) && name != ".~Aenderungsjournal.lock.zsave")
            left.push_back(name);
    }
    return left;
}

// The archive folder on a FUSE place of the drive root that refuses every rename, holding an old
// record of the name where one is given; where such a place cannot be mounted, WhyNot says so.
class CArchiveRefusingRenames : public CTestFusePlace {
public:
    explicit CArchiveRefusingRenames(const std::string& strRecord)
        : CTestFusePlace(PutIntoBacking(strRecord), Native(kArchive).string(), {"--rename-deny"})
    {
    }

private:
    static std::string PutIntoBacking(const std::string& strRecord)
    {
        std::filesystem::remove_all(Native(kArchive));
        std::filesystem::remove_all(Native("Unterlage"));
        std::filesystem::create_directories(Native("Unterlage"));
        if (!strRecord.empty())
            Put("Unterlage/" + strRecord + ".dat", "alte Rechnung\r\n");
        return Native("Unterlage").string();
    }
};

// On a place that refuses renames (a FUSE file system), neither a new record nor a reprint can take
// its place: the user is told, nothing is listed, and no hidden temporary stays behind.
TEST_F(EndOfPrinting, ARecordWhoseRenameIsRefusedIsToldAndLeavesNoTemporary)
{
    for (const bool bReprint : {false, true}) {
        const CArchiveRefusingRenames archive(bReprint ? kName : "");
        if (!archive.WhyNot().empty())
            GTEST_SKIP() << archive.WhyNot();
        DrawAndFillInvoice(kRate19);
        Put(kOpenListPath, bReprint ? kName + "\r\n" : "");
        if (bReprint)
            g_strLastArchiveFilePath = kRecordPath.c_str();
        CTestScript script;
        if (bReprint)
            script.MessageBox(IDOK);
        script.MessageBox(IDOK);
        Print();
        ASSERT_EQ(script.MessageBoxes().size(), bReprint ? 2u : 1u) << bReprint;
        EXPECT_EQ(script.MessageBoxes().back().strText,
                  CString(("Die gedruckte Rechnung konnte nicht gespeichert werden.\n\nDer Zugriff auf " + kRecordPath +
                           " wurde verweigert.\n\nSie wird nicht in >>Rechnungen - Verwalten<< eingetragen.").c_str()))
            << bReprint;
        EXPECT_EQ(Content(kOpenListPath), bReprint ? kName + "\r\n" : "") << bReprint;
        EXPECT_EQ(HiddenFilesLeft(), std::vector<std::string>()) << bReprint;
        EXPECT_EQ(std::filesystem::exists(Native(kRecord)), bReprint) << bReprint;
        if (bReprint) {
            EXPECT_EQ(Content(kRecord), "alte Rechnung\r\n");
        }
    }
}

// "Ja" to replace the number's record of another date, which cannot be removed (the file system keeps
// it immutable): the old invoice stays whole, record and line, the new one is stored nowhere, and the
// user is told.
TEST_F(EndOfPrinting, AReplaceWhoseOldRecordCannotBeRemovedKeepsTheOldInvoice)
{
    const std::string strStoredName = "Datum 04.06.2026  -  Rechnungsnummer 42";
    const std::string strStored = kArchive + strStoredName + ".dat";
    Put(strStored, "alte Rechnung\r\n");
    if (!AfxTestSetImmutable(Native(strStored), true))
        GTEST_SKIP() << "this file system keeps no file immutable";
    Put(kOpenListPath, strStoredName + "\r\n");
    CTestScript script;
    script.MessageBox(IDYES).MessageBox(IDOK);
    Print();
    AfxTestSetImmutable(Native(strStored), false);
    ASSERT_EQ(script.MessageBoxes().size(), 2u);
    const std::string strStoredPath = "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\RechnungenVerwalten\\" + strStoredName + ".dat";
    EXPECT_EQ(script.MessageBoxes()[1].strText,
              CString(("Die gedruckte Rechnung konnte nicht gespeichert werden.\n\nDer Zugriff auf " + strStoredPath +
                       " wurde verweigert.\n\nSie wird nicht in >>Rechnungen - Verwalten<< eingetragen.").c_str()));
    EXPECT_EQ(Content(strStored), "alte Rechnung\r\n");
    EXPECT_FALSE(std::filesystem::exists(Native(kRecord)));
    EXPECT_EQ(Content(kOpenListPath), strStoredName + "\r\n");
    EXPECT_EQ(g_bPrintedInvoiceNotStored, 1);
    EXPECT_EQ(HiddenFilesLeft(), std::vector<std::string>());
}

// An archive whose listing fails (a failing disk) may hold a record of the number: the print stores
// none beside it, and the user is told why, once or while the listing keeps failing.
TEST_F(EndOfPrinting, AnArchiveThatCannotBeListedGetsNoSecondRecordOfTheNumber)
{
    const std::string strStored = kArchive + "Datum 04.06.2026  -  Rechnungsnummer 42.dat";
    for (const int nErrno : {ENOSPC, EIO}) {
        for (const bool bPersistent : {false, true}) {
            Put(strStored, "alte Rechnung\r\n");
            Put(kOpenListPath, "Datum 04.06.2026  -  Rechnungsnummer 42\r\n");
            DrawAndFillInvoice(kRate19);
            CTestScript script;
            script.MessageBox(IDOK);
            AfxArmFailPoints(1, nErrno, bPersistent, {"list", "RechnungenVerwalten"});
            Print();
            const long nListings = AfxFailPointsPassed();
            AfxArmFailPoints(0, 0, false);
            EXPECT_GT(nListings, 0) << nErrno;
            ASSERT_EQ(script.MessageBoxes().size(), 1u) << nErrno;
            EXPECT_EQ(script.MessageBoxes()[0].strCaption, CString("Rechnung speichern..."));
            EXPECT_EQ(script.MessageBoxes()[0].strText,
                      CString("Die gedruckte Rechnung konnte nicht gespeichert werden.\n\n"
                              "Der Zugriff auf C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\RechnungenVerwalten wurde verweigert.\n\n"
                              "Sie wird nicht in >>Rechnungen - Verwalten<< eingetragen."))
                << nErrno;
            EXPECT_FALSE(std::filesystem::exists(Native(kRecord))) << nErrno;
            EXPECT_EQ(Content(strStored), "alte Rechnung\r\n") << nErrno;
            EXPECT_EQ(Content(kOpenListPath), "Datum 04.06.2026  -  Rechnungsnummer 42\r\n") << nErrno;
            EXPECT_EQ(g_bPrintedInvoiceNotStored, 1) << nErrno;
        }
    }
}

// Whether the name gets a line is read from the six lists, not from what this run remembers: an
// entry moved to another list stays there alone, one removed comes back as open.
TEST_F(EndOfPrinting, TheListsDecideWhetherAPrintedInvoiceGetsALine)
{
    const std::string strOther = "Datum 04.06.2026  -  Rechnungsnummer 41\r\n";
    for (SuiteFile list : InvoiceListFiles()) {
        const std::string strList = kData + SuiteFileName(list);
        Put(kOpenListPath, strOther);
        Put(strList, strOther + kName + "\r\n");
        CTestScript script;
        script.MessageBox(IDOK);
        g_strLastArchiveFilePath = kRecordPath.c_str();
        Print();
        EXPECT_EQ(Content(strList), strOther + kName + "\r\n") << SuiteFileName(list);
        if (list != SuiteFile::OpenInvoices) {
            EXPECT_EQ(Content(kOpenListPath), strOther) << SuiteFileName(list);
        }
        std::filesystem::remove(Native(strList));
    }

    // Deleted in the management dialog, record and line, then printed again.
    std::filesystem::remove(Native(kRecord));
    Put(kOpenListPath, strOther);
    CTestScript script;
    script.MessageBox(IDOK);
    Print();
    EXPECT_EQ(Content(kRecord), ExpectedRecord(kRate19));
    EXPECT_EQ(Content(kOpenListPath), strOther + kName + "\r\n");
}

// The stored invoice may have been sent already: a reflex Enter on the question keeps it.
TEST_F(EndOfPrinting, EnterOnTheReplaceQuestionKeepsTheStoredInvoice)
{
    Put(kRecord, "alte Rechnung\r\n");
    CTestScript script;
    script.Live(AfxModalKind::MessageBox, [] { AfxTestKey(nullptr, 0, VK_RETURN); });
    Print();
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].strCaption, CString("Rechnung speichern..."));
    EXPECT_EQ(Content(kRecord), "alte Rechnung\r\n");
    EXPECT_EQ(g_bPrintedInvoiceNotStored, 1);
}

// A record under the same date and number that this run did not write: the counter was set back
// by hand, or the program was started again.
TEST_F(EndOfPrinting, ARecordThisRunDidNotWriteIsReplacedOnlyWhenTheUserSaysYes)
{
    const std::string strQuestion = "Unter diesem Datum und dieser Rechnungsnummer ist bereits\n"
                                    "eine Rechnung gespeichert:\n"
                                    "\n" + kName + "\n"
                                    "\n"
                                    "Soll die gespeicherte Rechnung durch die soeben gedruckte\n"
                                    "Rechnung ersetzt werden?\n"
                                    "\n"
                                    "Bei < Nein > bleibt die gespeicherte Rechnung unverändert.";
    struct Case {
        int nAnswer;
        bool bReplaced;
    };
    for (const Case& c : {Case{IDYES, true}, Case{IDNO, false}}) {
        Put(kRecord, "alte Rechnung\r\n");
        Put(kOpenListPath, kName + "\r\n");
        DrawAndFillInvoice(kRate19);
        CTestScript script;
        script.MessageBox(c.nAnswer);
        Print();
        ASSERT_EQ(script.MessageBoxes().size(), 1u);
        const AfxModalRequest question = script.MessageBoxes()[0];
        EXPECT_EQ(question.strCaption, CString("Rechnung speichern..."));
        EXPECT_EQ(question.strText, CString(strQuestion.c_str()));
        EXPECT_EQ(question.nType, UINT(MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2));
        EXPECT_EQ(Content(kRecord), c.bReplaced ? ExpectedRecord(kRate19) : "alte Rechnung\r\n") << c.nAnswer;
        EXPECT_EQ(g_bPrintedInvoiceNotStored, c.bReplaced ? 0 : 1) << "the guide shows it stored only when it is";
        EXPECT_EQ(Content(kOpenListPath), kName + "\r\n");
        EXPECT_EQ(CurrentFlags(), kInvoicePrinted) << "it was printed either way";

        // Printed again: once replaced it is this run's record; kept, it still is not.
        if (c.bReplaced)
            script.MessageBox(IDOK);
        else
            script.MessageBox(IDNO);
        Print();
        ASSERT_EQ(script.MessageBoxes().size(), 2u);
        EXPECT_EQ(script.MessageBoxes()[1].strCaption,
                  CString(c.bReplaced ? "Rechnung drucken..." : "Rechnung speichern..."));
    }
}

// The side panel's guide as a paint of the view draws it now, as an open box's loop paints the
// view behind it.
std::vector<CString> GuidePaintedNow(CVaroView& view)
{
    CRecordingDC dc(AFX_DEVICE_DESC::Screen(1000, 1000));
    view.OnPrepareDC(&dc);
    view.OnDraw(&dc);
    std::vector<CString> lines;
    for (const AFX_DC_CALL& call : dc.GetCalls()) {
        if (call.strCall == "TextOut" && call.strText.Left(3) == ">> ")
            lines.push_back(call.strText);
    }
    return lines;
}

const std::vector<CString> kGuideNotStored = {">> Daten wurden übernommen", ">> Rechnung Drucken"};

// Every box of the archive comes after the print: the view painted while it is open shows the
// invoice stored only once its record is written.
TEST_F(EndOfPrinting, TheGuideBehindEachBoxShowsTheInvoiceStoredOnlyWhenItIs)
{
    struct Case {
        const char* pszName;
        void (*prepare)();
        const char* pszCaption;
        const std::vector<CString>& guide;
        int bNotStoredAfter;
    };
    const Case cases[] = {
        {"replace question, before it is answered", [] { Put(kRecord, "alte Rechnung\r\n"); }, "Rechnung speichern...",
         kGuideNotStored, 1},
        {"second print's notice, before the update", [] { g_strLastArchiveFilePath = kRecordPath.c_str(); },
         "Rechnung drucken...", kGuideNotStored, 0},
        {"record that cannot be written", [] { std::filesystem::create_directories(Native(kRecord)); },
         "Rechnung speichern...", kGuideNotStored, 1},
        // The record and its line are one change: neither is stored.
        {"open list that cannot be written",
         [] {
             std::filesystem::remove(Native(kOpenListPath));
             std::filesystem::create_directories(Native(kOpenListPath));
         },
         "Rechnung speichern...", kGuideNotStored, 1},
    };
    // What a paint reads from the data folder.
    Put(kData + "RechnungenSpeichernJaNein.dat", "Ein");
    Put(kData + "Steuernummer.dat", "214/5678/0123");
    Put(kData + "UmsatzsteuerIDNummer.dat", "");
    Put(kData + "OptionSteuerID.dat", "0");
    Put(kData + "OptionLayout.dat", "1");
    std::unique_ptr<CDocument> pDoc(static_cast<CDocument*>(RUNTIME_CLASS(CVaroDoc)->CreateObject()));
    pDoc->m_bAutoDelete = FALSE;
    pDoc->AddView(m_pView.get());
    for (const Case& c : cases) {
        std::filesystem::remove_all(Native(kArchive));
        std::filesystem::create_directories(Native(kArchive));
        std::filesystem::remove_all(Native(kOpenListPath));
        Put(kOpenListPath, "");
        DrawAndFillInvoice(kRate19);
        m_pView->m_form.m_nShownPage = 1;
        c.prepare();
        std::vector<CString> guideWhileOpen;
        CTestScript script;
        script.Live(AfxModalKind::MessageBox, [&] {
            guideWhileOpen = GuidePaintedNow(*m_pView);
            AfxTestKey(nullptr, 0, VK_RETURN);
        });
        Print();
        ASSERT_EQ(script.MessageBoxes().size(), 1u) << c.pszName;
        EXPECT_EQ(script.MessageBoxes()[0].strCaption, CString(c.pszCaption)) << c.pszName;
        EXPECT_EQ(guideWhileOpen, c.guide) << c.pszName;
        EXPECT_EQ(g_bPrintedInvoiceNotStored, c.bNotStoredAfter) << c.pszName;
        EXPECT_TRUE(GuidePaintedNow(*m_pView).empty()) << c.pszName << ": the guide shows once after a print";
    }
    pDoc->RemoveView(m_pView.get());
}

TEST_F(EndOfPrinting, ARecordThatCannotBeWrittenIsReportedAndGetsNoLine)
{
    struct Case {
        const char* pszName;
        void (*prepare)();
        const char* pszReason;
    };
    const Case cases[] = {
        {"a folder in the record's place", [] { std::filesystem::create_directories(Native(kRecord)); },
         "Der Zugriff auf %s wurde verweigert."},
        {"no archive folder", [] { std::filesystem::remove_all(Native(kArchive)); },
         "%s ist nicht erreichbar, weil ein Ordner auf seinem Pfad fehlt."},
    };
    for (const Case& c : cases) {
        c.prepare();
        DrawAndFillInvoice(kRate19);
        CTestScript script;
        script.MessageBox(IDOK);
        Print();
        CString strReason;
        strReason.Format(c.pszReason, kRecordPath.c_str());
        ASSERT_EQ(script.MessageBoxes().size(), 1u) << c.pszName;
        const AfxModalRequest box = script.MessageBoxes()[0];
        EXPECT_EQ(box.strCaption, CString("Rechnung speichern..."));
        EXPECT_EQ(box.strText, "Die gedruckte Rechnung konnte nicht gespeichert werden.\n\n" + strReason +
                                   "\n\nSie wird nicht in >>Rechnungen - Verwalten<< eingetragen.")
            << c.pszName;
        EXPECT_EQ(box.nType, UINT(MB_ICONWARNING | MB_OK));
        EXPECT_EQ(Content(kOpenListPath), "") << c.pszName;
        EXPECT_EQ(g_strLastArchiveFilePath, CString("1")) << c.pszName;
        EXPECT_EQ(CurrentFlags(), kInvoicePrinted) << "it was printed";
        EXPECT_EQ(g_bPrintedInvoiceNotStored, 1) << "the guide does not show it stored";
        std::filesystem::remove_all(Native(kArchive));
        std::filesystem::create_directories(Native(kArchive));
    }
}

// After another account's restore its data folder is that account's, and its link in the archive's
// place leads into the user's private folder: the record is refused there, and the user is told.
TEST_F(EndOfPrinting, ARecordIsNotWrittenThroughAnotherAccountsArchiveLink)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root acts as a user here";
    const std::filesystem::path privat = Native("Privat");
    Put("Privat/Notiz1.dat", "geheim");
    Put("Ausdruck/.keep", "");
    AfxTestShareTree(privat.string(), kTestUserAccount);
    ASSERT_EQ(chmod(privat.c_str(), 0700), 0);
    AfxTestShareTree(Native("Ausdruck").string(), kTestUserAccount);
    std::filesystem::remove_all(Native(kArchive));
    std::filesystem::create_directory_symlink(privat, Native(kData + "RechnungenVerwalten"));
    AfxTestShareTree(Native(kData).string(), kTestOtherAccount);
    CTestScript script;
    script.MessageBox(IDOK);
    {
        CTestActingAs user(kTestUserAccount);
        setenv("ZENTAVO_PRINT_TO_PDF", Native("Ausdruck/job.pdf").c_str(), 1);
        m_pView->OnFilePrint();
    }
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    const AfxModalRequest box = script.MessageBoxes()[0];
    EXPECT_EQ(box.strCaption, CString("Rechnung speichern..."));
    EXPECT_EQ(box.strText, CString(("Die gedruckte Rechnung konnte nicht gespeichert werden.\n\nDer Zugriff auf " + kRecordPath +
                                    " wurde verweigert.\n\nSie wird nicht in >>Rechnungen - Verwalten<< eingetragen.").c_str()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(privat), std::filesystem::directory_iterator()), 1);
    EXPECT_EQ(Content("Privat/Notiz1.dat"), "geheim");
    EXPECT_EQ(Content(kOpenListPath), "");
    EXPECT_EQ(g_bPrintedInvoiceNotStored, 1);
}

// The record and its line are one change: an open list that cannot be read or written keeps the
// record out of the archive too, so that no stored invoice is missing from the lists.
TEST_F(EndOfPrinting, AnOpenListThatCannotBeWrittenKeepsTheRecordOut)
{
    std::filesystem::remove(Native(kOpenListPath));
    std::filesystem::create_directories(Native(kOpenListPath));
    CTestScript script;
    script.MessageBox(IDOK);
    Print();
    EXPECT_FALSE(std::filesystem::exists(Native(kRecord)));
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    const AfxModalRequest box = script.MessageBoxes()[0];
    EXPECT_EQ(box.strCaption, CString("Rechnung speichern..."));
    EXPECT_EQ(box.strText, CString("Die gedruckte Rechnung konnte nicht gespeichert werden.\n"
                                   "\n"
                                   "Der Zugriff auf C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\"
                                   "RechnungListenfeldOffeneRechnungen.dat wurde verweigert.\n"
                                   "\n"
                                   "Sie wird nicht in >>Rechnungen - Verwalten<< eingetragen."));
    EXPECT_EQ(g_bPrintedInvoiceNotStored, 1);
    EXPECT_EQ(g_strLastArchiveFilePath, CString("1"));
}

// The printed PDF, then the record and its line saved with the disk failing at each step in turn,
// once or from then on: the user is told every time; a job whose PDF could not be written printed
// nothing and stores nothing, a record said not to be stored is neither stored nor listed, and one
// said stored is, with its line, once the next start has completed what could not be put back.
TEST_F(EndOfPrinting, ARecordSaveFailingAtEachStepIsToldAndStoredWithItsLineOrNotAtAll)
{
    const long nPoints = FailurePointsOf([&] { Print(); });
    ASSERT_GT(nPoints, 0);
    const std::string record = Content(kRecord);
    int nJobsNotEnded = 0;
    for (long nAt = 1; nAt <= nPoints; ++nAt) {
        for (bool bPersistent : {false, true}) {
            const std::string where = "failing at " + std::to_string(nAt) + (bPersistent ? "+" : "");
            std::filesystem::remove(Native(kRecord));
            std::filesystem::remove(Native(kData + kChangeJournalName));
            Put(kOpenListPath, "");
            DrawAndFillInvoice(kRate19);
            CTestScript script;
            script.MessageBox(IDOK);
            FailingAt(nAt, bPersistent, [&] { Print(); });
            ASSERT_EQ(script.MessageBoxes().size(), 1u) << where;
            const CString strText = script.MessageBoxes()[0].strText;
            FinishJournaledChange(kSuiteBasePath);
            if (strText.Find("Der Druckauftrag konnte nicht abgeschlossen werden.") == 0) {
                ++nJobsNotEnded;
                EXPECT_FALSE(std::filesystem::exists(Native(kRecord))) << where;
                EXPECT_EQ(Content(kOpenListPath), "") << where;
                EXPECT_EQ(CurrentFlags(), kDrawnUnprinted) << where;
            } else if (strText.Find("Die gedruckte Rechnung konnte nicht gespeichert werden.") == 0) {
                EXPECT_FALSE(std::filesystem::exists(Native(kRecord))) << where;
                EXPECT_EQ(Content(kOpenListPath), "") << where;
                EXPECT_EQ(g_bPrintedInvoiceNotStored, 1) << where;
            } else {
                EXPECT_TRUE(bPersistent) << "one failed step was put back " << where;
                EXPECT_EQ(strText.Find("Die gedruckte Rechnung wurde gespeichert, konnte aber nicht\n"), 0) << where;
                EXPECT_EQ(Content(kRecord), record) << where;
                EXPECT_EQ(Content(kOpenListPath), kName + "\r\n") << where;
            }
        }
    }
    EXPECT_GT(nJobsNotEnded, 0) << "the PDF's own steps are among them";
}

// Only the invoice being written, begun with "Neue Rechnung anlegen" in this run and printed while
// saving is on, is archived; every print that ended sets its marks.
TEST_F(EndOfPrinting, WhatIsArchivedAndWhichMarksAPrintSets)
{
    struct Case {
        const char* pszName;
        int nFormMode;
        const char* pszSaveInvoices;
        BYTE bNewInvoiceCreated;
        Flags after;
        bool bArchived;
    };
    const Case cases[] = {
        {"new invoice", 1, "Ein", 1, kInvoicePrinted, true},
        {"saving off", 1, "Aus", 1, kInvoicePrinted, false},
        {"no new invoice in this run", 1, "Ein", 0, kInvoicePrinted, false},
        {"archived invoice", 0, "Ein", 1, {"OK", "Nein", "OK", "Nein", ""}, false},
        {"payment reminder", 2, "Ein", 1, {"OK", "Nein", "NO", "Nein", "OK"}, false},
        {"last dunning letter", 5, "Ein", 1, {"OK", "Nein", "NO", "Nein", "OK"}, false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(Native(kRecord));
        Put(kOpenListPath, "");
        DrawAndFillInvoice(kRate19);
        g_nFormMode = c.nFormMode;
        g_strSaveInvoices = c.pszSaveInvoices;
        g_bNewInvoiceCreated = c.bNewInvoiceCreated;
        CTestScript script;
        Print();
        EXPECT_EQ(CurrentFlags(), c.after) << c.pszName;
        EXPECT_EQ(std::filesystem::exists(Native(kRecord)), c.bArchived) << c.pszName;
        EXPECT_EQ(Content(kOpenListPath), c.bArchived ? kName + "\r\n" : "") << c.pszName;
    }
}

}  // namespace
