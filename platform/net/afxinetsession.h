// HTTP reads with the shapes of the framework's internet classes: a session opens an address and
// hands back a file to read line by line; failures come as CInternetException*.
#pragma once

#include "platform/net/afxinetexcept.h"
#include "platform/net/afxinetfile.h"

#define INTERNET_OPEN_TYPE_PRECONFIG 0
#define INTERNET_OPEN_TYPE_DIRECT 1
#define INTERNET_OPEN_TYPE_PROXY 3
#define PRE_CONFIG_INTERNET_ACCESS INTERNET_OPEN_TYPE_PRECONFIG

#define INTERNET_FLAG_RELOAD 0x80000000
#define INTERNET_FLAG_DONT_CACHE 0x04000000
#define INTERNET_FLAG_TRANSFER_ASCII 0x00000001
#define INTERNET_FLAG_TRANSFER_BINARY 0x00000002

class CInternetSession {
public:
    explicit CInternetSession(LPCTSTR pstrAgent = NULL, DWORD_PTR dwContext = 1, DWORD dwAccessType = PRE_CONFIG_INTERNET_ACCESS,
                              LPCTSTR pstrProxyName = NULL, LPCTSTR pstrProxyBypass = NULL, DWORD dwFlags = 0);
    virtual ~CInternetSession();

    // Reads the whole answer before it returns (connect time-out and overall time-out of a few
    // seconds), so the caller's reads never block; throws CInternetException* when nothing came back.
    // A body cut short by an error or the time-out still comes back: its reads give what came, and
    // the read after that throws the error. A body is read up to 1 MiB, the rest is dropped.
    // Extra request headers are not sent. An HTTP address gives a CHttpFile.
    CStdioFile* OpenURL(LPCTSTR pstrURL, DWORD_PTR dwContext = 1, DWORD dwFlags = INTERNET_FLAG_TRANSFER_ASCII,
                           LPCTSTR pstrHeaders = NULL, DWORD dwHeadersLength = 0);
    virtual void Close();

private:
    CString m_strAgent;
    DWORD m_dwAccessType;
    CString m_strProxy;
    CString m_strProxyBypass;
};
