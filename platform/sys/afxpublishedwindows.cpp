#include "platform/sys/afxpublishedwindows_p.h"

#include "platform/sys/afxwinstore_p.h"
#include "platform/win/afxwin.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// One posted message on the wire: window id, message, wParam, lParam (host byte order, same machine).
struct WireMessage {
    uint64_t windowId;
    uint32_t message;
    uint32_t reserved;
    uint64_t wParam;
    int64_t lParam;
};
static_assert(sizeof(WireMessage) == 32, "fixed wire size");

// ---- our own windows: published entries and the socket that receives messages for them

std::map<uint64_t, AfxWindowEntry>& Published()
{
    static std::map<uint64_t, AfxWindowEntry> published;
    return published;
}

// Delivers the whole messages that arrived and keeps the rest for the next read.
void DeliverArrived(std::string& bytes)
{
    size_t nDone = 0;
    for (; bytes.size() - nDone >= sizeof(WireMessage); nDone += sizeof(WireMessage)) {
        WireMessage wire {};
        std::memcpy(&wire, bytes.data() + nDone, sizeof wire);
        // Only to a window that is still published: a stale handle must not reach a reused address.
        if (Published().count(wire.windowId))
            ::PostMessage(reinterpret_cast<HWND>(uintptr_t(wire.windowId)), wire.message, WPARAM(wire.wParam), LPARAM(wire.lParam));
    }
    bytes.erase(0, nDone);
}

// A connection of another process, read as its bytes come, until it closes.
void ReadConnection(int fd, QObject* pServer)
{
    auto* pNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, pServer);
    auto bytes = std::make_shared<std::string>();
    QObject::connect(pNotifier, &QSocketNotifier::activated, [fd, pNotifier, bytes] {
        char buffer[512];
        ssize_t nRead;
        while ((nRead = ::recv(fd, buffer, sizeof buffer, 0)) > 0)
            bytes->append(buffer, size_t(nRead));
        DeliverArrived(*bytes);
        if (nRead == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            pNotifier->setEnabled(false);
            pNotifier->deleteLater();
            ::close(fd);
        }
    });
}

// The socket other processes post this one's windows messages to, served by the message loop.
// Plain POSIX: Qt's own local server would load Qt's network library and its Kerberos libraries
// into every program at its start.
void EnsureMessageServer()
{
    static int listening = -1;
    static QSocketNotifier* pServer = nullptr;
    if (listening >= 0)
        return;
    const std::string path = AfxMessageSocketPath(AfxOwnProcessToken());
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listening < 0)
        return;
    ::unlink(path.c_str());
    if (::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(listening, 16) != 0)
        return;
    pServer = new QSocketNotifier(listening, QSocketNotifier::Read);
    QObject::connect(pServer, &QSocketNotifier::activated, [] {
        int fd;
        while ((fd = ::accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0)
            ReadConnection(fd, pServer);
    });
}

// ---- windows of other processes: handles that can never be pointers of this process

const uintptr_t kForeignTag = uintptr_t(0x4F52) << 48;   // above every user-space address

struct ForeignKey {
    std::string processToken;
    uint64_t windowId;
};

std::vector<ForeignKey>& ForeignHandles()
{
    static std::vector<ForeignKey> handles;
    return handles;
}

HWND HandleFor(const AfxWindowEntry& entry)
{
    std::vector<ForeignKey>& handles = ForeignHandles();
    for (size_t i = 0; i < handles.size(); ++i) {
        if (handles[i].processToken == entry.processToken && handles[i].windowId == entry.windowId)
            return reinterpret_cast<HWND>(kForeignTag | i);
    }
    handles.push_back({entry.processToken, entry.windowId});
    return reinterpret_cast<HWND>(kForeignTag | (handles.size() - 1));
}

const ForeignKey* KeyOf(HWND hWnd)
{
    uintptr_t value = reinterpret_cast<uintptr_t>(hWnd);
    if ((value & ~uintptr_t(0xFFFFFFFFFFFF)) != kForeignTag)
        return nullptr;
    size_t index = value & 0xFFFFFFFFFFFF;
    return index < ForeignHandles().size() ? &ForeignHandles()[index] : nullptr;
}

bool ReadForeign(HWND hWnd, AfxWindowEntry& entry)
{
    const ForeignKey* key = KeyOf(hWnd);
    return key && AfxReadLiveWindowEntry(key->processToken, key->windowId, entry);
}

bool SendToProcess(const std::string& processToken, const WireMessage& wire)
{
    std::string path = AfxMessageSocketPath(processToken);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool sent = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
        && ::send(fd, &wire, sizeof wire, MSG_NOSIGNAL) == ssize_t(sizeof wire);
    ::close(fd);
    return sent;
}

} // namespace

void AfxPublishTopLevelWindow(HWND hWnd, const CString& strTitle, BOOL bIconic)
{
    EnsureMessageServer();
    AfxWindowEntry entry {AfxOwnProcessToken(), uint64_t(reinterpret_cast<uintptr_t>(hWnd)), strTitle.str(), bIconic != FALSE};
    if (AfxWriteWindowEntry(entry))
        Published()[entry.windowId] = entry;
}

void AfxWithdrawTopLevelWindow(HWND hWnd)
{
    uint64_t windowId = reinterpret_cast<uintptr_t>(hWnd);
    if (Published().erase(windowId))
        AfxRemoveWindowEntry(AfxOwnProcessToken(), windowId);
}

BOOL AfxIsForeignWindow(HWND hWnd)
{
    return KeyOf(hWnd) != nullptr;
}

HWND AfxFindForeignWindow(const char* pszTitle)
{
    if (!pszTitle)
        return nullptr;
    for (const AfxWindowEntry& entry : AfxListLiveWindowEntries()) {
        if (entry.processToken != AfxOwnProcessToken() && entry.title == pszTitle)
            return HandleFor(entry);
    }
    return nullptr;
}

BOOL AfxIsForeignWindowAlive(HWND hWnd)
{
    AfxWindowEntry entry;
    return ReadForeign(hWnd, entry);
}

BOOL AfxIsForeignWindowIconic(HWND hWnd)
{
    AfxWindowEntry entry;
    return ReadForeign(hWnd, entry) && entry.iconic;
}

CString AfxGetForeignWindowText(HWND hWnd)
{
    AfxWindowEntry entry;
    return ReadForeign(hWnd, entry) ? CString(entry.title) : CString();
}

BOOL AfxPostForeignMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    AfxWindowEntry entry;
    if (!ReadForeign(hWnd, entry))
        return FALSE;
    return SendToProcess(entry.processToken, {entry.windowId, message, 0, uint64_t(wParam), int64_t(lParam)});
}

BOOL AfxShowForeignWindow(HWND hWnd, int nCmdShow)
{
    AfxWindowEntry entry;
    if (!ReadForeign(hWnd, entry))
        return FALSE;
    // Another process's window is moved by the system command its own window procedure handles.
    WPARAM command = SC_RESTORE;
    switch (nCmdShow) {
    case SW_HIDE:
        return FALSE;
    case SW_SHOWMINIMIZED: case SW_MINIMIZE: case SW_SHOWMINNOACTIVE:
        command = SC_MINIMIZE;
        break;
    case SW_MAXIMIZE:
        command = SC_MAXIMIZE;
        break;
    default:
        if (!entry.iconic)
            return TRUE;
    }
    return AfxPostForeignMessage(hWnd, WM_SYSCOMMAND, command, 0);
}
