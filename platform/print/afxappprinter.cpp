/*
 * Decides which printer or PDF file the application prints to. A PDF path from an environment
 * variable outranks everything, then the printer or .pdf path given to AfxSetAppPrinter, then the
 * system's default printer. The choice is kept in a function-local static that every call shares.
 */
#include "platform/print/afxappprinter_p.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/core/afxcodepage.h"

#include <QPrinterInfo>
#include <cstdlib>

namespace {
CString& ChosenPrinter()
{
    static CString chosen;
    return chosen;
}

} // namespace

CString AfxPdfTarget()
{
    const char* pdf = std::getenv("ZENTAVO_PRINT_TO_PDF");
    return pdf ? CString(AfxUtf8ToCp1252(pdf)) : CString();
}

bool AfxAnyPrinterAvailable()
{
    return !AfxPdfTarget().IsEmpty() || !QPrinterInfo::availablePrinterNames().isEmpty();
}

CString AfxAppPrinterTarget()
{
    CString pdf = AfxPdfTarget();
    if (!pdf.IsEmpty())
        return pdf;
    if (!ChosenPrinter().IsEmpty())
        return ChosenPrinter();
    return AfxFromQString(QPrinterInfo::defaultPrinterName());
}

CString AfxAppPdfFileChoice()
{
    return AfxIsPdfTarget(ChosenPrinter()) ? ChosenPrinter() : CString();
}

void AfxSetAppPrinter(const CString& strPrinter)
{
    ChosenPrinter() = strPrinter;
}

bool AfxIsPdfTarget(const CString& strTarget)
{
    // Needs more than four characters, so ".pdf" alone is no target while "a.PDF" is (the
    // comparison ignores case).
    return strTarget.GetLength() > 4 && strTarget.Right(4).CompareNoCase(".pdf") == 0;
}
