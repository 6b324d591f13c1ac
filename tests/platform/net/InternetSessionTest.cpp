/*
 * Checks how files opened over HTTP are read and how they fail. `CInternetSession::OpenURL` is
 * pointed at a `LocalHttpServer` and hands back a `CStdioFile`; for http this is a `CHttpFile`.
 * Other tests build a `CHttpFile` straight from a body string, a context and a status, and
 * optionally an error, to test line splitting and the read at the end. Failures arrive as thrown
 * `CInternetException` pointers carrying `m_dwError` and `m_dwContext`. Each catch copies those
 * fields before calling `Delete`.
 */
#include "platform/afx.h"

#include "LocalHttpServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Through the CStdioFile the session hands back, as the caller holds it.
std::vector<std::string> ReadLines(CStdioFile& file)
{
    // Collects lines until `ReadString` returns false; each line comes back without its line end.
    std::vector<std::string> lines;
    CString line;
    while (file.ReadString(line))
        lines.push_back(line.GetString());
    return lines;
}

// The error an address gives, or 0 when a file came back.
DWORD ErrorOf(const std::string& url)
{
    // A fresh session per address, so one failure cannot leave state behind for the next case.
    CInternetSession session("Update", 1, INTERNET_OPEN_TYPE_PRECONFIG);
    try {
        // Success only needs the file to exist; the `unique_ptr` deletes it again before 0 is
        // returned.
        std::unique_ptr<CStdioFile> file(session.OpenURL(url.c_str(), 1, INTERNET_FLAG_TRANSFER_BINARY));
        return 0;
    } catch (CInternetException* e) {
        DWORD dwError = e->m_dwError;
        e->Delete();
        return dwError;
    }
}

} // namespace

TEST(InternetSession, ReadsThePageLineByLineWithoutLineEnds)
{
    // The body mixes a CRLF, a lone LF and an empty line, and ends in a line with no terminator.
    LocalHttpServer server({{"/updatemoeglich.html", HttpResponse("200 OK", "<html>\r\nXXX7XXX\n\r\nletzte Zeile")}});
    CInternetSession session("Update", 1, INTERNET_OPEN_TYPE_PRECONFIG);
    std::unique_ptr<CStdioFile> file(session.OpenURL(server.Url("/updatemoeglich.html").c_str(), 1, INTERNET_FLAG_TRANSFER_BINARY));
    ASSERT_NE(file, nullptr);
    // The empty line comes back as "", and the unterminated last line is still returned.
    EXPECT_EQ(ReadLines(*file), (std::vector<std::string>{"<html>", "XXX7XXX", "", "letzte Zeile"}));
    file->Close();
    session.Close();
}

TEST(InternetSession, AnErrorPageStillComesBackAsAFile)
{
    LocalHttpServer server({{"/fehlt.html", HttpResponse("404 Not Found", "<h1>Nicht gefunden</h1>\r\n")}});
    CInternetSession session("Update");
    // An HTTP error status is not a failure here: `OpenURL` still returns a file holding the error
    // page.
    std::unique_ptr<CStdioFile> file(session.OpenURL(server.Url("/fehlt.html").c_str()));
    // `OpenURL` is typed as returning `CStdioFile`; the cast to `CHttpFile` is needed for
    // `QueryInfoStatusCode`.
    auto* httpFile = dynamic_cast<CHttpFile*>(file.get());
    ASSERT_NE(httpFile, nullptr);
    DWORD dwStatus = 0;
    EXPECT_TRUE(httpFile->QueryInfoStatusCode(dwStatus));
    EXPECT_EQ(dwStatus, 404u);
    EXPECT_EQ(ReadLines(*file), (std::vector<std::string>{"<h1>Nicht gefunden</h1>"}));
}

TEST(InternetSession, FailuresAreInternetExceptions)
{
    struct Case {
        std::string url;
        DWORD dwError;
    };
    // A server given no answers; the expectation below is a time-out for an address on it.
    LocalHttpServer silent({});
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort()) + "/", DWORD(ERROR_INTERNET_CANNOT_CONNECT)},
        {silent.Url("/schweigt.html"), DWORD(ERROR_INTERNET_TIMEOUT)},
        {"ftp://127.0.0.1/datei", DWORD(ERROR_INTERNET_UNRECOGNIZED_SCHEME)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf(c.url), c.dwError) << c.url;
}

