#include "print/afxprintdlg.h"
#include "win/afxwinbridge.h"
#include "core/afxcodepage.h"
#include "core/afxmodalhook.h"
#include "print/afxappprinter.h"
#include "print/afxprinterdc.h"
#include "print/afxprintmessage.h"
#include "win/wndconst.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {


// Qt's printer chooser, starting at the application's printer; "" when cancelled.
CString ChooseWithQt(CWnd* pParentWnd)
{
    QPrinter printer(QPrinter::HighResolution);
    CString current = AfxAppPrinterTarget();
    if (!current.IsEmpty())
        printer.setPrinterName(AfxToQString(current));
    QPrintDialog dialog(&printer, AfxWidgetOf(pParentWnd));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() != QDialog::Accepted)
        return CString();
    return AfxFromQString(printer.printerName());
}
} // namespace

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd)
    : m_bPrintSetupOnly(bPrintSetupOnly), m_pParentWnd(pParentWnd)
{
    m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : 0);
}

CPrintDialog::~CPrintDialog() = default;

INT_PTR CPrintDialog::DoModal()
{
    AfxModalRequest request;
    request.kind = AfxModalKind::PrintDialog;
    request.strCaption = m_bPrintSetupOnly ? "Druckeinrichtung" : "Drucken";
    AfxModalAnswer answer;
    if (AfxAnswerModal(request, answer)) {
        m_bChosen = answer.nResult == IDOK;
        if (m_bChosen)
            m_strPrinter = answer.strValue.IsEmpty() ? AfxAppPrinterTarget() : answer.strValue;
        return answer.nResult;
    }
    if (!AfxPdfTarget().IsEmpty()) {
        m_strPrinter = AfxPdfTarget();
        m_bChosen = TRUE;
        return IDOK;
    }
    if (!AfxAnyPrinterAvailable()) {
        AfxPrintMessage(AFX_PRINT_NO_PRINTER_TEXT);
        return IDCANCEL;
    }
    m_strPrinter = ChooseWithQt(m_pParentWnd);
    m_bChosen = !m_strPrinter.IsEmpty();
    return m_bChosen ? IDOK : IDCANCEL;
}

HDC CPrintDialog::GetPrinterDC() const
{
    if (!m_bChosen)
        return nullptr;
    CString pdf = AfxPdfTarget();
    return AfxCreatePrinterDC(pdf.IsEmpty() ? m_strPrinter : pdf);
}

BOOL CPrintDialog::GetDefaults()
{
    CString target = AfxAppPrinterTarget();
    if (target.IsEmpty())
        return FALSE;
    m_strPrinter = target;
    m_bChosen = TRUE;
    return TRUE;
}

CString CPrintDialog::GetDeviceName() const
{
    return m_strPrinter;
}
