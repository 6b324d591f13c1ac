// CStdioFile: a CFile with line reads and writes. In text mode (the default) "\n" is written as
// CR LF and CR LF is read as "\n", as the Windows runtime does.
#pragma once

#include "platform/core/afxfile.h"

#include <string>

class CStdioFile : public CFile {
public:
    CStdioFile() = default;
    // Opens or throws CFileException*.
    CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags);

    BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL) override;
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    ULONGLONG GetPosition() const override;
    void Close() override;
    void Abort() override;

    virtual void WriteString(LPCTSTR lpsz);
    // As fgets: at most nMax - 1 bytes, the "\n" kept; NULL at the end of the file.
    virtual LPTSTR ReadString(LPTSTR lpsz, UINT nMax);
    // The next line without its end; a last line without one counts; FALSE at the end of the file.
    virtual BOOL ReadString(CString& rString);

private:
    int NextByte();
    int NextChar();
    void DropReadAhead();

    std::string m_readAhead;
    size_t m_readPos = 0;
    bool m_bText = true;
};
