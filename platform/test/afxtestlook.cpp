#include "platform/test/afxtestlook.h"

#include "platform/sys/afxshfileopui_p.h"
#include "platform/win/afxboxlines_p.h"
#include "platform/win/afxwinbridge_p.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressBar>
#include <QString>
#include <QTextLayout>
#include <QWidget>

BOOL AfxTestSaveWindowPicture(CWnd* pWnd, const char* pszPngPath)
{
    QWidget* pWidget = AfxWidgetOf(pWnd);
    if (!pWidget)
        return FALSE;
    // The path is the file system's own (UTF-8), not a program text.
    return pWidget->window()->grab().save(QString::fromUtf8(pszPngPath), "PNG");
}

BOOL AfxTestHasWindowIcon(const CWnd* pWnd)
{
    const QWidget* pWidget = AfxWidgetOf(pWnd);
    return pWidget && !pWidget->window()->windowIcon().isNull();
}

namespace {

// The rows in which a label shows its text, as it breaks its lines, as the reader sees them: the
// marks that steer the breaks are invisible, the blanks of a path blanks.
QStringList RowsOf(const QLabel* pLabel)
{
    QTextOption option;
    option.setWrapMode(pLabel->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    QStringList rows;
    for (const QString& paragraph : pLabel->text().split(u'\n')) {
        QTextLayout layout(paragraph, pLabel->font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(pLabel->contentsRect().width());
            rows << AfxBoxLineUnmarked(paragraph.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
    }
    return rows;
}

} // namespace

CString AfxTestMessageBoxRows()
{
    auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    const QLabel* pLabel = pBox ? pBox->findChild<QLabel*>("qt_msgbox_label") : nullptr;
    return pLabel ? AfxFromQString(RowsOf(pLabel).join(u'\n')) : CString();
}

CString AfxTestShellProgressRows()
{
    for (QWidget* pBox : QApplication::topLevelWidgets()) {
        if (pBox->objectName() != QLatin1String(kShellProgressBoxName) || !pBox->isVisible())
            continue;
        QStringList rows{pBox->windowTitle()};
        for (const char* pszName : {"action", "file"})
            if (const auto* pLabel = pBox->findChild<QLabel*>(pszName); pLabel && !pLabel->isHidden())
                rows << RowsOf(pLabel);
        rows << pBox->findChild<QProgressBar*>()->text();
        return AfxFromQString(rows.join(u'\n'));
    }
    return CString();
}
