/*
 * Translates Windows-shaped paths into native paths on this file system and back. SplitPath
 * chooses a base folder from a drive letter, a leading backslash or a leading slash, and cleans
 * the components. Resolve then joins them onto that base, and each component that is missing as
 * spelled is replaced by a match in its folder that ignores case; after the first component with
 * no match, the rest are joined as spelled. AfxWindowsPath goes the other way: it makes the path
 * absolute and maps the drive root onto C: and everything else onto Z:. A file URL skips splitting
 * and names its native path exactly, and AfxExactPathOfNative gives either the Windows shape or
 * such a URL.
 */
#include "platform/core/afxpath.h"

#include "platform/core/afxcodepage.h"
#include "platform/core/afxpercent_p.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// getcwd also fails when the folder is longer than the buffer. In that case relative paths are
// taken from "/".
std::string CurrentFolder()
{
    std::vector<char> buffer(4096);
    if (!getcwd(buffer.data(), buffer.size()))
        return "/";
    return buffer.data();
}

bool IsDriveLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char UpperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

// Drives other than C: and Z: stand for folders beside the drive root that normally do not exist.
std::string DriveFolder(char letter)
{
    // Folding to upper case makes "d:" and "D:" name the same folder. With a root "/data/c", D:
    // becomes "/data/drive_d".
    letter = UpperAscii(letter);
    if (letter == 'C')
        return AfxGetDriveRoot();
    if (letter == 'Z')
        return "/";
    std::string root = AfxGetDriveRoot();
    std::string parent = root.substr(0, root.find_last_of('/'));
    return parent + "/drive_" + char(letter - 'A' + 'a');
}

// The components of a slash-separated path without "." and ".."; a leading ".." stays only in a relative path.
std::vector<std::string> CleanComponents(const std::string& path, size_t start, bool relative)
{
    std::vector<std::string> parts;
    size_t pos = start;
    // The loop runs up to and including path.size(), so the part after the last slash is also
    // visited. Empty parts from doubled or trailing slashes are dropped below.
    while (pos <= path.size()) {
        size_t next = path.find('/', pos);
        if (next == std::string::npos)
            next = path.size();
        std::string part = path.substr(pos, next - pos);
        // A ".." removes the previous real name. At the start, or after another "..", it is kept
        // only for a relative path. For example, "a/../../b" gives "../b", while "/../b" gives
        // just "b" under the root.
        if (part == "..") {
            if (!parts.empty() && parts.back() != "..")
                parts.pop_back();
            else if (relative)
                parts.push_back(part);
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        pos = next + 1;
    }
    return parts;
}

struct LexicalPath {
    std::string base;                    // native folder the components start from ("" when relative)
    std::vector<std::string> components; // cp1252, cleaned of "." and ".."
};

LexicalPath SplitPath(const char* pszPath)
{
    std::string path = pszPath ? pszPath : "";
    LexicalPath result;
    size_t start = 0;
    // The components start after the letter and colon, so "C:x" is read as the drive root's "x".
    if (path.size() >= 2 && path[1] == ':' && IsDriveLetter(path[0])) {
        result.base = DriveFolder(path[0]);
        start = 2;
    } else if (!path.empty() && path[0] == '\\') {
        // Here start stays 0. The leading separator becomes an empty part, which CleanComponents
        // drops.
        result.base = AfxGetDriveRoot();   // "\Users" is the root of the current drive, C:
    } else if (!path.empty() && path[0] == '/') {
        result.base = "/";
    }
    // Base detection above reads the unreplaced text, so only a real leading "/" counts as a POSIX
    // root. After this, backslashes anywhere separate names.
    std::replace(path.begin(), path.end(), '\\', '/');
    // A path with no base is relative, so its leading ".." components survive cleaning.
    result.components = CleanComponents(path, start, result.base.empty());
    return result;
}

std::string Join(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

bool Exists(const std::string& nativePath)
{
    struct stat st;
    return lstat(nativePath.c_str(), &st) == 0;
}

bool SameNameIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AfxCp1252ToUpper(a[i]) != AfxCp1252ToUpper(b[i]))
            return false;
    return true;
}

// The on-disk (UTF-8) name in folder that equals the cp1252 name without regard to case, or "".
std::string FindIgnoringCase(const std::string& folder, const std::string& name)
{
    // An empty folder is a relative path's start: the current folder.
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return "";
    std::vector<std::string> matches;
    while (dirent* entry = readdir(dir)) {
        std::string onDisk = entry->d_name;
        // The name is cp1252, so each on-disk UTF-8 name is converted before the case-blind
        // comparison.
        if (SameNameIgnoringCase(AfxUtf8ToCp1252(onDisk), name))
            matches.push_back(onDisk);
    }
    closedir(dir);
    if (matches.empty())
        return "";
    // Several on-disk names can match, such as "Readme" and "README". Taking the byte-wise
    // smallest makes the choice independent of readdir's order.
    return *std::min_element(matches.begin(), matches.end());
}