// The update check keeps whatever text came before the connection broke or the time ran out.
TEST(InternetSession, ABodyCutShortComesBackAndTheReadAfterItFails)
{
    struct Case {
        const char* what;
        bool bHoldOpen;
        DWORD dwError;
    };
    // A raw response that promises 1000 bytes but sends only the 13 bytes "XXX7XXX\r\nhalb", so
    // the body is cut short.
    const std::string cutShort = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\nXXX7XXX\r\nhalb";
    const Case cases[] = {
        {"connection closed", false, DWORD(ERROR_INTERNET_CONNECTION_RESET)},
        {"time-out", true, DWORD(ERROR_INTERNET_TIMEOUT)},
    };
    for (const Case& c : cases) {
        // `bHoldOpen` keeps the socket open, so the read waits until the time-out; otherwise the
        // server closes it and the read sees a reset.
        LocalHttpServer server({{"/updatemoeglich.html", LocalHttpAnswer(cutShort, c.bHoldOpen)}});
        CInternetSession session("Update", 1, INTERNET_OPEN_TYPE_PRECONFIG);
        // Context 7 given here must come back in the exception's `m_dwContext`.
        std::unique_ptr<CStdioFile> file(session.OpenURL(server.Url("/updatemoeglich.html").c_str(), 7, INTERNET_FLAG_TRANSFER_BINARY));
        ASSERT_NE(file, nullptr) << c.what;
        std::vector<std::string> lines;
        DWORD dwError = 0;
        DWORD_PTR dwContext = 0;
        try {
            CString line;
            while (file->ReadString(line))
                lines.push_back(line.GetString());
        } catch (CInternetException* e) {
            dwError = e->m_dwError;
            dwContext = e->m_dwContext;
            e->Delete();
        }
        // Both lines arrive, the partial "halb" too; the exception comes only from the read after
        // them.
        EXPECT_EQ(lines, (std::vector<std::string>{"XXX7XXX", "halb"})) << c.what;
        EXPECT_EQ(dwError, c.dwError) << c.what;
        EXPECT_EQ(dwContext, 7u) << c.what;
    }
}

TEST(InternetSession, ABodyIsReadUpToOneMebibyteAndTheRestDropped)
{
    // 1023 characters plus an LF make 1024 bytes, so 3 * 1024 lines make 3 MiB.
    std::string line(1023, 'x');
    line += '\n';
    std::string body;
    for (int i = 0; i < 3 * 1024; ++i)
        body += line;
    // Index 1048575 is the last byte inside the first MiB; marking it proves the cut falls exactly
    // there and not one byte early.
    body[1024 * 1024 - 1] = 'y';
    LocalHttpServer server({{"/gross.html", HttpResponse("200 OK", body)}});
    CInternetSession session("Update");
    std::unique_ptr<CStdioFile> file(session.OpenURL(server.Url("/gross.html").c_str(), 1, INTERNET_FLAG_TRANSFER_BINARY));
    ASSERT_NE(file, nullptr);
    std::string read;
    char buffer[65536];
    // `Read` returns 0 at the end; the loop keeps no count of its own.
    for (UINT n; (n = file->Read(buffer, sizeof buffer)) > 0;)
        read.append(buffer, n);
    // Only the first 1048576 bytes are delivered; the rest is dropped without an error.
    EXPECT_EQ(read.size(), size_t(1024 * 1024));
    EXPECT_EQ(read, body.substr(0, 1024 * 1024));
}

