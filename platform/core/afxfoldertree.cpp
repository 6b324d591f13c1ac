#include "platform/core/afxfoldertree.h"

#include "platform/core/afxcodepage.h"
#include "platform/core/afxfile.h"
#include "platform/core/afxlisting_p.h"
#include "platform/core/afxpath.h"
#include "platform/core/afxwalkbound_p.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

namespace {

// A folder still to be listed: where it is, the name its entries get in the tree before theirs,
// and how far below the start of the walk it lies.
struct PendingFolder {
    std::string native;
    std::string prefix;
    int nDepth = 0;
};

// Adds the entry at native, nDepth levels below the start of the walk, under name, and queues it
// when it is a folder. One beyond the walk's bound fails the listing (ENAMETOOLONG). A link to a
// file counts as the file, as a copy copies it; a link to a folder is never followed (FALSE, ELOOP),
// and what cannot be looked at (a link to nowhere) is left out, or fails the listing when bEveryEntry.
bool AddEntry(const std::string& native, const std::string& name, int nDepth, bool bEveryEntry, AfxFolderTree& tree,
              std::vector<PendingFolder>& pending)
{
    if (AfxWalkBoundOf(native, nDepth) != AfxWalkBound::Within) {
        errno = ENAMETOOLONG;
        return false;
    }
    struct stat st;
    if (lstat(native.c_str(), &st) != 0)
        return !bEveryEntry;
    const bool bLink = S_ISLNK(st.st_mode);
    if (bLink && stat(native.c_str(), &st) != 0)
        return !bEveryEntry;
    const bool bFolder = S_ISDIR(st.st_mode);
    if (bLink && bFolder) {
        errno = ELOOP;
        return false;
    }
    tree[name] = {bFolder, bFolder ? 0 : ULONGLONG(st.st_size)};
    if (bFolder)
        pending.push_back({native, name + "\\", nDepth});
    return true;
}

// Lists each pending folder in turn, and what it adds, until none is left: one folder open at a
// time, however deep the tree. FALSE when one cannot be listed whole or an entry fails AddEntry.
bool ListPending(std::vector<PendingFolder> pending, bool bEveryEntry, AfxFolderTree& tree)
{
    std::vector<std::string> names;
    while (!pending.empty()) {
        const PendingFolder folder = std::move(pending.back());
        pending.pop_back();
        if (!AfxListFolder(folder.native, names))
            return false;
        for (const std::string& name : names)
            if (name != "." && name != ".." && !AfxIsTemporarySaveName(name.c_str())
                && !AddEntry(folder.native + "/" + name, folder.prefix + AfxUtf8ToCp1252(name), folder.nDepth + 1,
                             bEveryEntry, tree, pending))
                return false;
    }
    return true;
}

} // namespace

BOOL AfxListFolderTree(LPCTSTR pszFolder, LPCTSTR pszPrefix, AfxFolderTree& rTree)
{
    return ListPending({{AfxNativePath(pszFolder), pszPrefix ? pszPrefix : "", 0}}, false, rTree);
}

BOOL AfxListEntryTree(LPCTSTR pszPath, AfxFolderTree& rTree)
{
    const std::string native = AfxNativePath(pszPath);
    const CString strPath(pszPath);
    const std::string name = strPath.Mid(strPath.ReverseFind('\\') + 1).GetString();
    std::vector<PendingFolder> pending;
    return AddEntry(native, name, 1, true, rTree, pending) && ListPending(std::move(pending), true, rTree);
}
