/*
 * Shows a warning box over the given window, saying that no calculator could be started, which
 * calculators were looked for, and how to install one.
 */
#include "shell/base/CalculatorMessage.h"

namespace zentavo {

void ReportCalculatorNotStarted(CWnd* pOwner)
{
    CString strMessage;
    strMessage.Format("Der Rechner konnte nicht gestartet werden.\n"
                      "\n"
                      "Gesucht wurde nach: %s\n"
                      "\n"
                      "Bitte installieren Sie einen Rechner, zum Beispiel über die\n"
                      "Softwareverwaltung Ihres Systems.",
                      static_cast<LPCTSTR>(AfxCalculatorsLookedFor()));
    pOwner->MessageBox(strMessage, "Rechner einschalten", MB_ICONWARNING | MB_OK);
}

}  // namespace zentavo
