// The printing layer's own message boxes (no printer, job not started), answerable by the modal hook.
#pragma once

#include "core/afxstr.h"

#define AFX_PRINT_NO_PRINTER_TEXT                                                                          \
    "Es ist kein Drucker eingerichtet.\n\nBitte richten Sie einen Drucker ein und versuchen Sie es erneut."
#define AFX_PRINT_FAILED_TO_START_TEXT "Der Druckauftrag konnte nicht gestartet werden."

// Shows an OK box with a warning icon, captioned with the application's name.
void AfxPrintMessage(const char* pszText);
