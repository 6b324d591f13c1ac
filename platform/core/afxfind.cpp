/*
 * Lists a folder once, in FindFile, into entries sorted by upper-cased name, then walks them with
 * a cursor that FindNextFile moves. Every getter reads the entry under the cursor and gives an
 * empty or zero value before the first FindNextFile or after Close. Each listed name is matched
 * against the pattern's last part, then stat'ed for its kind and size.
 */
#include "platform/core/afxfind.h"

#include "platform/core/afxcodepage.h"
#include "platform/core/afxfile.h"
#include "platform/core/afxlisting_p.h"
#include "platform/core/afxpath.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

// A run of '*' collapses to one, which tries the rest of the pattern on every tail of the name,
// from the whole name down to the empty one; '?' takes one character. E.g. "A*.T?T" against
// "abc.txt": the '*' fails on "bc.txt" and "c.txt" and succeeds on ".txt".
bool MatchFrom(const char* pattern, const char* name)
{
    for (; *pattern; ++pattern) {
        if (*pattern == '*') {
            while (pattern[1] == '*')
                ++pattern;
            for (const char* rest = name;; ++rest) {
                if (MatchFrom(pattern + 1, rest))
                    return true;
                if (!*rest)
                    return false;
            }
        }
        if (!*name)
            return false;
        if (*pattern != '?' && AfxCp1252ToUpper(*pattern) != AfxCp1252ToUpper(*name))
            return false;
        ++name;
    }
    return !*name;
}

std::string UpperName(const CString& name)
{
    std::string upper = name.str();
    for (char& c : upper)
        c = AfxCp1252ToUpper(c);
    return upper;
}

} // namespace

bool AfxMatchWildcard(const char* pszPattern, const char* pszName)
{
    std::string pattern = pszPattern ? pszPattern : "";
    // "*.*" and "name.*" also take names without an extension, as on Windows.
    if (pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0 && MatchFrom(pattern.substr(0, pattern.size() - 2).c_str(), pszName))
        return true;
    return MatchFrom(pattern.c_str(), pszName ? pszName : "");
}

BOOL CFileFind::FindFile(LPCTSTR pstrName, DWORD)
{
    Close();
    CString pattern = (pstrName && *pstrName) ? pstrName : "*.*";
    int slash = std::max(pattern.ReverseFind('\\'), pattern.ReverseFind('/'));
    if (slash < 0 && pattern.GetLength() >= 2 && pattern[1] == ':')
        slash = 1; // "C:*.dat": the drive's root
    // E.g. "data\*.dat" gives folder "data\" and name pattern "*.dat"; without any separator the
    // current folder is listed.
    CString folder = slash >= 0 ? pattern.Left(slash + 1) : CString(".");
    CString namePattern = pattern.Mid(slash + 1);
    std::string nativeFolder = AfxNativePath(folder);
    // The root of a drive has no "." and ".." entries.
    bool driveRoot = nativeFolder == "/" || nativeFolder == AfxGetDriveRoot();
    std::vector<std::string> names;
    if (!AfxListFolder(nativeFolder, names)) {
        // A folder that is there but cannot be listed is no folder without matches.
        SetLastError(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : ERROR_ACCESS_DENIED);
        return FALSE;
    }
    for (const std::string& item : names) {
        CString name(std::string_view(AfxUtf8ToCp1252(item)));
        if (AfxIsTemporarySaveName(item.c_str()) || !AfxMatchWildcard(namePattern, name))
            continue;
        if (driveRoot && (name == "." || name == ".."))
            continue;
        std::string native = (nativeFolder == "/" ? "" : nativeFolder) + "/" + item;
        struct stat st;
        // stat follows links, so a link to a folder lists as a folder; what cannot be looked at is
        // left out.
        if (stat(native.c_str(), &st) != 0)
            continue;
        Entry entry;
        entry.name = name;
        entry.directory = S_ISDIR(st.st_mode);
        entry.length = entry.directory ? 0 : ULONGLONG(st.st_size);
        m_entries.push_back(entry);
    }
    if (m_entries.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    // Upper-cased keys put "apple" before "Banana", which plain byte order would reverse.
    std::sort(m_entries.begin(), m_entries.end(),
              [](const Entry& a, const Entry& b) { return UpperName(a.name) < UpperName(b.name); });
    m_strRoot = AfxFullWindowsPath(folder);
    return TRUE;
}

BOOL CFileFind::FindNextFile()
{
    // The cursor starts at -1: with three entries, calls load entries 0, 1, 2 and return TRUE,
    // TRUE, FALSE; a further call returns FALSE and moves nothing.
    if (m_entries.empty() || m_nCurrent + 1 >= int(m_entries.size()))
        return FALSE;
    ++m_nCurrent;
    return m_nCurrent + 1 < int(m_entries.size());
}

void CFileFind::Close()
{
    m_entries.clear();
    m_nCurrent = -1;
    m_strRoot.Empty();
}

const CFileFind::Entry* CFileFind::Current() const
{
    return m_nCurrent >= 0 && m_nCurrent < int(m_entries.size()) ? &m_entries[size_t(m_nCurrent)] : nullptr;
}

CString CFileFind::GetFileName() const
{
    return Current() ? Current()->name : CString();
}

CString CFileFind::GetFilePath() const
{
    if (!Current())
        return CString();
    CString root = m_strRoot;
    if (root.IsEmpty() || root[root.GetLength() - 1] != '\\')
        root += '\\';
    return root + Current()->name;
}

CString CFileFind::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    // dot > 0 keeps a name like ".cfg" whole; "a.b.txt" gives "a.b".
    return dot > 0 ? name.Left(dot) : name;
}

ULONGLONG CFileFind::GetLength() const
{
    return Current() ? Current()->length : 0;
}

BOOL CFileFind::IsDirectory() const
{
    return Current() && Current()->directory;
}

BOOL CFileFind::IsDots() const
{
    return Current() && (Current()->name == "." || Current()->name == "..");
}
