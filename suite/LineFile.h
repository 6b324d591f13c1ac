// A text file of lines in Windows-1252, each ended by CR LF: the form of the handed-over address,
// the invoice archive's records and the invoice lists.
#pragma once

#include "platform/afx.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

// Far above anything the suite writes into one of its text files (a list of many thousand
// invoices, a setting of a few bytes): a longer one is damaged, and reading it would only block.
constexpr ULONGLONG kMaxLineFileBytes = 4 << 20;

enum class LineFileRead {
    Read,
    Missing,      // there is no file of the name
    Unreadable,   // it is there, but it cannot be opened or read whole, or it is longer than its bound
};

// What a reader makes of UTF-8 byte-order marks at the start of a file.
enum class ByteOrderMark {
    Text,       // text in the code page ("ï»¿"): a note, a list or a record keeps the bytes
    ReadPast,   // no part of the file: a small file of a value (a setting, a counter, the hand-over,
                // a state), where an editor that saves UTF-8 may have put one, and no value begins so
};

// The lines from the top, each without its end, at most nMaxLines; a last line without an end
// counts. A file longer than nMaxBytes is not read. pError, when given, gets the reason a file
// was not read: the framework's of the open or the read, a generic one for a file too long.
LineFileRead ReadLines(LPCTSTR pszPath, std::vector<CString>& rLines, size_t nMaxLines, ULONGLONG nMaxBytes,
                       CFileException* pError = NULL, ByteOrderMark mark = ByteOrderMark::Text);
// The file's text as a read in text mode gives it (each CR LF as "\n"), as ReadLines reads it.
LineFileRead ReadLineFileText(LPCTSTR pszPath, std::string& rText, ULONGLONG nMaxBytes, CFileException* pError = NULL);
// ReadLines within kMaxLineFileBytes; FALSE when the file was not read.
BOOL ReadLineFile(LPCTSTR pszPath, std::vector<CString>& rLines, size_t nMaxLines = SIZE_MAX,
                  ByteOrderMark mark = ByteOrderMark::Text);
// ReadLines for a file that must be there: the reason it was not read leaves as CFileException*.
void ReadLinesOrThrow(LPCTSTR pszPath, std::vector<CString>& rLines, size_t nMaxLines = SIZE_MAX,
                      ULONGLONG nMaxBytes = kMaxLineFileBytes, ByteOrderMark mark = ByteOrderMark::Text);
// ReadLineFileText within kMaxLineFileBytes for a file that must be there, as ReadLinesOrThrow.
void ReadLineFileTextOrThrow(LPCTSTR pszPath, std::string& rText);
// Whether the reason a file was not read is that it is longer than its bound.
BOOL IsOverReadBound(const CFileException& error);
// The number (from 1) of the first line that holds a NUL byte, 0 when none does. A list or edit
// control ends its text at a NUL, so such a line cannot go through one and come back whole.
size_t FirstLineWithNul(std::span<const CString> lines);
// The bytes a text written in text mode puts in a file, each "\n" as CR LF, a NUL byte too.
CString TextFileBytes(const CString& strText);
// The bytes of a file of the lines, each ended by CR LF.
CString LineFileBytes(std::span<const CString> lines);
// Creates or replaces the file with the lines, each ended by CR LF; an old file stays whole until
// the new one is. FALSE, with the framework's reason in strError, when it could not be written whole.
BOOL WriteLineFile(LPCTSTR pszPath, std::span<const CString> lines, CString& strError);
// The file's bytes with the line and CR LF added at the end (the line alone for a missing file); a
// last line that had no end gets one first, so it stays a line of its own. FALSE, with the reason,
// when the file is there but cannot be read.
BOOL LineFileWithLineAdded(LPCTSTR pszPath, const CString& strLine, CString& rBytes, CString& strError);
// The file's whole content, a NUL byte too; rbExists FALSE when it is missing. FALSE, with the
// framework's reason, when it is there but cannot be read or is longer than nMaxBytes.
BOOL ReadFileBytes(LPCTSTR pszPath, CString& rBytes, BOOL& rbExists, CString& strError,
                   ULONGLONG nMaxBytes = kMaxLineFileBytes);
// Whether the file is there and holds exactly the bytes.
BOOL FileHoldsBytes(LPCTSTR pszPath, const CString& strBytes);
