/*
 * Implements CString over the single std::string m_s, which may hold embedded NUL bytes, together
 * with a process-wide string table. Out-of-range indices and counts are clamped, or yield '\0', -1
 * or an empty result; they never assert or throw. The length-based members (Left, Mid, Find(char),
 * Replace, Remove, Trim) see every byte. Find by substring, ReverseFind, FindOneOf, Compare and
 * CompareNoCase stop at the first NUL. AfxSetStringTable replaces the whole table, which
 * AfxLoadStringText and LoadString then read.
 */
#include "platform/core/afxstr.h"
#include "platform/core/afxcodepage.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>

namespace {

// True when c is one of the bytes of set. A null set contains nothing. '\0' is excluded because
// strchr would match the terminator, which would make NUL a member of every set.
bool InSet(char c, const char* set)
{
    return set && c != '\0' && std::strchr(set, c) != nullptr;
}

// A fixed set of six ASCII whitespace bytes, independent of the C locale, used by the
// argument-less trims.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A function-local static, built on the first call. It is keyed by string ID; AfxSetStringTable
// fills it and AfxLoadStringText reads it.
std::map<UINT, std::string>& StringTable()
{
    static std::map<UINT, std::string> table;
    return table;
}

} // namespace

char CString::GetAt(int nIndex) const
{
    // Out-of-range indices read as '\0' without touching m_s.
    if (nIndex < 0 || nIndex >= GetLength())
        return '\0';
    return m_s[size_t(nIndex)];
}

void CString::SetAt(int nIndex, char ch)
{
    // Writes outside 0..length-1 are ignored, so the string never grows here.
    if (nIndex >= 0 && nIndex < GetLength())
        m_s[size_t(nIndex)] = ch;
}

CString CString::Left(int nCount) const
{
    if (nCount < 0)
        nCount = 0;
    // A count at or past the length returns a copy of the whole string, so "abc".Left(5) is "abc".
    if (nCount >= GetLength())
        return *this;
    return CString(std::string_view(m_s).substr(0, size_t(nCount)));
}

CString CString::Mid(int iFirst) const
{
    // A negative start counts as 0, so the count covers the whole text. "hello".Mid(2) becomes
    // Mid(2, 3), "llo".
    return Mid(iFirst, GetLength() - (iFirst < 0 ? 0 : iFirst));
}

CString CString::Mid(int iFirst, int nCount) const
{
    if (iFirst < 0)
        iFirst = 0;
    if (nCount < 0)
        nCount = 0;
    // A start past the end returns empty before substr, which would throw std::out_of_range. A
    // start equal to the length gives empty through substr.
    if (iFirst > GetLength())
        return CString();
    if (nCount > GetLength() - iFirst)
        nCount = GetLength() - iFirst;
    return CString(std::string_view(m_s).substr(size_t(iFirst), size_t(nCount)));
}

CString CString::Right(int nCount) const
{
    if (nCount < 0)
        nCount = 0;
    if (nCount >= GetLength())
        return *this;
    // "hello".Right(2) takes substr(3), giving "lo".
    return CString(std::string_view(m_s).substr(size_t(GetLength() - nCount)));
}

CString CString::SpanIncluding(const char* pszCharSet) const
{
    size_t n = 0;
    while (n < m_s.size() && InSet(m_s[n], pszCharSet))
        ++n;
    return Left(int(n));
}

CString CString::Tokenize(const char* pszTokens, int& iStart) const
{
    // A -1 in iStart marks the end, and callers loop until it comes back. Leading delimiters are
    // skipped, so empty fields are never returned. On "a,,b" with "," the calls give "a" (iStart
    // 2), then "b" (iStart 5), then empty with iStart -1.
    if (iStart < 0 || iStart >= GetLength()) {
        iStart = -1;
        return CString();
    }
    size_t from = size_t(iStart);
    while (from < m_s.size() && InSet(m_s[from], pszTokens))
        ++from;
    if (from >= m_s.size()) {
        iStart = -1;
        return CString();
    }
    size_t to = from;
    while (to < m_s.size() && !InSet(m_s[to], pszTokens))
        ++to;
    // Resumes one past the delimiter that ended the token. At the end of the text this exceeds the
    // length, which the next call's range check turns into -1.
    iStart = int(to + 1);
    return Mid(int(from), int(to - from));
}

int CString::Find(char ch, int iStart) const
{
    // A start equal to the length already fails here. Past that check, std::string::find also sees
    // bytes after embedded NULs.
    if (iStart < 0 || iStart >= GetLength())
        return -1;
    size_t p = m_s.find(ch, size_t(iStart));
    return p == std::string::npos ? -1 : int(p);
}

