/*
 * A modal dialog moves the logo's corner by the step chosen in a combo box. Each arrow handler
 * reads the fields, moves the pair of values for its axis and re-enables the opposite button. It
 * then goes through AfterMove, which clears any pending reset and disables the handler's own
 * button once a move reaches or passes its limit: y 510 up, 370 down, x -180 left, 80 right.
 * OnInitDialog loads the logo bitmap from m_strBasePath, and OnPaint draws it.
 */
#include "settings/LogoDlg.h"

#include "settings/DialogPaint.h"
#include "suite/SuiteFiles.h"
#include "resources/zentavo/resource.h"

namespace zentavo {

namespace {

constexpr int kTopLimit = 510;
constexpr int kBottomLimit = 370;
constexpr int kLeftLimit = -180;
constexpr int kRightLimit = 80;
constexpr int kShownResetX = -20;
constexpr int kShownResetY = 430;

}  // namespace

IMPLEMENT_DYNAMIC(CLogoDlg, CDialog)

BEGIN_MESSAGE_MAP(CLogoDlg, CDialog)
    ON_BN_CLICKED(IDC_LOGO_UP, &CLogoDlg::OnUp)
    ON_BN_CLICKED(IDC_LOGO_DOWN, &CLogoDlg::OnDown)
    ON_BN_CLICKED(IDC_LOGO_LEFT, &CLogoDlg::OnLeft)
    ON_BN_CLICKED(IDC_LOGO_RIGHT, &CLogoDlg::OnRight)
    ON_BN_CLICKED(IDC_LOGO_RESET, &CLogoDlg::OnReset)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CLogoDlg::CLogoDlg() : CDialog(IDD_LOGO_POSITION) {}

CLogoDlg::~CLogoDlg() = default;

void CLogoDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LOGO_Y, m_nLogoY);
    DDX_Text(pDX, IDC_LOGO_Y_LOWER, m_nLogoYLower);
    DDX_Text(pDX, IDC_LOGO_X, m_nLogoX);
    DDX_Text(pDX, IDC_LOGO_X_LEFT, m_nLogoXLeft);
    DDX_CBString(pDX, IDC_LOGO_STEP, m_strStep);
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
}

BOOL CLogoDlg::OnInitDialog()
{
    // Cleared before the base call, so an object that is run twice does not carry a reset request
    // over from the earlier run.
    m_bResetPosition = false;
    CDialog::OnInitDialog();
    m_btnOk.SetIcon(::LoadIcon(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDI_OK)));
    m_btnCancel.SetIcon(::LoadIcon(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDI_CANCEL)));
    // Each button starts enabled only while the caller's position is short of its limit: a y of
    // 510 starts with Up disabled.
    GetDlgItem(IDC_LOGO_UP)->EnableWindow(m_nLogoY < kTopLimit);
    GetDlgItem(IDC_LOGO_DOWN)->EnableWindow(m_nLogoYLower > kBottomLimit);
    GetDlgItem(IDC_LOGO_LEFT)->EnableWindow(m_nLogoXLeft > kLeftLimit);
    GetDlgItem(IDC_LOGO_RIGHT)->EnableWindow(m_nLogoX < kRightLimit);
    // A missing or damaged logo is the bitmap's message; the position can still be set.
    CFile file;
    file.Open(SuiteFilePath(m_strBasePath, SuiteFile::Logo), CFile::modeRead);
    m_dibLogo.Read(&file);
    CClientDC dc(this);
    // The halftone palette made here is the one OnPaint applies before drawing.
    m_dibLogo.MakeHalftonePalette(&dc);
    return TRUE;
}

int CLogoDlg::Step() const
{
    for (int nStep : {5, 10, 15, 20}) {
        CString strStep;
        strStep.Format("%d", nStep);
        if (m_strStep == strStep)
            return nStep;
    }
    // With 0, the move handlers change nothing but still check the limit and clear a reset.
    return 0;
}

