#include "platform/print/afxprinterdc_p.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/core/afxcodepage.h"
#include "platform/gdi/afxsurfaces_p.h"
#include "platform/print/afxappprinter_p.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

namespace {

// Qt opens the first page with the document and has no start of page: the first StartPage only
// marks the page open, later ones ask for a new sheet. Drawing outside a page is dropped.
class PrinterSurface : public AfxSurface {
public:
    explicit PrinterSurface(std::unique_ptr<QPrinter> printer) : m_printer(std::move(printer)) {}
    ~PrinterSurface() override
    {
        if (m_painter.isActive())
            AbortDoc();
    }

    QPainter* Painter() override { return m_bInPage ? &m_painter : nullptr; }

    int StartDoc(const CString& strDocName) override
    {
        if (m_painter.isActive())
            return SP_ERROR;
        m_printer->setDocName(AfxToQString(strDocName));
        if (!m_painter.begin(m_printer.get()))
            return SP_ERROR;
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
        ++m_nPages;
        return 1;
    }
    int EndDoc() override
    {
        if (!m_painter.isActive())
            return SP_ERROR;
        m_bInPage = false;
        return m_painter.end() ? 1 : SP_ERROR;
    }
    int AbortDoc() override
    {
        if (!m_painter.isActive())
            return SP_ERROR;
        m_bInPage = false;
        m_printer->abort();
        m_painter.end();
        // Qt finishes a PDF even after an abort; an abandoned job leaves no document behind.
        if (m_printer->outputFormat() == QPrinter::PdfFormat)
            QFile::remove(m_printer->outputFileName());
        return 1;
    }

private:
    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    bool m_bInPage = false;
    int m_nPages = 0;
};

AFX_DEVICE_DESC DeviceOf(QPrinter& printer)
{
    AFX_DEVICE_DESC d;
    d.bPrinter = TRUE;
    d.nDpiX = d.nDpiY = printer.resolution();
    QRect paint = printer.pageLayout().paintRectPixels(printer.resolution());
    QRect paper = printer.pageLayout().fullRectPixels(printer.resolution());
    d.cxPixels = paint.width();
    d.cyPixels = paint.height();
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
        printer->setOutputFileName(AfxToQString(strTarget));
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    } else {
        QPrinterInfo info = QPrinterInfo::printerInfo(AfxToQString(strTarget));
        if (info.isNull())
            return nullptr;
        printer->setPrinterName(info.printerName());
    }
    printer->setFullPage(false);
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
    return AfxCreateDC(device, std::make_unique<PrinterSurface>(std::move(printer)));
}