int CString::Find(const char* pszSub, int iStart) const
{
    // Unlike the char overload, iStart may equal the length.
    if (!pszSub || iStart < 0 || iStart > GetLength())
        return -1;
    // MFC searches with strstr: the text ends at its first NUL.
    const char* base = m_s.c_str();
    const char* hit = std::strstr(base + iStart, pszSub);
    return hit ? int(hit - base) : -1;
}

int CString::ReverseFind(char ch) const
{
    const char* base = m_s.c_str();
    // strrchr stops at the first NUL. With ch as '\0' it matches the terminator, giving the index
    // of the first NUL, which is the length when there is none.
    const char* hit = std::strrchr(base, ch);
    return hit ? int(hit - base) : -1;
}

int CString::FindOneOf(const char* pszCharSet) const
{
    for (size_t i = 0; i < m_s.size() && m_s[i] != '\0'; ++i)
        if (InSet(m_s[i], pszCharSet))
            return int(i);
    return -1;
}

int CString::Replace(char chOld, char chNew)
{
    int n = 0;
    // Equal characters change nothing, so 0 comes back without counting matches.
    if (chOld == chNew)
        return 0;
    for (char& c : m_s)
        if (c == chOld) {
            c = chNew;
            ++n;
        }
    return n;
}

int CString::Replace(const char* pszOld, const char* pszNew)
{
    // An empty pattern would match at the same position forever, so it is refused with 0.
    if (!pszOld || !*pszOld)
        return 0;
    const std::string oldText(pszOld);
    const std::string newText(pszNew ? pszNew : "");
    std::string out;
    int n = 0;
    size_t pos = 0;
    for (;;) {
        // The search resumes after each match in the old text, so matches never overlap and
        // inserted text is never rescanned. Replacing "aa" with "b" in "aaa" gives "ba" and
        // returns 1.
        size_t hit = m_s.find(oldText, pos);
        if (hit == std::string::npos)
            break;
        out.append(m_s, pos, hit - pos);
        out += newText;
        pos = hit + oldText.size();
        ++n;
    }
    // With no match, m_s is left untouched.
    if (n) {
        out.append(m_s, pos, std::string::npos);
        m_s.swap(out);
    }
    return n;
}

int CString::Remove(char ch)
{
    size_t before = m_s.size();
    std::erase(m_s, ch);
    return int(before - m_s.size());
}

int CString::Insert(int iIndex, char ch)
{
    // The index is clamped to 0..length, so an insert always succeeds; the new length is returned.
    if (iIndex < 0)
        iIndex = 0;
    if (iIndex > GetLength())
        iIndex = GetLength();
    m_s.insert(size_t(iIndex), 1, ch);
    return GetLength();
}

int CString::Insert(int iIndex, const char* psz)
{
    if (iIndex < 0)
        iIndex = 0;
    if (iIndex > GetLength())
        iIndex = GetLength();
    // A null psz inserts nothing but still returns the length.
    if (psz)
        m_s.insert(size_t(iIndex), psz);
    return GetLength();
}

int CString::Delete(int iIndex, int nCount)
{
    if (iIndex < 0)
        iIndex = 0;
    // A non-positive count, or an index at or past the end, changes nothing. Otherwise the count
    // is cut to what remains.
    if (nCount > 0 && iIndex < GetLength()) {
        if (nCount > GetLength() - iIndex)
            nCount = GetLength() - iIndex;
        m_s.erase(size_t(iIndex), size_t(nCount));
    }
    return GetLength();
}

// Trims the right side first, then the left. Each returns *this, so calls chain.
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(char chTarget) { return TrimRight(chTarget).TrimLeft(chTarget); }
CString& CString::Trim(const char* pszTargets) { return TrimRight(pszTargets).TrimLeft(pszTargets); }

CString& CString::TrimLeft()
{
    size_t n = 0;
    while (n < m_s.size() && IsSpace(m_s[n]))
        ++n;
    m_s.erase(0, n);
    return *this;
}

CString& CString::TrimLeft(char chTarget)
{
    size_t n = 0;
    while (n < m_s.size() && m_s[n] == chTarget)
        ++n;
    m_s.erase(0, n);
    return *this;
}

CString& CString::TrimLeft(const char* pszTargets)
{
    size_t n = 0;
    while (n < m_s.size() && InSet(m_s[n], pszTargets))
        ++n;
    m_s.erase(0, n);
    return *this;
}

