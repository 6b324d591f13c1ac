#include "platform/core/afxfolders.h"

#include "platform/core/afxaccount_p.h"
#include "platform/core/afxcodepage.h"
#include "platform/core/afxpath.h"

#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string WithoutTrailingSeparators(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The real path behind a native one, its links followed as far as it exists (UTF-8); trailing
// separators do not count.
std::string RealPath(const std::string& native)
{
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::weakly_canonical(native, ec);
    return WithoutTrailingSeparators(ec ? native : real.string());
}

// The real folder behind a path.
std::string RealFolder(LPCSTR pszPath)
{
    return RealPath(AfxNativePath(pszPath));
}

size_t SequenceLength(unsigned char lead)
{
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// A UTF-8 path as Windows compares it: each character of the code page in its upper case, one
// byte; any other character as it is, after a NUL, so that it equals only itself.
std::string CaseKey(const std::string& utf8)
{
    std::string key;
    for (size_t i = 0; i < utf8.size();) {
        const std::string character = utf8.substr(i, SequenceLength(static_cast<unsigned char>(utf8[i])));
        const std::string cp1252 = AfxUtf8ToCp1252(character);
        if (cp1252.size() == 1 && cp1252[0] != '\0' && AfxCp1252ToUtf8(cp1252) == character)
            key += AfxCp1252ToUpper(cp1252[0]);
        else
            key += '\0' + character;
        i += character.size();
    }
    return key;
}

// The key of folder lies strictly inside the key of ancestor.
bool LiesInside(const std::string& folder, const std::string& ancestor)
{
    const std::string prefix = ancestor == "/" ? ancestor : ancestor + "/";
    return folder.size() > prefix.size() && folder.compare(0, prefix.size(), prefix) == 0;
}

// The device of the path's nearest existing folder; false when not even the file system's root
// can be looked at.
bool DeviceOf(LPCSTR pszPath, dev_t& rDevice)
{
    for (std::filesystem::path path = RealFolder(pszPath);; path = path.parent_path()) {
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0) {
            rDevice = info.st_dev;
            return true;
        }
        if (path == path.parent_path())
            return false;
    }
}

// The first existing entry of an absolute path, from the top, that is not root's; empty when none.
std::string FirstNotRoots(const std::filesystem::path& path, uid_t& rOwner)
{
    std::filesystem::path at;
    for (const std::filesystem::path& part : path) {
        at /= part;
        struct stat info {};
        if (::lstat(at.c_str(), &info) != 0)
            return {};
        if (info.st_uid != 0) {
            rOwner = info.st_uid;
            return at.string();
        }
    }
    return {};
}

}  // namespace

AfxFolderRelation AfxCompareFolders(LPCSTR pszFolder, LPCSTR pszOther)
{
    const std::string folder = CaseKey(RealFolder(pszFolder));
    const std::string other = CaseKey(RealFolder(pszOther));
    if (folder == other)
        return AfxFolderRelation::Same;
    if (LiesInside(folder, other))
        return AfxFolderRelation::Inside;
    if (LiesInside(other, folder))
        return AfxFolderRelation::Contains;
    return AfxFolderRelation::Apart;
}

BOOL AfxIsEntryOfFolder(LPCSTR pszPath, LPCSTR pszFolder)
{
    const std::filesystem::path folder = WithoutTrailingSeparators(AfxNativePath(pszFolder));
    struct stat info {};
    if (::lstat(folder.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
        return FALSE;
    const std::filesystem::path itself = std::filesystem::path(RealPath(folder.parent_path().string())) / folder.filename();
    const std::filesystem::path entry = RealPath(AfxNativePath(pszPath));
    return CaseKey(entry.parent_path().string()) == CaseKey(itself.string());
}

BOOL AfxOnSameFileSystem(LPCSTR pszPath, LPCSTR pszOther)
{
    dev_t device = 0;
    dev_t other = 0;
    return DeviceOf(pszPath, device) && DeviceOf(pszOther, other) && device == other;
}

CString AfxFolderOfAnotherAccount(LPCSTR pszPath, CString* pstrOwner)
{
    if (::geteuid() != 0)
        return CString();
    std::error_code ec;
    const std::filesystem::path named = std::filesystem::absolute(AfxNativePath(pszPath), ec);
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(named, ec);
    for (const std::filesystem::path& path : {named, ec ? named : resolved}) {
        uid_t owner = 0;
        const std::string foreign = FirstNotRoots(path, owner);
        if (foreign.empty())
            continue;
        if (pstrOwner)
            *pstrOwner = AfxAccountName(owner);
        return AfxWindowsPath(foreign);
    }
    return CString();
}
