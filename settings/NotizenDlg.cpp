/*
 * Shows three note pages in one edit control, each page kept in its own file with its own caption
 * file. Choosing a page saves the page shown through SavePage, then loads the new one. A page cut
 * at a NUL byte, or too large to load, is marked as not shown whole and passes a save only if its
 * text is left as shown. Captions are edited in hidden fields and saved together. Printing copies
 * the edit's first lines into arrays that PrintPage draws on one sheet.
 */
#include "settings/NotizenDlg.h"

#include "settings/DialogPaint.h"
#include "settings/NoteFile.h"
#include "settings/SettingFiles.h"
#include "settings/UnsavedInput.h"
#include "suite/LineFile.h"
#include "suite/SuiteFiles.h"
#include "resources/zentavo/resource.h"

namespace zentavo {

namespace {

constexpr COLORREF kPaleNote = RGB(255, 255, 208);
// Width of the green frame that OnPaint draws around the chosen page's button.
constexpr int kMarkFrame = 6;
// Both arrays are indexed by page number minus 1.
const int kPageButtons[CNotizenDlg::kPages] = {IDC_NOTES_PAGE_1, IDC_NOTES_PAGE_2, IDC_NOTES_PAGE_3};
const int kCaptionFields[CNotizenDlg::kPages] = {IDC_NOTES_CAPTION_1, IDC_NOTES_CAPTION_2, IDC_NOTES_CAPTION_3};

// The printout, in tenths of a millimetre from the top left, y growing upwards.
constexpr int kPrintLeft = 50;
constexpr int kPrintTitleY = -150;
constexpr int kPrintDateY = -50;
constexpr int kPrintRuleX = 1035;
constexpr int kPrintUpperRuleY = -250;
constexpr int kPrintLowerRuleY = -1510;
constexpr int kPrintTextLeft = 500;
constexpr int kPrintFirstLineY = -500;
constexpr int kPrintLineStep = 40;
const char kPrintRule[] = "___________________________________________________________";

bool IsPage(int nPage)
{
    // Pages count from 1; an m_nCurrentPage outside 1 to kPages means there is no page to save.
    return nPage >= 1 && nPage <= CNotizenDlg::kPages;
}

}  // namespace

IMPLEMENT_DYNAMIC(CNotizenDlg, CDialog)

BEGIN_MESSAGE_MAP(CNotizenDlg, CDialog)
    ON_BN_CLICKED(IDC_NOTES_PAGE_1, &CNotizenDlg::OnPage1)
    ON_BN_CLICKED(IDC_NOTES_PAGE_2, &CNotizenDlg::OnPage2)
    ON_BN_CLICKED(IDC_NOTES_PAGE_3, &CNotizenDlg::OnPage3)
    ON_BN_CLICKED(IDC_NOTES_RENAME, &CNotizenDlg::OnRename)
    ON_BN_CLICKED(IDC_NOTES_SAVE_CAPTIONS, &CNotizenDlg::OnSaveCaptions)
    ON_BN_CLICKED(IDC_NOTES_CLEAR, &CNotizenDlg::OnClear)
    ON_BN_CLICKED(IDC_NOTES_PRINT, &CNotizenDlg::OnPrint)
    ON_EN_SETFOCUS(IDC_NOTES_TITLE, &CNotizenDlg::OnSetFocusTitle)
    ON_WM_PAINT()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CNotizenDlg::CNotizenDlg() : CDialog(IDD_NOTES) {}

CNotizenDlg::~CNotizenDlg() = default;

void CNotizenDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NOTES_TITLE, m_strNoteTitle);
    DDX_Text(pDX, IDC_NOTES_TEXT, m_strNoteText);
    DDX_Control(pDX, IDC_NOTES_TEXT, m_editNote);
    DDX_Control(pDX, IDC_NOTES_RENAME, m_btnRename);
    DDX_Text(pDX, IDC_NOTES_CAPTION_1, m_strPageCaption[0]);
    DDX_Text(pDX, IDC_NOTES_CAPTION_2, m_strPageCaption[1]);
    DDX_Text(pDX, IDC_NOTES_CAPTION_3, m_strPageCaption[2]);
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
}

