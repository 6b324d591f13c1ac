// SHFileOperationA: copying, moving, renaming and deleting files and folders with the shell's rules.
#pragma once

#include "platform/core/afxtypes.h"

#define FO_MOVE 0x0001
#define FO_COPY 0x0002
#define FO_DELETE 0x0003
#define FO_RENAME 0x0004

typedef WORD FILEOP_FLAGS;
#define FOF_MULTIDESTFILES 0x0001
#define FOF_SILENT 0x0004
#define FOF_NOCONFIRMATION 0x0010
#define FOF_ALLOWUNDO 0x0040
#define FOF_FILESONLY 0x0080
#define FOF_SIMPLEPROGRESS 0x0100
#define FOF_NOCONFIRMMKDIR 0x0200
#define FOF_NOERRORUI 0x0400

// Results other than 0 (Win32 error codes and the shell's own).
#define DE_SAMEFILE 0x71
#define DE_DESTSUBTREE 0x76
#define DE_PATHTOODEEP 0x79
#define DE_FILEDESTISFLD 0x80
#define ERROR_CANCELLED 1223L
#define ERROR_INVALID_PARAMETER 87L

// The answer of the replace prompt beyond IDYES, IDNO and IDCANCEL: "Ja, alle".
#define IDYESTOALL 12

struct SHFILEOPSTRUCTA {
    HWND hwnd;
    UINT wFunc;
    LPCSTR pFrom;             // one or more paths, each NUL-terminated, the list ended by a second NUL
    LPCSTR pTo;               // the same shape; only the first path is used
    FILEOP_FLAGS fFlags;
    BOOL fAnyOperationsAborted;
    LPVOID hNameMappings;
    LPCSTR lpszProgressTitle; // shown with FOF_SIMPLEPROGRESS
};
typedef SHFILEOPSTRUCTA* LPSHFILEOPSTRUCTA;
typedef SHFILEOPSTRUCTA SHFILEOPSTRUCT;
typedef LPSHFILEOPSTRUCTA LPSHFILEOPSTRUCT;

// Copy: a folder copied to an existing folder goes into it (target\name), merged, its files
// replaced; to a missing target it becomes that target. Wildcards in the last component of a
// source. Delete: recursive and permanent (there is no recycle bin; FOF_ALLOWUNDO changes nothing).
// Without FOF_NOCONFIRMATION a replace prompt asks ("Ja", "Ja, alle", "Nein", "Abbrechen"; the
// modal hook answers it as AfxModalKind::ShellPrompt), without FOF_SILENT a progress box shows,
// without FOF_NOERRORUI errors show in a message box: the file with its folder, and the system's
// reason where it gave one (a full disk, a read error, access denied, a file gone). A replaced file is written beside its target
// and renamed over it; a database file is copied through the database's own backup. A link to a file
// is copied as the file; a link to a folder is never walked: the copy fails with its message.
int SHFileOperationA(LPSHFILEOPSTRUCTA lpFileOp);
#define SHFileOperation SHFileOperationA

// The layer's own: a copy (FO_COPY) into a folder made for it, as a new copy that a completion mark
// declares whole once it is done. Its files are not flushed one by one, no dead writer's leftovers
// are looked for there, and a link there is replaced itself, not followed; everything is flushed to
// disk once at the end, before it returns 0. bFlush FALSE: a first part of a copy whose last part
// flushes it all.
int AfxShellCopyIntoNewFolder(LPSHFILEOPSTRUCTA lpFileOp, BOOL bFlush = TRUE);

// The layer's own: a message box about a copy, as the shell's error boxes show, with their caption
// ("Fehler beim Kopieren oder Löschen"), for what a caller finds wrong with a copy it made.
int AfxShellMessageBox(LPCSTR lpszText, UINT nType);
