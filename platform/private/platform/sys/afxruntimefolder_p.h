// The per-user folder where the suite's programs meet: named mutexes and published windows.
// For the layer's own sources only.
#pragma once

#include <string>

// ZENTAVO_RUNTIME_DIR, else $XDG_RUNTIME_DIR/zentavo (when that is the user's and writable), else
// /tmp/zentavo-<uid>, else a fresh folder beside it for this process; created (mode 0700) on first
// use, and used only when it is a real folder of this user with mode 0700. Empty when none is.
std::string AfxGetRuntimeFolder();
// True when no runtime folder can be used, with the one refused and why.
bool AfxGetRuntimeFolderRefusal(std::string& folder, int& nErrno);
// A sub-folder of it, created on first use, held to the same rule.
std::string AfxGetRuntimeSubFolder(const char* pszName);
// A name that is safe as one path component: letters, digits, '-', '_' stay, other bytes as "%XX".
std::string AfxRuntimeFileName(const char* pszName);
// open(2) with O_CLOEXEC, so programs started by this one never inherit the descriptor.
int AfxOpenRuntimeFile(const std::string& path, int flags);
