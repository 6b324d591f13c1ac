// Windows paths on this file system: drive C: is the drive root folder, drive Z: the whole file
// system; backslashes become slashes and each existing component is matched without regard to case.
#pragma once

#include "platform/core/afxstr.h"

#include <string>

// The folder that stands for C: (ZENTAVO_DRIVE_ROOT, else a folder under the XDG data home).
std::string AfxGetDriveRoot();
// Tests point the drive root at a fresh folder; an empty value goes back to the environment's.
void AfxSetDriveRoot(const std::string& nativeFolder);

// "C:\Users\Public\x.dat" -> "<root>/Users/Public/x.dat" (UTF-8), resolving existing components
// case-insensitively; POSIX absolute paths pass through (also resolved); relative paths stay relative.
std::string AfxNativePath(const char* pszPath);
// The same, but the last component is taken as spelled: the new name of a rename, which may change only its case.
std::string AfxNativePathKeepingName(const char* pszPath);
// The Windows shape of a native path: "C:\..." under the drive root, "Z:\..." elsewhere.
CString AfxWindowsPath(const std::string& nativePath);
// Where a path lies on this file system, for a message: its native form (as AfxNativePath gives
// it) in the code page.
CString AfxNativePathText(const char* pszPath);
// The full Windows shape of a path as given (GetFullPathName): no case resolution, "." and ".." folded.
CString AfxFullWindowsPath(const char* pszPath);

// A path as a file that other programs read names it, so that it comes back exactly: the Windows
// shape where the code page holds every name on the way and none holds a "?" (which marks a letter
// the code page lost), else a file URL of the native path ("file:///home/anna/opt-%D0%96/x.txt",
// each byte but ASCII letters, digits and "/-._~" as %XX). Every path the layer takes may be given
// as such a URL, "\" separating its names as "/" does; it names its native path exactly.
CString AfxExactPathText(const char* pszPath);
// The same for a native path given as it is on disk (UTF-8).
CString AfxExactPathOfNative(const std::string& nativePath);