std::string Resolve(const LexicalPath& path, size_t resolvedCount)
{
    std::string native = path.base;
    bool resolving = true;
    for (size_t i = 0; i < path.components.size(); ++i) {
        std::string name = AfxCp1252ToUtf8(path.components[i]);
        // An exact spelling that exists wins without a directory scan. lstat counts a dangling
        // link as existing. Components from resolvedCount onward are joined as spelled.
        if (resolving && i < resolvedCount && path.components[i] != ".." && !Exists(Join(native, name))) {
            std::string match = FindIgnoringCase(native, path.components[i]);
            // Once a component has no match, nothing under it can exist, so the remaining
            // components are joined unchanged.
            if (match.empty())
                resolving = false;
            else
                name = match;
        }
        native = Join(native, name);
    }
    return native;
}

// Absolute, without ".", ".." or doubled slashes.
std::string NormalAbsolute(const std::string& nativePath)
{
    bool absolute = !nativePath.empty() && nativePath[0] == '/';
    std::string normal;
    // A relative path gets the current folder in front of it. It is then cleaned as absolute, so a
    // ".." at the root is dropped.
    for (const std::string& part : CleanComponents(absolute ? nativePath : CurrentFolder() + "/" + nativePath, 0, false))
        normal += "/" + part;
    return normal.empty() ? "/" : normal;
}

std::string ToBackslashes(std::string text)
{
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
}

const char kFileUrlScheme[] = "file://";

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The native path a file URL names; false for any other path, and for a URL whose escapes are
// broken or name a NUL byte, which no path holds.
bool NativeOfFileUrl(const char* pszPath, std::string& native)
{
    const size_t nScheme = sizeof kFileUrlScheme - 1;
    if (!pszPath || std::strncmp(pszPath, kFileUrlScheme, nScheme) != 0)
        return false;
    std::string path;
    for (const char* p = pszPath + nScheme; *p; ++p) {
        if (*p != '%') {
            // A literal backslash separates names, but a "%5C" escape stays a byte of a name.
            path += *p == '\\' ? '/' : *p;
            continue;
        }
        const int nHigh = HexDigitValue(p[1]);
        // The low digit is read only after a valid high digit. A "%" just before the terminator
        // therefore never reads past it.
        const int nLow = nHigh < 0 ? -1 : HexDigitValue(p[2]);
        // The sum is zero only for "%00".
        if (nLow < 0 || nHigh + nLow == 0)
            return false;
        path += char(nHigh * 16 + nLow);
        p += 2;
    }
    if (path.empty() || path[0] != '/')
        return false;
    native = NormalAbsolute(path);
    return true;
}

// Whether the Windows shape gives the absolute native path back byte for byte to every reader: the
// code page holds each name, none holds a "?", and no byte is one of the five the code page leaves
// undefined, which other converters drop.
bool CodePageHoldsExactly(const std::string& absolute)
{
    const std::string text = AfxUtf8ToCp1252(absolute);
    // If the round trip gives the same UTF-8 back, the code page represented every character.
    return AfxCp1252ToUtf8(text) == absolute && text.find_first_of(std::string_view("?\x81\x8D\x8F\x90\x9D", 6)) == std::string::npos;
}

} // namespace

std::string AfxNativePath(const char* pszPath)
{
    if (std::string exact; NativeOfFileUrl(pszPath, exact))
        return exact;
    LexicalPath path = SplitPath(pszPath);
    // An empty path, or one that cleans to nothing such as ".", names the current folder.
    if (path.base.empty() && path.components.empty())
        return ".";
    return Resolve(path, path.components.size());
}

std::string AfxNativePathKeepingName(const char* pszPath)
{
    if (std::string exact; NativeOfFileUrl(pszPath, exact))
        return exact;
    LexicalPath path = SplitPath(pszPath);
    if (path.base.empty() && path.components.empty())
        return ".";
    // This guard keeps the count from wrapping below zero when there are no components.
    return Resolve(path, path.components.empty() ? 0 : path.components.size() - 1);
}

CString AfxWindowsPath(const std::string& nativePath)
{
    std::string absolute = NormalAbsolute(nativePath);
    std::string root = AfxGetDriveRoot();
    std::string windows;
    if (absolute == root)
        windows = "C:\\";
    else if (absolute.rfind(root + "/", 0) == 0)
        windows = "C:" + ToBackslashes(absolute.substr(root.size()));
    else
        windows = "Z:" + ToBackslashes(absolute);
    return CString(std::string_view(AfxUtf8ToCp1252(windows)));
}

CString AfxNativePathText(const char* pszPath)
{
    return CString(std::string_view(AfxUtf8ToCp1252(AfxNativePath(pszPath))));
}

CString AfxFullWindowsPath(const char* pszPath)
{
    if (std::string exact; NativeOfFileUrl(pszPath, exact))
        return AfxWindowsPath(exact);
    LexicalPath path = SplitPath(pszPath);
    std::string native = path.base;
    for (const std::string& component : path.components)
        native = Join(native, AfxCp1252ToUtf8(component));
    // An empty result becomes ".", which NormalAbsolute turns into the current folder.
    return AfxWindowsPath(native.empty() ? std::string(".") : native);
}

CString AfxExactPathText(const char* pszPath)
{
    return AfxExactPathOfNative(AfxNativePath(pszPath));
}

CString AfxExactPathOfNative(const std::string& nativePath)
{
    const std::string absolute = NormalAbsolute(nativePath);
    if (CodePageHoldsExactly(absolute))
        return AfxWindowsPath(absolute);
    // Keeping "/" unescaped leaves the path's separators readable in the URL.
    return CString(std::string_view(kFileUrlScheme + AfxPercentEscaped(absolute, "/-._~")));
}
