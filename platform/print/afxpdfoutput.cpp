/*
 * Writes a PDF job through anonymous memory. Open creates the destination file and a memfd, the
 * printer writes to the memfd's /proc path from PagesPath, and Finish copies the memory's bytes
 * into the file. Open must come before PagesPath and Finish. Discard drops both, and each failure
 * keeps its message for FailureText.
 */
#include "platform/print/afxpdfoutput_p.h"

#include "platform/core/afxpath.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

AfxPdfOutput::~AfxPdfOutput()
{
    Discard();
}

bool AfxPdfOutput::Open(const CString& strPath)
{
    // Dropping any earlier job first means a second Open never keeps an old file or descriptor.
    Discard();
    m_strFailure.Empty();
    // Named as the programs name files, so that a message names it so too.
    const CString strFile = AfxFullWindowsPath(strPath);
    CFileException error;
    if (!m_file.Open(strFile, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary, &error))
        return Fail(error);
    m_fdPages = memfd_create("zentavo-pdf", MFD_CLOEXEC);
    if (m_fdPages < 0) {
        // errno is saved before Abort, which may change it.
        const int nErrno = errno;
        m_file.Abort();
        return Fail(CFileException(CFileException::ErrnoToException(nErrno, strFile), nErrno, strFile));
    }
    return true;
}

std::string AfxPdfOutput::PagesPath() const
{
    return "/proc/self/fd/" + std::to_string(m_fdPages);
}

bool AfxPdfOutput::Finish()
{
    try {
        char buffer[65536];
        // pread with an explicit offset reads from the start, whatever position the printer's
        // writes left on the descriptor.
        for (off_t offset = 0;;) {
            const ssize_t nRead = pread(m_fdPages, buffer, sizeof buffer, offset);
            if (nRead < 0)
                CFileException::ThrowOsError(errno, m_file.GetFilePath());
            if (nRead == 0)
                break;
            m_file.Write(buffer, UINT(nRead));
            offset += nRead;
        }
        m_file.Close();
    } catch (CFileException* e) {
        // The message is recorded before Discard, so FailureText still explains the failure
        // afterwards.
        Fail(*e);
        e->Delete();
        Discard();
        return false;
    }
    CloseMemory();
    return true;
}

void AfxPdfOutput::Discard()
{
    m_file.Abort();
    CloseMemory();
}

bool AfxPdfOutput::Fail(const CFileException& error)
{
    // The message is limited to the 1024-character buffer.
    error.GetErrorMessage(m_strFailure.GetBuffer(1024), 1024);
    m_strFailure.ReleaseBuffer();
    return false;
}

void AfxPdfOutput::CloseMemory()
{
    if (m_fdPages >= 0)
        close(m_fdPages);
    // -1 marks no memory, so later Discard or CloseMemory calls close nothing twice.
    m_fdPages = -1;
}
