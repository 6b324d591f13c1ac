// Printer DCs over Qt's printer (CUPS, or a PDF file), for the layer's own sources.
#pragma once

#include "platform/core/afxstr.h"

// A printer DC for a printer name or a ".pdf" path (see afxappprinter_p.h); null when Qt knows no
// such printer. The job starts with StartDoc; it always prints one copy.
HDC AfxCreatePrinterDC(const CString& strTarget);
