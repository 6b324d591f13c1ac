/*
 * Turns Qt key and mouse events into Win32-style MSG records and runs them up the layer's
 * PreTranslateMessage chain. A filter on the whole application, installed once by
 * AfxInstallInputFilter, first reroutes keys that land on a disabled window to the keyboard
 * window. For key presses and mouse events, it then finds the nearest layer window, builds a
 * message and swallows the event if any PreTranslateMessage claims it. Alt+F4 becomes SC_CLOSE.
 * The modifiers of the last key press answer GetKeyState.
 */
#include "platform/win/wndinput_p.h"
#include "platform/win/wndactive_p.h"
#include "platform/win/wndimpl_p.h"
#include "platform/win/wndwidget_p.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/core/afxclock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include <memory>

namespace {

struct KeyMapping {
    int nQtKey;
    UINT nVirtKey;
};

// These are the keys without a range rule, searched one by one after digits, letters and function
// keys. Backtab and keypad Enter fold onto the same virtual keys as Tab and Return.
const KeyMapping kKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB}, {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN}, {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU}, {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR}, {Qt::Key_PageDown, VK_NEXT}, {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME}, {Qt::Key_Left, VK_LEFT}, {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT}, {Qt::Key_Down, VK_DOWN}, {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE}, {Qt::Key_multiply, VK_MULTIPLY}, {Qt::Key_Plus, VK_ADD},
    {Qt::Key_Minus, VK_SUBTRACT}, {Qt::Key_Slash, VK_DIVIDE},
};

POINT ScreenPoint(const QMouseEvent* pEvent)
{
    QPoint global = pEvent->globalPosition().toPoint();
    return POINT{global.x(), global.y()};
}

// Qt's buttons() is the state after the event, so a press includes its own button and a release
// leaves it out.
WPARAM MouseKeyState(const QMouseEvent* pEvent)
{
    WPARAM w = 0;
    Qt::MouseButtons buttons = pEvent->buttons();
    if (buttons & Qt::LeftButton) w |= MK_LBUTTON;
    if (buttons & Qt::RightButton) w |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) w |= MK_MBUTTON;
    if (pEvent->modifiers() & Qt::ShiftModifier) w |= MK_SHIFT;
    if (pEvent->modifiers() & Qt::ControlModifier) w |= MK_CONTROL;
    return w;
}

// Only moves and left or right buttons map, and a double click arrives as another button-down.
// Other events give WM_NULL, and the filter lets them pass.
UINT MouseMessageOf(const QMouseEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::MouseMove:
        return WM_MOUSEMOVE;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (pEvent->button() == Qt::LeftButton) return WM_LBUTTONDOWN;
        if (pEvent->button() == Qt::RightButton) return WM_RBUTTONDOWN;
        return WM_NULL;
    case QEvent::MouseButtonRelease:
        if (pEvent->button() == Qt::LeftButton) return WM_LBUTTONUP;
        if (pEvent->button() == Qt::RightButton) return WM_RBUTTONUP;
        return WM_NULL;
    default:
        return WM_NULL;
    }
}

// The nearest widget that is a window of the layer, from the widget an event went to. The search
// ends at the edge of the top-level window the event went to: a message box, a chooser or a
// drop-down list runs its own keys, and nothing of them reaches the windows behind it.
QWidget* WindowWidgetOf(QObject* pReceiver)
{
    for (QWidget* pWidget = qobject_cast<QWidget*>(pReceiver); pWidget; pWidget = pWidget->parentWidget()) {
        if (AfxWndOfWidget(pWidget))
            return pWidget;
        // Any widget inside a shell widget resolves to the shell's client widget.
        if (auto* pShell = dynamic_cast<AfxShellWidget*>(pWidget))
            return pShell->client();
        if (pWidget->isWindow())
            return nullptr;
    }
    return nullptr;
}