// Internet files have no text mode: every CR goes, LF ends a line, and a body ending in a lone CR
// gives no last line.
TEST(InternetFile, ReadStringSplitsAtLineFeedsAndDropsEveryCarriageReturn)
{
    struct Case {
        std::string body;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"eine Zeile", {"eine Zeile"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n\r\nc", {"a", "b", "", "c"}},
        {"XXX\r7\rXXX\n", {"XXX7XXX"}},
        {"a\n\r", {"a"}},
        {"\n\n", {"", ""}},
        {std::string(300, 'x').append("\r\ny"), {std::string(300, 'x'), "y"}},
    };
    for (const Case& c : cases) {
        // Arguments are body, address, context and status; no error is given, so the end of the
        // body just ends the reads.
        CHttpFile file(c.body, "http://127.0.0.1/", 1, 200);
        EXPECT_EQ(ReadLines(file), c.lines) << c.body;
    }
}

// A connection broken after the body fails the first read that finds nothing more, through either
// read, even when only CRs were left after the last line.
TEST(InternetFile, TheReadAtTheEndOfABodyCutShortFails)
{
    const std::string bodies[] = {"", "\r", "a\n\r", "a\r\r", "XXX7XXX\n", "halb"};
    for (const std::string& body : bodies) {
        for (bool bBufferRead : {false, true}) {
            // The fifth argument is the error that a read finding nothing more must raise instead
            // of reporting the end.
            CHttpFile file(body, "http://127.0.0.1/", 1, 200, ERROR_INTERNET_TIMEOUT);
            CStdioFile& stdio = file;
            DWORD dwError = 0;
            try {
                CString line;
                char buffer[8];
                // Both read forms loop until they report the end; the test passes only if one of
                // them throws first.
                while (bBufferRead ? stdio.ReadString(buffer, sizeof buffer) != nullptr : stdio.ReadString(line)) {
                }
            } catch (CInternetException* e) {
                dwError = e->m_dwError;
                e->Delete();
            }
            EXPECT_EQ(dwError, DWORD(ERROR_INTERNET_TIMEOUT)) << "\"" << body << "\" buffer read: " << bBufferRead;
        }
    }
}

TEST(InternetFile, TheBufferReadKeepsTheLineFeedAndStopsAtTheBufferSize)
{
    // A 4-byte buffer takes at most three characters and the terminating NUL.
    CHttpFile file("ab\r\ncdefg", "http://127.0.0.1/", 1, 200);
    char buffer[4];
    CStdioFile& stdio = file;
    ASSERT_NE(stdio.ReadString(buffer, sizeof buffer), nullptr);
    // Taken with the next call, this shows the CR still counts toward the three characters: "ab\r"
    // loses its CR and gives "ab", then "\n" follows with its LF kept.
    EXPECT_STREQ(buffer, "ab");
    ASSERT_NE(stdio.ReadString(buffer, sizeof buffer), nullptr);
    EXPECT_STREQ(buffer, "\n");
    ASSERT_NE(stdio.ReadString(buffer, sizeof buffer), nullptr);
    EXPECT_STREQ(buffer, "cde");
    ASSERT_NE(stdio.ReadString(buffer, sizeof buffer), nullptr);
    EXPECT_STREQ(buffer, "fg");
    // With no error given, the end of the body gives `nullptr` rather than an exception.
    EXPECT_EQ(stdio.ReadString(buffer, sizeof buffer), nullptr);
}

TEST(InternetFile, WritesAndReadsAfterCloseThrowInternetExceptions)
{
    struct Case {
        const char* what;
        std::function<void(CStdioFile&)> call;
        DWORD dwError;
    };
    const Case cases[] = {
        {"write", [](CStdioFile& f) { f.WriteString("x"); }, DWORD(ERROR_INTERNET_INCORRECT_HANDLE_TYPE)},
        {"read after close", [](CStdioFile& f) { f.Close(); CString s; f.ReadString(s); }, DWORD(ERROR_INVALID_HANDLE)},
    };
    for (const Case& c : cases) {
        CHttpFile file("body", "http://127.0.0.1/", 7, 200);
        DWORD dwError = 0;
        DWORD_PTR dwContext = 0;
        try {
            c.call(file);
        } catch (CInternetException* e) {
            dwError = e->m_dwError;
            dwContext = e->m_dwContext;
            e->Delete();
        }
        EXPECT_EQ(dwError, c.dwError) << c.what;
        // The context from the constructor, 7, is carried into each exception.
        EXPECT_EQ(dwContext, 7u) << c.what;
    }
}
