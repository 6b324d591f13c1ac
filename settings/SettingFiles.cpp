#include "settings/SettingFiles.h"

#include "money/VatRateText.h"
#include "suite/LineFile.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace zentavo {

namespace {

// The first nMaxLines lines of the file; FALSE when it was not read and the rule lets the reader go
// on. rbMissing: it does not exist (a folder in its place, or a file that cannot be read, is there).
BOOL ReadSettingLines(LPCTSTR pszPath, MissingFile missing, size_t nMaxLines, std::vector<CString>& rLines,
                      BOOL& rbMissing)
{
    if (missing == MissingFile::MustExist) {
        ReadLinesOrThrow(pszPath, rLines, nMaxLines, kMaxLineFileBytes, ByteOrderMark::ReadPast);
        return TRUE;
    }
    const LineFileRead read = ReadLines(pszPath, rLines, nMaxLines, kMaxLineFileBytes, NULL, ByteOrderMark::ReadPast);
    rbMissing = read == LineFileRead::Missing;
    return read == LineFileRead::Read;
}

// A write whose failure nobody is told of: the file stays as it was.
template <typename Write>
BOOL WriteUnchecked(Write write)
{
    try {
        write();
        return TRUE;
    } catch (CFileException* pError) {
        pError->Delete();
        return FALSE;
    }
}

// The whole text of the file, each line ended by "\n"; FALSE when it was not read.
BOOL ReadSettingText(LPCTSTR pszPath, MissingFile missing, CString& rText, BOOL& rbMissing)
{
    std::vector<CString> lines;
    if (!ReadSettingLines(pszPath, missing, SIZE_MAX, lines, rbMissing))
        return FALSE;
    for (const CString& strLine : lines)
        rText += strLine + "\n";
    return TRUE;
}

// The next number of the text from pszCursor on, as strtol reads it; FALSE when none begins there.
BOOL NextNumber(const char*& pszCursor, long& rValue)
{
    char* pszEnd = nullptr;
    errno = 0;
    const long nValue = std::strtol(pszCursor, &pszEnd, 10);
    if (pszEnd == pszCursor)
        return FALSE;
    pszCursor = pszEnd;
    rValue = nValue;
    return TRUE;
}

int ClampToInt(long nValue)
{
    return nValue > INT_MAX ? INT_MAX : nValue < INT_MIN ? INT_MIN : int(nValue);
}

// Reads the numbers of a missing file as the values in memory, after creating it when asked to.
template <typename Number, typename Write>
void ReadSettingNumbers(LPCTSTR pszPath, Number* pValues, int nCount, MissingFile missing, Write writeCreated)
{
    CString strText;
    BOOL bMissing = FALSE;
    if (!ReadSettingText(pszPath, missing, strText, bMissing)) {
        if (bMissing && missing == MissingFile::Create)
            WriteUnchecked(writeCreated);
        return;
    }
    const char* pszCursor = strText;
    for (int i = 0; i < nCount; ++i) {
        long nValue = 0;
        if (!NextNumber(pszCursor, nValue))
            return;
        if constexpr (sizeof(Number) < sizeof(long))
            pValues[i] = ClampToInt(nValue);
        else
            pValues[i] = nValue;
    }
}

void WriteSettingText(LPCTSTR pszPath, const CString& strText)
{
    const CString strBytes = SettingFileBytes(strText);
    CFile file(pszPath, CFile::modeCreate | CFile::modeWrite);
    file.Write(strBytes.GetString(), UINT(strBytes.GetLength()));
    file.Close();
}

// What the file holds, its rate read into rRate; a missing file holds nothing (Empty), one that is
// there but cannot be read holds no rate (Damaged).
StoredVatRate ReadRate(LPCTSTR pszPath, MissingFile missing, const CString& strCreated, Decimal& rRate)
{
    CString strText;
    BOOL bMissing = FALSE;
    if (!ReadSettingText(pszPath, missing, strText, bMissing)) {
        if (!bMissing)
            return StoredVatRate::Damaged;
        if (missing == MissingFile::Create)
            TryWriteSettingString(pszPath, strCreated);
        return StoredVatRate::Empty;
    }
    return ReadStoredVatRate(strText, rRate);
}

}  // namespace

