/*
 * Expands each of the six state tables with STATE_TABLE_RESET to put their globals back to start
 * values; a table left out here would keep its values between starts in one process.
 */
#include "shell/ProgramStateReset.h"

#include "entry/HandeingabeDlg.h"
#include "records/MahnungDlg.h"
#include "records/ProduktlisteDlg.h"
#include "records/ZahlungsverkehrDlg.h"
#include "shell/WillkommenDlg.h"
#include "shell/base/VaroState.h"

namespace zentavo {

void ResetProgramState()
{
    VARO_STATE(STATE_TABLE_RESET)
    WELCOME_STATE(STATE_TABLE_RESET)
    ENTRY_DIALOG_STATE(STATE_TABLE_RESET)
    PRODUCT_LIST_STATE(STATE_TABLE_RESET)
    INVOICE_MANAGER_STATE(STATE_TABLE_RESET)
    REMINDER_DIALOG_STATE(STATE_TABLE_RESET)
}

}  // namespace zentavo
