// The file a session hands back for an address: a CStdioFile over the answer's body, read as the
// framework's internet files read (ReadString drops every CR and ends a line at LF).
#pragma once

#include "platform/core/afxstdiofile.h"

#include <string>

class CInternetFile : public CStdioFile {
public:
    // dwErrorAfterBody: the error that cut the body short, thrown by the read that finds nothing more; 0 for a whole body.
    CInternetFile(std::string body, CString strURL, DWORD_PTR dwContext, DWORD dwErrorAfterBody = 0);
    ~CInternetFile() override;

    UINT Read(void* lpBuf, UINT nCount) override;
    // The answer was opened for reading: writes throw CInternetException*.
    void Write(const void* lpBuf, UINT nCount) override;
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    ULONGLONG GetPosition() const override;
    ULONGLONG GetLength() const override;   // the bytes not read yet
    void Close() override;
    void Abort() override;

    LPTSTR ReadString(LPTSTR lpsz, UINT nMax) override;
    BOOL ReadString(CString& rString) override;

    CString GetFilePath() const override { return m_strURL; }

private:
    void CheckReadable() const;
    // At the end of a body that was cut short: throws its error.
    void CheckNotCutShort() const;

    std::string m_body;
    size_t m_nPosition = 0;
    CString m_strURL;
    DWORD_PTR m_dwContext;
    DWORD m_dwErrorAfterBody;
    bool m_bOpen = true;
};

// A file that came back over HTTP, with its status code (an error page is still a file).
class CHttpFile : public CInternetFile {
public:
    CHttpFile(std::string body, CString strURL, DWORD_PTR dwContext, DWORD dwStatusCode, DWORD dwErrorAfterBody = 0)
        : CInternetFile(std::move(body), std::move(strURL), dwContext, dwErrorAfterBody), m_dwStatusCode(dwStatusCode) {}
    BOOL QueryInfoStatusCode(DWORD& dwStatusCode) const
    {
        dwStatusCode = m_dwStatusCode;
        return TRUE;
    }

private:
    DWORD m_dwStatusCode;
};
