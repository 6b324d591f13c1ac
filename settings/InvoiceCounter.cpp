/*
 * Reads stored invoice counters strictly: a file is Missing, Damaged or a Number, and
 * DamagedNumberingFiles uses this to list which of the two numbering files hold no valid counter.
 */
#include "settings/InvoiceCounter.h"

#include "suite/LineFile.h"
#include "suite/SuiteFiles.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace zentavo {

BOOL ReadCounterText(const CString& strText, long& rValue)
{
    // strtol would stop at an embedded null and miss whatever follows it.
    if (strText.Find('\0') >= 0)
        return FALSE;
    const char* pszText = strText;
    // strtol takes a minus sign too, and reads "-0" as 0: no counter stands below its first
    // invoice, so a minus is damage whatever digits follow.
    const char* pszSign = pszText;
    while (std::isspace(static_cast<unsigned char>(*pszSign)))
        ++pszSign;
    if (*pszSign == '-')
        return FALSE;
    char* pszEnd = nullptr;
    errno = 0;
    const long nValue = std::strtol(pszText, &pszEnd, 10);
    if (pszEnd == pszText || errno == ERANGE || nValue > kHighestInvoiceNumber)
        return FALSE;
    // Text after the number may hold spaces or line ends but no further digit: "42\n" reads as 42,
    // "42 7" is damage.
    for (; *pszEnd != '\0'; ++pszEnd) {
        if (std::isdigit(static_cast<unsigned char>(*pszEnd)))
            return FALSE;
    }
    rValue = nValue;
    return TRUE;
}

StoredCounter ReadInvoiceCounter(LPCTSTR pszPath, long& rValue)
{
    std::vector<CString> lines;
    const LineFileRead read = ReadLines(pszPath, lines, SIZE_MAX, kMaxLineFileBytes, NULL, ByteOrderMark::ReadPast);
    if (read == LineFileRead::Missing)
        return StoredCounter::Missing;
    CString strText;
    // Joining with line ends keeps two lines holding 4 and 2 as two numbers, so the text is damage
    // rather than 42.
    for (const CString& strLine : lines)
        strText += strLine + "\n";
    // Any read result other than Missing or Read counts as damage, as does text that is not one
    // counter.
    if (read != LineFileRead::Read || !ReadCounterText(strText, rValue))
        return StoredCounter::Damaged;
    return StoredCounter::Number;
}

StoredCounter ReadInvoiceCounter(LPCTSTR pszPath, int& rValue)
{
    // Starting from rValue leaves the caller's value unchanged whenever no Number is read.
    long nValue = rValue;
    const StoredCounter stored = ReadInvoiceCounter(pszPath, nValue);
    rValue = int(nValue);
    return stored;
}

std::vector<CString> DamagedNumberingFiles(const CString& strBasePath)
{
    std::vector<CString> damaged;
    for (SuiteFile file : {SuiteFile::InvoiceNumber, SuiteFile::BaseInvoiceNumber}) {
        const CString strPath = SuiteFilePath(strBasePath, file);
        long nIgnored = 0;
        // A missing file is not listed; only one that exists without a valid counter is.
        if (ReadInvoiceCounter(strPath, nIgnored) == StoredCounter::Damaged)
            damaged.push_back(strPath);
    }
    return damaged;
}

CString DamagedCounterText(const CString& strPath, LPCTSTR pszConsequence)
{
    CString strText;
    strText.Format("Die Datei %s\n"
                   "enthält keine gültige Rechnungsnummer.\n"  // display text
                   "\n"
                   "%s",
                   static_cast<LPCTSTR>(strPath), pszConsequence);
    return strText;
}

}  // namespace zentavo