// The window system hands the keys to a window that a modal dialog disabled until it has activated
// the dialog; they belong to the dialog, whose focused control takes them as in Win32.
bool PassKeyToTheKeyboardWindow(QObject* pReceiver, QEvent* pEvent)
{
    // Both press and release are rerouted, while the translation further on handles presses only.
    if (pEvent->type() != QEvent::KeyPress && pEvent->type() != QEvent::KeyRelease)
        return false;
    auto* pWidget = qobject_cast<QWidget*>(pReceiver);
    if (!pWidget || pWidget->window()->isEnabled())
        return false;
    QWidget* pKeyboard = AfxKeyboardWindow();
    // There is nothing to reroute without a keyboard window, or when the keyboard window is this
    // same disabled window, which would send the key back to itself.
    if (!pKeyboard || pKeyboard == pWidget->window())
        return false;
    QWidget* pTarget = pKeyboard->focusWidget() ? pKeyboard->focusWidget() : pKeyboard;
    // The copy is sent synchronously and freed afterwards. Returning true stops the original from
    // going on.
    std::unique_ptr<QEvent> pCopy(pEvent->clone());
    QCoreApplication::sendEvent(pTarget, pCopy.get());
    return true;
}

class InputFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* pReceiver, QEvent* pEvent) override
    {
        if (PassKeyToTheKeyboardWindow(pReceiver, pEvent))
            return true;
        // Only key presses and mouse moves and clicks become messages; key releases, the wheel and
        // all other events go on untouched.
        switch (pEvent->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            break;
        default:
            return false;
        }
        // This runs before the target lookup, so the record of the last receiver is updated for
        // every candidate event.
        if (IsPropagation(pReceiver, pEvent))
            return false;
        QWidget* pTarget = WindowWidgetOf(pReceiver);
        if (!pTarget)
            return false;
        MSG msg = pEvent->type() == QEvent::KeyPress ? AfxKeyMessage(pTarget, static_cast<QKeyEvent*>(pEvent))
                                                     : AfxMouseMessage(pTarget, static_cast<QMouseEvent*>(pEvent));
        if (msg.message == WM_NULL)
            return false;
        // A PreTranslateMessage that returns TRUE consumes the Qt event.
        if (AfxWalkPreTranslate(&msg))
            return true;
        // Alt+F4 is checked after PreTranslateMessage, so a window can still claim it first. It is
        // consumed even when no top-level parent is found.
        if (msg.message == WM_SYSKEYDOWN && msg.wParam == VK_F4) {
            // Alt+F4 asks the top-level window to close, as the system menu's Close does.
            if (CWnd* pTop = AfxWndOfWidget(pTarget)->GetTopLevelParent())
                pTop->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
            return true;
        }
        return false;
    }

private:
    // An event a child ignored travels on to its parents (as the same or a copied event): it was
    // looked at already when it went to the child.
    bool IsPropagation(QObject* pReceiver, QEvent* pEvent)
    {
        // Two deliveries count as one event when their type and timestamp match, along with the
        // key for keys or the screen position for the mouse. For example, a click at (100,200)
        // with timestamp 5000 that goes first to a button and then to its parent dialog is a
        // propagation, because the dialog is an ancestor of the button.
        auto* pInput = static_cast<QInputEvent*>(pEvent);
        Signature signature{pEvent->type(), pInput->timestamp(), QPointF(), 0};
        if (pEvent->type() == QEvent::KeyPress)
            signature.nKey = static_cast<QKeyEvent*>(pEvent)->key();
        else
            signature.globalPos = static_cast<QMouseEvent*>(pEvent)->globalPosition();
        QWidget* pWidget = qobject_cast<QWidget*>(pReceiver);
        bool bPropagation = pWidget && m_pLastReceiver && signature == m_lastSignature &&
                            pWidget->isAncestorOf(m_pLastReceiver);
        // The last receiver is replaced even on a propagation, so each step of a child, parent,
        // grandparent chain is recognised.
        m_pLastReceiver = pWidget;
        m_lastSignature = signature;
        return bPropagation;
    }

    struct Signature {
        QEvent::Type type;
        quint64 timestamp;
        QPointF globalPos;
        int nKey;
        bool operator==(const Signature&) const = default;
    };
    QPointer<QWidget> m_pLastReceiver;
    Signature m_lastSignature{QEvent::None, 0, QPointF(), 0};
};

// These are the modifiers saved by the last AfxKeyMessage; mouse events never refresh them.
Qt::KeyboardModifiers s_keyModifiers;

} // namespace

