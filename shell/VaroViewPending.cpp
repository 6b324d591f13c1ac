// Commands whose dialogs and forms are built in their own sources as they arrive; until then
// each command does nothing.
#include "shell/VaroView.h"

void CVaroView::OnLayoutDlg() {}
void CVaroView::OnLayoutDlgAndTakeOver() {}
void CVaroView::OnFormInvoice() {}
void CVaroView::OnFormPaymentReminder() {}
void CVaroView::OnFormFirstDunning() {}
void CVaroView::OnFormSecondDunning() {}
void CVaroView::OnFormLastDunning() {}
void CVaroView::OnReminderDlg() {}
void CVaroView::OnSoundDlg() {}
void CVaroView::OnChangeDate() {}
void CVaroView::OnCalendarDlg() {}
void CVaroView::OnCalculator() {}
void CVaroView::OnCopiesDlg() {}
void CVaroView::OnLogoPositionDlg() {}
void CVaroView::OnBackupDlg() {}
void CVaroView::OnNotesDlg() {}
void CVaroView::OnInvoiceManagerDlg() {}
