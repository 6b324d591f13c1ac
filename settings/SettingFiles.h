// The settings files of the data folder: one value per file (or one per line), Windows-1252 text.
// Every reader names what happens when its file is missing:
//   Create     the missing file is created holding the value in memory; a failed creation is not
//              reported
//   Keep       the value in memory stays, nothing is created
//   MustExist  the file exception leaves the reader; the framework reports it
// A file that is there but cannot be opened or read, or is far longer than any value, is read as
// not there: under Create and Keep the value stays and the file is left alone, under MustExist its
// exception leaves the reader. A reader given a file of the suite's table follows the table's rule.
#pragma once

#include "money/Money.h"
#include "platform/afx.h"
#include "suite/SuiteFiles.h"

namespace zentavo {

// The first line without its end; "" for an empty file. TRUE when the file was read.
BOOL ReadSettingString(LPCTSTR pszPath, CString& rValue, MissingFile missing);
// A decimal number after leading white space; a file holding no number keeps the value.
void ReadSettingInt(LPCTSTR pszPath, int& rValue, MissingFile missing);
void ReadSettingLong(LPCTSTR pszPath, long& rValue, MissingFile missing);
// A VAT rate in percent as Mwst.dat holds it (money/VatRateText.h); a file holding anything
// else holds no rate and keeps the value. FALSE when the file is damaged: it holds neither a rate
// nor an empty text, or it is there but cannot be read. Only a missing or empty file is no VAT.
BOOL ReadSettingRate(LPCTSTR pszPath, Decimal& rRate, MissingFile missing);
BOOL ReadSettingRate(LPCTSTR pszPath, double& rRate, MissingFile missing);
// nCount numbers in the order of the file's lines; the values not read keep theirs.
void ReadSettingInts(LPCTSTR pszPath, int* pValues, int nCount, MissingFile missing);

// The same readers for a file of the suite's table below the base path, under the table's rule.
BOOL ReadSettingString(const CString& strBasePath, SuiteFile file, CString& rValue);
void ReadSettingInt(const CString& strBasePath, SuiteFile file, int& rValue);
BOOL ReadSettingRate(const CString& strBasePath, SuiteFile file, Decimal& rRate);
BOOL ReadSettingRate(const CString& strBasePath, SuiteFile file, double& rRate);
void ReadSettingInts(const CString& strBasePath, SuiteFile file, int* pValues, int nCount);

// Replace the file's content: the text exactly, a number as decimal text, both without line end;
// several numbers one per line, each ending CR LF. A failed write throws CFileException*.
void WriteSettingString(LPCTSTR pszPath, const CString& strValue);
void WriteSettingInt(LPCTSTR pszPath, long nValue);
void WriteSettingInts(LPCTSTR pszPath, const int* pValues, int nCount);
// The same writes where a failure is not reported: FALSE, and the file stays as it was.
BOOL TryWriteSettingString(LPCTSTR pszPath, const CString& strValue);
BOOL TryWriteSettingInt(LPCTSTR pszPath, long nValue);
// The bytes those writers put in the file for a text, a line end as CR LF; the text of several
// numbers, one per line.
CString SettingFileBytes(const CString& strText);
CString SettingIntsText(const int* pValues, int nCount);

}  // namespace zentavo
