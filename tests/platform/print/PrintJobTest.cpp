// The print loop in the framework's order, into the PDF target: pages, positions, cancel, failure.
#include "platform/afx.h"
#include "platform/core/afxpath.h"
#include "platform/print/afxappprinter_p.h"
#include "platform/print/afxprintjob_p.h"
#include "PdfReader.h"
#include "platform/test/accounts.h"
#include "platform/test/afxtestinput.h"
#include "platform/test/failpoints.h"
#include "platform/test/filecontent.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {
// The machine's own printers stay out of these tests: the print system is asked at a socket where
// no server listens, so the tests see a desktop without any printer.
class NoPrintServer : public ::testing::Environment {
public:
    void SetUp() override { setenv("CUPS_SERVER", "/nonexistent-folder/cups.sock", 1); }
};
[[maybe_unused]] ::testing::Environment* const g_pNoPrintServer = ::testing::AddGlobalTestEnvironment(new NoPrintServer);

// A view stand-in: records the calls and draws each page's number in low-metric units.
class RecordingClient : public AfxPrintClient {
public:
    UINT nMaxPage = 2;
    bool bSetMaxPage = true;
    std::vector<std::string> calls;
    int nOutcome = -1;
    CString strDocName;   // the job's own name; the document's title when empty
    std::function<void(UINT)> onPrint;

    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        calls.push_back("prepare");
        pInfo->SetMinPage(1);
        if (bSetMaxPage)
            pInfo->SetMaxPage(nMaxPage);
        pInfo->m_bDirect = TRUE;
        if (!strDocName.IsEmpty())
            pInfo->m_strDocName = strDocName;
        return AfxDoPreparePrinting(pInfo);
    }
    void OnBeginPrinting(CDC*, CPrintInfo*) override { calls.push_back("begin"); }
    // The framework's default: go on while a last page is set, else stop after page 1.
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override
    {
        calls.push_back("preparedc " + std::to_string(pInfo->m_nCurPage));
        pInfo->m_bContinuePrinting = pInfo->GetMaxPage() != 0xFFFF || pInfo->m_nCurPage == 1;
        pDC->SetMapMode(MM_ANISOTROPIC);
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        calls.push_back("print " + std::to_string(pInfo->m_nCurPage));
        pDC->SetMapMode(MM_LOMETRIC);
        CFont font;
        font.CreateFont(40, 0, 0, 0, 100, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                        DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Times New Roman");
        CFont* old = pDC->SelectObject(&font);
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextAlign(TA_LEFT | TA_BASELINE);
        CString text;
        text.Format("Seite%u", pInfo->m_nCurPage);
        pDC->TextOut(80 + 100 * int(pInfo->m_nCurPage), -1085 - 130 * int(pInfo->m_nCurPage), text);
        pDC->SelectObject(old);
        if (onPrint)
            onPrint(pInfo->m_nCurPage);
    }
    void OnEndPrinting(CDC*, CPrintInfo* pInfo) override
    {
        calls.push_back("end");
        nOutcome = pInfo->m_nJobOutcome;
    }
    CString GetDocTitle() override { return "Rechnung"; }
    void EnableMainWindow(BOOL bEnable) override { calls.push_back(bEnable ? "enable" : "disable"); }
};

class PrintJobTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string pdf;
    std::vector<AfxModalRequest> boxes;

    void SetUp() override
    {
        pdf = dir.filePath("job.pdf").toStdString();
        setenv("ZENTAVO_PRINT_TO_PDF", pdf.c_str(), 1);
        AfxSetModalHook([this](const AfxModalRequest& r, AfxModalAnswer& a) {
            if (r.kind != AfxModalKind::MessageBox)
                return false;
            boxes.push_back(r);
            a.nResult = IDOK;
            return true;
        });
    }
    void TearDown() override
    {
        unsetenv("ZENTAVO_PRINT_TO_PDF");
        AfxSetModalHook(nullptr);
    }
};

