/*
 * Drives dialog controls in tests with synthetic Qt events sent through QApplication::sendEvent,
 * so each action is handled before the call returns. Controls are found by dialog ID through the
 * parent CWnd. A missing control records a gtest failure and the action is skipped. Keys go to the
 * widget that takes focus, and clicks go to the child under the point. Context menus, combo
 * choices, date picks and print cancelling each have their own path. AfxTestAdvanceClock moves the
 * manual clock in 10 ms steps and pumps messages after each one.
 */
#include "platform/test/afxtestinput.h"

#include "platform/core/afxclock.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/win/controls/combobox.h"
#include "platform/win/wnd.h"

#include <QApplication>
#include <QClipboard>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {
QWidget* ControlWidget(CWnd* pParent, int nID)
{
    // A null parent or an unknown ID yields null together with the recorded failure.
    CWnd* pCtrl = pParent ? pParent->GetDlgItem(nID) : nullptr;
    QWidget* pWidget = AfxWidgetOf(pCtrl);
    if (!pWidget)
        ADD_FAILURE() << "no control " << nID;
    return pWidget;
}

// Key events go where Qt sends them: the focus widget (a combo box's edit part, say).
QWidget* FocusTarget(QWidget* pWidget)
{
    pWidget->setFocus(Qt::TabFocusReason);
    QWidget* pFocus = QApplication::focusWidget();
    // The focused widget is used when it is the control or lies inside it. Otherwise the focus
    // proxy is used, and otherwise the control itself, for example when focus did not move.
    return pFocus && (pFocus == pWidget || pWidget->isAncestorOf(pFocus)) ? pFocus : (pWidget->focusProxy() ? pWidget->focusProxy() : pWidget);
}

void SendKey(QWidget* pTarget, int nKey, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Both press and release carry the text; the text, not the key code, is what an edit inserts.
    QKeyEvent press(QEvent::KeyPress, nKey, modifiers, text);
    QApplication::sendEvent(pTarget, &press);
    QKeyEvent release(QEvent::KeyRelease, nKey, modifiers, text);
    QApplication::sendEvent(pTarget, &release);
}

int QtKeyOf(UINT nVirtKey)
{
    switch (nVirtKey) {
    case VK_RETURN: return Qt::Key_Return;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_BACK: return Qt::Key_Backspace;
    case VK_TAB: return Qt::Key_Tab;
    case VK_DELETE: return Qt::Key_Delete;
    case VK_LEFT: return Qt::Key_Left;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_UP: return Qt::Key_Up;
    case VK_DOWN: return Qt::Key_Down;
    case VK_HOME: return Qt::Key_Home;
    case VK_END: return Qt::Key_End;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_SPACE: return Qt::Key_Space;
    // The virtual-key codes for 'A' to 'Z' and '0' to '9' equal Qt::Key_A to Key_Z and Key_0 to
    // Key_9. Any other unlisted code passes through unchanged.
    default: return int(nVirtKey);   // letters and digits share their codes
    }
}

void SendMouse(QWidget* pTarget, QEvent::Type type, const QPoint& point, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The global position comes from the target's own mapping of the point.
    QMouseEvent event(type, QPointF(point), QPointF(pTarget->mapToGlobal(point)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(pTarget, &event);
}

// A press and release of the button at the point; a double click is one again with its own press.
void SendClick(QWidget* pTarget, const QPoint& point, Qt::MouseButton button = Qt::LeftButton, bool bDouble = false)
{
    SendMouse(pTarget, QEvent::MouseButtonPress, point, button, button);
    // The release reports no buttons still held.
    SendMouse(pTarget, QEvent::MouseButtonRelease, point, button, Qt::NoButton);
    if (bDouble) {
        // Qt's sequence for a double click is press, release, double-click, release.
        SendMouse(pTarget, QEvent::MouseButtonDblClick, point, button, button);
        SendMouse(pTarget, QEvent::MouseButtonRelease, point, button, Qt::NoButton);
    }
}
void TypeText(CWnd* pParent, int nID, const QString& text)
{
    QWidget* pWidget = ControlWidget(pParent, nID);
    if (!pWidget)
        return;
    QWidget* pTarget = FocusTarget(pWidget);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A "\r\n" pair is typed as one Return. For example, "a\r\nb" sends Key_A "a", Return,
        // Key_B "b".
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        if (text[i] == u'\r' || text[i] == u'\n') {
            SendKey(pTarget, Qt::Key_Return, QStringLiteral("\r"));
        } else if (text[i].isHighSurrogate() && i + 1 < text.size()) {
            // A surrogate pair goes as one event, so the widget receives the whole character at
            // once.
            SendKey(pTarget, Qt::Key_unknown, text.mid(i, 2));   // one key, one character
            ++i;
        } else {
            // Letters and digits carry their upper-case code as the key, as a keyboard reports
            // them. Any other character sends Key_unknown with the character as text.
            SendKey(pTarget, text[i].isLetterOrNumber() ? text[i].toUpper().unicode() : int(Qt::Key_unknown), QString(text[i]));
        }
    }
}
} // namespace

