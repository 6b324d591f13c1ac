// CDatensicherungDlg: the one backup copy of the data folder: its first making at a place the user
// chooses, the restore of the data folder from it (after which the program ends), and its
// deletion. The place is recorded in SicherungZentavo.dat, which the exit backup renews.
#pragma once

#include "platform/afx.h"

namespace zentavo {

class CDatensicherungDlg : public CDialog {
    DECLARE_DYNAMIC(CDatensicherungDlg)
public:
    CDatensicherungDlg();
    ~CDatensicherungDlg() override;

    CString m_strBasePath;
    // "Ein" while a backup place is recorded, "Aus" otherwise.
    CString m_strBackupState;
    CButton m_btnBackup;
    CButton m_btnRestore;

    // Removes the recorded backup folder once it is sure to be a backup of this program, and the
    // record; TRUE when the backup is gone. Refusals and failures tell the user why.
    virtual BOOL DeleteBackup();
    // Copies the data folder to g_strBackupTargetPath and records the place; TRUE when both succeeded.
    virtual BOOL RunBackup();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnMakeBackup();
    afx_msg void OnRestore();
    afx_msg void OnDeleteBackupPlace();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CString DataFolder() const;
    CString InstallFolder() const;
    CString BackupPlaceFile() const;
    // The buttons and title of a dialog with no backup recorded, or with one.
    void ShowNoBackup();
    void ShowBackupActive(const CString& strPlace);
    // A restore from strBackupFolder that was refused or failed: the message, the buttons as they
    // were, and no backup of this run over that place.
    void RefuseRestore(const CString& strMessage, const CString& strBackupFolder);
    void ReportBackupDone();
    void ReportRestoreDone();
};

}  // namespace zentavo
