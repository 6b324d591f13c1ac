/*
 * Runs a loopback HTTP server on a background thread: it reads each request's head, looks up the
 * request target in a fixed map and sends the stored bytes. The constructor binds a free port,
 * listens, then starts Serve. The destructor sets the stop flag, joins the thread and only then
 * closes the listener. Connections whose path has no answer, or whose answer asks to be held, stay
 * open until Serve ends.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace {

int ListenOnLoopback(int& port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port stays 0, so bind picks a free one and getsockname reads back which port it chose.
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

} // namespace

LocalHttpServer::LocalHttpServer(std::map<std::string, LocalHttpAnswer> responses) : m_responses(std::move(responses))
{
    m_listener = ListenOnLoopback(m_port);
    ::listen(m_listener, 8);
    m_thread = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer()
{
    m_stop = true;
    m_thread.join();
    ::close(m_listener);
}

std::string LocalHttpServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

int LocalHttpServer::UnusedPort()
{
    // The socket is bound but never listens, so the returned port refuses connections.
    int port = 0;
    ::close(ListenOnLoopback(port));
    return port;
}

void LocalHttpServer::Serve()
{
    std::vector<int> held;
    while (!m_stop) {
        pollfd waiting {m_listener, POLLIN, 0};
        // The 50 ms poll timeout lets the loop recheck m_stop, so the destructor's join waits
        // about that long once any current request is done.
        if (::poll(&waiting, 1, 50) <= 0)
            continue;
        int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        std::string request;
        char buffer[1024];
        // Only the head is read, up to the blank line; a closed or failing connection ends the
        // read early.
        while (request.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            request.append(buffer, size_t(n));
        }
        // The target lies between the first two spaces, e.g. "GET /a HTTP/1.1" gives "/a".
        size_t pathStart = request.find(' ') + 1;
        std::string path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);
        auto it = m_responses.find(path);
        if (it != m_responses.end())
            ::send(client, it->second.raw.data(), it->second.raw.size(), MSG_NOSIGNAL);
        if (it == m_responses.end() || it->second.bHoldOpen)
            held.push_back(client);
        else
            ::close(client);
    }
    // Held connections close only here, so their clients see no reply until the server stops.
    for (int client : held)
        ::close(client);
}

std::string HttpResponse(const char* pszStatus, const std::string& body)
{
    return std::string("HTTP/1.1 ") + pszStatus + "\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(body.size())
        + "\r\nConnection: close\r\n\r\n" + body;
}
