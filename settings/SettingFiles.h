// The settings files of the data folder: one value per file (or one per line), Windows-1252 text.
// Every reader names what happens when its file is missing.
#pragma once

#include "platform/afx.h"
#include "shell/Money.h"

enum class MissingSetting {
    Create,      // the missing file is created holding the value in memory; a failed creation is not
                 // reported, and a file that exists but cannot be read (a folder of its name) is left alone
    Keep,        // the value in memory stays, nothing is created
    MustExist,   // the file exception leaves the reader; the framework reports it
};

// "<base>\QUENTARO\Zentavo\Data\<name>", the place of every settings file.
CString SettingFilePath(const CString& strBasePath, LPCTSTR pszFileName);

// The first line without its end; "" for an empty file. TRUE when the file was read.
BOOL ReadSettingString(LPCTSTR pszPath, CString& rValue, MissingSetting missing);
// A decimal number after leading white space; a file holding no number keeps the value.
void ReadSettingInt(LPCTSTR pszPath, int& rValue, MissingSetting missing);
void ReadSettingLong(LPCTSTR pszPath, long& rValue, MissingSetting missing);
// A VAT rate in percent: a plain decimal from 0 to 100 (a file holding anything else holds no rate
// and keeps the value); a missing file is created holding the value in memory.
void ReadSettingRate(LPCTSTR pszPath, Decimal& rRate, MissingSetting missing);
void ReadSettingRate(LPCTSTR pszPath, double& rRate, MissingSetting missing);
// nCount numbers in the order of the file's lines; the values not read keep theirs.
void ReadSettingInts(LPCTSTR pszPath, int* pValues, int nCount, MissingSetting missing);

// Replace the file's content: the text exactly, a number as decimal text, both without line end;
// several numbers one per line, each ending CR LF. A failed write throws CFileException*.
void WriteSettingString(LPCTSTR pszPath, const CString& strValue);
void WriteSettingInt(LPCTSTR pszPath, long nValue);
void WriteSettingInts(LPCTSTR pszPath, const int* pValues, int nCount);
// The same writes where a failure is not reported: FALSE, and the file stays as it was.
BOOL TryWriteSettingString(LPCTSTR pszPath, const CString& strValue);
BOOL TryWriteSettingInt(LPCTSTR pszPath, long nValue);

