// A small HTTP server on 127.0.0.1 for the tests: answers each path with a canned response,
// or holds the connection open without answering.
#pragma once

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <utility>

// What the server sends for a path (status line, headers, body), after which it closes the
// connection or holds it open without sending more.
struct LocalHttpAnswer {
    LocalHttpAnswer(std::string raw, bool bHoldOpen = false) : raw(std::move(raw)), bHoldOpen(bHoldOpen) {}
    std::string raw;
    bool bHoldOpen;
};

class LocalHttpServer {
public:
    // The answer for each path; other paths are never answered.
    explicit LocalHttpServer(std::map<std::string, LocalHttpAnswer> responses);
    ~LocalHttpServer();
    std::string Url(const std::string& path) const;
    // A port on 127.0.0.1 where nothing listens.
    static int UnusedPort();

private:
    void Serve();

    int m_listener = -1;
    int m_port = 0;
    std::map<std::string, LocalHttpAnswer> m_responses;
    std::atomic<bool> m_stop {false};
    std::thread m_thread;
};

// "HTTP/1.1 <status>" with a body and its length.
std::string HttpResponse(const char* pszStatus, const std::string& body);
