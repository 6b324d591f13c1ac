/*
 * Puts the process into the program's start state, writes the data files the form reads, and
 * builds a frame with a form view of a chosen size. Tests then fill the view's form and globals,
 * call Paint to record every drawing call at the view's size, and search the record with the free
 * helper functions. ResizeView builds a new view, so values set on the old view's form and dialogs
 * are not carried over, but globals are. SetUp must run before any fill helper, because they all
 * write through m_pView.
 */
#include "FormViewFixture.h"

#include "tests/shell/base/BmpBuilder.h"

#include "entry/HandeingabeDlg.h"
#include "shell/base/VaroState.h"
#include "resources/zentavo/ZentavoResources.h"

#include "platform/gdi/afxdevicedesc.h"
#include "platform/test/driveroot.h"
#include "platform/test/filecontent.h"

#include <sys/stat.h>

#include <cstdio>
#include <fstream>

using namespace zentavo;

namespace {

// Ends in '/' so that file names can be appended, and so that SetUp's folder loop also creates the
// last folder.
std::string DataFolder()
{
    return AfxTestDriveRoot() + "/Users/Public/QUENTARO/Zentavo/Data/";
}

// The program as its start leaves it for the invoice form, with every option off: the view's
// globals and the entry dialog's at their start values first, as in a new process.
void StartedProgramState()
{
    // The tables reset every listed global first; the assignments after them set only the values
    // that differ for the invoice form.
    VARO_STATE(STATE_TABLE_RESET)
    ENTRY_DIALOG_STATE(STATE_TABLE_RESET)
    g_strBasePath = "C:\\Users\\Public";
    g_nFormMode = 1;
    g_dVatRate = 19.0;
    g_strShowDeliveryDate = g_strShowThanks = g_strShowTransferNote = g_strShowNoDeduction = "Aus";
    g_strShowLogo = "Aus";
    g_strSaveInk = "Aus";
    g_strSaveInvoices = "Ein";
    g_strBackupState = "Aus";
    g_strInvoicePrinted = "NO";
    g_strPrintFinished = "NO";
    g_strReminderPrinted = "NO";
}

} // namespace

void FormViewFixture::SetUp()
{
    // A function-local static runs the resource registration once per process, however many tests
    // run SetUp.
    static const bool bRegistered = [] {
        RegisterZentavoResources();
        return true;
    }();
    (void)bRegistered;
    StartedProgramState();
    const std::string strFolder = DataFolder();
    // Creates each parent folder in turn by cutting the path at every '/'; starting at index 1
    // skips an empty path for the leading slash, and mkdir's failure on an existing folder is
    // ignored.
    for (size_t i = 1; i < strFolder.size(); ++i) {
        if (strFolder[i] == '/')
            ::mkdir(strFolder.substr(0, i).c_str(), 0755);
    }
    // Rewritten for every test, so a test that changes or removes one of these files does not
    // affect the next.
    WriteDataFile("RechnungenSpeichernJaNein.dat", "Ein");
    WriteDataFile("Rechnungsnummer1.dat", "1000");
    WriteDataFile("Steuernummer.dat", "12/345/67890");
    WriteDataFile("UmsatzsteuerIDNummer.dat", "DE123456789");
    WriteDataFile("OptionSteuerID.dat", "0");
    WriteDataFile("OptionLayout.dat", "0");

    m_pDoc = new CDocument;
    m_pDoc->m_bAutoDelete = FALSE;   // the fixture replaces the view and deletes the document itself
    // The 1000 x 1000 default makes one form unit one pixel, which the clip tests' DeviceArea
    // relies on.
    ResizeView(1000, 1000);
}

void FormViewFixture::ResizeView(int cx, int cy)
{
    // The previous frame is destroyed before a new frame and view are made.
    if (m_pFrame) {
        m_pFrame->DestroyWindow();
        m_pFrame = nullptr;
    }
    m_pFrame = new CFrameWnd;
    // The frame is made 40 wider and 80 taller than the view it holds.
    m_pFrame->Create(NULL, "Formulare", WS_OVERLAPPEDWINDOW, CRect(0, 0, cx + 40, cy + 80));
    m_pFrame->ShowWindow(SW_SHOW);
    m_pView = new CFormHostView;
    // A new view starts on page 1 with an empty form.
    m_pView->m_form.m_nShownPage = 1;
    // The view is added to the document before it is created, so GetDocument is non-null and
    // OnDraw does not return early.
    m_pDoc->AddView(m_pView);
    m_pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, cx, cy), m_pFrame, 1);
}