void AfxTestType(CWnd* pParent, int nID, const char* pszText)
{
    // Narrow text is converted through AfxToQString first.
    TypeText(pParent, nID, AfxToQString(pszText));
}

void AfxTestType(CWnd* pParent, int nID, const char16_t* pszText)
{
    TypeText(pParent, nID, QString::fromUtf16(pszText));
}

void AfxTestCommitInputMethod(CWnd* pParent, int nID, const char16_t* pszText)
{
    QWidget* pWidget = ControlWidget(pParent, nID);
    if (!pWidget)
        return;
    QWidget* pTarget = FocusTarget(pWidget);
    // First a pre-edit event with the text and no attributes, then the commit of the same text.
    // The widget sees the composition before the text is committed.
    QInputMethodEvent composing(QString::fromUtf16(pszText), {});
    QApplication::sendEvent(pTarget, &composing);
    QInputMethodEvent committed;
    committed.setCommitString(QString::fromUtf16(pszText));
    QApplication::sendEvent(pTarget, &committed);
}

namespace {

void PressKey(CWnd* pParent, int nID, UINT nVirtKey, Qt::KeyboardModifiers modifiers)
{
    QWidget* pTarget = nullptr;
    // A nonzero ID targets that control. ID 0 with a parent targets the application's focus
    // widget, else the parent's widget. With no parent, the target is the active modal's focus
    // widget or the modal itself, else the application's focus widget. With no target, nothing is
    // sent.
    if (nID) {
        if (QWidget* pWidget = ControlWidget(pParent, nID))
            pTarget = FocusTarget(pWidget);
    } else if (pParent) {
        pTarget = QApplication::focusWidget() ? QApplication::focusWidget() : AfxWidgetOf(pParent);
    } else if (QWidget* pModal = QApplication::activeModalWidget()) {
        pTarget = pModal->focusWidget() ? pModal->focusWidget() : pModal;
    } else {
        pTarget = QApplication::focusWidget();
    }
    if (!pTarget)
        return;
    const int key = QtKeyOf(nVirtKey);
    QString text;
    // Only Return, Escape and Space carry text. Other keys, such as 'V' with Ctrl for pasting,
    // send the key code alone.
    if (key == Qt::Key_Return)
        text = QStringLiteral("\r");
    else if (key == Qt::Key_Escape)
        text = QString(QChar(27));
    else if (key == Qt::Key_Space)
        text = QStringLiteral(" ");
    SendKey(pTarget, key, text, modifiers);
}

}  // namespace

void AfxTestKey(CWnd* pParent, int nID, UINT nVirtKey, BOOL bCtrl)
{
    PressKey(pParent, nID, nVirtKey, bCtrl ? Qt::ControlModifier : Qt::NoModifier);
}

void AfxTestAltKey(CWnd* pParent, int nID, UINT nVirtKey)
{
    PressKey(pParent, nID, nVirtKey, Qt::AltModifier);
}