TEST_F(PrintJobTest, TwoPagesRunInTheFrameworksOrderAndLandInThePdf)
{
    RecordingClient client;
    AfxRunPrintJob(client);
    std::vector<std::string> expected = {"prepare",     "begin",       "disable", "preparedc 1", "preparedc 1",
                                         "print 1",     "preparedc 2", "preparedc 2", "print 2", "enable", "end"};
    EXPECT_EQ(client.calls, expected);
    EXPECT_EQ(client.nOutcome, AFX_PRINT_JOB_COMPLETED);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(PdfPageCount(pdf), 2);
    std::vector<PdfWord> words = ReadPdfWords(pdf);
    ASSERT_EQ(words.size(), 2u);
    const double ptPerMm = 72 / 25.4;
    for (int page = 1; page <= 2; ++page) {
        const PdfWord& w = words[size_t(page - 1)];
        EXPECT_EQ(w.page, page);
        EXPECT_EQ(w.text, "Seite" + std::to_string(page));
        // The printable area starts 5 mm in; x is the text's origin.
        EXPECT_NEAR(w.xMin / ptPerMm, 5 + (80 + 100 * page) / 10.0, 0.1);
        // Baseline: pdftotext's box ends at the font's descent below it (Liberation Serif 0.216 em).
        double baselineMm = 5 + (1085 + 130 * page) / 10.0;
        double emMm = (w.yMax - w.yMin) / ptPerMm / (0.891 + 0.216);
        EXPECT_NEAR(w.yMax / ptPerMm - 0.216 * emMm, baselineMm, 0.1);
    }
}

TEST_F(PrintJobTest, ContinuePrintingFalseEndsAJobWithoutALastPage)
{
    RecordingClient client;
    client.bSetMaxPage = false;
    AfxRunPrintJob(client);
    EXPECT_EQ(PdfPageCount(pdf), 1);
    EXPECT_EQ(client.calls.at(client.calls.size() - 3), "preparedc 2");
    EXPECT_EQ(client.nOutcome, AFX_PRINT_JOB_COMPLETED);
}

TEST_F(PrintJobTest, ALastPageOfZeroPrintsOnePage)
{
    RecordingClient client;
    client.nMaxPage = 0;
    AfxRunPrintJob(client);
    EXPECT_EQ(PdfPageCount(pdf), 1);
}

TEST_F(PrintJobTest, CancelInTheStatusBoxAbortsAndOnEndPrintingLearnsIt)
{
    RecordingClient client;
    client.nMaxPage = 3;
    client.onPrint = [](UINT nPage) {
        if (nPage == 1) {
            EXPECT_TRUE(AfxTestCancelPrinting());
        }
    };
    AfxRunPrintJob(client);
    EXPECT_EQ(client.nOutcome, AFX_PRINT_JOB_CANCELLED);
    EXPECT_EQ(std::count(client.calls.begin(), client.calls.end(), "print 2"), 0);
    EXPECT_EQ(client.calls.back(), "end");
    EXPECT_EQ(client.calls.at(client.calls.size() - 2), "enable");
}

TEST_F(PrintJobTest, ADocumentThatCannotStartEndsPrintingThenSaysSo)
{
    setenv("ZENTAVO_PRINT_TO_PDF", "/nonexistent-folder/job.pdf", 1);
    RecordingClient client;
    AfxRunPrintJob(client);
    std::vector<std::string> expected = {"prepare", "begin", "disable", "enable", "end"};
    EXPECT_EQ(client.calls, expected);
    EXPECT_EQ(client.nOutcome, AFX_PRINT_JOB_FAILED);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].strText, "Der Druckauftrag konnte nicht gestartet werden.\n\n"
                                "Z:\\nonexistent-folder\\job.pdf ist nicht erreichbar, weil ein Ordner auf seinem Pfad fehlt.");
}

// Without a printer the job goes into a PDF file: the chooser proposes the job's name in the
// user's documents folder (the XDG one), and the pages land in the file chosen, as on a printer.
class PdfFileDestination : public PrintJobTest {
protected:
    QTemporaryDir home;
    std::string strOldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    std::vector<AfxModalRequest> choosers;
    CString strAnswer;   // the chooser's answer, Windows-shaped; "" cancels

