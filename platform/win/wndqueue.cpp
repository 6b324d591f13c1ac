/*
 * Emulates the Win32 posted-message queue and nested modal loops on Qt's event loop. Posted
 * messages and quits travel as custom events to a single MessageQueue object. A message is
 * dispatched through the PreTranslateMessage chain, while a quit ends every running loop and stays
 * pending. AfxRunLoop pushes a QEventLoop tagged with its owner so that AfxEndLoop can end it by
 * owner. AfxPaintWithoutMessages processes pending events while holding back posted messages and
 * quits, then posts them again.
 */
#include "platform/win/wndqueue_p.h"
#include "platform/win/wndimpl_p.h"
#include "platform/win/afxwinbridge_p.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>

#include <functional>
#include <utility>
#include <vector>

namespace {

const QEvent::Type kPostedMessage = QEvent::Type(QEvent::User + 0x3A1);
const QEvent::Type kQuitMessage = QEvent::Type(QEvent::User + 0x3A2);

class PostedMessageEvent : public QEvent {
public:
    PostedMessageEvent(const MSG& msg) : QEvent(kPostedMessage), m_msg(msg) {}
    MSG m_msg;
};

class QuitEvent : public QEvent {
public:
    explicit QuitEvent(int nExitCode) : QEvent(kQuitMessage), m_nExitCode(nExitCode) {}
    int m_nExitCode;
};

struct Loop {
    // pOwner only identifies the loop for AfxEndLoop and AfxIsLoopRunning and is never
    // dereferenced.
    const void* pOwner;
    QEventLoop* pLoop;
};

struct QueueState {
    std::vector<Loop> loops;
    // While only painting: the posted messages and quits that came meanwhile, to post again.
    bool bHolding = false;
    std::vector<std::function<void()>> held;
    bool bQuitPosted = false;
    bool bQuitPending = false;
    int nExitCode = 0;
};

QueueState& Queue()
{
    static QueueState state;
    return state;
}

void EndAllLoops()
{
    for (Loop& loop : Queue().loops)
        loop.pLoop->exit(-1);
}

class MessageQueue : public QObject {
public:
    using QObject::QObject;

protected:
    void customEvent(QEvent* pEvent) override
    {
        if (Queue().bHolding) {
            Hold(pEvent);
            return;
        }
        if (pEvent->type() == kPostedMessage) {
            AfxDispatchQueuedMessage(static_cast<PostedMessageEvent*>(pEvent)->m_msg);
        } else if (pEvent->type() == kQuitMessage) {
            Queue().bQuitPending = true;
            Queue().nExitCode = static_cast<QuitEvent*>(pEvent)->m_nExitCode;
            EndAllLoops();
        }
    }

private:
    void Hold(QEvent* pEvent)
    {
        if (pEvent->type() == kPostedMessage) {
            const MSG msg = static_cast<PostedMessageEvent*>(pEvent)->m_msg;
            // The held copies are posted again after the painting pass, in the order they arrived.
            Queue().held.push_back([this, msg] { QCoreApplication::postEvent(this, new PostedMessageEvent(msg)); });
        } else if (pEvent->type() == kQuitMessage) {
            const int nExitCode = static_cast<QuitEvent*>(pEvent)->m_nExitCode;
            Queue().held.push_back([this, nExitCode] { QCoreApplication::postEvent(this, new QuitEvent(nExitCode)); });
        }
    }
};

MessageQueue* TheQueue()
{
    // The queue object is created on first use as a child of qApp, so qApp must exist by then.
    // AfxRunLoop and AfxPaintWithoutMessages call this first to make sure the object exists.
    static MessageQueue* pQueue = new MessageQueue(qApp);
    return pQueue;
}

} // namespace

BOOL AfxPostMessageToWindow(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // This fails for a handle with no window state. The window can still go before delivery, which
    // AfxDispatchQueuedMessage checks for.
    if (!AfxStateOf(hWnd))
        return FALSE;
    QCoreApplication::postEvent(TheQueue(), new PostedMessageEvent(MSG{hWnd, message, wParam, lParam, 0, POINT{0, 0}}));
    return TRUE;
}

void PostQuitMessage(int nExitCode)
{
    // bQuitPosted is set at once, while bQuitPending is set only when the quit is delivered.
    Queue().bQuitPosted = true;
    QCoreApplication::postEvent(TheQueue(), new QuitEvent(nExitCode));
}

BOOL AfxIsQuitPending(int* pnExitCode)
{
    if (pnExitCode)
        *pnExitCode = Queue().nExitCode;
    return Queue().bQuitPending;
}

BOOL AfxIsQuitPosted()
{
    return Queue().bQuitPosted;
}

void AfxResetQuit()
{
    Queue().bQuitPosted = false;
    Queue().bQuitPending = false;
    Queue().nExitCode = 0;
}

int AfxRunLoop(const void* pLoopOwner)
{
    TheQueue();
    int nResult = -1;
    // With a quit already pending, a new loop does not run and returns -1 at once.
    if (!Queue().bQuitPending) {
        QEventLoop loop;
        Queue().loops.push_back(Loop{pLoopOwner, &loop});
        nResult = loop.exec();
        Queue().loops.pop_back();
    }
    // A quit stays pending for every loop, down to the application's own (which uses it up).
    if (Queue().bQuitPending)
        nResult = -1;
    return nResult;
}

void AfxEndLoop(const void* pLoopOwner, int nResult)
{
    // Every loop with this owner is ended, nested ones included.
    for (Loop& loop : Queue().loops)
        if (loop.pOwner == pLoopOwner)
            loop.pLoop->exit(nResult);
}

BOOL AfxIsLoopRunning(const void* pLoopOwner)
{
    for (const Loop& loop : Queue().loops)
        if (loop.pOwner == pLoopOwner)
            return TRUE;
    return FALSE;
}

int AfxExecModalDialog(QDialog* pDialog)
{
    // Finishing the dialog ends its own loop with the dialog's result code.
    QObject::connect(pDialog, &QDialog::finished, pDialog, [pDialog](int nResult) { AfxEndLoop(pDialog, nResult); });
    pDialog->setWindowModality(Qt::ApplicationModal);
    pDialog->show();
    int nResult = AfxRunLoop(pDialog);
    // The connection is removed so that running the same dialog again does not attach a second
    // handler.
    QObject::disconnect(pDialog, &QDialog::finished, pDialog, nullptr);
    pDialog->hide();
    return nResult;
}

int AfxLoopDepth()
{
    return int(Queue().loops.size());
}

void AfxPaintWithoutMessages()
{
    TheQueue();
    Queue().bHolding = true;
    // User input, socket notifiers and X11 timers are excluded, so the pass mainly runs paints and
    // other queued events.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers
                                    | QEventLoop::X11ExcludeTimers);
    Queue().bHolding = false;
    for (const std::function<void()>& post : std::exchange(Queue().held, {}))
        post();
}
