#include "platform/sys/afxshfileop.h"

#include "platform/core/afxcodepage.h"
#include "platform/core/afxcrashpoint_p.h"
#include "platform/core/afxfile.h"
#include "platform/core/afxfind.h"
#include "platform/core/afxlisting_p.h"
#include "platform/core/afxmedium_p.h"
#include "platform/core/afxpath.h"
#include "platform/core/afxsafesave_p.h"
#include "platform/core/afxwalkbound_p.h"
#include "platform/db/afxdbcopy_p.h"
#include "platform/sys/afxshfileopui_p.h"
#include "platform/win/wndconst.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A folder with the folders above it that are missing, never through another account's link on the way.
bool MakeFolder(const fs::path& folder, std::error_code& ec)
{
    if (!AfxFolderLinksFollowable(folder.string())) {
        ec = std::error_code(errno, std::generic_category());
        return false;
    }
    AfxCrashPoint("copy-mkdir");
    return fs::create_directories(folder, ec);
}

std::vector<std::string> SplitList(LPCSTR pszList)
{
    std::vector<std::string> paths;
    for (const char* p = pszList; p && *p; p += std::char_traits<char>::length(p) + 1)
        paths.push_back(p);
    return paths;
}

bool HasWildcard(const std::string& path)
{
    return path.find_first_of("*?") != std::string::npos;
}

CString DisplayName(const fs::path& path)
{
    return CString(AfxUtf8ToCp1252(path.filename().string()));
}

// Why a step failed as the system told it: its errno and the file it met it on.
struct SystemReason {
    int nErrno = 0; // 0: the message says why on its own
    fs::path where;
};

// The errno of a failed call that may have set none.
int LastErrno()
{
    return errno ? errno : EIO;
}

SystemReason ReasonOf(const std::error_code& ec, const fs::path& where)
{
    return {ec ? ec.value() : EIO, where};
}

// The reason in the words of a file exception's message, as every file error is told.
CString ReasonText(const SystemReason& reason)
{
    const CString strWhere = AfxWindowsPath(reason.where.string());
    const CFileException error(CFileException::ErrnoToException(reason.nErrno, strWhere), reason.nErrno, strWhere);
    CString text;
    const int nSize = strWhere.GetLength() + 256;
    error.GetErrorMessage(text.GetBuffer(nSize), UINT(nSize));
    text.ReleaseBuffer();
    return text;
}

// One call of SHFileOperationA: its flags, what the user chose so far, and its result.
class ShellOperation {
public:
    ShellOperation(const SHFILEOPSTRUCTA& op, bool bIntoNewFolder, bool bFlush)
        : m_op(op), m_bIntoNewFolder(bIntoNewFolder), m_bFlush(bFlush), m_newFileMode(AfxNewFileMode())
    {
    }

    int Run();
    bool Aborted() const { return m_bAborted; }

private:
    bool Flag(FILEOP_FLAGS flag) const { return (m_op.fFlags & flag) != 0; }
    bool Fail(int nResult, const char* pszWhat, const fs::path& path, const SystemReason& reason = {});
    bool CopyFailed(const fs::path& source, const SystemReason& reason);
    bool List(const fs::path& folder, std::vector<fs::path>& entries, bool bMayBeMissing = false);
    std::vector<fs::path> Sources(bool& bSeveral);
    int Transfer(bool bMove);
    int Delete();
    int Rename();
    bool CopyItem(const fs::path& source, const fs::path& target, int nDepth);
    bool CopyFile(const fs::path& source, const fs::path& target);
    SystemReason CopyOpenFile(int fdSource, const fs::path& source, const fs::path& target);
    SystemReason CopyContent(int fdSource, const struct stat& st, const char* head, size_t nHead, const fs::path& source,
                             const fs::path& target);
    bool ReplaceAllowed(const fs::path& target);
    void Progress(const fs::path& path);
    bool FlushFolder(const fs::path& folder, bool bWholeCopy);

    const SHFILEOPSTRUCTA& m_op;
    const bool m_bIntoNewFolder;
    const bool m_bFlush;
    const mode_t m_newFileMode; // every file a copy makes is the user's new file, whatever its source's bits
    std::unique_ptr<CShellProgressBox> m_progress;
    size_t m_nFiles = 0; // for the progress bar
    bool m_bYesToAll = false;
    bool m_bAborted = false;
    int m_nResult = 0;
};

