// HTTP reads with the shapes of the framework's internet classes: a session opens an address and
// hands back a file to read line by line; failures come as CInternetException*.
#pragma once

#include "core/afxstr.h"

#include <string>

#define INTERNET_OPEN_TYPE_PRECONFIG 0
#define INTERNET_OPEN_TYPE_DIRECT 1
#define INTERNET_OPEN_TYPE_PROXY 3
#define PRE_CONFIG_INTERNET_ACCESS INTERNET_OPEN_TYPE_PRECONFIG

#define INTERNET_FLAG_RELOAD 0x80000000
#define INTERNET_FLAG_DONT_CACHE 0x04000000
#define INTERNET_FLAG_TRANSFER_ASCII 0x00000001
#define INTERNET_FLAG_TRANSFER_BINARY 0x00000002

#define ERROR_INTERNET_TIMEOUT 12002L
#define ERROR_INTERNET_INTERNAL_ERROR 12004L
#define ERROR_INTERNET_INVALID_URL 12005L
#define ERROR_INTERNET_UNRECOGNIZED_SCHEME 12006L
#define ERROR_INTERNET_NAME_NOT_RESOLVED 12007L
#define ERROR_INTERNET_CANNOT_CONNECT 12029L
#define ERROR_INTERNET_CONNECTION_RESET 12031L

class CInternetException {
public:
    explicit CInternetException(DWORD dwError, DWORD_PTR dwContext = 1) : m_dwError(dwError), m_dwContext(dwContext) {}
    virtual ~CInternetException() = default;
    // Thrown as a pointer, as the framework does: the catcher deletes it.
    void Delete() { delete this; }

    DWORD m_dwError;
    DWORD_PTR m_dwContext;
};

// The body of a response, read as the framework's text file reads: ReadString strips LF or CR LF.
class CInternetFile {
public:
    CInternetFile(std::string body, CString strURL);
    virtual ~CInternetFile() = default;

    BOOL ReadString(CString& rString);
    UINT Read(void* lpBuf, UINT nCount);
    virtual void Close();
    CString GetFileURL() const { return m_strURL; }

private:
    std::string m_body;
    size_t m_nPosition = 0;
    CString m_strURL;
    bool m_bOpen = true;
};

// A file that came back over HTTP, with its status code (an error page is still a file).
class CHttpFile : public CInternetFile {
public:
    CHttpFile(std::string body, CString strURL, DWORD dwStatusCode)
        : CInternetFile(std::move(body), std::move(strURL)), m_dwStatusCode(dwStatusCode) {}
    BOOL QueryInfoStatusCode(DWORD& dwStatusCode) const
    {
        dwStatusCode = m_dwStatusCode;
        return TRUE;
    }

private:
    DWORD m_dwStatusCode;
};

class CInternetSession {
public:
    explicit CInternetSession(LPCTSTR pstrAgent = NULL, DWORD_PTR dwContext = 1, DWORD dwAccessType = PRE_CONFIG_INTERNET_ACCESS,
                              LPCTSTR pstrProxyName = NULL, LPCTSTR pstrProxyBypass = NULL, DWORD dwFlags = 0);
    virtual ~CInternetSession();

    // Reads the whole answer before it returns (connect time-out and overall time-out of a few
    // seconds), so the caller's reads never block; throws CInternetException* when nothing came back.
    // Extra request headers are not sent.
    CInternetFile* OpenURL(LPCTSTR pstrURL, DWORD_PTR dwContext = 1, DWORD dwFlags = INTERNET_FLAG_TRANSFER_ASCII,
                           LPCTSTR pstrHeaders = NULL, DWORD dwHeadersLength = 0);
    virtual void Close();

private:
    CString m_strAgent;
    DWORD m_dwAccessType;
    CString m_strProxy;
    CString m_strProxyBypass;
};
