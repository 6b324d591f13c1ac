/*
 * Routes the main view's commands and messages. The message map ties printing, preview, form
 * switches, dialogs, page switches, context-menu items and mouse, key and scroll messages to their
 * handlers. Many commands also have an update handler that the framework calls before a menu or
 * tool bar entry is shown. Several IDs share a handler: ID_TAKE_OVER_DATA and its alias both reach
 * OnTakeOverData, the reminder dialog ID and its alias both reach OnReminderDlg, and the four
 * reminder forms share OnUpdateReminderForm. Of these aliases only ID_TAKE_OVER_DATA and
 * ID_REMINDER_DLG have an update handler, and both print commands reach CView::OnFilePrint.
 */
#include "shell/VaroView.h"

#include "shell/VaroDoc.h"
#include "resources/zentavo/resource.h"

namespace zentavo {

// Lets the document template create the view from its runtime class, as the CSingleDocTemplate
// built in CVaroApp::InitInstance does; the protected constructor of the frame and document
// follows the same pattern.
IMPLEMENT_DYNCREATE(CVaroView, CScrollView)

BEGIN_MESSAGE_MAP(CVaroView, CScrollView)
    ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, &CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_COMMAND(ID_TAKE_OVER_DATA, &CVaroView::OnTakeOverData)
    ON_COMMAND(ID_INVOICE_NUMBER_DLG, &CVaroView::OnInvoiceNumberDlg)
    ON_COMMAND(ID_LAYOUT_DLG, &CVaroView::OnLayoutDlg)
    ON_COMMAND(ID_VIEW_NO_EFFECT, &CVaroView::OnViewNoEffect)
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_TAKE_OVER_DATA_ALIAS, &CVaroView::OnTakeOverData)
    ON_COMMAND(ID_LAYOUT_DLG_AND_TAKE_OVER, &CVaroView::OnLayoutDlgAndTakeOver)
    ON_COMMAND(ID_SECOND_COUNTER_DLG, &CVaroView::OnSecondCounterDlg)
    ON_COMMAND(ID_SOUND_DLG, &CVaroView::OnSoundDlg)
    ON_COMMAND(ID_CHANGE_DATE, &CVaroView::OnChangeDate)
    ON_COMMAND(ID_CALENDAR_DLG, &CVaroView::OnCalendarDlg)
    ON_COMMAND(ID_CALCULATOR, &CVaroView::OnCalculator)
    ON_WM_MOUSEMOVE()
    ON_COMMAND(ID_FORM_INVOICE, &CVaroView::OnFormInvoice)
    ON_COMMAND(ID_FORM_PAYMENT_REMINDER, &CVaroView::OnFormPaymentReminder)
    ON_COMMAND(ID_FORM_FIRST_DUNNING, &CVaroView::OnFormFirstDunning)
    ON_COMMAND(ID_FORM_SECOND_DUNNING, &CVaroView::OnFormSecondDunning)
    ON_COMMAND(ID_FORM_LAST_DUNNING, &CVaroView::OnFormLastDunning)
    ON_COMMAND(ID_REMINDER_DLG, &CVaroView::OnReminderDlg)
    ON_COMMAND(ID_REMINDER_DLG_ALIAS, &CVaroView::OnReminderDlg)
    ON_COMMAND(ID_NEW_INVOICE, &CVaroView::OnNewInvoice)
    ON_WM_DESTROY()
    ON_COMMAND(ID_INVOICE_MANAGER_DLG, &CVaroView::OnInvoiceManagerDlg)
    ON_UPDATE_COMMAND_UI(ID_LAYOUT_DLG, &CVaroView::OnUpdateLayoutDlg)
    ON_UPDATE_COMMAND_UI(ID_TAKE_OVER_DATA, &CVaroView::OnUpdateTakeOverData)
    ON_UPDATE_COMMAND_UI(ID_INVOICE_NUMBER_DLG, &CVaroView::OnUpdateInvoiceNumberDlg)
    ON_UPDATE_COMMAND_UI(ID_NEW_INVOICE, &CVaroView::OnUpdateNewInvoice)
    ON_UPDATE_COMMAND_UI(ID_CHANGE_DATE, &CVaroView::OnUpdateChangeDate)
    ON_UPDATE_COMMAND_UI(ID_FORM_INVOICE, &CVaroView::OnUpdateFormInvoice)
    ON_UPDATE_COMMAND_UI(ID_FORM_PAYMENT_REMINDER, &CVaroView::OnUpdateReminderForm)
    ON_UPDATE_COMMAND_UI(ID_FORM_FIRST_DUNNING, &CVaroView::OnUpdateReminderForm)
    ON_UPDATE_COMMAND_UI(ID_FORM_SECOND_DUNNING, &CVaroView::OnUpdateReminderForm)
    ON_UPDATE_COMMAND_UI(ID_FORM_LAST_DUNNING, &CVaroView::OnUpdateReminderForm)
    ON_UPDATE_COMMAND_UI(ID_REMINDER_DLG, &CVaroView::OnUpdateReminderDlg)
    ON_UPDATE_COMMAND_UI(ID_INVOICE_MANAGER_DLG, &CVaroView::OnUpdateInvoiceManagerDlg)
    ON_WM_LBUTTONUP()
    ON_COMMAND(ID_COPIES_DLG, &CVaroView::OnCopiesDlg)
    ON_UPDATE_COMMAND_UI(ID_CMD_666, &CVaroView::OnUpdateCmd666)
    ON_WM_VSCROLL()
    ON_COMMAND(ID_LOGO_POSITION_DLG, &CVaroView::OnLogoPositionDlg)
    ON_COMMAND(ID_MANUAL_ENTRY, &CVaroView::OnManualEntry)
    ON_COMMAND(ID_PRODUCT_LIST, &CVaroView::OnProductList)
    ON_COMMAND(ID_BACKUP_DLG, &CVaroView::OnBackupDlg)
    ON_UPDATE_COMMAND_UI(ID_MANUAL_ENTRY, &CVaroView::OnUpdateManualEntry)
    ON_UPDATE_COMMAND_UI(ID_PRODUCT_LIST, &CVaroView::OnUpdateProductList)
    ON_COMMAND(ID_SHOW_PAGE_1, &CVaroView::OnShowPage1)
    ON_COMMAND(ID_SHOW_PAGE_2, &CVaroView::OnShowPage2)
    ON_UPDATE_COMMAND_UI(ID_SHOW_PAGE_1, &CVaroView::OnUpdateShowPage1)
    ON_UPDATE_COMMAND_UI(ID_SHOW_PAGE_2, &CVaroView::OnUpdateShowPage2)
    ON_COMMAND(ID_NOTES_DLG, &CVaroView::OnNotesDlg)
    ON_COMMAND(ID_HELP_OPEN, &CVaroView::OnHelpOpen)
    ON_COMMAND(ID_CTX_NEW_INVOICE, &CVaroView::OnCtxNewInvoice)
    ON_COMMAND(ID_CTX_MANUAL_ENTRY, &CVaroView::OnCtxManualEntry)
    ON_COMMAND(ID_CTX_PRODUCT_LIST, &CVaroView::OnCtxProductList)
    ON_UPDATE_COMMAND_UI(ID_CTX_MANUAL_ENTRY, &CVaroView::OnUpdateCtxManualEntry)
    ON_UPDATE_COMMAND_UI(ID_CTX_PRODUCT_LIST, &CVaroView::OnUpdateCtxProductList)
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

CVaroView::CVaroView() = default;

CVaroView::~CVaroView() = default;

// Returns the document the framework attached to this view when the template joined them; before
// that m_pDocument is null and so is the result.
CVaroDoc* CVaroView::GetDocument() const
{
    // The cast is unchecked; the only template registered in CVaroApp::InitInstance pairs this
    // view with CVaroDoc, so any other pairing would need a different cast.
    return static_cast<CVaroDoc*>(m_pDocument);
}

}  // namespace zentavo