CString& CString::TrimRight()
{
    size_t n = m_s.size();
    while (n > 0 && IsSpace(m_s[n - 1]))
        --n;
    m_s.resize(n);
    return *this;
}

CString& CString::TrimRight(char chTarget)
{
    size_t n = m_s.size();
    while (n > 0 && m_s[n - 1] == chTarget)
        --n;
    m_s.resize(n);
    return *this;
}

CString& CString::TrimRight(const char* pszTargets)
{
    size_t n = m_s.size();
    while (n > 0 && InSet(m_s[n - 1], pszTargets))
        --n;
    m_s.resize(n);
    return *this;
}

CString& CString::MakeUpper()
{
    // Each byte goes through the Windows-1252 mapping, so the length never changes.
    for (char& c : m_s)
        c = AfxCp1252ToUpper(c);
    return *this;
}

CString& CString::MakeLower()
{
    for (char& c : m_s)
        c = AfxCp1252ToLower(c);
    return *this;
}

int CString::Compare(const char* psz) const
{
    // Bytes compare as unsigned, so 0x80 and above sort after ASCII. A null psz compares as empty,
    // and the result is only -1, 0 or 1.
    const unsigned char* a = reinterpret_cast<const unsigned char*>(m_s.c_str());
    const unsigned char* b = reinterpret_cast<const unsigned char*>(psz ? psz : "");
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a < *b ? -1 : (*a > *b ? 1 : 0);
}

int CString::CompareNoCase(const char* psz) const
{
    const char* a = m_s.c_str();
    const char* b = psz ? psz : "";
    // Loops until the lowered bytes differ or both reach NUL at once.
    for (;; ++a, ++b) {
        unsigned char ca = AfxCp1252ToLower(*a);
        unsigned char cb = AfxCp1252ToLower(*b);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (!ca)
            return 0;
    }
}

char* CString::GetBuffer(int nMinBufLength)
{
    // Grows the string with NUL bytes but never shrinks it. The pointer is valid until the next
    // change to the string, and ReleaseBuffer should follow any write.
    if (nMinBufLength > GetLength())
        m_s.resize(size_t(nMinBufLength), '\0');
    return m_s.data();
}

void CString::ReleaseBuffer(int nNewLength)
{
    // A length of -1 measures up to the first NUL left in the buffer. A length above the current
    // size is ignored.
    if (nNewLength < 0)
        nNewLength = int(std::strlen(m_s.c_str()));
    if (size_t(nNewLength) <= m_s.size())
        m_s.resize(size_t(nNewLength));
}

BOOL CString::LoadString(UINT nID)
{
    return AfxLoadStringText(nID, *this);
}

std::string CString::FormatRaw(const char* pszFormat, ...)
{
    if (!pszFormat)
        return std::string();
    va_list args;
    va_start(args, pszFormat);
    va_list copy;
    va_copy(copy, args);
    // The first pass measures the output on a copy, because vsnprintf consumes its va_list. The
    // second pass writes n bytes plus the terminator into the string's own trailing slot.
    int n = std::vsnprintf(nullptr, 0, pszFormat, copy);
    va_end(copy);
    std::string out;
    // A negative result (a formatting error) or zero leaves the output empty.
    if (n > 0) {
        out.resize(size_t(n));
        std::vsnprintf(out.data(), size_t(n) + 1, pszFormat, args);
    }
    va_end(args);
    return out;
}

CString operator+(const CString& a, const CString& b) { CString r(a); r += b; return r; }
CString operator+(const CString& a, const char* b) { CString r(a); r += b; return r; }
CString operator+(const char* a, const CString& b) { CString r(a); r += b; return r; }
CString operator+(const CString& a, char b) { CString r(a); r += b; return r; }
CString operator+(char a, const CString& b) { CString r(a); r += b; return r; }

void AfxSetStringTable(const AFX_STRING_ENTRY* pEntries, size_t nCount)
{
    auto& table = StringTable();
    // The table is replaced wholesale. With duplicate IDs the later entry wins, and a null text is
    // stored as empty.
    table.clear();
    for (size_t i = 0; i < nCount; ++i)
        table[pEntries[i].nID] = pEntries[i].pszText ? pEntries[i].pszText : "";
}

BOOL AfxLoadStringText(UINT nID, CString& rString)
{
    auto& table = StringTable();
    auto it = table.find(nID);
    // An unknown ID empties rString and returns FALSE, so Format(UINT) then formats an empty
    // pattern.
    if (it == table.end()) {
        rString.Empty();
        return FALSE;
    }
    // The string_view keeps any embedded NULs of the stored text.
    rString = CString(std::string_view(it->second));
    return TRUE;
}
