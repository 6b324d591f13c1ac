/*
 * Draws the visible side of the shell file operation: a progress box centred over its owner, a
 * file count for its bar, the replace prompt with four answers, and the error box with the shell's
 * caption. A caller builds CShellProgressBox with the count from AfxShellCountFiles, then calls
 * Show as each file begins. Show paints at most every 150 ms, except the first call, which always
 * paints. AfxShellReplacePrompt first offers its question to the modal hook and builds a
 * QMessageBox only when the hook gives no answer.
 */
#include "platform/sys/afxshfileopui_p.h"

#include "platform/core/afxclock.h"
#include "platform/core/afxcodepage.h"
#include "platform/core/afxmodalhook.h"
#include "platform/core/afxfile.h"
#include "platform/win/afxboxlines_p.h"
#include "platform/win/afxmsgboxbridge_p.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/win/wnd.h"
#include "platform/win/wndconst.h"
#include "platform/win/wndqueue_p.h"

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace {

// Every text shown here goes through this conversion, including the literal German captions of
// this file. The CString's bytes pass through AfxCp1252ToUtf16 and then become a QString.
QString ToQString(const CString& text)
{
    std::u16string units = AfxCp1252ToUtf16(text.str());
    return QString::fromUtf16(units.data(), qsizetype(units.size()));
}

// Painting more often would cost a copy of many small files time, less often look like a halt.
const int64_t kPaintIntervalMs = 150;

const char kReplaceCaption[] = "Ersetzen von Dateien bestätigen";
const char kErrorCaption[] = "Fehler beim Kopieren oder Löschen";

// The width of the box's lines.
const int kRowWidth = 420;

// A box without a place of its own opens centred over its owner, once its size is final.
class CentredBox : public QWidget {
public:
    // The box is a top-level Qt::Dialog with no parent. The owner is kept only to place the box.
    explicit CentredBox(QWidget* pOwner) : QWidget(nullptr, Qt::Dialog), m_pOwner(pOwner) {}

protected:
    void showEvent(QShowEvent* pEvent) override
    {
        QWidget::showEvent(pEvent);
        // Centred after the base showEvent, once the layout has given the box its final size.
        AfxCentreWindow(this, m_pOwner);
    }

private:
    // A QPointer reads as null once the owner widget is destroyed while the box is still open.
    QPointer<QWidget> m_pOwner;
};

// The operation's window, else the main window, as a dialog's owner is.
QWidget* OwnerOf(const SHFILEOPSTRUCTA& op)
{
    // Falls back to the main window's widget when the operation's hwnd maps to no widget.
    if (QWidget* pWidget = AfxWidgetOfHandle(op.hwnd))
        return pWidget;
    return AfxWidgetOf(AfxGetMainWnd());
}

} // namespace

// The title is the caller's progress title only with FOF_SIMPLEPROGRESS. Otherwise it follows
// wFunc: delete, move, and every other function (copy and rename) read as copying. The action line
// takes the caller's title whenever it is non-empty, whatever the flag.
CShellProgressBox::CShellProgressBox(const SHFILEOPSTRUCTA& op, size_t nFiles)
    : m_box(new CentredBox(OwnerOf(op))), m_bSimple((op.fFlags & FOF_SIMPLEPROGRESS) != 0)
{
    const bool bOwnText = op.lpszProgressTitle && *op.lpszProgressTitle;
    const char* pszTitle = op.wFunc == FO_DELETE ? "Löschen..." : op.wFunc == FO_MOVE ? "Verschieben..." : "Kopieren...";
    const char* pszAction = op.wFunc == FO_DELETE ? "Die Dateien werden gelöscht."
        : op.wFunc == FO_MOVE                    ? "Die Dateien werden verschoben."
                                                 : "Die Dateien werden kopiert.";
    m_box->setObjectName(kShellProgressBoxName);
    m_box->setWindowTitle(ToQString(bOwnText && m_bSimple ? op.lpszProgressTitle : pszTitle));
    auto* layout = new QVBoxLayout(m_box.get());
    auto* action = new QLabel(m_box.get());
    action->setObjectName("action");
    action->setWordWrap(true);
    action->setFixedWidth(kRowWidth);
    // AfxBoxLine fits the text to kRowWidth pixels, measured with the label's own font.
    action->setText(AfxBoxLine(ToQString(bOwnText ? op.lpszProgressTitle : pszAction), action->fontMetrics(), kRowWidth));
    layout->addWidget(action);
    m_pFile = new QLabel(m_box.get());
    m_pFile->setObjectName("file");
    m_pFile->setMinimumWidth(kRowWidth);
    // With simple progress no file names are shown, and Show never sets them.
    m_pFile->setVisible(!m_bSimple);
    layout->addWidget(m_pFile);
    m_pBar = new QProgressBar(m_box.get());
    // The maximum is at least 1 and at most INT_MAX, since QProgressBar takes int. For example,
    // nFiles 0 gives the range 0..1, and nFiles 5 gives 0..5.
    m_pBar->setRange(0, int(std::min<size_t>(std::max<size_t>(nFiles, 1), INT_MAX)));
    m_pBar->setValue(0);
    // Qt replaces %v with the value and %m with the maximum, as in "3 von 5 Dateien".
    m_pBar->setFormat(ToQString("%v von %m Dateien"));
    layout->addWidget(m_pBar);
    m_box->show();
}