BOOL CNotizenDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_hIcon = ::LoadIcon(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDI_OK));
    m_btnOk.SetIcon(m_hIcon);
    m_hIcon = ::LoadIcon(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDI_CANCEL));
    m_btnCancel.SetIcon(m_hIcon);
    // Emptied first because the font object can still hold the font of an earlier run of this
    // dialog object.
    m_fontNote.DeleteObject();
    m_fontNote.CreateFont(20, 0, 0, 0, 100, FALSE, FALSE, 0, DEFAULT_CHARSET, OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS,
                          DEFAULT_QUALITY, DEFAULT_PITCH, "Times New Roman");
    m_editNote.SetFont(&m_fontNote);
    m_hbrButtons.Renew(kWhite);
    m_hbrNoteEdit.Renew(kPaleNote);
    m_hbrTitleEdit.Renew(kSkyBlue);
    m_hbrCaptionEdits.Renew(kWhite);
    m_hbrDialog.Renew(kSkyBlue);
    ShowRenameMode(FALSE);
    // The captions are needed by the page buttons and by the title set below.
    for (int i = 0; i < kPages; ++i)
        ReadSettingString(CaptionPath(i + 1), m_strPageCaption[i], MissingFile::MustExist);
    LoadPage(1);
    SetPageButtonTexts();
    m_strNoteTitle = m_strPageCaption[0];
    // Set before TellOfCutPage, whose message names this page's file.
    m_nCurrentPage = 1;
    // The edit must hold the text before TellOfCutPage runs, because it takes the text as the
    // control shows it.
    UpdateData(FALSE);
    TellOfCutPage();
    return TRUE;
}

CString CNotizenDlg::NotePath(int nPage) const
{
    // Page n maps to the enumerator n - 1 after Note1, so the note and caption enumerators must
    // stay consecutive; page 2 gives Note1 + 1.
    return SuiteFilePath(m_strBasePath, SuiteFile(int(SuiteFile::Note1) + nPage - 1));
}

CString CNotizenDlg::CaptionPath(int nPage) const
{
    return SuiteFilePath(m_strBasePath, SuiteFile(int(SuiteFile::NoteCaption1) + nPage - 1));
}

void CNotizenDlg::SetPageButtonTexts()
{
    for (int i = 0; i < kPages; ++i)
        SetDlgItemText(kPageButtons[i], m_strPageCaption[i]);
}

void CNotizenDlg::ShowRenameMode(BOOL bRename)
{
    for (int nID : kCaptionFields)
        GetDlgItem(nID)->ShowWindow(bRename ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_NOTES_SAVE_CAPTIONS)->ShowWindow(bRename ? SW_SHOW : SW_HIDE);
    m_btnRename.ShowWindow(bRename ? SW_HIDE : SW_SHOW);
}

// The page shown is saved when another one is chosen; choosing it again reloads it from its file.
void CNotizenDlg::ShowPage(int nPage)
{
    // Takes the edited text before it is saved.
    UpdateData(TRUE);
    // A page that could not be saved stays shown with its text.
    if (IsPage(m_nCurrentPage) && m_nCurrentPage != nPage && !SavePage(m_strNoteText))
        return;
    for (int i = 0; i < kPages; ++i)
        m_bMarkPage[i] = i == nPage - 1;
    LoadPage(nPage);
    m_nCurrentPage = nPage;
    m_strNoteTitle = m_strPageCaption[nPage - 1];
    UpdateData(FALSE);
    // Repaints at once, so the frame has moved before TellOfCutPage can show a message.
    Invalidate();
    UpdateWindow();
    TellOfCutPage();
}

void CNotizenDlg::LoadPage(int nPage)
{
    // Reset first: ReadNoteFile appends to the text, and a failed read must leave neither old text
    // nor an old NUL line.
    m_strNoteText.Empty();
    m_nNulLine = 0;
    m_bPageTooLarge = false;
    try {
        m_nNulLine = ReadNoteFile(NotePath(nPage), m_strNoteText);
    } catch (CFileException* pError) {
        // A page missing or unreadable is the framework's error, as for every file that must exist.
        if (!IsOverReadBound(*pError))
            throw;
        // MFC exceptions caught by pointer are freed with Delete.
        pError->Delete();
        m_strNoteText.Empty();
        m_bPageTooLarge = true;
    }
}

