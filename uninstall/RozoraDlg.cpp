#include "uninstall/RozoraDlg.h"

#include "resources/rozora/resource.h"
#include "suite/ChangeJournal.h"
#include "suite/InstallLayout.h"
#include "suite/ShellOperation.h"
#include "suite/SuiteFiles.h"
#include "uninstall/AboutDlg.h"
#include "uninstall/CleanUpGuard.h"

#include <cstdio>

namespace rozora {

namespace {

// Where nobody sees the desktop (the uninstall script runs Rozora offscreen), a box would wait for
// good: the refusal goes to the standard error instead, which the script passes on.
void TellRefusal(const CString& strText)
{
    USEROBJECTFLAGS flags{};
    if (GetUserObjectInformation(GetProcessWindowStation(), UOI_FLAGS, &flags, sizeof flags, NULL) && (flags.dwFlags & WSF_VISIBLE))
        AfxMessageBox(strText, MB_OK | MB_ICONEXCLAMATION);
    else
        std::fputs((AfxCp1252ToUtf8(strText.GetString()) + "\n").c_str(), stderr);
}

} // namespace

CString g_strArchiveFolder;
ArchiveOutcome g_archiveOutcome = kArchiveDeleted;

BEGIN_MESSAGE_MAP(CRozoraDlg, CDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
END_MESSAGE_MAP()

CRozoraDlg::CRozoraDlg(CWnd* pParent) : CDialog(IDD_ROZORA_DIALOG, pParent)
{
    m_hIcon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
}

CRozoraDlg::~CRozoraDlg() = default;

BOOL CRozoraDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    if (CMenu* pSysMenu = GetSystemMenu(FALSE)) {
        CString strAboutMenu;
        strAboutMenu.LoadString(IDS_ABOUTBOX);
        if (!strAboutMenu.IsEmpty()) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
        }
    }
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    ShowWindow(SW_HIDE);

    CCleanUpGuard guard;
    const CString strRefusal = guard.Take();
    if (!strRefusal.IsEmpty()) {
        TellRefusal(strRefusal);
        g_archiveOutcome = kArchiveKept;
        OnOK();
        return TRUE;
    }
    // A change cut short is completed first, so that no later start writes a record into the
    // emptied archive.
    FinishJournaledChange(kSuiteBasePath);
    g_strArchiveFolder = SuiteFolderPath(kSuiteBasePath, SuiteFolder::Archive);
    const CString strUpdateMarker = SuiteFilePath(kSuiteBasePath, SuiteFile::FoundVersion);

    // Whatever the first deletion did, the second one runs; only the archive's fate is told.
    CFileStatus status;
    const BOOL bArchiveThere = CFile::GetStatus(g_strArchiveFolder, status);
    const int nArchiveResult = DeleteQuietly(g_strArchiveFolder);
    DeleteQuietly(strUpdateMarker);
    if (!bArchiveThere)
        g_archiveOutcome = kArchiveAbsent;
    else
        g_archiveOutcome = nArchiveResult == 0 && !CFile::GetStatus(g_strArchiveFolder, status) ? kArchiveDeleted : kArchiveNotDeleted;
    // The programs' own files of the installation go with it; the user's data stay. An archive that
    // could not go keeps them too: the installation is then not wholly removed, and says so.
    if (g_archiveOutcome != kArchiveNotDeleted)
        RemoveOwnInstalledFiles(kSuiteBasePath);

    Sleep(2000);
    OnOK();
    return TRUE;
}

void CRozoraDlg::OnSysCommand(UINT nID, LPARAM lParam)
{
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else {
        CDialog::OnSysCommand(nID, lParam);
    }
}

void CRozoraDlg::OnPaint()
{
    if (IsIconic()) {
        CPaintDC dc(this);
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
        int cxIcon = GetSystemMetrics(SM_CXICON);
        int cyIcon = GetSystemMetrics(SM_CYICON);
        CRect rect;
        GetClientRect(&rect);
        int x = (rect.Width() - cxIcon + 1) / 2;
        int y = (rect.Height() - cyIcon + 1) / 2;
        dc.DrawIcon(x, y, m_hIcon);
    } else {
        CDialog::OnPaint();
    }
}

HCURSOR CRozoraDlg::OnQueryDragIcon()
{
    return m_hIcon;
}

}  // namespace rozora