// Only Ctrl, Shift and Alt are tracked. Every other key reads 0, and no toggle bit is ever set.
SHORT GetKeyState(int nVirtKey)
{
    Qt::KeyboardModifier modifier = nVirtKey == VK_CONTROL ? Qt::ControlModifier
                                    : nVirtKey == VK_SHIFT ? Qt::ShiftModifier
                                    : nVirtKey == VK_MENU  ? Qt::AltModifier
                                                           : Qt::NoModifier;
    return (modifier != Qt::NoModifier && s_keyModifiers.testFlag(modifier)) ? SHORT(0x8000) : SHORT(0);
}

UINT AfxVirtualKeyOf(int nQtKey)
{
    // Qt's codes in these ranges equal the ASCII codes, so Qt::Key_A (0x41) passes through as the
    // virtual key 'A'.
    if ((nQtKey >= Qt::Key_0 && nQtKey <= Qt::Key_9) || (nQtKey >= Qt::Key_A && nQtKey <= Qt::Key_Z))
        return UINT(nQtKey);   // Win32 uses the ASCII codes of digits and capital letters
    if (nQtKey >= Qt::Key_F1 && nQtKey <= Qt::Key_F12)
        return VK_F1 + UINT(nQtKey - Qt::Key_F1);
    for (const KeyMapping& key : kKeys)
        if (key.nQtKey == nQtKey)
            return key.nVirtKey;
    // A result of 0 means no mapping, and AfxKeyMessage then returns an empty message.
    return 0;
}

MSG AfxMouseMessage(QWidget* pTarget, const QMouseEvent* pEvent)
{
    MSG msg{};
    msg.message = MouseMessageOf(pEvent);
    CWnd* pWnd = AfxWndOfWidget(pTarget);
    // hwnd stays null when the widget has no window object.
    msg.hwnd = pWnd ? pWnd->m_hWnd : nullptr;
    msg.pt = ScreenPoint(pEvent);
    QPoint local = pTarget->mapFromGlobal(pEvent->globalPosition().toPoint());
    msg.wParam = MouseKeyState(pEvent);
    // lParam packs coordinates relative to the target widget, x in the low word and y in the high
    // word. MAKELPARAM keeps 16 bits of each, so a negative position outside the widget keeps its
    // 16-bit two's-complement form.
    msg.lParam = MAKELPARAM(local.x(), local.y());
    msg.time = DWORD(AfxClockMilliseconds());
    return msg;
}

MSG AfxKeyMessage(QWidget* pTarget, const QKeyEvent* pEvent)
{
    MSG msg{};
    // The modifiers are stored before the mapping check, so an unmapped key still updates
    // GetKeyState.
    s_keyModifiers = pEvent->modifiers();
    UINT nVirtKey = AfxVirtualKeyOf(pEvent->key());
    if (!nVirtKey)
        return msg;
    bool bAlt = pEvent->modifiers() & Qt::AltModifier;
    // Any key pressed with Alt held becomes WM_SYSKEYDOWN.
    msg.message = bAlt ? WM_SYSKEYDOWN : WM_KEYDOWN;
    CWnd* pWnd = AfxWndOfWidget(pTarget);
    msg.hwnd = pWnd ? pWnd->m_hWnd : nullptr;
    msg.wParam = nVirtKey;
    // Repeat count 1; bit 29 carries Alt, bit 30 an auto-repeat, as in Win32's key data.
    DWORD dwFlags = 1u | (bAlt ? (1u << 29) : 0u) | (pEvent->isAutoRepeat() ? (1u << 30) : 0u);
    // For example, Alt+F4 without auto-repeat gives 0x20000001.
    msg.lParam = LPARAM(dwFlags);
    msg.time = DWORD(AfxClockMilliseconds());
    // pt is the cursor position when the message is built, taken from QCursor rather than from the
    // key event.
    QPoint cursor = QCursor::pos();
    msg.pt = POINT{cursor.x(), cursor.y()};
    return msg;
}

void AfxInstallInputFilter()
{
    static InputFilter* pFilter = nullptr;
    // Only one filter is ever installed. A call made before the QApplication exists does nothing,
    // and a later call installs it.
    if (pFilter || !qApp)
        return;
    pFilter = new InputFilter(qApp);
    qApp->installEventFilter(pFilter);
}