void FormViewFixture::TearDown()
{
    if (m_pFrame)
        m_pFrame->DestroyWindow();
    m_pFrame = nullptr;
    // The document is not auto-deleted with its view, so it is deleted here exactly once.
    delete m_pDoc;
}

Calls FormViewFixture::Paint()
{
    CRect rectClient;
    m_pView->GetClientRect(&rectClient);
    // The recording DC matches the client size, and OnPrepareDC runs before OnDraw so the scroll
    // view's DC setup applies as it would in a real paint.
    CRecordingDC dc(AFX_DEVICE_DESC::Screen(rectClient.Width(), rectClient.Height()));
    m_pView->OnPrepareDC(&dc);
    m_pView->OnDraw(&dc);
    return dc.GetCalls();
}

void FormViewFixture::WriteDataFile(const char* pszName, const CString& strContent)
{
    std::ofstream file(DataFolder() + pszName, std::ios::binary | std::ios::trunc);
    // Writes exactly the string's bytes with no line end and truncates any older content.
    file.write(strContent, strContent.GetLength());
}

void FormViewFixture::RemoveDataFile(const char* pszName)
{
    // A missing file is not an error here.
    std::remove((DataFolder() + pszName).c_str());
}

BOOL FormViewFixture::DataFileExists(const char* pszName)
{
    // A file counts as existing when it can be opened for reading.
    return std::ifstream(DataFolder() + pszName).good();
}

CString FormViewFixture::ReadDataFile(const char* pszName)
{
    return CString(AfxTestFileContent(DataFolder() + pszName).c_str());
}

// The nets add up to 37,50 + 52,50 + 35,00 = 125,00 €; 19 % of that is 23,75 €, giving a gross of
// 148,75 €.
void FormViewFixture::FillInvoice()
{
    CFormHostView& view = *m_pView;
    const char* descriptions[] = {"Eichenbrett 20 mm", "Kantholz 8 x 8", "Lieferung"};
    const char* seconds[] = {"gehobelt", "", ""};
    const char* quantities[] = {"3 Stk", "12,5 m", "1 pauschal"};
    const char* unitPrices[] = {"12,50 €", "4,20 €", "35,00 €"};
    const char* linePrices[] = {"37,50 €", "52,50 €", "35,00 €"};
    for (int k = 0; k < 3; ++k) {
        view.m_form.m_strDescLine1[k] = descriptions[k];
        view.m_form.m_strDescLine2[k] = seconds[k];
        view.m_form.m_strQtyUnit[k] = quantities[k];
        view.m_form.m_strUnitPrice[k] = unitPrices[k];
        view.m_form.m_strLinePrice[k] = linePrices[k];
    }
    // 9 is one more than the 8 letters of "gehobelt", the same length-plus-one that the clip
    // test's WidestPrintLines stores.
    view.m_dlgManualEntry.m_nDescLineLen[0][1] = 9;
    view.m_form.m_strCustomerName = "Anna Berger";
    view.m_form.m_strCustomerStreet = "Lindenweg 4";
    view.m_form.m_strCustomerTown = "79100 Freiburg";
    view.m_form.m_strCompanyNameLine = "Holzhandel Körner";
    view.m_form.m_strCompanyStreetLine = "Sägewerkstraße 1";
    view.m_form.m_strCompanyTownLine = "79183 Waldkirch";
    view.m_form.m_strCompanyPhoneLine = "Telefon:  07681 1234";
    view.m_form.m_strCompanyMobileLine = "Mobil:  0170 1234567";
    view.m_form.m_strCompanyEmailLine = "E - Mail:  info@koerner.example";
    g_strCompanyMobile = "0170 1234567";
    g_strCompanyEmail = "info@koerner.example";
    view.m_form.m_strBankNameLine = "Sparkasse Waldkirch";
    view.m_form.m_strBicLine = "BIC:  SOLADES1WAK ";
    view.m_form.m_strIbanLine = "IBAN:  DE12 6805 0101 0000 1234 56 ";
    view.m_form.m_nHeaderRed = 0x120;   // only the low byte counts
    view.m_form.m_nHeaderGreen = 0x40;
    view.m_form.m_nHeaderBlue = 0x80;
    view.m_form.m_nCopies = 2;
    g_strHeaderLineShown = "Holzhandel Körner - Sägewerkstraße 1 - 79183 Waldkirch";
    g_strNetTotal = "125,00 €";
    g_strVatAmount = "23,75 €";
    g_strGrossTotal = "148,75 €";
    // Turns on all four text options that the started state left off.
    g_strShowDeliveryDate = g_strShowThanks = g_strShowTransferNote = g_strShowNoDeduction = "Ein";
}

