// Commands whose dialogs and forms are built in their own sources as they arrive; until then
// each command does nothing.
#include "shell/VaroView.h"

void CVaroView::OnFormInvoice() {}
void CVaroView::OnFormPaymentReminder() {}
void CVaroView::OnFormFirstDunning() {}
void CVaroView::OnFormSecondDunning() {}
void CVaroView::OnFormLastDunning() {}
void CVaroView::OnReminderDlg() {}
void CVaroView::OnProductList() {}
void CVaroView::OnInvoiceManagerDlg() {}
