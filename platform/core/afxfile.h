// CFile: a binary file over a mapped Windows path. A file opened with modeCreate and without
// modeNoTruncate is written to a hidden temporary file beside it and replaces the old one at Close,
// so a crash or an exception while writing leaves the old content whole, and a new file appears only
// whole, at Close; a symbolic link stays a link and its target is replaced. What is no regular file
// after its links (a FIFO) is never waited for: it cannot be opened. Where the folder allows no new file but the file may be written, it is
// written in place: its old content goes with the first write or seek, or at Close, so an aborted
// save that wrote nothing leaves it whole.
#pragma once

#include "platform/core/afxexcept.h"
#include "platform/core/afxtime.h"

struct CFileStatus {
    CTime m_ctime;
    CTime m_mtime;
    CTime m_atime;
    ULONGLONG m_size = 0;
    BYTE m_attribute = 0;
    BYTE _m_padding = 0;
    char m_szFullName[MAX_PATH] = {};
};

class CFile {
public:
    enum OpenFlags {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000
    };
    enum Attribute { normal = 0x00, readOnly = 0x01, hidden = 0x02, system = 0x04, volume = 0x08, directory = 0x10, archive = 0x20 };
    enum SeekPosition { begin = 0x0, current = 0x1, end = 0x2 };

    static const HANDLE hFileNull;

    CFile();
    // Opens or throws CFileException*.
    CFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    // Closes as Close does, except while an exception unwinds the stack: then an unfinished save is discarded.
    virtual ~CFile();

    virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL);
    virtual UINT Read(void* lpBuf, UINT nCount);
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetLength() const;
    virtual ULONGLONG GetPosition() const;
    virtual void Flush();
    // Ends the file; a pending save replaces the old file now. Throws CFileException* when that fails.
    virtual void Close();
    // Ends the file without throwing; a pending save is discarded.
    virtual void Abort();

    virtual CString GetFilePath() const { return m_strFileName; }
    virtual CString GetFileName() const;
    virtual CString GetFileTitle() const;
    BOOL GetStatus(CFileStatus& rStatus) const;

    // Returns once the rename is on disk (its folders flushed); a failed flush throws as well.
    static void Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName);
    static void Remove(LPCTSTR lpszFileName);
    static BOOL GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus);

    HANDLE m_hFile;

protected:
    // The throwing constructors' open: calls the most derived Open.
    void OpenOrThrow(LPCTSTR lpszFileName, UINT nOpenFlags);
    int Descriptor() const { return int(intptr_t(m_hFile)); }
    // Throws CFileException* (invalidFile) when the file is not open.
    void CheckOpen() const;

    CString m_strFileName;

private:
    void EndFile(bool commitSave);
    // An in-place save drops the old content now, if it has not yet.
    void DropOldContent();

    std::string m_strSaveTarget;    // native path replaced at Close, never a link; empty when writing in place
    std::string m_strSaveTemporary; // native path of a named temporary; empty while it has no name
    bool m_bOldContentPending = false; // an in-place save before its first write
    bool m_bWriteFailed = false;
    int m_nUncaughtAtOpen = 0;
};

// Names of the hidden temporary files of unfinished saves; file finders and copies skip them.
bool AfxIsTemporarySaveName(const char* pszFileName);

enum class AfxExchange {
    Done,          // each name now stands for what the other did, on disk
    Unsupported,   // the file system cannot trade names in one step; nothing changed
    Failed,        // nothing changed (a missing name, a failed flush that was undone)
};
// Trades the names of two existing entries of one folder in one step, so that no moment lacks
// either; done only once the folder is flushed.
AfxExchange AfxExchangePaths(LPCTSTR lpszFirst, LPCTSTR lpszSecond);
