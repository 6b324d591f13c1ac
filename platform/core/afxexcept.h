// The framework's exceptions: thrown by pointer, caught as `catch (CFileException* e)`, freed with Delete().
#pragma once

#include "platform/core/afxstr.h"

typedef UINT* PUINT;

class CException {
public:
    explicit CException(BOOL bAutoDelete = TRUE);
    virtual ~CException() = default;

    // Frees an exception made with new (as thrown); one made on the stack stays.
    void Delete();
    static void* operator new(size_t size);
    static void operator delete(void* p);
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const;
    // The framework's message box with GetErrorMessage's text (or string nMessageID); defined by the dialog layer.
    int ReportError(UINT nType = 0 /* MB_OK */, UINT nMessageID = 0);

protected:
    // Copies text into the caller's buffer, cut to nMaxError - 1 bytes.
    static BOOL CopyErrorMessage(const CString& text, LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext);

private:
    BOOL m_bAutoDelete;
    bool m_bOnHeap;
};

class CFileException : public CException {
public:
    enum {
        none,
        generic,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
        genericException = generic
    };

    explicit CFileException(int cause = none, LONG lOsError = -1, LPCTSTR lpszArchiveName = NULL);

    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const override;

    // The cause of an errno value; a missing file tells fileNotFound from badPath by its folder.
    static int ErrnoToException(int nErrno, LPCTSTR lpszFileName = NULL);
    // Throws new CFileException with the cause of nErrno (the OS error here is errno).
    [[noreturn]] static void ThrowOsError(LONG lOsError, LPCTSTR lpszFileName = NULL);

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

[[noreturn]] void AfxThrowFileException(int cause, LONG lOsError = -1, LPCTSTR lpszFileName = NULL);
