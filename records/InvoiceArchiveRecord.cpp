/*
 * Converts records to and from their line files and builds, parses and locates record names.
 * ForEachLine fixes the single field order that both LinesOf and ReadInvoiceArchiveRecord follow,
 * so moving a field there moves its line in the file. ReadInvoiceArchiveName accepts only texts
 * whose shape InvoiceArchiveName could produce, and the longest such name bounds archive entries.
 */
#include "records/InvoiceArchiveRecord.h"

#include "suite/LineFile.h"
#include "suite/SuiteFiles.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace zentavo {

namespace {

// Hands every value of the record to visit, in the order of the file's lines.
template <typename Record, typename Visit>
void ForEachLine(Record& record, Visit visit)
{
    // There are 12 header values, 24 pairs of description lines, three 24-slot columns and 5
    // totals: 12 + 48 + 72 + 5 = 137 lines, which equals kArchiveRecordLines.
    for (auto* pValue : {&record.strCustomerName, &record.strCustomerStreet, &record.strCustomerTown,
                         &record.strInvoiceDate, &record.strInvoiceNumberLine, &record.strTaxLine,
                         &record.strLayoutTaxIdOption, &record.strTaxIdOption, &record.strShowDeliveryDate,
                         &record.strShowNoDeduction, &record.strShowThanks, &record.strShowTransferNote})
        visit(*pValue);
    for (int i = 0; i < kArchiveLineSlots; ++i) {
        visit(record.strDescLine1[i]);
        visit(record.strDescLine2[i]);
    }
    for (auto* pSlots : {&record.strQtyUnit, &record.strUnitPrice, &record.strLinePrice}) {
        for (auto& value : *pSlots)
            visit(value);
    }
    for (auto* pValue : {&record.strNetTotal, &record.strVatAmount, &record.strGrossTotal, &record.strVatRate,
                         &record.strTaxIdOption2})
        visit(*pValue);
}

std::vector<CString> LinesOf(const InvoiceArchiveRecord& record)
{
    std::vector<CString> lines;
    lines.reserve(kArchiveRecordLines);
    ForEachLine(record, [&](const CString& strValue) { lines.push_back(strValue); });
    return lines;
}

}  // namespace

CString InvoiceArchiveName(const CString& strInvoiceDate, int nInvoiceNumber)
{
    CString strName;
    strName.Format("Datum %s  -  Rechnungsnummer %d", static_cast<LPCTSTR>(strInvoiceDate), nInvoiceNumber);
    return strName;
}

BOOL ReadInvoiceArchiveName(const CString& strName, CString& rInvoiceDate, long& rInvoiceNumber)
{
    const CString strBefore = "Datum ", strBetween = "  -  Rechnungsnummer ";
    // The digits start at 6 + 10 + 21 = 37, after "Datum ", the 10-character date and the
    // separator.
    const int nDigitsAt = strBefore.GetLength() + 10 + strBetween.GetLength();
    const CString strDate = strName.Mid(strBefore.GetLength(), 10);
    const CString strDigits = strName.Mid(nDigitsAt);
    // Only the shape is checked: two digits, '.', two digits, '.', four digits, so 99.99.0000
    // passes.
    const BOOL bDateForm = strDate.GetLength() == 10 && strDate[2] == '.' && strDate[5] == '.'
        && (strDate.Left(2) + strDate.Mid(3, 2) + strDate.Mid(6)).SpanIncluding("0123456789").GetLength() == 8;
    // At most 10 digits are accepted, and a strlen shorter than GetLength refuses any embedded
    // NUL.
    if (strName.Left(strBefore.GetLength()) != strBefore || !bDateForm
        || strName.Mid(strBefore.GetLength() + 10, strBetween.GetLength()) != strBetween || strDigits.IsEmpty()
        || strDigits.GetLength() > 10 || strDigits.SpanIncluding("0123456789") != strDigits
        || int(std::strlen(strName)) != strName.GetLength())
        return FALSE;
    // Ten digits always fit long long; values above INT_MAX such as 4294967295 are refused.
    // Leading zeros pass, so "007" reads as 7.
    const long long nNumber = std::atoll(strDigits);
    if (nNumber > INT_MAX)
        return FALSE;
    rInvoiceDate = strDate;
    rInvoiceNumber = long(nNumber);
    return TRUE;
}

