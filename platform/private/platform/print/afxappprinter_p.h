// The application's printer for the run, and the PDF target, for the layer's own sources.
#pragma once

#include "platform/core/afxstr.h"

// ZENTAVO_PRINT_TO_PDF: when set, every job prints into that PDF file instead of a printer.
CString AfxPdfTarget();
// True when a job has somewhere to go: the PDF target or at least one installed printer.
bool AfxAnyPrinterAvailable();
// What a job prints on: the PDF target, the printer chosen in the set-up, else the system's
// default printer; "" when there is none of these.
CString AfxAppPrinterTarget();
// The printer set-up's choice, kept for the rest of the run: a printer, or a PDF file's path,
// after which every job asks for its own file.
void AfxSetAppPrinter(const CString& strPrinter);
// The set-up chose a PDF file; its path, "" otherwise.
CString AfxAppPdfFileChoice();
// A target names a PDF file when it ends in ".pdf".
bool AfxIsPdfTarget(const CString& strTarget);
