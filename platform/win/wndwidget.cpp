/*
 * Turns Qt widget events into window messages for the window each widget is the client of.
 * AfxWndWidget maps paint, mouse, key and resize events to messages, finds its CWnd by widget and
 * calls its window procedure. AfxShellWidget is the top-level frame: it holds one client in a
 * margin-free layout, takes its Qt flags from the Win32 style, and turns the close box and
 * minimizing into WM_SYSCOMMAND and WM_SIZE. Once a widget's window is released, delivery does
 * nothing.
 */
#include "platform/win/wndwidget_p.h"
#include "platform/win/wndimpl_p.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/win/wndinput_p.h"
#include "platform/win/wndconst.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QVBoxLayout>

namespace {

// Sends a message to the window this widget is the client of; false when it has none (any more).
bool Deliver(QWidget* pWidget, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = AfxWndOfWidget(pWidget);
    // A released window, or one whose handle was cleared, gets nothing; the FALSE lets callers
    // fall back to Qt's own handling.
    if (!pWnd || !pWnd->m_hWnd)
        return false;
    AfxCallWndProc(pWnd, pWnd->m_hWnd, message, wParam, lParam);
    return true;
}

UINT SizeKind(const QWidget* pWidget)
{
    // The top-level window's state is read, so a child reports its frame's minimized or maximized
    // state.
    Qt::WindowStates states = pWidget->window()->windowState();
    if (states & Qt::WindowMinimized)
        return SIZE_MINIMIZED;
    return (states & Qt::WindowMaximized) ? SIZE_MAXIMIZED : SIZE_RESTORED;
}

} // namespace

AfxWndWidget::AfxWndWidget(QWidget* pParent) : QWidget(pParent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void AfxWndWidget::paintEvent(QPaintEvent* pEvent)
{
    // m_paintRect holds the dirty rectangle only while WM_PAINT runs and is emptied afterwards.
    m_paintRect = pEvent->rect();
    Deliver(this, WM_PAINT, 0, 0);
    m_paintRect = QRect();
}

void AfxWndWidget::mouseMoveEvent(QMouseEvent* pEvent)
{
    MSG msg = AfxMouseMessage(this, pEvent);
    Deliver(this, msg.message, msg.wParam, msg.lParam);
}

void AfxWndWidget::mousePressEvent(QMouseEvent* pEvent)
{
    MSG msg = AfxMouseMessage(this, pEvent);
    // WM_NULL means the event maps to no message, so Qt's default handling gets it.
    if (msg.message == WM_NULL)
        return QWidget::mousePressEvent(pEvent);
    Deliver(this, msg.message, msg.wParam, msg.lParam);
}

void AfxWndWidget::mouseReleaseEvent(QMouseEvent* pEvent)
{
    MSG msg = AfxMouseMessage(this, pEvent);
    if (msg.message == WM_NULL)
        return QWidget::mouseReleaseEvent(pEvent);
    Deliver(this, msg.message, msg.wParam, msg.lParam);
}

void AfxWndWidget::keyPressEvent(QKeyEvent* pEvent)
{
    MSG msg = AfxKeyMessage(this, pEvent);
    // Qt also handles the key when no window is left to take it.
    if (msg.message == WM_NULL || !Deliver(this, msg.message, msg.wParam, msg.lParam))
        QWidget::keyPressEvent(pEvent);
}

void AfxWndWidget::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    // Base handling comes first; the client size is packed with width low and height high, so
    // 300x200 gives lParam 0x00C8012C.
    Deliver(this, WM_SIZE, SizeKind(this), MAKELPARAM(width(), height()));
}

namespace {

Qt::WindowFlags WindowFlagsOf(DWORD dwStyle, bool bOwned)
{
    // Owned windows become Qt dialogs, which stay above their owner.
    Qt::WindowFlags flags = bOwned ? Qt::Dialog : Qt::Window;
    // An overlapped window always has a caption; a popup only with WS_CAPTION.
    if ((dwStyle & WS_POPUP) && (dwStyle & WS_CAPTION) != WS_CAPTION)
        return flags | Qt::FramelessWindowHint;
    // CustomizeWindowHint drops Qt's default caption buttons, so only those added below appear.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // The boxes of the caption come with the system menu, as in Win32.
    if (dwStyle & WS_SYSMENU) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (dwStyle & WS_MINIMIZEBOX)
            flags |= Qt::WindowMinimizeButtonHint;
        if (dwStyle & WS_MAXIMIZEBOX)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

} // namespace

AfxShellWidget::AfxShellWidget(QWidget* pOwner, QWidget* pClient, DWORD dwStyle)
    : QWidget(pOwner, WindowFlagsOf(dwStyle, pOwner != nullptr)), m_pClient(pClient)
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    // Stretch 1 lets the client fill the whole shell.
    pLayout->addWidget(pClient, 1);
}

void AfxShellWidget::closeEvent(QCloseEvent* pEvent)
{
    // The close box asks the window; only DestroyWindow takes it away.
    pEvent->ignore();
    Deliver(m_pClient, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void AfxShellWidget::changeEvent(QEvent* pEvent)
{
    QWidget::changeEvent(pEvent);
    if (pEvent->type() != QEvent::WindowStateChange)
        return;
    CWnd* pWnd = AfxWndOfWidget(m_pClient);
    if (AfxWndState* pState = AfxStateOf(pWnd)) {
        // Every state change is copied into the window state; minimizing also sends WM_SIZE with
        // SIZE_MINIMIZED and a zero size.
        AfxApplyTopLevelState(pState);
        if (isMinimized())
            Deliver(m_pClient, WM_SIZE, SIZE_MINIMIZED, 0);
    }
}
