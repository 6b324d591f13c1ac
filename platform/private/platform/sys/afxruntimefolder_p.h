// The per-user folder where the suite's programs meet: named mutexes and published windows.
// For the layer's own sources only.
#pragma once

#include <string>

// ZENTAVO_RUNTIME_DIR, else $XDG_RUNTIME_DIR/zentavo, else a folder of this user under /tmp;
// created (mode 0700) on first use. Empty when it cannot be created.
std::string AfxGetRuntimeFolder();
// A sub-folder of it, created on first use.
std::string AfxGetRuntimeSubFolder(const char* pszName);
// A name that is safe as one path component: letters, digits, '-', '_' stay, other bytes as "%XX".
std::string AfxRuntimeFileName(const char* pszName);
// open(2) with O_CLOEXEC, so programs started by this one never inherit the descriptor.
int AfxOpenRuntimeFile(const std::string& path, int flags);
