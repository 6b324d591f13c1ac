#include "shell/VaroState.h"

#include "entry/HandeingabeDlg.h"
#include "records/ProduktlisteDlg.h"
#include "shell/WillkommenDlg.h"

VARO_STATE(STATE_TABLE_DEFINE)

void ResetProgramState()
{
    VARO_STATE(STATE_TABLE_RESET)
    WELCOME_STATE(STATE_TABLE_RESET)
    ENTRY_DIALOG_STATE(STATE_TABLE_RESET)
    PRODUCT_LIST_STATE(STATE_TABLE_RESET)
}