bool CNotizenDlg::IsPageShownWhole() const
{
    return m_nNulLine == 0 && !m_bPageTooLarge;
}

void CNotizenDlg::TellOfCutPage()
{
    if (IsPageShownWhole())
        return;
    GetDlgItemText(IDC_NOTES_TEXT, m_strShownCut);
    CString strText;
    if (m_bPageTooLarge) {
        // kMaxLineFileBytes shifted right by 20 gives the limit in whole megabytes.
        strText.Format("Die Notiz \"%s\" ist größer als %d MB\n"
                       "und kann nicht angezeigt werden:\n"
                       "%s\n"
                       "\n"
                       "Die Notiz bleibt leer und ihre Datei unverändert.\n"
                       "Die Datei kann mit der Datensicherung wiederhergestellt werden.",
                       static_cast<LPCTSTR>(m_strNoteTitle), int(kMaxLineFileBytes >> 20),
                       static_cast<LPCTSTR>(NotePath(m_nCurrentPage)));
        MessageBox(strText, "Fehler: Datei Laden", MB_ICONEXCLAMATION | MB_OK);
        return;
    }
    strText.Format("Die Notiz \"%s\" enthält in Zeile %d ein Nullzeichen (Byte 0) \n"
                   "und wird nur bis dorthin angezeigt. \n"
                   "  \n"
                   "Die Notiz wird nicht gespeichert, ihre Datei bleibt unverändert. \n"
                   "Die Datei kann mit der Datensicherung wiederhergestellt werden. \n",
                   static_cast<LPCTSTR>(m_strNoteTitle), int(m_nNulLine));
    MessageBox(strText, "Fehler: Datei Laden", MB_ICONEXCLAMATION | MB_OK);
}

void CNotizenDlg::OnPage1()
{
    ShowPage(1);
}

void CNotizenDlg::OnPage2()
{
    ShowPage(2);
}

void CNotizenDlg::OnPage3()
{
    ShowPage(3);
}

void CNotizenDlg::OnRename()
{
    ShowRenameMode(TRUE);
}

void CNotizenDlg::OnSaveCaptions()
{
    UpdateData(TRUE);
    // All three caption files go into one change, which is handed to SaveUserInput as a whole.
    CFileChange change(m_strBasePath);
    for (int i = 0; i < kPages; ++i)
        AddSettingString(change, CaptionPath(i + 1), m_strPageCaption[i]);
    // Captions that could not be saved stay in their fields for another try.
    if (!SaveUserInput(this, change, "Die Namen der Notizen konnten nicht gespeichert werden!"))
        return;
    ShowRenameMode(FALSE);
    SetPageButtonTexts();
    // The title follows the new caption of the page shown.
    if (IsPage(m_nCurrentPage))
        m_strNoteTitle = m_strPageCaption[m_nCurrentPage - 1];
    UpdateData(FALSE);
}

void CNotizenDlg::OnClear()
{
    const int nAnswer = MessageBox("Wollen Sie die aktuell angezeigten Notizen  \n"
                                   "wirklich löschen?                           \n"
                                   "                                            \n"
                                   "Es werden nur die angezeigten Notizen       \n"
                                   "gelöscht. Die anderen Notizen bleiben davon \n"
                                   "unberührt.                                  \n",
                                   "Notizen löschen...", MB_ICONQUESTION | MB_YESNO);
    if (nAnswer != IDYES)
        return;
    // Clearing a page not shown whole would write over what is not shown, even where it looks empty.
    if (IsPage(m_nCurrentPage) && !(IsPageShownWhole() ? SavePage(CString()) : TellPageNotSaved()))
        return;
    // Saving an empty text writes an empty file. TellPageNotSaved always returns FALSE, so a page
    // not shown whole is never cleared. With no current page, only the edit is emptied.
    m_strNoteText.Empty();
    UpdateData(FALSE);
}

