// File streams over the layer's files: Windows paths mapped, "\n" as CR LF unless ios::binary,
// truncating writes saved through a temporary file, numbers in the C locale. A numeric read that
// fails leaves its target as it was (the pre-C++11 rule the programs were written for).
#pragma once

#include "platform/core/afxstdiofile.h"

#include <istream>
#include <ostream>
#include <streambuf>
#include <string>

// Sharing modes of the stream constructors; accepted and ignored (nothing is locked here).
#define _SH_DENYRW 0x10
#define _SH_DENYWR 0x20
#define _SH_DENYRD 0x30
#define _SH_DENYNO 0x40

class AfxFileStreamBuf : public std::streambuf {
public:
    bool Open(const char* pszFileName, std::ios::openmode mode);
    bool IsOpen() const { return m_file.m_hFile != CFile::hFileNull; }
    // Writes what is pending and ends the file; false when any of it failed.
    bool Close();

protected:
    int_type underflow() override;
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool WritePending();

    CStdioFile m_file;
    char m_get[4096] = {};
    char m_put[4096] = {};
};

template <class Stream, std::ios::openmode DefaultMode>
class AfxBasicFileStream : public Stream {
public:
    AfxBasicFileStream() : Stream(nullptr)
    {
        this->init(&m_buf);
        this->imbue(std::locale::classic());
    }
    explicit AfxBasicFileStream(const char* pszFileName, std::ios::openmode mode = DefaultMode, int nProt = _SH_DENYNO)
        : AfxBasicFileStream()
    {
        open(pszFileName, mode, nProt);
    }
    ~AfxBasicFileStream() override { m_buf.pubsync(); }

    void open(const char* pszFileName, std::ios::openmode mode = DefaultMode, int /*nProt*/ = _SH_DENYNO)
    {
        if (m_buf.Open(pszFileName, mode | DefaultMode))
            this->clear();
        else
            this->setstate(std::ios::failbit);
    }
    bool is_open() const { return m_buf.IsOpen(); }
    void close()
    {
        if (!m_buf.Close())
            this->setstate(std::ios::failbit);
    }

private:
    AfxFileStreamBuf m_buf;
};

using AfxOutFileStream = AfxBasicFileStream<std::ostream, std::ios::out>;

class AfxInFileStream : public AfxBasicFileStream<std::istream, std::ios::in> {
public:
    using AfxBasicFileStream::AfxBasicFileStream;

    using std::istream::operator>>;
    AfxInFileStream& operator>>(short& n) { return Keep(n); }
    AfxInFileStream& operator>>(unsigned short& n) { return Keep(n); }
    AfxInFileStream& operator>>(int& n) { return Keep(n); }
    AfxInFileStream& operator>>(unsigned int& n) { return Keep(n); }
    AfxInFileStream& operator>>(long& n) { return Keep(n); }
    AfxInFileStream& operator>>(unsigned long& n) { return Keep(n); }
    AfxInFileStream& operator>>(long long& n) { return Keep(n); }
    AfxInFileStream& operator>>(float& n) { return Keep(n); }
    AfxInFileStream& operator>>(double& n) { return Keep(n); }
    // One word, as for std::string.
    AfxInFileStream& operator>>(CString& s);

private:
    template <class T> AfxInFileStream& Keep(T& target)
    {
        T value{};
        static_cast<std::istream&>(*this) >> value;
        if (!this->fail())
            target = value;
        return *this;
    }
};

std::ostream& operator<<(std::ostream& os, const CString& s);
// The next line without its "\n", as std::getline.
std::istream& getline(std::istream& is, CString& s);