void AfxTestPaste(CWnd* pParent, int nID, const char* pszText)
{
    // Replaces the clipboard's content, then relies on the widget's Ctrl+V handling to paste it.
    QApplication::clipboard()->setText(AfxToQString(pszText));
    AfxTestKey(pParent, nID, 'V', TRUE);
}

void AfxTestPaste(CWnd* pParent, int nID, const char16_t* pszText)
{
    QApplication::clipboard()->setText(QString::fromUtf16(pszText));
    AfxTestKey(pParent, nID, 'V', TRUE);
}

void AfxTestClick(CWnd* pParent, int nID)
{
    QWidget* pWidget = ControlWidget(pParent, nID);
    if (!pWidget)
        return;
    // A control transparent to the mouse passes the click to what lies beneath, as Win32 does.
    QWidget* pClient = pWidget->parentWidget();
    // The control's centre is taken in its parent's coordinates. childAt there returns the topmost
    // child, which is the control unless it is transparent to the mouse or covered. The parent
    // takes the click when no child is there.
    const QPoint inClient = pWidget->geometry().center();
    QWidget* pTarget = pClient ? pClient->childAt(inClient) : pWidget;
    if (!pTarget)
        pTarget = pClient;
    SendClick(pTarget, pTarget->mapFrom(pClient, inClient));
}

void AfxTestDoubleClick(CWnd* pParent, int nID, POINT ptControl)
{
    QWidget* pWidget = ControlWidget(pParent, nID);
    if (!pWidget)
        return;
    // The point is in the control's own coordinates.
    SendClick(pWidget, QPoint(ptControl.x, ptControl.y), Qt::LeftButton, true);
}

void AfxTestWheel(CWnd* pParent, int nID, int zDelta, UINT nFlags)
{
    QWidget* pWidget = ControlWidget(pParent, nID);
    if (!pWidget)
        return;
    const QPointF point = pWidget->rect().center();
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, nFlags & MK_SHIFT);
    modifiers.setFlag(Qt::ControlModifier, nFlags & MK_CONTROL);
    // The angle delta is (0, zDelta), so 120 is one notch as in Win32. Shift and Ctrl come from
    // the MK_ flags.
    QWheelEvent wheel(point, pWidget->mapToGlobal(point), QPoint(), QPoint(0, zDelta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(pWidget, &wheel);
}

std::vector<AfxTestMenuItem> AfxTestContextMenu(CWnd* pParent, int nID, const char* pszChoice)
{
    std::vector<AfxTestMenuItem> items;
    QWidget* pWidget = ControlWidget(pParent, nID);
    if (!pWidget)
        return items;
    // Acts once the menu's own loop runs; stopped unrun when no menu opened.
    QTimer chooser;
    chooser.setSingleShot(true);
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!pMenu)
            return;
        QAction* pChosen = nullptr;
        for (QAction* pAction : pMenu->actions()) {
            const CString strText = pAction->isSeparator() ? CString() : AfxFromQString(pAction->text());
            // Separators are recorded with empty text, and every action is recorded with its
            // enabled state.
            items.push_back({strText, pAction->isEnabled()});
            // When several enabled actions share the text, the last one wins, because the loop
            // keeps overwriting pChosen.
            if (pszChoice && !pAction->isSeparator() && strText == pszChoice && pAction->isEnabled())
                pChosen = pAction;
        }
        if (pChosen) {
            pMenu->setActiveAction(pChosen);
            // Return triggers the chosen action. Without a match, Escape closes the menu and
            // nothing is chosen.
            SendKey(pMenu, Qt::Key_Return, QStringLiteral("\r"));
        } else {
            SendKey(pMenu, Qt::Key_Escape, QString(QChar(27)));
        }
    });
    chooser.start(0);
    const QPoint point = pWidget->rect().center();
    // The right click reaches the widget's mouse handlers. The menu itself is requested by the
    // QContextMenuEvent that follows.
    SendClick(pWidget, point, Qt::RightButton);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, point, pWidget->mapToGlobal(point));
    QApplication::sendEvent(pWidget, &menuEvent);
    chooser.stop();
    return items;
}