// A move made after a reset is what the user wants stored, not the default.
void CLogoDlg::AfterMove(bool bLimitReached, int nButton, LPCTSTR pszText, LPCTSTR pszCaption)
{
    m_bResetPosition = false;
    if (bLimitReached) {
        MessageBox(pszText, pszCaption, MB_ICONINFORMATION | MB_OK);
        GetDlgItem(nButton)->EnableWindow(FALSE);
    }
    UpdateData(FALSE);
}

void CLogoDlg::OnUp()
{
    // UpdateData(TRUE) first takes the step and any coordinates typed into the fields. Example: y
    // 500 with step 10 gives 510, which reaches the limit, so the message shows and Up is
    // disabled; the lower y copies the new value.
    UpdateData(TRUE);
    GetDlgItem(IDC_LOGO_DOWN)->EnableWindow(TRUE);
    m_nLogoY += Step();
    m_nLogoYLower = m_nLogoY;
    AfterMove(m_nLogoY >= kTopLimit, IDC_LOGO_UP, "Grenze Verschiebung nach oben erreicht! \n", "Logo Verschiebung nach oben...");
}

void CLogoDlg::OnDown()
{
    UpdateData(TRUE);
    // Moving down leaves room above, so Up is enabled again.
    GetDlgItem(IDC_LOGO_UP)->EnableWindow(TRUE);
    m_nLogoYLower -= Step();
    m_nLogoY = m_nLogoYLower;
    AfterMove(m_nLogoYLower <= kBottomLimit, IDC_LOGO_DOWN, "Grenze Verschiebung nach unten erreicht! \n",
              "Logo Verschiebung nach unten...");
}

void CLogoDlg::OnLeft()
{
    UpdateData(TRUE);
    GetDlgItem(IDC_LOGO_RIGHT)->EnableWindow(TRUE);
    m_nLogoXLeft -= Step();
    m_nLogoX = m_nLogoXLeft;
    AfterMove(m_nLogoXLeft <= kLeftLimit, IDC_LOGO_LEFT, "Grenze Verschiebung nach links erreicht! \n",
              "Logo Verschiebung nach links...");
}

void CLogoDlg::OnRight()
{
    UpdateData(TRUE);
    GetDlgItem(IDC_LOGO_LEFT)->EnableWindow(TRUE);
    m_nLogoX += Step();
    m_nLogoXLeft = m_nLogoX;
    AfterMove(m_nLogoX >= kRightLimit, IDC_LOGO_RIGHT, "Grenze Verschiebung nach rechts erreicht! \n",
              "Logo Verschiebung nach rechts...");
}

void CLogoDlg::OnReset()
{
    // The fields show -20 and 430, both inside all four limits, which is why every arrow is
    // enabled again below.
    m_nLogoX = m_nLogoXLeft = kShownResetX;
    m_nLogoY = m_nLogoYLower = kShownResetY;
    m_bResetPosition = true;
    MessageBox("Grundeinstellungen x - y Position \n"
               "wurden wiederhergestellt.         \n"
               "                                  \n"
               "Klicken Sie auf < Übernehmen >, um \n"
               "das Logo zu Positionieren.        \n",
               "Grundeinstellung...", MB_ICONINFORMATION | MB_OK);
    for (int nID : {IDC_LOGO_UP, IDC_LOGO_DOWN, IDC_LOGO_LEFT, IDC_LOGO_RIGHT})
        GetDlgItem(nID)->EnableWindow(TRUE);
    UpdateData(FALSE);
}

void CLogoDlg::OnPaint()
{
    CPaintDC dc(this);
    PaintDialogBackground(this, dc);
    m_dibLogo.ApplyPalette(&dc, FALSE);
    // The size is taken again on each paint. The centring uses the window rectangle, frame
    // included, and the logo's top is at the client area's top.
    m_sizeLogo = m_dibLogo.GetDimensions();
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    m_dibLogo.Draw(&dc, CPoint(rectWindow.Width() / 2 - m_sizeLogo.cx / 2, 0), m_sizeLogo);
}

}  // namespace zentavo