BOOL ReadSettingString(LPCTSTR pszPath, CString& rValue, MissingFile missing)
{
    std::vector<CString> lines;
    BOOL bMissing = FALSE;
    if (!ReadSettingLines(pszPath, missing, 1, lines, bMissing)) {
        if (bMissing && missing == MissingFile::Create)
            TryWriteSettingString(pszPath, rValue);
        return FALSE;
    }
    rValue = lines.empty() ? CString() : lines.front();
    return TRUE;
}

void ReadSettingInt(LPCTSTR pszPath, int& rValue, MissingFile missing)
{
    ReadSettingNumbers(pszPath, &rValue, 1, missing, [&] { WriteSettingInt(pszPath, rValue); });
}

void ReadSettingLong(LPCTSTR pszPath, long& rValue, MissingFile missing)
{
    ReadSettingNumbers(pszPath, &rValue, 1, missing, [&] { WriteSettingInt(pszPath, rValue); });
}

void ReadSettingInts(LPCTSTR pszPath, int* pValues, int nCount, MissingFile missing)
{
    ReadSettingNumbers(pszPath, pValues, nCount, missing, [&] { WriteSettingInts(pszPath, pValues, nCount); });
}

BOOL ReadSettingRate(LPCTSTR pszPath, Decimal& rRate, MissingFile missing)
{
    return ReadRate(pszPath, missing, rRate.Format(0), rRate) != StoredVatRate::Damaged;
}

BOOL ReadSettingRate(LPCTSTR pszPath, double& rRate, MissingFile missing)
{
    CString strCreated;
    strCreated.Format("%g", rRate);
    Decimal rate;
    const StoredVatRate stored = ReadRate(pszPath, missing, strCreated, rate);
    if (stored == StoredVatRate::Rate)
        rRate = std::strtod(rate.Format(0), nullptr);
    return stored != StoredVatRate::Damaged;
}

BOOL ReadSettingString(const CString& strBasePath, SuiteFile file, CString& rValue)
{
    return ReadSettingString(SuiteFilePath(strBasePath, file), rValue, SuiteFileMissing(file));
}

void ReadSettingInt(const CString& strBasePath, SuiteFile file, int& rValue)
{
    ReadSettingInt(SuiteFilePath(strBasePath, file), rValue, SuiteFileMissing(file));
}

BOOL ReadSettingRate(const CString& strBasePath, SuiteFile file, Decimal& rRate)
{
    return ReadSettingRate(SuiteFilePath(strBasePath, file), rRate, SuiteFileMissing(file));
}

BOOL ReadSettingRate(const CString& strBasePath, SuiteFile file, double& rRate)
{
    return ReadSettingRate(SuiteFilePath(strBasePath, file), rRate, SuiteFileMissing(file));
}

void ReadSettingInts(const CString& strBasePath, SuiteFile file, int* pValues, int nCount)
{
    ReadSettingInts(SuiteFilePath(strBasePath, file), pValues, nCount, SuiteFileMissing(file));
}

void WriteSettingString(LPCTSTR pszPath, const CString& strValue)
{
    WriteSettingText(pszPath, strValue);
}

void WriteSettingInt(LPCTSTR pszPath, long nValue)
{
    CString strValue;
    strValue.Format("%ld", nValue);
    WriteSettingText(pszPath, strValue);
}

BOOL TryWriteSettingString(LPCTSTR pszPath, const CString& strValue)
{
    return WriteUnchecked([&] { WriteSettingString(pszPath, strValue); });
}

BOOL TryWriteSettingInt(LPCTSTR pszPath, long nValue)
{
    return WriteUnchecked([&] { WriteSettingInt(pszPath, nValue); });
}

void WriteSettingInts(LPCTSTR pszPath, const int* pValues, int nCount)
{
    WriteSettingText(pszPath, SettingIntsText(pValues, nCount));
}

CString SettingFileBytes(const CString& strText)
{
    return TextFileBytes(strText);
}

CString SettingIntsText(const int* pValues, int nCount)
{
    CString strText;
    for (int i = 0; i < nCount; ++i) {
        CString strLine;
        strLine.Format("%d\n", pValues[i]);
        strText += strLine;
    }
    return strText;
}

}  // namespace zentavo
