// CString: a byte string in Windows-1252 with the members and edge-case behaviour of MFC's CStringA.
#pragma once

#include "platform/core/afxtypes.h"

#include <string>
#include <string_view>
#include <type_traits>

// All state is the single std::string m_s. Indices and lengths are ints, which the members clamp
// rather than assert.
class CString {
public:
    CString() = default;
    // A null pointer gives an empty string.
    CString(const char* psz) : m_s(psz ? psz : "") {}
    CString(const unsigned char* psz) : CString(reinterpret_cast<const char*>(psz)) {}
    // Copies exactly nLength bytes, embedded NULs included, so pch must hold that many. A null pch
    // or nLength <= 0 gives an empty string.
    CString(const char* pch, int nLength) : m_s(pch ? pch : "", pch && nLength > 0 ? size_t(nLength) : 0) {}
    // nRepeat <= 0 gives an empty string; CString('x', 3) is "xxx".
    CString(char ch, int nRepeat = 1) : m_s(nRepeat > 0 ? size_t(nRepeat) : 0, ch) {}
    CString(std::string_view s) : m_s(s) {}
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const char* psz) { m_s = std::string(psz ? psz : ""); return *this; }
    CString& operator=(char ch) { m_s.assign(1, ch); return *this; }

    int GetLength() const { return int(m_s.size()); }
    BOOL IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }
    char GetAt(int nIndex) const;
    void SetAt(int nIndex, char ch);
    // Read-only and range-checked through GetAt, so out-of-range reads give '\0'.
    char operator[](int nIndex) const { return GetAt(nIndex); }
    // Implicit, so a CString passes wherever a const char* is taken. C callers see the text up to
    // the first embedded NUL, and the pointer lasts until the next change.
    operator const char*() const { return m_s.c_str(); }
    const char* GetString() const { return m_s.c_str(); }
    // The bytes with embedded NULs, for the layer's own use.
    const std::string& str() const { return m_s; }

    CString Left(int nCount) const;
    CString Mid(int iFirst) const;
    CString Mid(int iFirst, int nCount) const;
    CString Right(int nCount) const;
    CString SpanIncluding(const char* pszCharSet) const;
    CString Tokenize(const char* pszTokens, int& iStart) const;

    int Find(char ch, int iStart = 0) const;
    int Find(const char* pszSub, int iStart = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* pszCharSet) const;

    int Replace(char chOld, char chNew);
    int Replace(const char* pszOld, const char* pszNew);
    int Remove(char ch);
    int Insert(int iIndex, char ch);
    int Insert(int iIndex, const char* psz);
    int Delete(int iIndex, int nCount = 1);

    CString& Trim();
    CString& Trim(char chTarget);
    CString& Trim(const char* pszTargets);
    CString& TrimLeft();
    CString& TrimLeft(char chTarget);
    CString& TrimLeft(const char* pszTargets);
    CString& TrimRight();
    CString& TrimRight(char chTarget);
    CString& TrimRight(const char* pszTargets);

    CString& MakeUpper();
    CString& MakeLower();

    int Compare(const char* psz) const;
    int CompareNoCase(const char* psz) const;

    CString& operator+=(const CString& s) { m_s += s.m_s; return *this; }
    CString& operator+=(const char* psz) { if (psz) m_s += psz; return *this; }
    CString& operator+=(char ch) { m_s += ch; return *this; }
    void Append(const char* psz) { *this += psz; }
    void Append(const char* pch, int nLength) { if (pch && nLength > 0) m_s.append(pch, size_t(nLength)); }

    // printf-style; a CString argument stands for its text, as in MFC.
    template <typename... Args> void Format(const char* pszFormat, const Args&... args)
    {
        // Pass turns each CString into its const char* before the C variadic call, since a class
        // object must not go through "...".
        m_s = FormatRaw(pszFormat, Pass(args)...);
    }
    template <typename... Args> void Format(UINT nFormatID, const Args&... args)
    {
        CString fmt;
        // An unknown ID loads an empty pattern, so the result is empty.
        fmt.LoadString(nFormatID);
        m_s = FormatRaw(fmt.GetString(), Pass(args)...);
    }
    template <typename... Args> void AppendFormat(const char* pszFormat, const Args&... args)
    {
        // Appends to the text instead of replacing it.
        m_s += FormatRaw(pszFormat, Pass(args)...);
    }

    char* GetBuffer(int nMinBufLength);
    // Exposes the current bytes without growing the string.
    char* GetBuffer() { return GetBuffer(GetLength()); }
    void ReleaseBuffer(int nNewLength = -1);

    BOOL LoadString(UINT nID);

private:
    static std::string FormatRaw(const char* pszFormat, ...);
    static const char* Pass(const CString& s) { return s.GetString(); }
    // Any other type is passed through unchanged. The static_assert rejects class types such as
    // std::string at compile time, so they never reach the variadic call.
    template <typename T> static const T& Pass(const T& v)
    {
        static_assert(!std::is_class_v<T>, "only CString and scalars can be formatted");
        return v;
    }

    // The bytes, possibly including embedded NULs.
    std::string m_s;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);

// Every comparison goes through Compare, so bytes after an embedded NUL take no part.
inline bool operator==(const CString& a, const CString& b) { return a.Compare(b) == 0; }
inline bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
// The reversed operands keep the meaning, since only equality is tested.
inline bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return a.Compare(b) != 0; }
inline bool operator!=(const CString& a, const char* b) { return a.Compare(b) != 0; }
inline bool operator!=(const char* a, const CString& b) { return b.Compare(a) != 0; }
// Orders by unsigned byte values, the order Compare gives.
inline bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
inline bool operator<(const CString& a, const char* b) { return a.Compare(b) < 0; }
inline bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
inline bool operator>(const CString& a, const char* b) { return a.Compare(b) > 0; }
inline bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
inline bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }

// CStringA names the same byte string.
typedef CString CStringA;

// The program's string table, as the resource registry fills it.
struct AFX_STRING_ENTRY {
    UINT nID;
    // Null is allowed and is stored as an empty text.
    const char* pszText;
};
// pEntries may be null only when nCount is 0, since every entry below nCount is read.
void AfxSetStringTable(const AFX_STRING_ENTRY* pEntries, size_t nCount);
BOOL AfxLoadStringText(UINT nID, CString& rString);