void CNotizenDlg::TakePrintLines()
{
    // All slots are cleared first, so no line from an earlier print survives a shorter note.
    for (int i = 0; i < kPrintedLines; ++i) {
        m_nPrintLineLength[i] = 0;
        m_strPrintLine[i].Empty();
    }
    const int nLines = m_editNote.GetLineCount();
    for (int i = 0; i < kPrintedLines && i < nLines; ++i) {
        // A line of 5 characters gives nLength 6: the buffer gets 7, GetLine copies at most 6, and
        // Left keeps the 5 characters.
        const int nLength = m_editNote.LineLength(m_editNote.LineIndex(i)) + 1;
        LPTSTR pszLine = m_strPrintLine[i].GetBuffer(nLength + 1);
        const int nCopied = m_editNote.GetLine(i, pszLine, nLength);
        m_strPrintLine[i].ReleaseBuffer(nCopied);
        m_strPrintLine[i] = m_strPrintLine[i].Left(nLength - 1);
        // 0 marks an empty line, which PrintPage skips while keeping its place.
        m_nPrintLineLength[i] = m_strPrintLine[i].IsEmpty() ? 0 : nLength;
    }
}

void CNotizenDlg::OnPrint()
{
    UpdateData(TRUE);
    TakePrintLines();
    // FALSE asks for the full print dialog rather than print setup only.
    CPrintDialog dlg(FALSE, 0, this);
    dlg.m_strDocName = "Zentavo - Notizen";
    if (dlg.DoModal() != IDOK)
        return;
    CDC dc;
    // The printer DC belongs to the caller: it is attached here and deleted after printing,
    // whatever PrintPage returns.
    dc.Attach(dlg.GetPrinterDC());
    // An empty string means the page printed; otherwise the text tells why printing failed.
    const CString strFailure = PrintPage(dc);
    dc.DeleteDC();
    if (!strFailure.IsEmpty())
        MessageBox(strFailure, NULL, MB_ICONEXCLAMATION | MB_OK);
}

CString CNotizenDlg::PrintPage(CDC& dc)
{
    // The font is created before the mapping mode is set, but its height of 40 is read in the DC's
    // units when it is selected, so the text is 4 mm high.
    CFont font;
    font.CreateFont(40, 0, 0, 0, 100, FALSE, FALSE, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    VARIABLE_PITCH | FF_SWISS, "Times New Roman");
    if (dc.StartDoc("Zentavo - Notizen") <= 0)
        return AfxPrintStartFailedText(dc);
    dc.SetMapMode(MM_LOMETRIC);
    dc.StartPage();
    // The old font goes back in before EndPage.
    CFont* pOldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kBlue);
    // Baseline alignment makes each y the baseline of its text.
    dc.SetTextAlign(TA_LEFT | TA_BASELINE);
    dc.TextOut(kPrintLeft, kPrintTitleY, "ZENTAVO NOTIZ - " + m_strNoteTitle);
    dc.TextOut(kPrintLeft, kPrintDateY, CTime::GetCurrentTime().Format("DRUCKDATUM: %d.%m.%Y "));
    dc.SetTextAlign(TA_CENTER | TA_BASELINE);
    dc.TextOut(kPrintRuleX, kPrintUpperRuleY, kPrintRule);
    dc.SetTextColor(kBlack);
    dc.SetTextAlign(TA_LEFT | TA_BASELINE);
    // Empty lines are skipped but keep their step, so blank lines stay blank on paper.
    for (int i = 0; i < kPrintedLines; ++i) {
        if (m_nPrintLineLength[i] != 0)
            dc.TextOut(kPrintTextLeft, kPrintFirstLineY - kPrintLineStep * i, m_strPrintLine[i]);
    }
    dc.SetTextColor(kBlue);
    dc.SetTextAlign(TA_CENTER | TA_BASELINE);
    dc.TextOut(kPrintRuleX, kPrintLowerRuleY, kPrintRule);
    dc.SelectObject(pOldFont);
    dc.EndPage();
    // A PDF file is written when its job ends: a job that cannot end has printed nothing.
    if (dc.EndDoc() <= 0)
        return AfxPrintEndFailedText(dc);
    return CString();
}

