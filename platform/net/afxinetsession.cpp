/*
 * Fetches an http or https address with curl in one blocking call and gathers the body in memory
 * through a write callback, up to a cap. The result comes back as a CHttpFile. Curl result codes
 * are turned into the framework's internet error numbers. A failure with no bytes received throws;
 * a failure after some bytes hands the bytes and the pending error to the file together. The
 * session only keeps the agent and proxy settings, and Close does nothing.
 */
#include "platform/net/afxinetsession.h"

#include "platform/net/afxcurl_p.h"

#include <cstring>

namespace {

const long kConnectTimeoutMs = 3000;
const long kOverallTimeoutMs = 6000;
// 1 << 20 is 1,048,576 bytes.
const size_t kLongestBody = size_t(1) << 20; // a huge answer must not hold up the caller

struct Reception {
    std::string body;
    bool bCapped = false;
};

// Curl write callback that appends to the Reception passed as userdata. It returns fewer bytes
// than offered once the cap is reached, which makes curl stop with CURLE_WRITE_ERROR. For example,
// with 1,048,000 bytes stored and a 1,000-byte chunk, room is 576: those 576 are appended, bCapped
// is set and 576 is returned.
size_t AppendBody(char* data, size_t size, size_t count, void* userdata)
{
    auto* reception = static_cast<Reception*>(userdata);
    size_t n = size * count;
    size_t room = kLongestBody - reception->body.size();
    if (n <= room) {
        reception->body.append(data, n);
        return n;
    }
    // The rest is dropped: a short count ends the transfer.
    reception->body.append(data, room);
    reception->bCapped = true;
    return room;
}

// Any curl code not listed below becomes ERROR_INTERNET_INTERNAL_ERROR.
DWORD InternetErrorOf(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return ERROR_INTERNET_NAME_NOT_RESOLVED;
    case CURLE_COULDNT_CONNECT:
        return ERROR_INTERNET_CANNOT_CONNECT;
    case CURLE_OPERATION_TIMEDOUT:
        return ERROR_INTERNET_TIMEOUT;
    case CURLE_UNSUPPORTED_PROTOCOL:
        return ERROR_INTERNET_UNRECOGNIZED_SCHEME;
    case CURLE_URL_MALFORMAT:
        return ERROR_INTERNET_INVALID_URL;
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return ERROR_INTERNET_CONNECTION_RESET;
    default:
        return ERROR_INTERNET_INTERNAL_ERROR;
    }
}

bool IsHttpAddress(const char* pszURL)
{
    return strncasecmp(pszURL, "http://", 7) == 0 || strncasecmp(pszURL, "https://", 8) == 0;
}

} // namespace

CInternetSession::CInternetSession(LPCTSTR pstrAgent, DWORD_PTR, DWORD dwAccessType, LPCTSTR pstrProxyName,
                                   LPCTSTR pstrProxyBypass, DWORD)
    : m_strAgent(pstrAgent), m_dwAccessType(dwAccessType), m_strProxy(pstrProxyName), m_strProxyBypass(pstrProxyBypass)
{
}

CInternetSession::~CInternetSession()
{
    Close();
}

void CInternetSession::Close() {}

CStdioFile* CInternetSession::OpenURL(LPCTSTR pstrURL, DWORD_PTR dwContext, DWORD, LPCTSTR, DWORD)
{
    if (!pstrURL || !IsHttpAddress(pstrURL))
        throw new CInternetException(ERROR_INTERNET_UNRECOGNIZED_SCHEME, dwContext);
    // When the library cannot be loaded, pCurl is null and the call ends as an internal error,
    // like a failed easy_init.
    const AfxCurl* pCurl = AfxLoadCurl();
    CURL* curl = pCurl ? pCurl->easy_init() : nullptr;
    if (!curl)
        throw new CInternetException(ERROR_INTERNET_INTERNAL_ERROR, dwContext);
    Reception reception;
    pCurl->easy_setopt(curl, CURLOPT_URL, pstrURL);
    // The redirect list is limited as well, so following a Location header cannot leave http and
    // https.
    pCurl->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    pCurl->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    pCurl->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    // Time-outs are handled without signals, which matters in a program with several threads.
    pCurl->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    pCurl->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    pCurl->easy_setopt(curl, CURLOPT_TIMEOUT_MS, kOverallTimeoutMs);
    pCurl->easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    pCurl->easy_setopt(curl, CURLOPT_WRITEDATA, &reception);
    if (!m_strAgent.IsEmpty())
        pCurl->easy_setopt(curl, CURLOPT_USERAGENT, m_strAgent.GetString());
    // Preconfigured access is the environment's proxy settings, which curl reads itself.
    if (m_dwAccessType == INTERNET_OPEN_TYPE_DIRECT) {
        // An empty proxy string tells curl to use no proxy, not even one from the environment.
        pCurl->easy_setopt(curl, CURLOPT_PROXY, "");
    } else if (m_dwAccessType == INTERNET_OPEN_TYPE_PROXY) {
        pCurl->easy_setopt(curl, CURLOPT_PROXY, m_strProxy.GetString());
        pCurl->easy_setopt(curl, CURLOPT_NOPROXY, m_strProxyBypass.GetString());
    }
    CURLcode code = pCurl->easy_perform(curl);
    // Stays 0 when no response line arrived.
    long status = 0;
    pCurl->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // The handle is released before either throw or return, so no path leaks it.
    pCurl->easy_cleanup(curl);
    // A write error caused only by the cap counts as a full success.
    if (code == CURLE_WRITE_ERROR && reception.bCapped)
        code = CURLE_OK;
    // What came before an error is still the caller's to read; the error comes with the read after it.
    if (code != CURLE_OK && reception.body.empty())
        throw new CInternetException(InternetErrorOf(code), dwContext);
    // The last argument is the error the file reports after its data; it is 0 on success.
    return new CHttpFile(std::move(reception.body), pstrURL, dwContext, DWORD(status),
                         code == CURLE_OK ? 0 : InternetErrorOf(code));
}
