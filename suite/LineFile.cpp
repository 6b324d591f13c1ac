#include "suite/LineFile.h"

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

BOOL ReadLineFile(LPCTSTR pszPath, std::vector<CString>& rLines, size_t nMaxLines)
{
    CStdioFile file;
    if (!file.Open(pszPath, CFile::modeRead | CFile::typeText | CFile::shareDenyNone))
        return FALSE;
    rLines.clear();
    CString strLine;
    while (rLines.size() < nMaxLines && file.ReadString(strLine))
        rLines.push_back(strLine);
    file.Close();
    return TRUE;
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