void CNotizenDlg::OnOK()
{
    UpdateData(TRUE);
    // A page that fails to save keeps the dialog open.
    if (IsPage(m_nCurrentPage) && !SavePage(m_strNoteText))
        return;
    CDialog::OnOK();
}

BOOL CNotizenDlg::SavePage(const CString& strText)
{
    // A page shown only up to its NUL byte, or not at all, would lose the rest of its file.
    if (!IsPageShownWhole())
        return strText == m_strShownCut ? TRUE : TellPageNotSaved();
    // After the guard, the page's bytes go into a change that is passed to SaveUserInput together
    // with its failure message.
    const CString strPath = NotePath(m_nCurrentPage);
    CFileChange change(m_strBasePath);
    change.Add(strPath, NoteFileBytes(strText));
    return SaveUserInput(this, change, "Die Notizen konnten nicht gespeichert werden!");
}

// Always returns FALSE, so callers can return its result as the failed save.
BOOL CNotizenDlg::TellPageNotSaved()
{
    if (m_bPageTooLarge) {
        CString strText;
        strText.Format("Die Notiz wird nicht gespeichert: ihre Datei ist größer\n"
                       "als %d MB und würde mit dem angezeigten Text überschrieben.\n"
                       "\n"
                       "Stellen Sie die Datei mit der Datensicherung wieder her.",
                       int(kMaxLineFileBytes >> 20));
        MessageBox(strText, "Fehler: Datei Speichern", MB_ICONEXCLAMATION | MB_OK);
        return FALSE;
    }
    MessageBox("Die Notiz wird nicht gespeichert: ihre Datei enthält ein Nullzeichen \n"
               "(Byte 0) und würde mit dem gekürzten Text überschrieben. \n"
               "  \n"
               "Stellen Sie die Datei mit der Datensicherung wieder her. \n",
               "Fehler: Datei Speichern", MB_ICONEXCLAMATION | MB_OK);
    return FALSE;
}

void CNotizenDlg::OnSetFocusTitle()
{
    // The title field does not keep the focus, which passes to the page 2 button; the title
    // changes only through the captions.
    GetDlgItem(IDC_NOTES_PAGE_2)->SetFocus();
}

void CNotizenDlg::OnPaint()
{
    CPaintDC dc(this);
    for (int i = 0; i < kPages; ++i) {
        // Only the page chosen last is marked, because ShowPage sets the marks.
        if (m_bMarkPage[i])
            PaintControlFrame(this, dc, kPageButtons[i], kMarkFrame, kGreen);
    }
}

HBRUSH CNotizenDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hbr = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    // Each entry gives control IDs with their background and text colour and the brush made in
    // OnInitDialog. The note's background and its brush both use kPaleNote, so typed text sits on
    // the field's own colour.
    return AnswerCtlColor(pDC, pWnd, nCtlColor, hbr, {
        {{IDC_NOTES_TEXT}, kPaleNote, kBlack, m_hbrNoteEdit},
        {{IDC_NOTES_TITLE}, kSkyBlue, kBlack, m_hbrTitleEdit},
        {{IDC_NOTES_CAPTION_1, IDC_NOTES_CAPTION_2, IDC_NOTES_CAPTION_3}, kWhite, kBlack, m_hbrCaptionEdits},
        {{IDOK, IDCANCEL, IDC_NOTES_PAGE_1, IDC_NOTES_PAGE_2, IDC_NOTES_PAGE_3, IDC_NOTES_PRINT, IDC_NOTES_RENAME, IDC_NOTES_CLEAR,
          IDC_NOTES_SAVE_CAPTIONS},
         kSkyBlue, kBlack, m_hbrButtons},
        {{kCtlTheDialog}, kSkyBlue, kBlack, m_hbrDialog},
    });
}

}  // namespace zentavo
