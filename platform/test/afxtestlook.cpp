#include "platform/test/afxtestlook.h"

#include "platform/sys/afxshfileopui_p.h"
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

CString AfxTestMessageBoxRows()
{
    auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    const QLabel* pLabel = pBox ? pBox->findChild<QLabel*>("qt_msgbox_label") : nullptr;
    if (!pLabel)
        return CString();
    QTextOption option;
    option.setWrapMode(pLabel->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    QStringList rows;
    for (const QString& paragraph : pLabel->text().split(u'\n')) {
        QTextLayout layout(paragraph, pLabel->font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(pLabel->contentsRect().width());
            rows << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    // What the reader sees: the joiners and break marks of a path are invisible, its blanks blanks.
    QString shown = rows.join(u'\n');
    shown.remove(QChar(0x2060));
    shown.remove(QChar(0x200B));
    shown.replace(QChar(0x00A0), u' ');
    return AfxFromQString(shown);
}

CString AfxTestShellProgressRows()
{
    for (QWidget* pBox : QApplication::topLevelWidgets()) {
        if (pBox->objectName() != QLatin1String(kShellProgressBoxName) || !pBox->isVisible())
            continue;
        QStringList rows{pBox->windowTitle()};
        for (const char* pszName : {"action", "file"})
            if (const auto* pLabel = pBox->findChild<QLabel*>(pszName); pLabel && !pLabel->isHidden())
                rows << pLabel->text();
        rows << pBox->findChild<QProgressBar*>()->text();
        return AfxFromQString(rows.join(u'\n'));
    }
    return CString();
}
