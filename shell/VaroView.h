// CVaroView: the main view. It holds the form the renderers draw from (the invoice being written,
// the letterhead lines, the shown form's page) and the command-enabling flags; the globals of its
// unit are in VaroState.h.
#pragma once

#include "entry/DatumDlg.h"
#include "entry/HandeingabeDlg.h"
#include "platform/afx.h"
#include "records/MahnungDlg.h"
#include "records/ProduktlisteDlg.h"
#include "records/ZahlungsverkehrDlg.h"
#include "render/InvoiceForm.h"
#include "settings/AdresseSaegewerkDlg.h"
#include "settings/DRUCKENKOPIENDLG.h"
#include "settings/DatensicherungDlg.h"
#include "settings/LogoDlg.h"
#include "settings/NotizenDlg.h"
#include "settings/RechnungErhoehenDlg.h"
#include "settings/RechnungsnummerDlg.h"
#include "settings/RechnungsnummerPlus.h"
#include "settings/SoundDlg.h"
#include "shell/ProgrammUpdateDlg.h"
#include "shell/WillkommenDlg.h"
#include "shell/base/VaroState.h"

namespace zentavo {

class CVaroDoc;
struct InvoiceArchiveRecord;

class CVaroView : public CScrollView {
    DECLARE_DYNCREATE(CVaroView)
protected:
    CVaroView();

public:
    ~CVaroView() override;
    CVaroDoc* GetDocument() const;

    CAdresseSaegewerkDlg m_dlgLayout;
    CHandeingabeDlg m_dlgManualEntry;
    CProduktlisteDlg m_dlgProductList;
    CMahnungDlg m_dlgReminder;
    CZahlungsverkehrDlg m_dlgInvoiceManager;

    // What the forms draw from: the invoice being written, the letterhead, layout, copies, logo,
    // the page shown and the reminder letter's dates.
    InvoiceForm m_form{m_dlgLayout, m_dlgManualEntry};

    // The header colour's choice, and the management form's exit word.
    CString m_strHeaderColourChosen;
    CString m_strBackToForm;

    // Results of the welcome box and the update notice.
    BYTE m_bUpdateAvailable = 0;
    BYTE m_bUpdateChosen = 0;

    // Command-enabling flags: 1 disables the command, any other value leaves it enabled.
    BYTE m_bDisableNewInvoice = 0;
    BYTE m_bDisableTakeOverData = 1;
    BYTE m_bDisableLayoutDlg = 0;
    BYTE m_bDisableInvoiceNumberDlg = 0;
    BYTE m_bDisableChangeDate = 0;
    BYTE m_bDisableInvoiceForm = 1;
    BYTE m_bDisableReminderDlg = 1;
    BYTE m_bDisableCmd666 = 1;
    BYTE m_bDisableManualEntry = 1;
    BYTE m_bDisableProductList = 1;
    BYTE m_bDisableShowPage1 = 1;
    BYTE m_bDisableShowPage2 = 1;
    BYTE m_bDisableCtxManualEntry = 1;
    BYTE m_bDisableCtxProductList = 1;

    // The dialogs the view owns for its whole life.
    CWillkommenDlg m_dlgWelcome;
    CProgrammUpdateDlg m_dlgUpdate;
    CRechnungsnummerDlg m_dlgInvoiceNumber;
    CRechnungsnummerPlus m_dlgNewInvoiceNotice;
    CRechnungErhoehenDlg m_dlgInvoiceNumberRaised;
    CSoundDlg m_dlgSound;
    CDatumDlg m_dlgCalendar;
    CDRUCKENKOPIENDLG m_dlgCopies;
    CLogoDlg m_dlgLogo;
    CDatensicherungDlg m_dlgBackup;
    CNotizenDlg m_dlgNotes;

    void OnDraw(CDC* pDC) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL) override;
    void OnInitialUpdate() override;
    // The process's first step, before anything under the drive root is laid out or rolled forward:
    // the single-instance guard, whose outcome the first initial update tells. TRUE when this is the
    // first instance, which alone may change anything there.
    static BOOL BeginSingleInstance();
    // Once the window has gone: a new start is no second instance, whatever this process still does.
    static void EndSingleInstance();
    // The entry dialog's address, lines and totals into the invoice, without showing the dialog;
    // the form then shows page 1 of the invoice being written.
    virtual void ApplyEntryToInvoice();

protected:
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    // The printed marks and the archive, after a job that printed every page.
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    // The printed new invoice into the archive and the open-invoice list.
    void ArchiveInvoice();
    InvoiceArchiveRecord ArchiveRecordOfInvoice() const;

