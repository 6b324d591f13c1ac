// CNotizenDlg: three pages of notes with renamable page buttons, each page and caption in a file
// of its own in the data folder, and the printout of the page shown.
#pragma once

#include "platform/afx.h"
#include "settings/DialogBrush.h"

#include <cstddef>

namespace zentavo {

class CNotizenDlg : public CDialog {
    DECLARE_DYNAMIC(CNotizenDlg)
public:
    static constexpr int kPages = 3;
    static constexpr int kPrintedLines = 20;

    CNotizenDlg();
    ~CNotizenDlg() override;

    CDialogBrush m_hbrButtons;
    CDialogBrush m_hbrNoteEdit;
    CDialogBrush m_hbrTitleEdit;
    CDialogBrush m_hbrCaptionEdits;
    CDialogBrush m_hbrDialog;
    CString m_strNoteTitle = "Keine Notizen geöffnet...";
    CString m_strNoteText;
    CEdit m_editNote;
    CButton m_btnRename;
    int m_nCurrentPage = 0;   // 1 to 3; 0 before the first page is loaded
    size_t m_nNulLine = 0;    // the first line of the page shown that holds a NUL byte, 0 when none does
    bool m_bPageTooLarge = false;   // the page shown is larger than a file the program reads: shown empty
    CString m_strShownCut;    // what the note field shows of such pages
    CFont m_fontNote;
    CString m_strBasePath;
    CString m_strPageCaption[kPages];
    int m_nPrintLineLength[kPrintedLines] = {};
    CString m_strPrintLine[kPrintedLines];
    bool m_bMarkPage[kPages] = {true, false, false};
    CButton m_btnOk;
    CButton m_btnCancel;
    HICON m_hIcon = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnPage1();
    afx_msg void OnPage2();
    afx_msg void OnPage3();
    afx_msg void OnRename();
    afx_msg void OnSaveCaptions();
    afx_msg void OnClear();
    afx_msg void OnPrint();
    void OnOK() override;
    afx_msg void OnSetFocusTitle();
    afx_msg void OnPaint();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    CString NotePath(int nPage) const;
    CString CaptionPath(int nPage) const;
    void ShowPage(int nPage);
    // Reads the page's file into the note field's text; one larger than the read bound stays empty.
    void LoadPage(int nPage);
    // After the page is shown: a page with a NUL byte is shown only up to it, one too large not at
    // all, and the user is told.
    void TellOfCutPage();
    bool IsPageShownWhole() const;
    // Writes the text to the file of the page shown; FALSE, after telling the user, when it could not.
    BOOL SavePage(const CString& strText);
    // Tells why a page not shown whole is not saved; FALSE.
    BOOL TellPageNotSaved();
    void SetPageButtonTexts();
    void ShowRenameMode(BOOL bRename);
    // Lines 1 to 20 of the note field as it wraps them, for the printout.
    void TakePrintLines();
    // The page's printout as a job of its own on the printer DC; the message when the job could not
    // start or end, empty when it was printed.
    CString PrintPage(CDC& dc);
};

}  // namespace zentavo
