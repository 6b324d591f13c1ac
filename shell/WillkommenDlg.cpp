#include "shell/WillkommenDlg.h"

#include "settings/DialogBrush.h"
#include "shell/MakerWebSite.h"
#include "shell/UpdateFiles.h"
#include "shell/UpdatePage.h"
#include "suite/SuiteFiles.h"
#include "suite/VersionMarker.h"
#include "resources/zentavo/resource.h"

#include <memory>

namespace zentavo {

WELCOME_STATE(STATE_TABLE_DEFINE)

namespace {

constexpr UINT_PTR kWelcomeTimer = 1;

}  // namespace

IMPLEMENT_DYNAMIC(CWillkommenDlg, CDialog)

BEGIN_MESSAGE_MAP(CWillkommenDlg, CDialog)
    ON_WM_TIMER()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CWillkommenDlg::CWillkommenDlg() : CDialog(IDD_WELCOME) {}

CWillkommenDlg::~CWillkommenDlg() = default;

void CWillkommenDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_WELCOME_VERSION, m_staticVersion);
    DDX_Control(pDX, IDC_WELCOME_PICTURE, m_staticPicture);
    DDX_Control(pDX, IDC_WELCOME_SEARCH_TEXT, m_staticSearch);
}

BOOL CWillkommenDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_hbrDialog.Renew(kSkyBlue);
    m_hbrControls.Renew(kSkyBlue);
    CountStart();
    // The picture control never shows a picture.
    m_staticPicture.ShowWindow(SW_HIDE);
    g_nWelcomeTimerTicks = 0;
    SetTimer(kWelcomeTimer, 1000, NULL);
    return TRUE;
}

// The box runs before the view sets its base path. A count that cannot be stored is of no matter:
// the box must still start its timer, or it would never end.
void CWillkommenDlg::CountStart()
{
    CountUpdateSearch(kSuiteBasePath, g_nUpdateSearchCount);
}

void CWillkommenDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kWelcomeTimer && ++g_nWelcomeTimerTicks == 2)
        CheckForUpdate();
    CDialog::OnTimer(nIDEvent);
}

void CWillkommenDlg::CheckForUpdate()
{
    ReadUpdatePage();
    CString strMarker;
    g_bMarkerNotFound = !FindVersionMarker(g_strUpdatePageText, strMarker);
    if (!g_bMarkerNotFound) {
        // A missing Version.dat is reported; the box must end all the same, as nothing else ends it.
        try {
            ReadInstalledVersion(kSuiteBasePath, g_strInstalledVersion);
            m_bUpdateAvailable = g_strInstalledVersion != strMarker ? 1 : 0;
        } catch (CFileException* pError) {
            pError->ReportError();
            pError->Delete();
            m_bUpdateAvailable = 0;
        }
    }
    // Nobody reads the marker back; a failed write must not keep the box open.
    WriteFoundVersion(kSuiteBasePath, strMarker);
    KillTimer(kWelcomeTimer);
    EndDialog(IDOK);
}

// Every line of the page joined without separator; a failure keeps what came so far.
void CWillkommenDlg::ReadUpdatePage()
{
    CInternetSession session("Update", 1, INTERNET_OPEN_TYPE_PRECONFIG, NULL, NULL, 0);
    try {
        std::unique_ptr<CStdioFile> pFile(
            session.OpenURL(MakerPage("updatemoeglich.html"), 1, INTERNET_FLAG_TRANSFER_BINARY, NULL, 0));
        if (pFile) {
            JoinPageLines(pFile.get(), g_strUpdatePageLine, g_strUpdatePageText);
            pFile->Close();
        }
    } catch (CInternetException* pError) {
        pError->Delete();
    }
    session.Close();
}

HBRUSH CWillkommenDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hbr = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return AnswerCtlColor(pDC, pWnd, nCtlColor, hbr, {
        {{kCtlTheDialog}, kSkyBlue, kKeepColour, m_hbrDialog},
        {{IDC_STATIC, IDC_WELCOME_VERSION, IDC_WELCOME_FRAME}, kSkyBlue, kPaleYellow, m_hbrDialog},
        {{IDOK, IDCANCEL, IDC_WELCOME_EDIT, IDC_WELCOME_PICTURE}, kSkyBlue, kBlack, m_hbrControls},
        {{IDC_WELCOME_SEARCH_TEXT}, kSkyBlue, kDarkBlue, m_hbrDialog},
    });
}

}  // namespace zentavo
