#include "shell/VaroState.h"

#include "entry/HandeingabeDlg.h"
#include "shell/WillkommenDlg.h"

VARO_STATE(STATE_TABLE_DEFINE)

void ResetProgramState()
{
    VARO_STATE(STATE_TABLE_RESET)
    WELCOME_STATE(STATE_TABLE_RESET)
    ENTRY_DIALOG_STATE(STATE_TABLE_RESET)
}