    // Start-up: the settings files in their order, and the logo.
    void LoadSettingFiles();
    // The copies and the option switches; then the letterhead, bank, header line, VAT rate, layout
    // and header colour. Start-up and the invoice form both read them.
    void LoadCopiesAndOptionFiles();
    void LoadLetterheadAndLayoutFiles();
    // A reminder form: its flags, emptied amounts, dates and reminder-dialog fields, its mode.
    void ChooseReminderForm(int nFormMode);
    // The nine input fields of the reminder dialog emptied.
    void ClearReminderDialog();
    // The opened archived invoice's record into the invoice state.
    void TakeOverArchivedInvoice(const InvoiceArchiveRecord& record);
    void LoadLogo();
    // Shutdown: the drawn but unprinted number given back, and the backup of the data folder.
    void GiveBackUnprintedNumber();
    void BackUpDataFolder();
    // After an accepted layout dialog: its settings into the files, the letterhead lines and the logo.
    void TakeOverLayout();
    // Empties the customer, the totals and the 24 line slots of the invoice being written.
    void ClearInvoice();
    // Empties the entry dialog's rows, stores, print lines, address and totals.
    void ClearManualEntry();
    // Before the entry dialog runs or is read: its base path, the emptied address hand-over files
    // and the VAT rate.
    void PrepareEntryDialog();
    // Copies the entry dialog's members into the invoice state, normalising the decimal separators.
    void TakeOverEntry();

    // The enabling rule of the guarded commands.
    static void EnableUnlessFlagged(CCmdUI* pCmdUI, BYTE bDisableFlag);

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnTakeOverData();
    afx_msg void OnInvoiceNumberDlg();
    afx_msg void OnLayoutDlg();
    afx_msg void OnViewNoEffect();
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnLayoutDlgAndTakeOver();
    afx_msg void OnSecondCounterDlg();
    afx_msg void OnSoundDlg();
    afx_msg void OnChangeDate();
    afx_msg void OnCalendarDlg();
    afx_msg void OnCalculator();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnFormInvoice();
    afx_msg void OnFormPaymentReminder();
    afx_msg void OnFormFirstDunning();
    afx_msg void OnFormSecondDunning();
    afx_msg void OnFormLastDunning();
    afx_msg void OnReminderDlg();
    afx_msg void OnNewInvoice();
    afx_msg void OnDestroy();
    afx_msg void OnInvoiceManagerDlg();
    afx_msg void OnUpdateLayoutDlg(CCmdUI* pCmdUI);
    afx_msg void OnUpdateTakeOverData(CCmdUI* pCmdUI);
    afx_msg void OnUpdateInvoiceNumberDlg(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNewInvoice(CCmdUI* pCmdUI);
    afx_msg void OnUpdateChangeDate(CCmdUI* pCmdUI);
    afx_msg void OnUpdateFormInvoice(CCmdUI* pCmdUI);
    afx_msg void OnUpdateReminderForm(CCmdUI* pCmdUI);
    afx_msg void OnUpdateReminderDlg(CCmdUI* pCmdUI);
    afx_msg void OnUpdateInvoiceManagerDlg(CCmdUI* pCmdUI);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCopiesDlg();
    afx_msg void OnUpdateCmd666(CCmdUI* pCmdUI);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnLogoPositionDlg();
    afx_msg void OnManualEntry();
    afx_msg void OnProductList();
    afx_msg void OnBackupDlg();
    afx_msg void OnUpdateManualEntry(CCmdUI* pCmdUI);
    afx_msg void OnUpdateProductList(CCmdUI* pCmdUI);
    afx_msg void OnShowPage1();
    afx_msg void OnShowPage2();
    afx_msg void OnUpdateShowPage1(CCmdUI* pCmdUI);
    afx_msg void OnUpdateShowPage2(CCmdUI* pCmdUI);
    afx_msg void OnNotesDlg();
    afx_msg void OnHelpOpen();
    afx_msg void OnCtxNewInvoice();
    afx_msg void OnCtxManualEntry();
    afx_msg void OnCtxProductList();
    afx_msg void OnUpdateCtxManualEntry(CCmdUI* pCmdUI);
    afx_msg void OnUpdateCtxProductList(CCmdUI* pCmdUI);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};

}  // namespace zentavo
