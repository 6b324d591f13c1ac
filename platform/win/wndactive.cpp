/*
 * Remembers the window last activated through AfxActivateWindow, so that AfxKeyboardWindow can
 * hand keys to it while the active window is disabled, and otherwise names the active window.
 */
#include "platform/win/wndactive_p.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {
QPointer<QWidget>& LastActivated()
{
    static QPointer<QWidget> pWindow;
    return pWindow;
}
} // namespace

void AfxActivateWindow(QWidget* pWidget)
{
    LastActivated() = pWidget->window();
    pWidget->window()->activateWindow();
}

QWidget* AfxKeyboardWindow()
{
    QWidget* pActive = QApplication::activeWindow();
    QWidget* pLast = LastActivated();
    // A disabled window never has the keyboard in Win32.
    if (pActive && !pActive->isEnabled() && pLast && pLast->isVisible() && pLast->isEnabled())
        return pLast;
    return pActive;
}
