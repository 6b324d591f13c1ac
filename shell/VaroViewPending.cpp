// Commands whose dialogs and forms are built in their own sources as they arrive; until then
// each command does nothing.
#include "shell/VaroView.h"

void CVaroView::OnLayoutDlg() {}
void CVaroView::OnLayoutDlgAndTakeOver() {}
void CVaroView::OnSoundDlg() {}
void CVaroView::OnChangeDate() {}
void CVaroView::OnCalendarDlg() {}
void CVaroView::OnCalculator() {}
void CVaroView::OnCopiesDlg() {}
void CVaroView::OnLogoPositionDlg() {}
void CVaroView::OnBackupDlg() {}
void CVaroView::OnNotesDlg() {}
