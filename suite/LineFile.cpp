/*
 * Reads and writes the suite's line files and whole-file byte images under a byte bound. Reads go
 * through ReadWithin, which throws a generic file exception carrying EFBIG that IsOverReadBound
 * recognises. ReadLines splits the text-mode content at "\n", and the OrThrow forms turn a failed
 * read into a thrown CFileException*. Writing goes the other way: TextFileBytes turns each "\n"
 * into CR LF, and LineFileBytes, WriteLineFile and LineFileWithLineAdded build on it.
 * ReadFileBytes opens without text mode, so FileHoldsBytes compares the bytes exactly as they lie
 * on disk.
 */
#include "suite/LineFile.h"

#include "suite/FileBytes.h"
#include "suite/FileErrorText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace {

// The file's content; a read that fails, or a file longer than nMaxBytes, throws the framework's
// exception. The length is no promise (a file may grow, or tell none): the read itself stops past
// the bound.
std::string ReadWithin(CFile& file, ULONGLONG nMaxBytes)
{
    std::string bytes;
    // The length is checked before and after the loop. A file already too long is not read at all,
    // and one that grows while being read is caught by the size check. Example: nMaxBytes 100 and
    // a file growing to 200 bytes gives one chunk of 200, the loop stops, and the call throws.
    if (file.GetLength() <= nMaxBytes) {
        char chunk[65536];
        // The loop ends at the first chunk that takes the size past the bound, so at most one
        // chunk beyond nMaxBytes is ever held.
        for (UINT nRead; bytes.size() <= nMaxBytes && (nRead = file.Read(chunk, sizeof chunk)) > 0;)
            bytes.append(chunk, nRead);
    }
    if (file.GetLength() > nMaxBytes || bytes.size() > nMaxBytes)
        AfxThrowFileException(CFileException::generic, EFBIG, file.GetFilePath());
    return bytes;
}

// Where the text begins: past every mark at the start when they are no part of it, so that a
// value read and written back reads the same.
size_t TextStart(const std::string& text, ByteOrderMark mark)
{
    // The mark's length, without the literal's closing zero.
    constexpr size_t nMark = sizeof kUtf8ByteOrderMark - 1;
    size_t nStart = 0;
    // The loop skips repeated marks, not just one. With Text the result is always 0, so the bytes
    // stay part of the first line.
    while (mark == ByteOrderMark::ReadPast && text.compare(nStart, nMark, kUtf8ByteOrderMark) == 0)
        nStart += nMark;
    return nStart;
}

}  // namespace

LineFileRead ReadLineFileText(LPCTSTR pszPath, std::string& rText, ULONGLONG nMaxBytes, CFileException* pError)
{
    CFileException localError;
    CFileException& error = pError ? *pError : localError;
    CStdioFile file;
    // Text mode delivers each CR LF as "\n", which is what ReadLines splits at.
    if (!file.Open(pszPath, CFile::modeRead | CFile::typeText | CFile::shareDenyNone, &error))
        return error.m_cause == CFileException::fileNotFound ? LineFileRead::Missing : LineFileRead::Unreadable;
    try {
        rText = ReadWithin(file, nMaxBytes);
        file.Close();
    } catch (CFileException* e) {
        // The thrown exception is copied into the caller's (or the local) one and deleted here, so
        // the reason outlives the catch.
        error.m_cause = e->m_cause;
        error.m_lOsError = e->m_lOsError;
        error.m_strFileName = e->m_strFileName;
        e->Delete();
        // Abort closes the file without throwing again inside the handler.
        file.Abort();
        return LineFileRead::Unreadable;
    }
    return LineFileRead::Read;
}

