// The main dialog, template 102: it deletes the invoice archive and the update marker while it
// initialises, waits two seconds and ends before it is ever shown; where a program or another
// installation still uses them, it deletes nothing and says so.
#pragma once

#include "platform/afx.h"

namespace rozora {

// The archive folder's path, set when the dialog initialises.
extern CString g_strArchiveFolder;
// What became of the archive, Rozora's exit code: the uninstall script tells the user which. Kept:
// Rozora deleted nothing, as a program or another installation still uses it (or, as root, it lies
// in another account's folder), and said why.
enum ArchiveOutcome { kArchiveDeleted = 0, kArchiveAbsent = 3, kArchiveNotDeleted = 4, kArchiveKept = 5 };
extern ArchiveOutcome g_archiveOutcome;

class CRozoraDlg : public CDialog {
public:
    explicit CRozoraDlg(CWnd* pParent = NULL);
    ~CRozoraDlg() override;

protected:
    BOOL OnInitDialog() override;

    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg HCURSOR OnQueryDragIcon();
    DECLARE_MESSAGE_MAP()

    HICON m_hIcon;
};

}  // namespace rozora
