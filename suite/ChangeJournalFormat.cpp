/*
 * Writes and reads the change journal as text. ChangeJournalText emits a head, then one entry per
 * file, then a trailer holding the file count and a digest of everything before it.
 * ParseChangeJournal picks the version from the head, reads entries until the trailer, and accepts
 * the journal only if the count and digest match. Digests also serve as a file's former state, and
 * SameBytes compares byte for byte so that NUL bytes count.
 */
#include "suite/ChangeJournalFormat.h"

#include <climits>
#include <cstdint>
#include <cstring>

namespace {

const char kJournalHeadV1[] = "Zentavo-Aenderung 1\n";
const char kJournalHeadV2[] = "Zentavo-Aenderung 2\n";
const char kJournalHead[] = "Zentavo-Aenderung 3\n";
const char kJournalEnd[] = "Ende ";
const char kAbsent[] = "-";
// In place of the size of the new bytes: the file goes.
const char kRemoved[] = "- ";

// FNV-1a over the bytes, as 16 hexadecimal digits: a journal cut or changed anywhere fails it, and a
// file changed since the journal was written no longer matches its former state.
CString DigestOf(const CString& strBytes)
{
    uint64_t nSum = 14695981039346656037ULL;
    for (int i = 0; i < strBytes.GetLength(); ++i)
        nSum = (nSum ^ uint8_t(strBytes.GetString()[i])) * 1099511628211ULL;
    CString strSum;
    strSum.Format("%016llx", static_cast<unsigned long long>(nSum));
    return strSum;
}

CString CheckSumOf(const CString& strBytes)
{
    return DigestOf(strBytes) + "\n";
}

// A decimal count at nPos ended by cEnd; false when there is none.
bool ReadCount(const CString& strBytes, int& nPos, char cEnd, int& rCount)
{
    long long nValue = 0;
    const int nStart = nPos;
    // At most ten digits are read, so the value cannot overflow a long long before it is checked
    // against INT_MAX.
    for (; nPos < strBytes.GetLength() && nPos - nStart < 10; ++nPos) {
        const char c = strBytes.GetString()[nPos];
        if (c < '0' || c > '9')
            break;
        nValue = nValue * 10 + (c - '0');
    }
    // A count needs at least one digit and must be followed by its terminator; "12x" fails where a
    // space was expected.
    if (nPos == nStart || nPos >= strBytes.GetLength() || strBytes.GetString()[nPos] != cEnd || nValue > INT_MAX)
        return false;
    ++nPos;
    rCount = int(nValue);
    return true;
}

// The former state at nPos, ended by a line end: kAbsent or a digest.
bool ReadFormerState(const CString& strBytes, int& nPos, CString& rBefore)
{
    const int nEnd = strBytes.Find('\n', nPos);
    if (nEnd < 0)
        return false;
    rBefore = strBytes.Mid(nPos, nEnd - nPos);
    nPos = nEnd + 1;
    // Only "-" or exactly 16 lowercase hexadecimal digits, as DigestOf formats them, is a valid
    // former state.
    return rBefore == kAbsent || (rBefore.GetLength() == 16 && rBefore.SpanIncluding("0123456789abcdef") == rBefore);
}

} // namespace

bool SameBytes(const CString& a, const CString& b)
{
    // Lengths are compared first, so memcmp never reads past the shorter string, and embedded NUL
    // bytes are compared too.
    return a.GetLength() == b.GetLength() && std::memcmp(a.GetString(), b.GetString(), size_t(a.GetLength())) == 0;
}

CString FormerStateOf(BOOL bExisted, const CString& strOldBytes)
{
    return bExisted ? DigestOf(strOldBytes) : CString(kAbsent);
}