void FormViewFixture::FillReminderValues()
{
    g_strReminderOpenAmount = "148,75 €";
    g_strReminderFees = "5,00 €";
    g_strReminderInterest = "1,24 €";
    g_strReminderTotal = "154,99 €";
    m_pView->m_form.m_strReminderDueDate = "30.12.2026";
}

void FormViewFixture::LoadLogo(int nWidth, int nHeight)
{
    BmpSpec spec;
    spec.nWidth = nWidth;
    spec.nHeight = nHeight;
    const CString strPath = "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Logo.bmp";
    WriteBytes(strPath, BuildBmp(spec));
    CFile file(strPath, CFile::modeRead);
    // ASSERT_TRUE in a void helper ends only this function, so the calling test goes on with the
    // logo unread.
    ASSERT_TRUE(m_pView->m_form.m_dibLogo.Read(&file));
}

std::vector<AFX_DC_CALL> TextCalls(const Calls& calls, const CString& strText)
{
    std::vector<AFX_DC_CALL> found;
    for (const AFX_DC_CALL& call : calls) {
        // The whole text must match, so a text that is drawn in pieces is not found.
        if (call.strCall == "TextOut" && call.strText == strText)
            found.push_back(call);
    }
    return found;
}

AFX_DC_CALL TextCall(const Calls& calls, const CString& strText)
{
    std::vector<AFX_DC_CALL> found = TextCalls(calls, strText);
    // A missing text is recorded as a failure, and a default call is returned so the test can keep
    // running.
    if (found.empty()) {
        ADD_FAILURE() << "not drawn: " << (LPCTSTR)strText;
        return AFX_DC_CALL{};
    }
    return found.front();
}

BOOL HasText(const Calls& calls, const CString& strText)
{
    return !TextCalls(calls, strText).empty();
}

std::vector<AFX_DC_CALL> CallsOf(const Calls& calls, const char* pszCall)
{
    std::vector<AFX_DC_CALL> found;
    for (const AFX_DC_CALL& call : calls) {
        if (call.strCall == pszCall)
            found.push_back(call);
    }
    return found;
}

std::vector<Blit> Blits(const Calls& calls)
{
    std::vector<Blit> found;
    for (const AFX_DC_CALL& call : CallsOf(calls, "BitBlt"))
        found.push_back({call.args[0], call.args[1], call.args[2], call.args[3]});
    return found;
}

std::vector<int> RuleHeights(const Calls& calls)
{
    std::vector<int> heights;
    for (size_t i = 1; i < calls.size(); ++i) {
        const AFX_DC_CALL& from = calls[i - 1];
        const AFX_DC_CALL& to = calls[i];
        // Only a MoveTo directly followed by a LineTo at the same y, from -490 to 185, counts;
        // lines of any other span or slope are ignored.
        if (from.strCall == "MoveTo" && to.strCall == "LineTo" && from.args[0] == -490 && to.args[0] == 185 &&
            from.args[1] == to.args[1])
            heights.push_back(to.args[1]);
    }
    return heights;
}

// Sorts a text call by face, height and weight: for example, Arial 18 at weight 500 is "body", and
// anything not listed is "?".
const char* FontRoleOf(const AFX_DC_CALL& call)
{
    const CString strFace = call.font.lfFaceName;
    const LONG h = call.font.lfHeight;
    const LONG w = call.font.lfWeight;
    if (strFace == "Times New Roman")
        return h == 30 && w == 900 ? "title" : h == 35 && w == 900 ? "header-line" : "?";
    if (strFace != "Arial")
        return "?";
    if (h == 18)
        return w == 900 ? "head" : w == 500 ? "body" : "?";
    if (h == 16 && w == 500)
        return "small";
    if (h == 20 && w == 900)
        return "panel";
    return "?";
}

CString LongText(const char* pszPiece, int nBytes)
{
    CString strText;
    // Repeats the piece until the length reaches nBytes, so the result can be longer by up to one
    // piece less one byte; the piece must not be empty or the loop never ends.
    while (strText.GetLength() < nBytes)
        strText += pszPiece;
    return strText;
}
