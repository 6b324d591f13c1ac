/*
 * Builds a printer DC for a target that is either a printer name or a .pdf path. MakePrinter sets
 * up a QPrinter: A4 with 5 mm margins for a PDF, the named printer otherwise. DeviceOf measures
 * its printable area and paper in device pixels. PrinterSurface maps the document and page calls
 * onto a QPainter on that printer. A PDF job paints into AfxPdfOutput's memory, and only a
 * successful EndDoc copies it into the file.
 */
#include "platform/print/afxprinterdc_p.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/core/afxcodepage.h"
#include "platform/gdi/afxsurfaces_p.h"
#include "platform/print/afxappprinter_p.h"
#include "platform/print/afxpdfoutput_p.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

namespace {

// Qt opens the first page with the document and has no start of page: the first StartPage only
// marks the page open, later ones ask for a new sheet. Drawing outside a page is dropped. A job into
// a PDF file writes the file as a save, once it has ended.
class PrinterSurface : public AfxSurface {
public:
    PrinterSurface(std::unique_ptr<QPrinter> printer, const CString& strPdfFile)
        : m_printer(std::move(printer)), m_strPdfFile(strPdfFile)
    {
    }
    ~PrinterSurface() override
    {
        // Destroying the surface while a document is open abandons that document.
        if (m_painter.isActive())
            AbortDoc();
    }

    QPainter* Painter() override { return m_bInPage ? &m_painter : nullptr; }

    int StartDoc(const CString& strDocName) override
    {
        // A second StartDoc while a document is running fails.
        if (m_painter.isActive())
            return SP_ERROR;
        m_printer->setDocName(AfxToQString(strDocName));
        if (!m_strPdfFile.IsEmpty()) {
            if (!m_pdf.Open(m_strPdfFile))
                return SP_ERROR;
            // Qt writes to the memory's path, not to the chosen file.
            m_printer->setOutputFileName(QString::fromStdString(m_pdf.PagesPath()));
        }
        if (!m_painter.begin(m_printer.get())) {
            // If painting cannot begin, the freshly opened file and memory are released.
            m_pdf.Discard();
            return SP_ERROR;
        }
        m_nPages = 0;
        return 1;
    }
    int StartPage() override
    {
        if (!m_painter.isActive() || m_bInPage)
            return SP_ERROR;
        if (m_nPages > 0 && !m_printer->newPage())
            return SP_ERROR;
        m_bInPage = true;
        return 1;
    }
    int EndPage() override
    {
        if (!m_bInPage)
            return SP_ERROR;
        m_bInPage = false;
        // Counts ended pages; StartPage uses this to decide whether a new sheet is needed.
        ++m_nPages;
        return 1;
    }
    int EndDoc() override
    {
        if (!m_painter.isActive())
            return SP_ERROR;
        m_bInPage = false;
        // The painter is ended in both cases. For a PDF, a failed end throws the output away
        // instead of copying it.
        const bool bEnded = m_painter.end();
        if (m_strPdfFile.IsEmpty())
            return bEnded ? 1 : SP_ERROR;
        if (!bEnded) {
            m_pdf.Discard();
            return SP_ERROR;
        }
        // A failed copy leaves its reason in FailureText.
        return m_pdf.Finish() ? 1 : SP_ERROR;
    }
    int AbortDoc() override
    {
        if (!m_painter.isActive())
            return SP_ERROR;
        m_bInPage = false;
        m_printer->abort();
        m_painter.end();
        // Qt finishes a PDF even after an abort; an abandoned job leaves the file as it was.
        m_pdf.Discard();
        return 1;
    }
    CString FailureText() const override { return m_pdf.FailureText(); }

private:
    std::unique_ptr<QPrinter> m_printer;
    const CString m_strPdfFile; // empty for a printer
    AfxPdfOutput m_pdf;
    QPainter m_painter;
    bool m_bInPage = false;
    int m_nPages = 0;
};

AFX_DEVICE_DESC DeviceOf(QPrinter& printer)
{
    AFX_DEVICE_DESC d;
    d.bPrinter = TRUE;
    // One resolution serves both axes.
    d.nDpiX = d.nDpiY = printer.resolution();
    QRect paint = printer.pageLayout().paintRectPixels(printer.resolution());
    QRect paper = printer.pageLayout().fullRectPixels(printer.resolution());
    d.cxPixels = paint.width();
    d.cyPixels = paint.height();
    // Offsets of the printable area from the paper's edge, in pixels; at 1200 dpi, a 5 mm margin
    // gives about 236.
    d.xPrintableOffset = paint.left() - paper.left();
    d.yPrintableOffset = paint.top() - paper.top();
    d.cxPhysical = paper.width();
    d.cyPhysical = paper.height();
    return d;
}

std::unique_ptr<QPrinter> MakePrinter(const CString& strTarget)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (AfxIsPdfTarget(strTarget)) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    } else {
        QPrinterInfo info = QPrinterInfo::printerInfo(AfxToQString(strTarget));
        // An unknown printer name yields null, so AfxCreatePrinterDC returns no DC.
        if (info.isNull())
            return nullptr;
        printer->setPrinterName(info.printerName());
    }
    // The page layout's paint rectangle then leaves out the margins, which DeviceOf reports as the
    // printable size.
    printer->setFullPage(false);
    // A single, uncollated copy.
    printer->setCopyCount(1);
    printer->setCollateCopies(false);
    return printer;
}
} // namespace

HDC AfxCreatePrinterDC(const CString& strTarget)
{
    std::unique_ptr<QPrinter> printer = MakePrinter(strTarget);
    if (!printer)
        return nullptr;
    AFX_DEVICE_DESC device = DeviceOf(*printer);
    // Only a PDF target passes its path; the empty string tells the surface it drives a printer.
    const CString strPdfFile = AfxIsPdfTarget(strTarget) ? strTarget : CString();
    return AfxCreateDC(device, std::make_unique<PrinterSurface>(std::move(printer), strPdfFile));
}