int LongestInvoiceArchiveName()
{
    // INT_MIN is the longest %d output at 11 characters, so the longest name is 6 + 10 + 21 + 11 =
    // 48; it is computed once.
    static const int nLongest = InvoiceArchiveName("dd.mm.yyyy", INT_MIN).GetLength();
    return nLongest;
}

CString InvoiceArchiveRecordPath(const CString& strBasePath, const CString& strName)
{
    return SuiteFolderPath(strBasePath, SuiteFolder::Archive) + "\\" + strName + ".dat";
}

CString InvoiceArchiveNameOfRecordPath(const CString& strBasePath, const CString& strPath)
{
    const CString strBefore = SuiteFolderPath(strBasePath, SuiteFolder::Archive) + "\\";
    // Four is the length of ".dat"; nName <= 0 rejects any path no longer than the prefix plus
    // ".dat".
    const int nName = strPath.GetLength() - strBefore.GetLength() - 4;
    if (nName <= 0 || strPath.Left(strBefore.GetLength()) != strBefore || strPath.Right(4) != ".dat")
        return CString();
    const CString strName = strPath.Mid(strBefore.GetLength(), nName);
    // A backslash would put the name in a subfolder, so such a name gives "".
    return strName.Find('\\') < 0 ? strName : CString();
}

BOOL InvoiceArchiveNamesOfNumber(const CString& strBasePath, int nInvoiceNumber, std::vector<CString>& rNames)
{
    rNames.clear();
    CFileFind finder;
    // Each date character is matched by '?', so every record with this number is listed, whatever
    // its 10-character date.
    BOOL bFound = finder.FindFile(InvoiceArchiveRecordPath(strBasePath, InvoiceArchiveName("??.??.????", nInvoiceNumber)));
    // Only a folder listed without a match, or none at all, holds no record of the number.
    if (!bFound && GetLastError() != ERROR_FILE_NOT_FOUND && GetLastError() != ERROR_PATH_NOT_FOUND)
        return FALSE;
    while (bFound) {
        // FindNextFile must be called before each entry is read; its FALSE marks the last entry,
        // which is still read. Matching folders are skipped.
        bFound = finder.FindNextFile();
        if (!finder.IsDirectory())
            rNames.push_back(finder.GetFileTitle());
    }
    return TRUE;
}

CString ArchiveOptionText(int nOption)
{
    CString strText;
    strText.Format("%d", nOption);
    return strText;
}

CString ArchiveVatRateText(double dRate)
{
    CString strText;
    strText.Format("%g", dRate);
    return strText;
}

BOOL InvoiceArchiveRecordExists(LPCTSTR pszPath)
{
    CFileStatus status;
    return CFile::GetStatus(pszPath, status) && !(status.m_attribute & CFile::directory);
}

BOOL WriteInvoiceArchiveRecord(LPCTSTR pszPath, const InvoiceArchiveRecord& record, CString& strError)
{
    return WriteLineFile(pszPath, LinesOf(record), strError);
}

CString InvoiceArchiveRecordBytes(const InvoiceArchiveRecord& record)
{
    return LineFileBytes(LinesOf(record));
}

BOOL ReadInvoiceArchiveRecord(LPCTSTR pszPath, InvoiceArchiveRecord& rRecord)
{
    std::vector<CString> lines;
    if (!ReadLineFile(pszPath, lines, kArchiveRecordLines))
        return FALSE;
    size_t nLine = 0;
    // At most 137 lines are read; missing lines overwrite the record's earlier values with empty
    // ones.
    ForEachLine(rRecord, [&](CString& strValue) { strValue = nLine < lines.size() ? lines[nLine] : CString(); ++nLine; });
    return TRUE;
}

}  // namespace zentavo
