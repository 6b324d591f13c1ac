/*
 * Builds the shell's zero-separated path lists and runs the shell's file operations on them
 * through one helper, Run. Run fills the operation struct and reports a user's abort as
 * ERROR_CANCELLED. Plain operations and the copy into a new folder differ only in the function Run
 * calls.
 */
#include "suite/ShellOperation.h"

void AppendToShellList(std::string& list, const CString& strPath)
{
    list.append(strPath.GetString(), size_t(strPath.GetLength()));
    list.push_back('\0');
}

std::string ShellListOf(const CString& strPath)
{
    std::string list;
    AppendToShellList(list, strPath);
    // Example: "C:\a" becomes "C:\a\0\0". The first zero comes from AppendToShellList, the second
    // ends the list.
    list.push_back('\0');
    return list;
}

namespace {

template <class Operation>
int Run(Operation operation, UINT wFunc, const std::string& from, const CString& strTo, FILEOP_FLAGS fFlags,
        const CString& strProgressText = CString())
{
    const std::string to = ShellListOf(strTo);
    SHFILEOPSTRUCTA op{};
    op.wFunc = wFunc;
    op.pFrom = from.c_str();
    // The target list is built either way, but pTo stays null when there is no target. to lives
    // until after the call.
    op.pTo = strTo.IsEmpty() ? nullptr : to.c_str();
    op.fFlags = fFlags;
    op.lpszProgressTitle = strProgressText.IsEmpty() ? nullptr : strProgressText.GetString();
    const int nResult = operation(&op);
    // The shell can return 0 although the user aborted, so fAnyOperationsAborted turns that case
    // into ERROR_CANCELLED.
    return nResult == 0 && op.fAnyOperationsAborted ? int(ERROR_CANCELLED) : nResult;
}

}  // namespace

int RunShellOperation(UINT wFunc, const std::string& from, const CString& strTo, FILEOP_FLAGS fFlags)
{
    return Run(SHFileOperationA, wFunc, from, strTo, fFlags);
}

int DeleteQuietly(const CString& strPath)
{
    return RunShellOperation(FO_DELETE, ShellListOf(strPath), CString(), kQuietShellFlags);
}

int RunShellCopyIntoNewFolder(const std::string& from, const CString& strTo, FILEOP_FLAGS fFlags, BOOL bFlush,
                              const CString& strProgressText)
{
    // The lambda fits the platform's copy with its bFlush argument into the one-argument shape Run
    // calls.
    return Run([bFlush](LPSHFILEOPSTRUCTA pOp) { return AfxShellCopyIntoNewFolder(pOp, bFlush); }, FO_COPY, from, strTo, fFlags,
               strProgressText);
}