    void SetUp() override
    {
        PrintJobTest::SetUp();
        unsetenv("ZENTAVO_PRINT_TO_PDF");
        ASSERT_TRUE(QPrinterInfo::availablePrinterNames().isEmpty());
        setenv("HOME", home.path().toUtf8().constData(), 1);
        const QString config = home.filePath("config");
        QDir().mkpath(config);
        QFile dirs(config + "/user-dirs.dirs");
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
        dirs.close();
        QDir().mkpath(home.filePath("Dokumente"));
        setenv("XDG_CONFIG_HOME", config.toUtf8().constData(), 1);
        AfxSetModalHook([this](const AfxModalRequest& r, AfxModalAnswer& a) {
            if (r.kind == AfxModalKind::MessageBox) {
                boxes.push_back(r);
                a.nResult = IDOK;
                return true;
            }
            if (r.kind != AfxModalKind::FileDialog)
                return false;
            choosers.push_back(r);
            a.nResult = strAnswer.IsEmpty() ? IDCANCEL : IDOK;
            a.strValue = strAnswer;
            return true;
        });
    }
    void TearDown() override
    {
        AfxSetAppPrinter("");
        unsetenv("XDG_CONFIG_HOME");
        setenv("HOME", strOldHome.c_str(), 1);
        PrintJobTest::TearDown();
    }
    CString WindowsPath(const QString& native) const { return AfxWindowsPath(native.toStdString()); }
};

TEST_F(PdfFileDestination, TheChooserProposesTheJobsNameInTheDocumentsFolder)
{
    struct Case {
        const char* pszDocName;
        const char* pszProposedName;
    };
    const Case cases[] = {{"Rechnung 1000", "Rechnung 1000.pdf"},
                          {"", "Rechnung.pdf"},                      // the document's title
                          {"Mahnung 7/2026", "Mahnung 7-2026.pdf"}};  // never a folder of its own
    for (const Case& c : cases) {
        choosers.clear();
        strAnswer = WindowsPath(home.filePath("Dokumente/Ausdruck.pdf"));
        RecordingClient client;
        client.strDocName = c.pszDocName;
        AfxRunPrintJob(client);
        ASSERT_EQ(choosers.size(), 1u) << c.pszDocName;
        EXPECT_EQ(choosers[0].strCaption, CString("Druckausgabe speichern unter"));
        EXPECT_EQ(choosers[0].strText, WindowsPath(home.filePath(QString("Dokumente/") + c.pszProposedName)));
        EXPECT_EQ(choosers[0].nType, 0u) << "a save chooser";
        EXPECT_EQ(client.nOutcome, AFX_PRINT_JOB_COMPLETED);
        EXPECT_EQ(PdfPageCount(home.filePath("Dokumente/Ausdruck.pdf").toStdString()), 2);
    }
    EXPECT_TRUE(boxes.empty());
}

// Without the documents folder the chooser opens in the home folder, not where the program started.
TEST_F(PdfFileDestination, WithoutADocumentsFolderTheChooserProposesTheHomeFolder)
{
    ASSERT_TRUE(QDir(home.filePath("Dokumente")).removeRecursively());
    strAnswer = "";
    RecordingClient client;
    client.strDocName = "Rechnung 1000";
    AfxRunPrintJob(client);
    ASSERT_EQ(choosers.size(), 1u);
    EXPECT_EQ(choosers[0].strText, WindowsPath(home.filePath("Rechnung 1000.pdf")));
}

TEST_F(PdfFileDestination, ANameWithoutSuffixBecomesAPdfFile)
{
    strAnswer = WindowsPath(home.filePath("Dokumente/Kunde Berger"));
    RecordingClient client;
    AfxRunPrintJob(client);
    EXPECT_EQ(PdfPageCount(home.filePath("Dokumente/Kunde Berger.pdf").toStdString()), 2);
}

TEST_F(PdfFileDestination, ACancelledChooserPrintsNothingAndSaysNothing)
{
    strAnswer = "";
    RecordingClient client;
    AfxRunPrintJob(client);
    EXPECT_EQ(client.calls, std::vector<std::string>{"prepare"});
    EXPECT_EQ(client.nOutcome, -1);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(QDir(home.filePath("Dokumente")).isEmpty());
}

