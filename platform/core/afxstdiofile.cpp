/*
 * A file in the stdio style over CFile. Reads go through a 4096-byte read-ahead buffer, and in
 * text mode they turn "\r\n" into "\n", while writes turn "\n" into "\r\n". Seek, Write and
 * GetPosition take the unread buffered bytes into account, so the caller sees the position of what
 * it has consumed. A file opened with typeBinary passes bytes through unchanged.
 */
#include "platform/core/afxstdiofile.h"

#include <string_view>

namespace {

const UINT kReadAhead = 4096;

} // namespace

CStdioFile::CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags)
{
    OpenOrThrow(lpszFileName, nOpenFlags);
}

BOOL CStdioFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    m_readAhead.clear();
    m_readPos = 0;
    m_bText = !(nOpenFlags & typeBinary);
    return CFile::Open(lpszFileName, nOpenFlags, pError);
}

int CStdioFile::NextByte()
{
    if (m_readPos == m_readAhead.size()) {
        m_readAhead.resize(kReadAhead);
        // The buffer shrinks to what CFile::Read returned. When that is zero at the end of the
        // file, the buffer is empty and -1 is returned.
        m_readAhead.resize(CFile::Read(m_readAhead.data(), kReadAhead));
        m_readPos = 0;
        if (m_readAhead.empty())
            return -1;
    }
    return (unsigned char)m_readAhead[m_readPos++];
}

int CStdioFile::NextChar()
{
    int c = NextByte();
    if (c != '\r' || !m_bText)
        return c;
    int next = NextByte();
    if (next == '\n')
        return '\n';
    // A lone "\r" puts the following byte back. This still works after a refill, because m_readPos
    // is then 1.
    if (next >= 0)
        --m_readPos;
    return c;
}

void CStdioFile::DropReadAhead()
{
    size_t unread = m_readAhead.size() - m_readPos;
    m_readAhead.clear();
    m_readPos = 0;
    // Seeking back over the unread bytes leaves the CFile position where the caller stopped
    // reading, before a write or seek.
    if (unread > 0)
        CFile::Seek(-LONGLONG(unread), current);
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount)
{
    CheckOpen();
    char* out = static_cast<char*>(lpBuf);
    UINT done = 0;
    for (int c; done < nCount && (c = NextChar()) >= 0;)
        out[done++] = char(c);
    return done;
}

void CStdioFile::Write(const void* lpBuf, UINT nCount)
{
    CheckOpen();
    DropReadAhead();
    std::string_view bytes(static_cast<const char*>(lpBuf), nCount);
    if (!m_bText) {
        CFile::Write(bytes.data(), nCount);
        return;
    }
    std::string text;
    // The reservation allows for one added "\r" per eight bytes.
    text.reserve(bytes.size() + bytes.size() / 8);
    for (char c : bytes) {
        if (c == '\n')
            text += '\r';
        text += c;
    }
    CFile::Write(text.data(), UINT(text.size()));
}

ULONGLONG CStdioFile::Seek(LONGLONG lOff, UINT nFrom)
{
    CheckOpen();
    DropReadAhead();
    return CFile::Seek(lOff, nFrom);
}

ULONGLONG CStdioFile::GetPosition() const
{
    // In text mode this counts raw bytes, so a consumed "\r\n" counts as two.
    return CFile::GetPosition() - (m_readAhead.size() - m_readPos);
}

void CStdioFile::Close()
{
    m_readAhead.clear();
    m_readPos = 0;
    CFile::Close();
}

void CStdioFile::Abort()
{
    m_readAhead.clear();
    m_readPos = 0;
    CFile::Abort();
}

void CStdioFile::WriteString(LPCTSTR lpsz)
{
    std::string_view text(lpsz ? lpsz : "");
    Write(text.data(), UINT(text.size()));
}

LPTSTR CStdioFile::ReadString(LPTSTR lpsz, UINT nMax)
{
    CheckOpen();
    if (!lpsz || nMax == 0)
        return NULL;
    UINT done = 0;
    int c = 0;
    // Room is left for the terminating NUL, and the "\n" stays in the buffer, as fgets does.
    while (done + 1 < nMax && (c = NextChar()) >= 0) {
        lpsz[done++] = char(c);
        if (c == '\n')
            break;
    }
    lpsz[done] = '\0';
    // NULL is returned only when nothing was read at the end of the file.
    return done == 0 && c < 0 ? NULL : lpsz;
}

BOOL CStdioFile::ReadString(CString& rString)
{
    CheckOpen();
    std::string line;
    int c;
    while ((c = NextChar()) >= 0) {
        if (c == '\n') {
            rString = CString(std::string_view(line));
            return TRUE;
        }
        line += char(c);
    }
    rString = CString(std::string_view(line));
    // A last line without "\n" still returns TRUE, unless it is empty.
    return !line.empty();
}