void AfxTestMouseMove(CWnd* pParent, POINT ptClient)
{
    QWidget* pClient = AfxWidgetOf(pParent);
    if (!pClient)
        return;
    const QPoint inClient(ptClient.x, ptClient.y);
    QWidget* pTarget = pClient->childAt(inClient);
    if (!pTarget)
        pTarget = pClient;
    // A move with no buttons held goes to the child under the point, or to the client when there
    // is none.
    SendMouse(pTarget, QEvent::MouseMove, pTarget->mapFrom(pClient, inClient), Qt::NoButton, Qt::NoButton);
}

void AfxTestSelectComboItem(CWnd* pParent, int nID, int nIndex)
{
    QWidget* pWidget = ControlWidget(pParent, nID);
    auto* pCombo = qobject_cast<QComboBox*>(pWidget);
    if (!pCombo) {
        ADD_FAILURE() << "control " << nID << " is no combo box";
        return;
    }
    FocusTarget(pCombo);
    // The popup is opened and hidden again, then the index is set. Emitting activated runs the
    // same handlers as a user's pick.
    pCombo->showPopup();
    // Qt reports the pick through activated(); the control turns it into Win32's notifications.
    pCombo->hidePopup();
    pCombo->setCurrentIndex(nIndex);
    emit pCombo->activated(nIndex);
}

void AfxTestClickListItem(CWnd* pParent, int nID, int nItem)
{
    auto* pView = qobject_cast<QAbstractItemView*>(ControlWidget(pParent, nID));
    if (!pView)
        return;
    const int rows = pView->model()->rowCount();
    QPoint point;
    if (nItem >= 0 && nItem < rows) {
        // A valid item is scrolled into view first, and its row's centre in column 0 is clicked.
        pView->scrollTo(pView->model()->index(nItem, 0));
        point = pView->visualRect(pView->model()->index(nItem, 0)).center();
    } else {
        // An out-of-range item clicks the empty space 4 px below the last row, 5 px from its left.
        // With no rows, the rectangle QRect(0, -1, 10, 1) has bottom -1, so the click lands at (5,
        // 3).
        const QRect last = rows ? pView->visualRect(pView->model()->index(rows - 1, 0)) : QRect(0, -1, 10, 1);
        point = QPoint(last.left() + 5, last.bottom() + 4);
    }
    SendClick(pView->viewport(), point);
}

void AfxTestPickDate(CWnd* pParent, int nID, int nYear, int nMonth, int nDay)
{
    QWidget* pWidget = ControlWidget(pParent, nID);
    const QDate date(nYear, nMonth, nDay);
    // The date is set directly, without events. A control of any other type, or a missing one, is
    // left unchanged.
    if (auto* pPicker = qobject_cast<QDateEdit*>(pWidget))
        pPicker->setDate(date);
    else if (auto* pCalendar = qobject_cast<QCalendarWidget*>(pWidget))
        pCalendar->setSelectedDate(date);
}

void AfxTestCloseBox(CWnd* pWnd)
{
    if (QWidget* pWidget = AfxWidgetOf(pWnd))
        pWidget->window()->close();
}

BOOL AfxTestCancelPrinting()
{
    for (QWidget* pBox : QApplication::topLevelWidgets()) {
        // The print status box and its cancel button are found by object name. The result is TRUE
        // only when a visible box's button was clicked.
        if (pBox->objectName() != "AfxPrintStatusBox" || !pBox->isVisible())
            continue;
        auto* pCancel = pBox->findChild<QPushButton*>("AfxPrintStatusCancel");
        if (!pCancel)
            continue;
        SendClick(pCancel, pCancel->rect().center());
        return TRUE;
    }
    return FALSE;
}

void AfxTestAdvanceClock(int nMilliseconds)
{
    // In small steps, so that each timer fires as often as it would in real time.
    const int step = 10;
    // For example, 25 ms becomes steps of 10, 10 and 5, with a pump after each. Zero or a negative
    // value does nothing.
    for (int done = 0; done < nMilliseconds; done += step) {
        AfxAdvanceManualClock(std::min(step, nMilliseconds - done));
        AfxPumpMessages();
    }
}