// A PDF file whose name is another account's link (in a folder for PDFs that a shop shares) to a
// private file of the user's: the job is refused with the layer's message, wherever the name came
// from, and the private file stays byte for byte.
TEST_F(PdfFileDestination, APdfFileThatIsAnotherAccountsLinkIsRefused)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root makes another account's link here";
    const std::string privat = home.filePath("privat.txt").toStdString();
    const std::string link = home.filePath("Dokumente/Rechnung.pdf").toStdString();
    std::ofstream(privat, std::ios::binary) << "privat";
    std::filesystem::create_symlink(privat, link);
    AfxTestGiveToAccount(link, kTestOtherAccount);
    for (const bool bChooser : {true, false}) {
        boxes.clear();
        if (bChooser)
            strAnswer = WindowsPath(QString::fromStdString(link));
        else
            setenv("ZENTAVO_PRINT_TO_PDF", link.c_str(), 1);
        RecordingClient client;
        AfxRunPrintJob(client);
        unsetenv("ZENTAVO_PRINT_TO_PDF");
        EXPECT_EQ(client.nOutcome, AFX_PRINT_JOB_FAILED) << bChooser;
        ASSERT_EQ(boxes.size(), 1u) << bChooser;
        EXPECT_EQ(boxes[0].strText, "Der Druckauftrag konnte nicht gestartet werden.\n\nDer Zugriff auf " +
                                        WindowsPath(QString::fromStdString(link)) + " wurde verweigert.")
            << bChooser;
        EXPECT_EQ(AfxTestFileContent(privat), "privat") << bChooser;
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << bChooser;
        EXPECT_EQ(QDir(home.filePath("Dokumente")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1)
            << bChooser;
    }
}

// The printer set-up offers a PDF file beside the printers; a name without its suffix gets one.
TEST_F(PdfFileDestination, TheSetUpDialogOffersAPdfFile)
{
    const QString chosen = home.filePath("Dokumente/Rechnungen");
    QStringList entries;
    QTimer::singleShot(0, [&] {
        for (QWidget* pWidget : QApplication::topLevelWidgets()) {
            auto* pDialog = qobject_cast<QPrintDialog*>(pWidget);
            auto* pPrinters = pDialog ? pDialog->findChild<QComboBox*>("printers") : nullptr;
            auto* pFileName = pDialog ? pDialog->findChild<QLineEdit*>("filename") : nullptr;
            if (!pPrinters || !pFileName)
                continue;
            for (int i = 0; i < pPrinters->count(); ++i)
                entries << pPrinters->itemText(i);
            pPrinters->setCurrentIndex(pPrinters->count() - 1);
            pFileName->setText(chosen);
            pDialog->accept();
        }
    });
    // Whatever happens, no dialog stays open.
    QTimer::singleShot(10000, [] {
        for (QWidget* pWidget : QApplication::topLevelWidgets())
            if (auto* pDialog = qobject_cast<QDialog*>(pWidget))
                pDialog->reject();
    });
    AfxSetModalHook(nullptr);
    CPrintDialog dlg(TRUE);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_TRUE(entries.last().contains("PDF")) << entries.join(", ").toStdString();
    EXPECT_EQ(dlg.GetDeviceName(), CString((chosen + ".pdf").toUtf8().constData()));
}

// The set-up says what it is and what its button does, and proposes for a PDF file the folder in
// which later jobs will ask for theirs: the documents folder, else the home folder.
TEST_F(PdfFileDestination, TheSetUpIsTitledAsSuchAndProposesTheDocumentsFolder)
{
    for (const bool bDocuments : {true, false}) {
        if (!bDocuments) {
            ASSERT_TRUE(QDir(home.filePath("Dokumente")).removeRecursively());
        }
        QString title, button, proposal;
        QTimer::singleShot(0, [&] {
            auto* pDialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(pDialog, nullptr);
            title = pDialog->windowTitle();
            if (auto* pButtons = pDialog->findChild<QDialogButtonBox*>())
                button = pButtons->button(QDialogButtonBox::Ok)->text();
            if (auto* pFileName = pDialog->findChild<QLineEdit*>("filename"))
                proposal = pFileName->text();
            pDialog->reject();
        });
        AfxSetModalHook(nullptr);
        CPrintDialog dlg(TRUE);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(title, QStringView(u"Druckeinrichtung").toString());
        EXPECT_EQ(button, QStringView(u"Übernehmen").toString());
        EXPECT_EQ(proposal, home.filePath(bDocuments ? "Dokumente/Druckausgabe.pdf" : "Druckausgabe.pdf"));
    }
}

