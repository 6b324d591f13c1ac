// The shell's copy and delete on lists of paths, as the suite's folders are renewed with them.
#pragma once

#include "platform/afx.h"

#include <string>

// The shell's list form: each path ended by a zero, the list by a second one.
void AppendToShellList(std::string& list, const CString& strPath);
std::string ShellListOf(const CString& strPath);

// Silent, without confirmation and without error display; nothing goes to a recycle bin.
constexpr FILEOP_FLAGS kQuietShellFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI;

// wFunc from the paths of the list onto strTo ("" for none): 0 when done, ERROR_CANCELLED when the
// user aborted it, else the shell's error.
int RunShellOperation(UINT wFunc, const std::string& from, const CString& strTo, FILEOP_FLAGS fFlags);
// One file, or one folder with all it holds, deleted with those flags; the same result.
int DeleteQuietly(const CString& strPath);
// The same copy into strTo, a folder made for it that is marked complete once the copy returns 0:
// its files are flushed to disk once, at the end, instead of one by one (bFlush FALSE: by the copy
// into it that follows). strProgressText is the line of what is being done in its progress box.
int RunShellCopyIntoNewFolder(const std::string& from, const CString& strTo, FILEOP_FLAGS fFlags, BOOL bFlush = TRUE,
                              const CString& strProgressText = CString());
