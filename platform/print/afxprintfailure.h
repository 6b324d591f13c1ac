// What a print job tells when its document cannot be started or ended, as the view's print command
// tells it, for a program that runs a job on a printer DC itself (StartDoc ... EndDoc).
#pragma once

#include "platform/core/afxstr.h"

class CDC;

// "Der Druckauftrag konnte nicht gestartet werden." (after a failed StartDoc) or "... abgeschlossen
// werden." (after a failed EndDoc), followed by the printer's reason where it gives one: a PDF file
// that may not be written, a full disk. Asked before the DC is deleted.
CString AfxPrintStartFailedText(const CDC& dc);
CString AfxPrintEndFailedText(const CDC& dc);