// A PDF file chosen in the printer set-up is the application's printer: every job asks for its
// own file, in the folder chosen there.
TEST_F(PdfFileDestination, AFileChosenInTheSetUpMakesEveryJobAskInItsFolder)
{
    const QString folder = home.filePath("Rechnungen");
    QDir().mkpath(folder);
    AfxSetAppPrinter((folder + "/erste.pdf").toUtf8().constData());
    strAnswer = WindowsPath(folder + "/zweite.pdf");
    RecordingClient client;
    client.strDocName = "Rechnung 1001";
    AfxRunPrintJob(client);
    ASSERT_EQ(choosers.size(), 1u);
    EXPECT_EQ(choosers[0].strText, WindowsPath(folder + "/Rechnung 1001.pdf"));
    EXPECT_EQ(PdfPageCount((folder + "/zweite.pdf").toStdString()), 2);
    EXPECT_FALSE(QFileInfo::exists(folder + "/erste.pdf"));
}

// A view that keeps the framework's OnPrepareDC: its print command goes on while a last page is
// set, and stops after page 1 when the page count is unknown.
class CPagedView : public CView {
public:
    bool bSetMaxPage = false;
    std::vector<UINT> printed;

    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        if (bSetMaxPage)
            pInfo->SetMaxPage(3);
        pInfo->m_bDirect = TRUE;
        return DoPreparePrinting(pInfo);
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        printed.push_back(pInfo->m_nCurPage);
        CView::OnPrint(pDC, pInfo);
    }
};

TEST_F(PrintJobTest, TheViewsDefaultPrepareDCEndsAJobOfUnknownLengthAfterPageOne)
{
    struct Case {
        bool bSetMaxPage;
        std::vector<UINT> pages;
    };
    const Case cases[] = {{false, {1}}, {true, {1, 2, 3}}};
    for (const Case& c : cases) {
        CPagedView view;
        view.bSetMaxPage = c.bSetMaxPage;
        view.OnFilePrint();
        EXPECT_EQ(view.printed, c.pages);
        EXPECT_EQ(PdfPageCount(pdf), int(c.pages.size()));
    }
    EXPECT_TRUE(boxes.empty());
}
// A view that records how its job ended, as OnEndPrinting learns it.
class COutcomeView : public CView {
public:
    std::function<void(CDC*, UINT)> onPrint;
    int nOutcome = -1;

    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        pInfo->SetMaxPage(2);
        pInfo->m_bDirect = TRUE;
        return DoPreparePrinting(pInfo);
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        if (onPrint)
            onPrint(pDC, pInfo->m_nCurPage);
    }
    void OnEndPrinting(CDC*, CPrintInfo* pInfo) override { nOutcome = pInfo->m_nJobOutcome; }
};

// Only a job that printed every page and ended its document is completed; whatever stopped it
// before, the view's OnEndPrinting still runs and is told so.
TEST_F(PrintJobTest, TheViewsEndOfPrintingLearnsHowItsJobEnded)
{
    struct Case {
        const char* pszName;
        const char* pszTarget;   // the fixture's PDF when null
        std::function<void(CDC*, UINT)> onPrint;
        int nOutcome;
        size_t nBoxes;
    };
    const Case cases[] = {
        {"every page printed", nullptr, nullptr, AFX_PRINT_JOB_COMPLETED, 0},
        {"cancelled on page 1", nullptr,
         [](CDC*, UINT nPage) {
             if (nPage == 1) {
                 EXPECT_TRUE(AfxTestCancelPrinting());
             }
         },
         AFX_PRINT_JOB_CANCELLED, 0},
        // The view ends page 2 itself, so the framework cannot end it.
        {"page 2 not ended", nullptr,
         [](CDC* pDC, UINT nPage) {
             if (nPage == 2)
                 pDC->EndPage();
         },
         AFX_PRINT_JOB_FAILED, 0},
        {"document not started", "/nonexistent-folder/job.pdf", nullptr, AFX_PRINT_JOB_FAILED, 1},
    };
    for (const Case& c : cases) {
        setenv("ZENTAVO_PRINT_TO_PDF", c.pszTarget ? c.pszTarget : pdf.c_str(), 1);
        boxes.clear();
        COutcomeView view;
        view.onPrint = c.onPrint;
        view.OnFilePrint();
        EXPECT_EQ(view.nOutcome, c.nOutcome) << c.pszName;
        EXPECT_EQ(boxes.size(), c.nBoxes) << c.pszName;
        // An abandoned job leaves no document behind.
        EXPECT_EQ(std::filesystem::exists(pdf), c.nOutcome == AFX_PRINT_JOB_COMPLETED) << c.pszName;
        std::filesystem::remove(pdf);
    }
}

