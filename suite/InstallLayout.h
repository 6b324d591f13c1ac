// The installation under the user's drive root, laid out from the skeleton installed with the
// programs, as an installer does on Windows: on the first start, and again after an upgrade. The
// programs' own files are renewed then; the user's settings, lists, records and customers are only
// added where they are missing, never replaced.
#pragma once

#include "platform/afx.h"

// The skeleton of the running program: the folder the build placed it in, relative to the program's own.
CString InstalledSkeletonFolder();

// A folder and the folders above it that are missing, each on disk before the next is made. FALSE
// with the reason in strReason (the framework's file message) when one cannot be made.
BOOL MakeFolderPath(const CString& strFolder, CString& strReason);

// First finishes a restore of the data folder that was killed half-way, then a change of several
// files that was (suite/ChangeJournal.h). Then lays the skeleton out under the base path when the
// installation there has no Version.dat, an older one than the skeleton, or misses one of the
// archive's two folders; Version.dat comes last, so a layout cut short is done again. Unless the
// installation is newer, the programs' own files are renewed wherever they differ from the
// skeleton's. TRUE when all of it worked or nothing had to be done; FALSE when the skeleton holds no
// version or a copy failed, with the first reason in *pstrReason (the framework's file message,
// naming the file or folder).
BOOL LayOutInstallation(const CString& strSkeletonFolder, const CString& strBasePath, CString* pstrReason = NULL);

// Each program's first step (but the clean-up program's): the layout from the installed skeleton,
// and the note of the installation this user's data is now used from; a failure of the layout is
// told in a message box with its reason and the program goes on.
void LayOutInstallationAtStart();

// The last uninstall's part: the programs' own files a layout put there (the help, the sounds,
// Version.dat, the archive's template folder), none of the user's data.
void RemoveOwnInstalledFiles(const CString& strBasePath);