// The message names the file with its folder, and under it the system's reason where it gave one.
bool ShellOperation::Fail(int nResult, const char* pszWhat, const fs::path& path, const SystemReason& reason)
{
    if (m_nResult == 0)
        m_nResult = nResult;
    if (!Flag(FOF_NOERRORUI)) {
        CString text;
        text.Format(pszWhat, AfxWindowsPath(path.string()).GetString());
        if (reason.nErrno)
            text += "\n" + ReasonText(reason);
        AfxShellMessageBox(text, MB_OK | MB_ICONERROR);
    }
    return false;
}

// A file of a copy or a move that did not get to its place, or (moved) from its old one.
bool ShellOperation::CopyFailed(const fs::path& source, const SystemReason& reason)
{
    return Fail(ERROR_ACCESS_DENIED, m_op.wFunc == FO_MOVE ? "\"%s\" kann nicht verschoben werden." : "\"%s\" kann nicht kopiert werden.",
                source, reason);
}

// The folder's entries but "." and ".." (and the layer's temporary files); a folder that cannot be
// listed fails the operation, as what it holds is unknown (bMayBeMissing: one that is not there holds nothing).
bool ShellOperation::List(const fs::path& folder, std::vector<fs::path>& entries, bool bMayBeMissing)
{
    std::vector<std::string> names;
    entries.clear();
    if (!AfxListFolder(folder.string(), names))
        return (bMayBeMissing && (errno == ENOENT || errno == ENOTDIR))
            || Fail(ERROR_ACCESS_DENIED, "Der Ordner \"%s\" kann nicht gelesen werden.", folder, {LastErrno(), folder});
    for (const std::string& name : names)
        if (name != "." && name != ".." && !AfxIsTemporarySaveName(name.c_str()))
            entries.push_back(folder / name);
    return true;
}

void ShellOperation::Progress(const fs::path& path)
{
    if (Flag(FOF_SILENT))
        return;
    if (!m_progress)
        m_progress = std::make_unique<CShellProgressBox>(m_op, m_nFiles);
    m_progress->Show(DisplayName(path));
}

// The sources with wildcards expanded (the layer's temporary files never among them); empty after a failure.
std::vector<fs::path> ShellOperation::Sources(bool& bSeveral)
{
    std::vector<fs::path> sources;
    std::vector<std::string> listed = SplitList(m_op.pFrom);
    bSeveral = listed.size() > 1;
    for (const std::string& windowsPath : listed) {
        fs::path native = AfxNativePath(windowsPath.c_str());
        // What is reached through a folder link that another account planted is neither copied nor deleted.
        if (!AfxFolderLinksFollowable(native.string()))
            return (m_op.wFunc == FO_DELETE ? Fail(ERROR_ACCESS_DENIED, "\"%s\" kann nicht gelöscht werden.", native, {EACCES, native})
                                            : CopyFailed(native, {EACCES, native})),
                   std::vector<fs::path>();
        if (!HasWildcard(native.filename().string())) {
            std::error_code ec;
            if (!fs::exists(fs::symlink_status(native, ec)))
                return Fail(ERROR_FILE_NOT_FOUND, "\"%s\" kann nicht gefunden werden.", native), std::vector<fs::path>();
            sources.push_back(native);
            continue;
        }
        bSeveral = true;
        std::string pattern = AfxUtf8ToCp1252(native.filename().string());
        std::vector<fs::path> entries, matches;
        if (!List(native.parent_path(), entries, true))
            return std::vector<fs::path>();
        for (const fs::path& entry : entries)
            if (AfxMatchWildcard(pattern.c_str(), AfxUtf8ToCp1252(entry.filename().string()).c_str()))
                matches.push_back(entry);
        // In the order of their names, not of the folder's storage.
        std::sort(matches.begin(), matches.end());
        sources.insert(sources.end(), matches.begin(), matches.end());
    }
    return sources;
}

