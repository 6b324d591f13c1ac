/*
 * Buffers a stream over a CStdioFile: reads fill a 4096-byte get area from the file, and writes
 * collect in a put area that WritePending hands to the file before each read, on overflow and on
 * sync, so reads see what was written before. CFile exceptions are caught and turned into false or
 * end-of-file, and Close aborts the file instead of closing it when the last write failed.
 */
#include "platform/core/afxfstream.h"

namespace {

// app wins and never truncates; in with out opens an existing file unless trunc is given; out
// alone creates, so it truncates; in alone reads. E.g. out with binary gives typeBinary,
// modeCreate and modeWrite.
UINT OpenFlagsOf(std::ios::openmode mode)
{
    UINT type = (mode & std::ios::binary) ? CFile::typeBinary : CFile::typeText;
    bool in = mode & std::ios::in;
    bool out = (mode & std::ios::out) || (mode & std::ios::app);
    if (mode & std::ios::app)
        return type | CFile::modeCreate | CFile::modeNoTruncate | (in ? CFile::modeReadWrite : CFile::modeWrite);
    if (in && out)
        return type | CFile::modeReadWrite | ((mode & std::ios::trunc) ? UINT(CFile::modeCreate) : 0u);
    if (out)
        return type | CFile::modeCreate | CFile::modeWrite;
    return type | CFile::modeRead;
}

} // namespace

bool AfxFileStreamBuf::Open(const char* pszFileName, std::ios::openmode mode)
{
    if (IsOpen())
        return false;
    if (!m_file.Open(pszFileName, OpenFlagsOf(mode)))
        return false;
    // The get area starts empty, so the first read calls underflow.
    setg(m_get, m_get, m_get);
    setp(m_put, m_put + sizeof(m_put));
    try {
        if (mode & (std::ios::ate | std::ios::app))
            m_file.SeekToEnd();
    } catch (CException* e) {
        e->Delete();
        m_file.Abort();
        return false;
    }
    return true;
}

bool AfxFileStreamBuf::WritePending()
{
    if (pptr() == pbase())
        return true;
    try {
        m_file.Write(pbase(), UINT(pptr() - pbase()));
    } catch (CException* e) {
        e->Delete();
        // The put area is reset even on failure, so the failed bytes are dropped rather than
        // written again.
        setp(m_put, m_put + sizeof(m_put));
        return false;
    }
    setp(m_put, m_put + sizeof(m_put));
    return true;
}

bool AfxFileStreamBuf::Close()
{
    if (!IsOpen())
        return false;
    bool written = WritePending();
    try {
        if (written)
            m_file.Close();
        else
            m_file.Abort();
    } catch (CException* e) {
        e->Delete();
        return false;
    }
    return written;
}

AfxFileStreamBuf::int_type AfxFileStreamBuf::underflow()
{
    if (!IsOpen() || !WritePending())
        return traits_type::eof();
    UINT n = 0;
    try {
        n = m_file.Read(m_get, sizeof(m_get));
    } catch (CException* e) {
        e->Delete();
    }
    setg(m_get, m_get, m_get + n);
    return n == 0 ? traits_type::eof() : traits_type::to_int_type(m_get[0]);
}

AfxFileStreamBuf::int_type AfxFileStreamBuf::overflow(int_type c)
{
    if (!IsOpen() || !WritePending())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
}

int AfxFileStreamBuf::sync()
{
    return IsOpen() && WritePending() ? 0 : -1;
}

AfxInFileStream& AfxInFileStream::operator>>(CString& s)
{
    std::string word;
    static_cast<std::istream&>(*this) >> word;
    if (!fail())
        s = CString(std::string_view(word));
    return *this;
}

std::ostream& operator<<(std::ostream& os, const CString& s)
{
    return os.write(s.GetString(), s.GetLength());
}

std::istream& getline(std::istream& is, CString& s)
{
    std::string line;
    std::getline(is, line);
    s = CString(std::string_view(line));
    return is;
}
