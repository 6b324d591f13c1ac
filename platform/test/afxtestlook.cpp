#include "platform/test/afxtestlook.h"

#include "platform/win/afxwinbridge_p.h"

#include <QIcon>
#include <QPixmap>
#include <QString>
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