CShellProgressBox::~CShellProgressBox() = default;

// The bar shows how many files began before this one. Calls at 0, 40 and 160 ms give these
// results: the first paints value 0, the second is skipped (40 < 150), and the third paints value
// 2 with the third file's name.
void CShellProgressBox::Show(const CString& strFileName)
{
    const size_t nDone = m_nBegun++;
    const int64_t nNowMs = AfxClockMilliseconds();
    if (nDone > 0 && nNowMs - m_nPaintedMs < kPaintIntervalMs)
        return;
    m_nPaintedMs = nNowMs;
    if (!m_bSimple)
        m_pFile->setText(ToQString(strFileName));
    // Clamped to the maximum, so files beyond the counted total keep the bar at its end.
    m_pBar->setValue(int(std::min<size_t>(nDone, size_t(m_pBar->maximum()))));
    AfxPaintWithoutMessages();
}

// A source that is not a folder counts as one file. That includes a missing source and a link to a
// folder, since symlink_status does not follow the link. In a folder, each entry below it counts
// except folders, but links to folders do count. Names accepted by AfxIsTemporarySaveName are
// neither counted nor descended into. An error ends that folder's walk without a report, so the
// count only sizes the bar.
size_t AfxShellCountFiles(const std::vector<std::filesystem::path>& sources)
{
    namespace fs = std::filesystem;
    size_t nFiles = 0;
    for (const fs::path& source : sources) {
        std::error_code ec;
        if (!fs::is_directory(fs::symlink_status(source, ec))) {
            ++nFiles;
            continue;
        }
        for (auto it = fs::recursive_directory_iterator(source, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (AfxIsTemporarySaveName(it->path().filename().c_str()))
                it.disable_recursion_pending();
            else if (!it->is_directory(ec) || it->is_symlink(ec))
                ++nFiles;
        }
    }
    return nFiles;
}

int AfxShellReplacePrompt(const CString& strFileName)
{
    CString text;
    text.Format("Dieser Ordner enthält bereits eine Datei namens \"%s\".\n\nMöchten Sie die vorhandene Datei ersetzen?", strFileName.GetString());
    AfxModalRequest request;
    request.kind = AfxModalKind::ShellPrompt;
    request.strCaption = kReplaceCaption;
    request.strText = text;
    AfxModalAnswer answer;
    // When the modal hook answers, its nResult is returned and no box is shown.
    if (AfxAnswerModal(request, answer))
        return answer.nResult;

    QMessageBox box(QMessageBox::Question, ToQString(request.strCaption), ToQString(text));
    const std::pair<const char*, int> buttons[] = {{"Ja", IDYES}, {"Ja, alle", IDYESTOALL}, {"Nein", IDNO}, {"Abbrechen", IDCANCEL}};
    std::vector<std::pair<QAbstractButton*, int>> results;
    for (const auto& [pszText, nResult] : buttons)
        results.emplace_back(box.addButton(ToQString(pszText), nResult == IDCANCEL ? QMessageBox::RejectRole : QMessageBox::AcceptRole), nResult);
    box.exec();
    for (const auto& [button, nResult] : results) {
        if (box.clickedButton() == button)
            return nResult;
    }
    return IDCANCEL;
}

int AfxShellMessageBox(LPCSTR lpszText, UINT nType)
{
    // Has no owner window; returns whatever AfxShowMessageBox returns for the pressed button.
    return AfxShowMessageBox(nullptr, lpszText, kErrorCaption, nType);
}