// The PDF file is written whole once the job has ended: a job cancelled, failed on a page or unable
// to write its file at the end leaves the old PDF byte for byte and nothing beside it.
TEST_F(PrintJobTest, AJobThatDoesNotEndLeavesTheOldPdfWhole)
{
    struct Case {
        const char* pszName;
        std::function<void(CDC*, UINT)> onPrint;
        bool bDiskFull;       // every write of the file fails
        int nOutcome;
        const char* pszText;  // the one message, if any
    };
    const CString strPdf = AfxWindowsPath(pdf);
    const Case cases[] = {
        {"cancelled on page 1",
         [](CDC*, UINT nPage) {
             if (nPage == 1) {
                 EXPECT_TRUE(AfxTestCancelPrinting());
             }
         },
         false, AFX_PRINT_JOB_CANCELLED, nullptr},
        {"page 2 not ended",
         [](CDC* pDC, UINT nPage) {
             if (nPage == 2)
                 pDC->EndPage();
         },
         false, AFX_PRINT_JOB_FAILED, nullptr},
        {"disk full at the end", nullptr, true, AFX_PRINT_JOB_FAILED, "Der Druckauftrag konnte nicht abgeschlossen werden.\n\nDatentr\xE4ger voll beim Zugriff auf "},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(pdf);
        std::ofstream(pdf, std::ios::binary) << "%PDF alt";
        boxes.clear();
        COutcomeView view;
        view.onPrint = c.onPrint;
        if (c.bDiskFull)
            AfxArmFailPoints(1, ENOSPC, true, {"write"});
        view.OnFilePrint();
        AfxArmFailPoints(0, 0, false);
        EXPECT_EQ(view.nOutcome, c.nOutcome) << c.pszName;
        EXPECT_EQ(AfxTestFileContent(pdf), "%PDF alt") << c.pszName;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path().toStdString()), std::filesystem::directory_iterator()), 1)
            << c.pszName;
        ASSERT_EQ(boxes.size(), c.pszText ? 1u : 0u) << c.pszName;
        if (c.pszText) {
            EXPECT_EQ(boxes[0].strText, CString(c.pszText) + strPdf + ".") << c.pszName;
        }
    }
}

class CTimerWnd : public CWnd {
public:
    int nTicks = 0;

protected:
    afx_msg void OnTimer(UINT_PTR) { ++nTicks; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTimerWnd, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

// Between pages the job lets the program's messages run: a timer due after page 1 fires before page 2.
TEST_F(PrintJobTest, TimersRunBetweenPages)
{
    AfxUseManualClock(0);
    CTimerWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, NULL, "Uhr", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, NULL, NULL));
    wnd.SetTimer(1, 100, NULL);
    RecordingClient client;
    std::vector<int> ticksAtPage;
    client.onPrint = [&](UINT) {
        ticksAtPage.push_back(wnd.nTicks);
        AfxAdvanceManualClock(100);
    };
    AfxRunPrintJob(client);
    EXPECT_EQ(ticksAtPage, (std::vector<int>{0, 1}));
    wnd.KillTimer(1);
    wnd.DestroyWindow();
    AfxUseRealClock();
}
} // namespace
