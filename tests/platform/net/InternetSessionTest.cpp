#include "platform/afx.h"

#include "LocalHttpServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::vector<std::string> ReadLines(CInternetFile& file)
{
    std::vector<std::string> lines;
    CString line;
    while (file.ReadString(line))
        lines.push_back(line.GetString());
    return lines;
}

// The error an address gives, or 0 when a file came back.
DWORD ErrorOf(const std::string& url)
{
    CInternetSession session("Update", 1, INTERNET_OPEN_TYPE_PRECONFIG);
    try {
        std::unique_ptr<CInternetFile> file(session.OpenURL(url.c_str(), 1, INTERNET_FLAG_TRANSFER_BINARY));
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
    LocalHttpServer server({{"/updatemoeglich.html", HttpResponse("200 OK", "<html>\r\nXXX7XXX\n\r\nletzte Zeile")}});
    CInternetSession session("Update", 1, INTERNET_OPEN_TYPE_PRECONFIG);
    std::unique_ptr<CInternetFile> file(session.OpenURL(server.Url("/updatemoeglich.html").c_str(), 1, INTERNET_FLAG_TRANSFER_BINARY));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(ReadLines(*file), (std::vector<std::string>{"<html>", "XXX7XXX", "", "letzte Zeile"}));
    file->Close();
    session.Close();
}

TEST(InternetSession, AnErrorPageStillComesBackAsAFile)
{
    LocalHttpServer server({{"/fehlt.html", HttpResponse("404 Not Found", "<h1>Nicht gefunden</h1>\r\n")}});
    CInternetSession session("Update");
    std::unique_ptr<CInternetFile> file(session.OpenURL(server.Url("/fehlt.html").c_str()));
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
    LocalHttpServer silent({});
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort()) + "/", DWORD(ERROR_INTERNET_CANNOT_CONNECT)},
        {silent.Url("/schweigt.html"), DWORD(ERROR_INTERNET_TIMEOUT)},
        {"ftp://127.0.0.1/datei", DWORD(ERROR_INTERNET_UNRECOGNIZED_SCHEME)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf(c.url), c.dwError) << c.url;
}
