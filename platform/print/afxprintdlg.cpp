#include "platform/print/afxprintdlg.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/core/afxcodepage.h"
#include "platform/core/afxmodalhook.h"
#include "platform/core/afxpath.h"
#include "platform/print/afxappprinter_p.h"
#include "platform/print/afxprinterdc_p.h"
#include "platform/win/dialogcommon.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace {

CString WithPdfSuffix(const CString& strPath)
{
    return AfxIsPdfTarget(strPath) ? strPath : strPath + ".pdf";
}

// The set-up only picks the printer, or the folder in which every later job asks for its PDF
// file: it says so, and proposes no file of Qt's own (print.pdf where the program was started).
void MakeSetUp(QPrintDialog& dialog, const CString& strPdfChoice)
{
    dialog.setWindowTitle(QStringLiteral("Druckeinrichtung"));
    if (auto* pButtons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* pOk = pButtons->button(QDialogButtonBox::Ok))
            pOk->setText(QStringLiteral("Übernehmen"));
    auto* pFileName = dialog.findChild<QLineEdit*>("filename");
    if (pFileName && strPdfChoice.IsEmpty())
        pFileName->setText(QDir(AfxDocumentsFolder()).filePath(QStringLiteral("Druckausgabe.pdf")));
}

// Qt's printer chooser, starting at the application's printer, with a PDF file as a further
// destination: the printer's name, or the file's path; "" when cancelled.
CString ChooseWithQt(CWnd* pParentWnd, const CString& strDocName, BOOL bSetupOnly)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(AfxToQString(strDocName));
    const CString strPdfChoice = AfxAppPdfFileChoice();
    if (!strPdfChoice.IsEmpty()) {
        printer.setOutputFileName(AfxToQString(strPdfChoice));
    } else {
        const CString strCurrent = AfxAppPrinterTarget();
        if (!strCurrent.IsEmpty())
            printer.setPrinterName(AfxToQString(strCurrent));
    }
    QPrintDialog dialog(&printer, AfxWidgetOf(pParentWnd));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (bSetupOnly)
        MakeSetUp(dialog, strPdfChoice);
    if (dialog.exec() != QDialog::Accepted)
        return CString();
    if (!printer.outputFileName().isEmpty())
        return WithPdfSuffix(AfxFromQString(printer.outputFileName()));
    return AfxFromQString(printer.printerName());
}

// The job's name as a file name: no folder separators, never empty.
QString FileNameOf(const CString& strDocName)
{
    QString name = AfxToQString(strDocName).trimmed();
    for (QChar& c : name) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            c = u'-';
    }
    return name.isEmpty() ? QStringLiteral("Dokument") : name;
}

// The file chooser of a job that goes into a PDF file: the job's name in the folder the set-up
// chose, else in the user's documents folder. The path, "" when cancelled.
CString ChoosePdfFile(CWnd* pParentWnd, const CString& strDocName)
{
    const CString strPdfChoice = AfxAppPdfFileChoice();
    const QString folder = strPdfChoice.IsEmpty() ? AfxDocumentsFolder()
                                                  : QFileInfo(AfxToQString(strPdfChoice)).absolutePath();
    const QString proposal = QDir(folder).filePath(FileNameOf(strDocName) + QStringLiteral(".pdf"));
    const CString strProposal = AfxWindowsPath(proposal.toStdString());
    CFileDialog dlg(FALSE, "pdf", strProposal, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "PDF-Dateien (*.pdf)|*.pdf||",
                    pParentWnd);
    dlg.m_ofn.lpstrTitle = "Druckausgabe speichern unter";
    if (dlg.DoModal() != IDOK)
        return CString();
    return WithPdfSuffix(CString(AfxUtf8ToCp1252(AfxNativePath(dlg.GetPathName())).c_str()));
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
    // As every desktop of the suite's origin has a PDF printer, a job without a printer goes into a file.
    if (!m_bPrintSetupOnly && (!AfxAnyPrinterAvailable() || !AfxAppPdfFileChoice().IsEmpty()))
        m_strPrinter = ChoosePdfFile(m_pParentWnd, m_strDocName);
    else
        m_strPrinter = ChooseWithQt(m_pParentWnd, m_strDocName, m_bPrintSetupOnly);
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

// A PDF file chosen in the set-up is asked for anew by every job.
BOOL CPrintDialog::GetDefaults()
{
    CString target = AfxAppPrinterTarget();
    if (target.IsEmpty() || (AfxPdfTarget().IsEmpty() && !AfxAppPdfFileChoice().IsEmpty()))
        return FALSE;
    m_strPrinter = target;
    m_bChosen = TRUE;
    return TRUE;
}

CString CPrintDialog::GetDeviceName() const
{
    return m_strPrinter;
}