bool ShellOperation::ReplaceAllowed(const fs::path& target)
{
    if (Flag(FOF_NOCONFIRMATION) || m_bYesToAll)
        return true;
    switch (AfxShellReplacePrompt(DisplayName(target))) {
    case IDYESTOALL:
        m_bYesToAll = true;
        return true;
    case IDYES:
        return true;
    case IDNO:
        return false;
    default:
        m_bAborted = true;
        m_nResult = ERROR_CANCELLED;
        return false;
    }
}

// Copies from the open source, whose first bytes are already read, to the target: written beside it
// and renamed over it, so that a reader that has the old file open keeps it whole.
SystemReason ShellOperation::CopyContent(int fdSource, const struct stat& st, const char* head, size_t nHead,
                                         const fs::path& source, const fs::path& target)
{
    AfxSaveTemporary temporary;
    if (!AfxOpenSaveTemporary(target.string(), m_newFileMode, temporary, m_bIntoNewFolder))
        return {LastErrno(), target};
    char buffer[65536];
    ssize_t nRead = ssize_t(nHead);
    SystemReason failure;
    for (const char* from = head; !failure.nErrno && nRead > 0; from = buffer) {
        for (ssize_t done = 0; !failure.nErrno && done < nRead;) {
            const size_t size = size_t(nRead - done);
            const ssize_t n = AfxFailingStep("write", [&] { return ::write(temporary.fd, from + done, size); });
            if (n > 0)
                done += n;
            else
                failure = {LastErrno(), target};
        }
        if (!failure.nErrno && (nRead = ::read(fdSource, buffer, sizeof buffer)) < 0)
            failure = {LastErrno(), source};
    }
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (!failure.nErrno && ::futimens(temporary.fd, times) != 0)
        failure = {LastErrno(), target};
    if (failure.nErrno) {
        AfxDiscardSaveTemporary(temporary);
        return failure;
    }
    if (!AfxFinishSaveTemporary(temporary))
        return {LastErrno(), target};
    return {};
}

// Copies the open source and closes it: a regular file as its content, what else is no file to
// copy. A database is copied through its own backup once this descriptor is closed, as closing
// one of the process's descriptors of it would drop the database's locks.
SystemReason ShellOperation::CopyOpenFile(int fd, const fs::path& source, const fs::path& target)
{
    struct stat st;
    char head[65536];
    ssize_t nHead = 0;
    SystemReason failure;
    if (::fstat(fd, &st) != 0)
        failure = {LastErrno(), source};
    else if (!S_ISREG(st.st_mode))
        failure = {EACCES, source};
    else if ((nHead = ::read(fd, head, sizeof head)) < 0)
        failure = {LastErrno(), source};
    const bool bDatabase = !failure.nErrno && AfxHasDatabaseHeader(head, size_t(nHead));
    if (!failure.nErrno && !bDatabase)
        failure = CopyContent(fd, st, head, size_t(nHead), source, target);
    ::close(fd);
    if (bDatabase && !AfxCopyDatabaseFile(source.string(), target.string(), m_bIntoNewFolder))
        failure = {LastErrno(), target};
    return failure;
}

// A regular file, or a link to one, copied as its content.
bool ShellOperation::CopyFile(const fs::path& source, const fs::path& target)
{
    std::error_code ec;
    // Nothing is replaced through another account's link; in a folder the copy made, links are its own.
    if (std::string end; !m_bIntoNewFolder && !AfxFinalSaveTarget(target.string(), end))
        return CopyFailed(source, {LastErrno(), target});
    fs::file_status status = fs::status(target, ec);
    if (fs::is_directory(status))
        return Fail(DE_FILEDESTISFLD, "\"%s\" kann nicht ersetzt werden: Es ist ein Ordner.", target);
    if (fs::exists(status) && !ReplaceAllowed(target))
        return !m_bAborted;
    Progress(source);
    // Not waiting for a FIFO's writer: what is no regular file is refused once it is open.
    const int fd = ::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const SystemReason failure = fd >= 0 ? CopyOpenFile(fd, source, target) : SystemReason{LastErrno(), source};
    return !failure.nErrno || CopyFailed(source, failure);
}