LineFileRead ReadLines(LPCTSTR pszPath, std::vector<CString>& rLines, size_t nMaxLines, ULONGLONG nMaxBytes,
                       CFileException* pError, ByteOrderMark mark)
{
    std::string text;
    const LineFileRead read = ReadLineFileText(pszPath, text, nMaxBytes, pError);
    // On a failed read rLines is left as it was.
    if (read != LineFileRead::Read)
        return read;
    std::vector<CString> lines;
    // The bound on lines stops the split early. A final "\n" adds no empty line: for "a\nb\n"
    // nStart reaches text.size() after "b", giving ["a","b"]. Empty text gives no lines.
    for (size_t nStart = TextStart(text, mark); nStart < text.size() && lines.size() < nMaxLines;) {
        // find returns npos when no "\n" is left, and min turns that into the end of the text.
        const size_t nEnd = std::min(text.find('\n', nStart), text.size());
        lines.emplace_back(std::string_view(text).substr(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
    // Lines are only handed over once the whole split is done.
    rLines = std::move(lines);
    return LineFileRead::Read;
}

BOOL ReadLineFile(LPCTSTR pszPath, std::vector<CString>& rLines, size_t nMaxLines, ByteOrderMark mark)
{
    return ReadLines(pszPath, rLines, nMaxLines, kMaxLineFileBytes, NULL, mark) == LineFileRead::Read;
}

namespace {

// Runs the read with an exception of its own, and throws it when the file was not read.
void ThrowUnlessRead(const std::function<LineFileRead(CFileException*)>& read)
{
    // The exception is made on the heap because it leaves as a pointer that the catcher must
    // Delete. On success it is deleted here.
    CFileException* pError = new CFileException;
    if (read(pError) != LineFileRead::Read)
        throw pError;
    pError->Delete();
}

}  // namespace

void ReadLinesOrThrow(LPCTSTR pszPath, std::vector<CString>& rLines, size_t nMaxLines, ULONGLONG nMaxBytes,
                      ByteOrderMark mark)
{
    ThrowUnlessRead(
        [&](CFileException* pError) { return ReadLines(pszPath, rLines, nMaxLines, nMaxBytes, pError, mark); });
}

void ReadLineFileTextOrThrow(LPCTSTR pszPath, std::string& rText)
{
    ThrowUnlessRead([&](CFileException* pError) { return ReadLineFileText(pszPath, rText, kMaxLineFileBytes, pError); });
}

BOOL IsOverReadBound(const CFileException& error)
{
    return error.m_cause == CFileException::generic && error.m_lOsError == EFBIG;
}

size_t FirstLineWithNul(std::span<const CString> lines)
{
    for (size_t n = 0; n < lines.size(); ++n) {
        if (lines[n].Find('\0') >= 0)
            return n + 1;
    }
    return 0;
}

// Example: "a\nb" gives "a\r\nb", and "a\n" gives "a\r\n".
CString TextFileBytes(const CString& strText)
{
    const std::string& text = strText.str();
    std::string bytes;
    // Each "\n" grows by one byte, so this reserve is exact.
    bytes.reserve(text.size() + size_t(std::count(text.begin(), text.end(), '\n')));
    // The "<=" lets empty text and text ending in "\n" run one last time with an empty tail, which
    // appends nothing.
    for (size_t nStart = 0; nStart <= text.size();) {
        const size_t nEnd = std::min(text.find('\n', nStart), text.size());
        bytes.append(text, nStart, nEnd - nStart);
        if (nEnd < text.size())
            bytes += "\r\n";
        nStart = nEnd + 1;
    }
    return CString(bytes);
}

CString LineFileBytes(std::span<const CString> lines)
{
    CString strBytes;
    for (const CString& strLine : lines)
        strBytes += TextFileBytes(strLine + "\n");
    return strBytes;
}

BOOL WriteLineFile(LPCTSTR pszPath, std::span<const CString> lines, CString& strError)
{
    // The bytes are built before the open, so the file is never created or cut while they are
    // still being made.
    const CString strBytes = LineFileBytes(lines);
    CFile file;
    CFileException error;
    if (!file.Open(pszPath, CFile::modeCreate | CFile::modeWrite, &error)) {
        strError = FileErrorText(error);
        return FALSE;
    }
    try {
        file.Write(strBytes.GetString(), UINT(strBytes.GetLength()));
        file.Close();
    } catch (CFileException* e) {
        strError = FileErrorText(*e);
        e->Delete();
        file.Abort();
        return FALSE;
    }
    return TRUE;
}

BOOL LineFileWithLineAdded(LPCTSTR pszPath, const CString& strLine, CString& rBytes, CString& strError)
{
    BOOL bExists = FALSE;
    // A missing file passes with empty bytes, so only the new line is written.
    if (!ReadFileBytes(pszPath, rBytes, bExists, strError))
        return FALSE;
    // Example: a file holding "a" has no ending, so the result is "a\r\nx\r\n" for line "x".
    const BOOL bOpenLine = !rBytes.IsEmpty() && rBytes.GetString()[rBytes.GetLength() - 1] != '\n';
    rBytes += TextFileBytes((bOpenLine ? "\n" : "") + strLine + "\n");
    return TRUE;
}

BOOL ReadFileBytes(LPCTSTR pszPath, CString& rBytes, BOOL& rbExists, CString& strError, ULONGLONG nMaxBytes)
{
    rBytes.Empty();
    rbExists = FALSE;
    CFile file;
    CFileException error;
    // Without typeText the bytes come as they lie on disk, CR LF and NUL included.
    if (!file.Open(pszPath, CFile::modeRead | CFile::shareDenyNone, &error)) {
        strError = FileErrorText(error);
        // A missing file counts as success with rbExists FALSE, though strError still gets the
        // open's reason.
        return error.m_cause == CFileException::fileNotFound;
    }
    try {
        const std::string bytes = ReadWithin(file, nMaxBytes);
        rBytes = CString(bytes.data(), int(bytes.size()));
        file.Close();
    } catch (CFileException* pError) {
        strError = FileErrorText(*pError);
        pError->Delete();
        return FALSE;
    }
    rbExists = TRUE;
    return TRUE;
}

BOOL FileHoldsBytes(LPCTSTR pszPath, const CString& strBytes)
{
    CString strOnFile, strIgnored;
    BOOL bExists = FALSE;
    // Bounding the read by the expected length makes a longer file fail before it is read.
    // Example: 10 bytes expected and a file of 12 gives FALSE. A missing file also gives FALSE.
    return ReadFileBytes(pszPath, strOnFile, bExists, strIgnored, ULONGLONG(strBytes.GetLength())) && bExists
        && strOnFile.GetLength() == strBytes.GetLength()
        && std::memcmp(strOnFile.GetString(), strBytes.GetString(), size_t(strBytes.GetLength())) == 0;
}
