#include "suite/LineFile.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>

namespace {

CString MessageOf(const CFileException& error)
{
    CString strMessage;
    error.GetErrorMessage(strMessage.GetBuffer(512), 512);
    strMessage.ReleaseBuffer();
    return strMessage;
}

// Opens the file and hands it to write; a failure of either leaves the framework's message in
// strError, and an unfinished save is dropped.
template <typename Write>
BOOL WriteFile(LPCTSTR pszPath, UINT nOpenFlags, CString& strError, Write write)
{
    CStdioFile file;
    CFileException error;
    if (!file.Open(pszPath, nOpenFlags | CFile::typeText, &error)) {
        strError = MessageOf(error);
        return FALSE;
    }
    try {
        write(file);
        file.Close();
    } catch (CFileException* e) {
        strError = MessageOf(*e);
        e->Delete();
        file.Abort();
        return FALSE;
    }
    return TRUE;
}

// The text as it stands, a NUL byte too: WriteString would stop at it and drop the line end after
// it, joining two lines.
void WriteText(CStdioFile& file, const CString& strText)
{
    file.Write(strText.GetString(), UINT(strText.GetLength()));
}

// Whether the file ends inside a line: it is not empty and its last byte is no line feed.
BOOL EndsWithoutLineEnd(CFile& file)
{
    const ULONGLONG nLength = file.GetLength();
    if (nLength == 0)
        return FALSE;
    file.Seek(LONGLONG(nLength) - 1, CFile::begin);
    char cLast = 0;
    return file.Read(&cLast, 1) == 1 && cLast != '\n';
}

}  // namespace

LineFileRead ReadLines(LPCTSTR pszPath, std::vector<CString>& rLines, size_t nMaxLines, ULONGLONG nMaxBytes,
                       CFileException* pError)
{
    CFileException localError;
    CFileException& error = pError ? *pError : localError;
    CStdioFile file;
    if (!file.Open(pszPath, CFile::modeRead | CFile::typeText | CFile::shareDenyNone, &error))
        return error.m_cause == CFileException::fileNotFound ? LineFileRead::Missing : LineFileRead::Unreadable;
    std::string text;
    try {
        // The length is no promise (a file may grow, or tell none): the read itself stops past the bound.
        if (file.GetLength() <= nMaxBytes) {
            char chunk[65536];
            for (UINT nRead; text.size() <= nMaxBytes && (nRead = file.Read(chunk, sizeof chunk)) > 0;)
                text.append(chunk, nRead);
        }
        if (file.GetLength() > nMaxBytes || text.size() > nMaxBytes)
            AfxThrowFileException(CFileException::generic, EFBIG, file.GetFilePath());
        file.Close();
    } catch (CFileException* e) {
        error.m_cause = e->m_cause;
        error.m_lOsError = e->m_lOsError;
        error.m_strFileName = e->m_strFileName;
        e->Delete();
        file.Abort();
        return LineFileRead::Unreadable;
    }
    std::vector<CString> lines;
    for (size_t nStart = 0; nStart < text.size() && lines.size() < nMaxLines;) {
        const size_t nEnd = std::min(text.find('\n', nStart), text.size());
        lines.emplace_back(std::string_view(text).substr(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
    rLines = std::move(lines);
    return LineFileRead::Read;
}

BOOL ReadLineFile(LPCTSTR pszPath, std::vector<CString>& rLines, size_t nMaxLines)
{
    return ReadLines(pszPath, rLines, nMaxLines, kMaxLineFileBytes) == LineFileRead::Read;
}

void ReadLinesOrThrow(LPCTSTR pszPath, std::vector<CString>& rLines, size_t nMaxLines, ULONGLONG nMaxBytes)
{
    CFileException* pError = new CFileException;
    if (ReadLines(pszPath, rLines, nMaxLines, nMaxBytes, pError) != LineFileRead::Read)
        throw pError;
    pError->Delete();
}

size_t FirstLineWithNul(std::span<const CString> lines)
{
    for (size_t n = 0; n < lines.size(); ++n) {
        if (lines[n].Find('\0') >= 0)
            return n + 1;
    }
    return 0;
}

BOOL WriteLineFile(LPCTSTR pszPath, std::span<const CString> lines, CString& strError)
{
    return WriteFile(pszPath, CFile::modeCreate | CFile::modeWrite, strError, [&](CStdioFile& file) {
        for (const CString& strLine : lines)
            WriteText(file, strLine + "\n");
    });
}

BOOL AppendLineToFile(LPCTSTR pszPath, const CString& strLine, CString& strError)
{
    return WriteFile(pszPath, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite, strError,
                     [&](CStdioFile& file) {
                         const BOOL bOpenLine = EndsWithoutLineEnd(file);
                         file.SeekToEnd();
                         WriteText(file, (bOpenLine ? "\n" : "") + strLine + "\n");
                     });
}