// A link is never followed into a folder: a link to a folder is no file to copy, and refused. An
// entry nDepth levels below where the copy began is copied only within the bounds of the layer's
// walks, which the copy's check lists it by; each level holds no more than its own names.
bool ShellOperation::CopyItem(const fs::path& source, const fs::path& target, int nDepth)
{
    switch (AfxWalkBoundOf(source.string(), nDepth)) {
    case AfxWalkBound::TooDeep:
        return Fail(DE_PATHTOODEEP, "\"%s\" liegt zu tief in Unterordnern und kann nicht kopiert werden.", source);
    case AfxWalkBound::TooLong:
        return Fail(DE_PATHTOODEEP, "Der Pfad zu \"%s\" ist zu lang, um kopiert zu werden.", source);
    case AfxWalkBound::Within:
        break;
    }
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(source, ec);
    // A link's content is copied only where the user's own links lead to a file of the user's own.
    if (std::string end; fs::is_symlink(status) && !AfxFinalSaveTarget(source.string(), end))
        return CopyFailed(source, {LastErrno(), source});
    if (!fs::is_directory(status))
        return CopyFile(source, target);
    if (fs::exists(target, ec) && !fs::is_directory(target, ec))
        return Fail(ERROR_ALREADY_EXISTS, "\"%s\" kann nicht erstellt werden: Eine Datei dieses Namens ist vorhanden.", target);
    if (!fs::is_directory(target, ec) && !MakeFolder(target, ec))
        return Fail(ERROR_ACCESS_DENIED, "\"%s\" kann nicht erstellt werden.", target, ReasonOf(ec, target));
    std::vector<fs::path> entries;
    if (!List(source, entries))
        return false;
    for (const fs::path& entry : entries)
        if (!CopyItem(entry, target / entry.filename(), nDepth + 1))
            return false;
    return !m_bIntoNewFolder || FlushFolder(target, false);
}

bool IsSameOrInside(const fs::path& path, const fs::path& folder)
{
    std::error_code ec;
    fs::path a = fs::weakly_canonical(path, ec), b = fs::weakly_canonical(folder, ec);
    auto mismatch = std::mismatch(b.begin(), b.end(), a.begin(), a.end());
    return mismatch.first == b.end();
}

int ShellOperation::Transfer(bool bMove)
{
    bool bSeveral = false;
    std::vector<fs::path> sources = Sources(bSeveral);
    if (m_nResult)
        return m_nResult;
    m_nFiles = Flag(FOF_SILENT) ? 0 : AfxShellCountFiles(sources);
    fs::path destination = AfxNativePath(m_op.pTo ? m_op.pTo : "");
    std::error_code ec;
    // Several sources go into the destination folder, made when it is missing; one source
    // goes into an existing folder, or becomes the missing destination itself.
    if (bSeveral && !fs::exists(destination, ec) && !MakeFolder(destination, ec))
        return Fail(ERROR_PATH_NOT_FOUND, "\"%s\" kann nicht erstellt werden.", destination, ReasonOf(ec, destination)), m_nResult;
    bool bIntoFolder = fs::is_directory(destination, ec);
    for (const fs::path& source : sources) {
        fs::path target = bIntoFolder ? destination / source.filename() : destination;
        if (fs::is_directory(source, ec) && IsSameOrInside(target, source))
            return Fail(DE_DESTSUBTREE, "\"%s\" kann nicht in einen eigenen Unterordner kopiert werden.", source), m_nResult;
        if (fs::exists(target, ec) && fs::equivalent(source, target, ec))
            return Fail(DE_SAMEFILE, "\"%s\" kann nicht auf sich selbst kopiert werden.", source), m_nResult;
        if (!fs::exists(target.parent_path(), ec))
            MakeFolder(target.parent_path(), ec);
        if (bMove && !fs::exists(target, ec)) {
            Progress(source);
            AfxCrashPoint("move-rename");
            fs::rename(source, target, ec);
            if (!ec)
                continue;
        }
        // Several sources are the entries of their folder, one level below it.
        if (!CopyItem(source, target, bSeveral ? 1 : 0) || m_bAborted)
            return m_nResult;
        if (bMove) {
            AfxCrashPoint("move-remove");
            if (fs::remove_all(source, ec); ec)
                return CopyFailed(source, ReasonOf(ec, source)), m_nResult;
        }
    }
    if (m_bIntoNewFolder && m_bFlush)
        FlushFolder(destination, true);
    return m_nResult;
}

