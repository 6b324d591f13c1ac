/*
 * Implements an in-memory file over a downloaded body. Read, Seek and the ReadString calls move
 * one position through the string, and Write always throws. Close and Abort only mark the file
 * closed, after which reads and seeks throw ERROR_INVALID_HANDLE. A nonzero dwErrorAfterBody is
 * thrown by reads made at the end of the body, so a cut-short download shows up where the reader
 * reaches it.
 */
#include "platform/net/afxinetfile.h"
#include "platform/net/afxinetexcept.h"

#include <algorithm>
#include <cstring>

CInternetFile::CInternetFile(std::string body, CString strURL, DWORD_PTR dwContext, DWORD dwErrorAfterBody)
    : m_body(std::move(body)), m_strURL(std::move(strURL)), m_dwContext(dwContext), m_dwErrorAfterBody(dwErrorAfterBody)
{
    m_strFileName = m_strURL;
}

CInternetFile::~CInternetFile() = default;

void CInternetFile::CheckReadable() const
{
    if (!m_bOpen)
        throw new CInternetException(ERROR_INVALID_HANDLE, m_dwContext);
}

void CInternetFile::CheckNotCutShort() const
{
    // The error fires only once the whole body is consumed: with a 100-byte body, the read after
    // all 100 bytes throws.
    if (m_dwErrorAfterBody && m_nPosition >= m_body.size())
        throw new CInternetException(m_dwErrorAfterBody, m_dwContext);
}

UINT CInternetFile::Read(void* lpBuf, UINT nCount)
{
    CheckReadable();
    // A zero-byte read never throws the cut-short error.
    if (nCount > 0)
        CheckNotCutShort();
    // Seek keeps the position within the body, so the subtraction cannot wrap.
    size_t n = std::min(size_t(nCount), m_body.size() - m_nPosition);
    std::memcpy(lpBuf, m_body.data() + m_nPosition, n);
    m_nPosition += n;
    return UINT(n);
}

void CInternetFile::Write(const void*, UINT)
{
    throw new CInternetException(ERROR_INTERNET_INCORRECT_HANDLE_TYPE, m_dwContext);
}

ULONGLONG CInternetFile::Seek(LONGLONG lOff, UINT nFrom)
{
    CheckReadable();
    // Any nFrom other than begin or current counts from the end.
    LONGLONG base = nFrom == begin ? 0 : nFrom == current ? LONGLONG(m_nPosition) : LONGLONG(m_body.size());
    // The position is clamped to the body: Seek(-5, begin) gives 0, and Seek(10, end) on a
    // 100-byte body gives 100.
    m_nPosition = size_t(std::clamp<LONGLONG>(base + lOff, 0, LONGLONG(m_body.size())));
    return m_nPosition;
}

ULONGLONG CInternetFile::GetPosition() const
{
    return m_nPosition;
}

ULONGLONG CInternetFile::GetLength() const
{
    return m_bOpen ? m_body.size() - m_nPosition : 0;
}

void CInternetFile::Close()
{
    m_bOpen = false;
}

void CInternetFile::Abort()
{
    m_bOpen = false;
}

// Internet files have no text mode: every CR is dropped, a line ends after its LF. At the end of
// the body, a read that kept no character gives NULL.
LPTSTR CInternetFile::ReadString(LPTSTR lpsz, UINT nMax)
{
    CheckReadable();
    if (!lpsz || nMax == 0)
        return NULL;
    CheckNotCutShort();
    UINT kept = 0;
    // consumed+1 < nMax leaves room for the terminator, and dropped CRs count too. With nMax 4 and
    // "\r\r\rA", three CRs fill the buffer and an empty string comes back.
    for (UINT consumed = 0; consumed + 1 < nMax && m_nPosition < m_body.size(); ++consumed) {
        char c = m_body[m_nPosition++];
        if (c != '\r')
            lpsz[kept++] = c;
        if (c == '\n')
            break;
    }
    lpsz[kept] = '\0';
    // An empty result gives NULL only at the end of the body.
    if (kept > 0 || m_nPosition < m_body.size())
        return lpsz;
    // Only CRs were left: the end of the body is reached, and a broken connection shows there.
    CheckNotCutShort();
    return NULL;
}

BOOL CInternetFile::ReadString(CString& rString)
{
    CheckReadable();
    CheckNotCutShort();
    std::string line;
    bool bLineFeed = false;
    // The line has no length limit, and the LF ends it without being stored.
    while (m_nPosition < m_body.size()) {
        char c = m_body[m_nPosition++];
        if (c == '\n') {
            bLineFeed = true;
            break;
        }
        if (c != '\r')
            line += c;
    }
    rString = CString(line.data(), int(line.size()));
    // A bare "\n" gives TRUE with an empty string, so only the end of the body gives FALSE.
    if (bLineFeed || !line.empty())
        return TRUE;
    CheckNotCutShort();
    return FALSE;
}