bool IsNameBelowDataFolder(const CString& strName)
{
    for (int nStart = 0;;) {
        const int nEnd = strName.Find('\\', nStart);
        const CString strPart = nEnd < 0 ? strName.Mid(nStart) : strName.Mid(nStart, nEnd - nStart);
        // strlen stopping short of GetLength means the part holds a NUL byte. A leading, trailing
        // or doubled backslash yields an empty part and is rejected.
        if (strPart.IsEmpty() || strPart == "." || strPart == ".." || strPart.FindOneOf("/:") >= 0
            || int(std::strlen(strPart.GetString())) != strPart.GetLength() || AfxIsTemporarySaveName(strPart))
            return false;
        if (nEnd < 0)
            return true;
        nStart = nEnd + 1;
    }
}

CString ChangeJournalText(const std::vector<JournaledFile>& files)
{
    CString strText = kJournalHead;
    for (const JournaledFile& file : files) {
        CString strSizes;
        // A removed file has no size, so "a.dat" removed while absent is written as "5 - -\n"
        // followed by "a.dat\n". A written one is written as "5 3 <digest>\n" followed by "a.dat",
        // its three bytes, and "\n".
        if (file.bRemoved)
            strSizes.Format("%d %s%s\n", file.strName.GetLength(), kRemoved, file.strBefore.GetString());
        else
            strSizes.Format("%d %d %s\n", file.strName.GetLength(), file.strBytes.GetLength(), file.strBefore.GetString());
        strText += strSizes;
        strText += file.strName;
        if (!file.bRemoved)
            strText += file.strBytes;
        strText += '\n';
    }
    CString strEnd;
    strEnd.Format("%s%d ", kJournalEnd, int(files.size()));
    // The checksum covers the head and every entry but not the trailer, which matches what the
    // parser hashes with Left(nEndAt).
    strEnd += CheckSumOf(strText);
    return strText + strEnd;
}

bool ParseChangeJournal(const CString& strBytes, ChangeJournalContent& rJournal)
{
    const int nLength = strBytes.GetLength();
    // All three heads have the same length, so one offset serves every version.
    int nPos = int(sizeof kJournalHead) - 1;
    const CString strHead = strBytes.Left(nPos);
    const bool bKnowsRemovals = SameBytes(strHead, kJournalHead);
    rJournal.bKnowsFormerState = bKnowsRemovals || SameBytes(strHead, kJournalHeadV2);
    if (!rJournal.bKnowsFormerState && !SameBytes(strHead, kJournalHeadV1))
        return false;
    std::vector<JournaledFile>& rFiles = rJournal.files;
    for (;;) {
        const int nEndAt = nPos;
        if (SameBytes(strBytes.Mid(nPos, int(sizeof kJournalEnd) - 1), kJournalEnd)) {
            nPos += int(sizeof kJournalEnd) - 1;
            int nCount = 0;
            // The remainder must equal the digest line exactly, so trailing bytes also fail the
            // check.
            return ReadCount(strBytes, nPos, ' ', nCount) && nCount == int(rFiles.size())
                && SameBytes(strBytes.Mid(nPos), CheckSumOf(strBytes.Left(nEndAt)));
        }
        int nName = 0, nSize = 0;
        JournaledFile file;
        if (!ReadCount(strBytes, nPos, ' ', nName))
            return false;
        file.bRemoved = bKnowsRemovals && SameBytes(strBytes.Mid(nPos, int(sizeof kRemoved) - 1), kRemoved);
        if (file.bRemoved)
            nPos += int(sizeof kRemoved) - 1;
        // Version 1 ends the size with a line end because it has no former state. The last test
        // leaves room for the entry's closing line end, so the index read below stays in range.
        if ((!file.bRemoved && !ReadCount(strBytes, nPos, rJournal.bKnowsFormerState ? ' ' : '\n', nSize))
            || (rJournal.bKnowsFormerState && !ReadFormerState(strBytes, nPos, file.strBefore))
            || nName > nLength - nPos || nSize >= nLength - nPos - nName)
            return false;
        file.strName = strBytes.Mid(nPos, nName);
        file.strBytes = strBytes.Mid(nPos + nName, nSize);
        nPos += nName + nSize;
        if (strBytes.GetString()[nPos++] != '\n' || !IsNameBelowDataFolder(file.strName))
            return false;
        rFiles.push_back(file);
    }
}