// A folder of a copy into a new folder, on disk as its medium needs. Where one flush of the file
// system reaches the medium, all that the copy wrote goes there at once at its end (bWholeCopy),
// beside its thousands of files (what is not part of the copy goes along); elsewhere (FUSE, NFS,
// SMB) each folder is flushed itself once its entries are, as each file is.
bool ShellOperation::FlushFolder(const fs::path& folder, bool bWholeCopy)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool bFlushed = fd >= 0;
    if (bFlushed && !AfxWholeFlushReachesMedium(fd))
        bFlushed = AfxFailingStep("flush", [&] { return ::fsync(fd); }) == 0;
    else if (bFlushed && bWholeCopy)
        bFlushed = AfxFailingStep("flush", [&] { return ::syncfs(fd); }) == 0;
    const SystemReason failure{bFlushed ? 0 : LastErrno(), folder};
    if (fd >= 0)
        ::close(fd);
    return bFlushed || Fail(ERROR_ACCESS_DENIED, "\"%s\" kann nicht kopiert werden.", folder, failure);
}

int ShellOperation::Delete()
{
    bool bSeveral = false;
    std::vector<fs::path> sources = Sources(bSeveral);
    m_nFiles = sources.size();
    for (const fs::path& source : sources) {
        Progress(source);
        std::error_code ec;
        AfxCrashPoint("delete");
        fs::remove_all(source, ec);
        if (ec)
            return Fail(ERROR_ACCESS_DENIED, "\"%s\" kann nicht gelöscht werden.", source, ReasonOf(ec, source)), m_nResult;
    }
    return m_nResult;
}

int ShellOperation::Rename()
{
    std::vector<std::string> from = SplitList(m_op.pFrom);
    std::vector<std::string> to = SplitList(m_op.pTo);
    if (from.size() != 1 || to.size() != 1)
        return ERROR_INVALID_PARAMETER;
    fs::path source = AfxNativePath(from.front().c_str());
    fs::path target = AfxNativePath(to.front().c_str());
    // A bare new name stays in the source's folder.
    if (to.front().find_first_of("\\/:") == std::string::npos)
        target = source.parent_path() / target.filename();
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(source, ec)))
        return Fail(ERROR_FILE_NOT_FOUND, "\"%s\" kann nicht gefunden werden.", source), m_nResult;
    if (fs::exists(target, ec) && !fs::equivalent(source, target, ec))
        return Fail(ERROR_ALREADY_EXISTS, "\"%s\" ist bereits vorhanden.", target), m_nResult;
    AfxCrashPoint("rename");
    fs::rename(source, target, ec);
    if (ec)
        Fail(ERROR_ACCESS_DENIED, "\"%s\" kann nicht umbenannt werden.", source, ReasonOf(ec, source));
    return m_nResult;
}

int ShellOperation::Run()
{
    switch (m_op.wFunc) {
    case FO_COPY:
        return Transfer(false);
    case FO_MOVE:
        return Transfer(true);
    case FO_DELETE:
        return Delete();
    case FO_RENAME:
        return Rename();
    default:
        return ERROR_INVALID_PARAMETER;
    }
}

int Operate(SHFILEOPSTRUCTA& op, bool bIntoNewFolder, bool bFlush)
{
    if (!op.pFrom)
        return ERROR_INVALID_PARAMETER;
    ShellOperation operation(op, bIntoNewFolder, bFlush);
    int nResult = operation.Run();
    op.fAnyOperationsAborted = operation.Aborted();
    return nResult;
}

} // namespace

int SHFileOperationA(LPSHFILEOPSTRUCTA lpFileOp)
{
    if (!lpFileOp)
        return ERROR_INVALID_PARAMETER;
    return Operate(*lpFileOp, false, false);
}

int AfxShellCopyIntoNewFolder(LPSHFILEOPSTRUCTA lpFileOp, BOOL bFlush)
{
    if (!lpFileOp || lpFileOp->wFunc != FO_COPY)
        return ERROR_INVALID_PARAMETER;
    return Operate(*lpFileOp, true, bFlush);
}
