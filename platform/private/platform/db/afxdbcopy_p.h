// Copying a database file that another process may have open. For the layer's own sources only.
#pragma once

#include <cstddef>
#include <string>

// The file starts with SQLite's header ("SQLite format 3").
bool AfxIsDatabaseFile(const std::string& nativePath);
// The same for a file's first bytes.
bool AfxHasDatabaseHeader(const char* pBytes, size_t nBytes);
// A consistent copy through SQLite's backup interface (it waits for a writer to finish; false with
// errno set when it fails), written
// beside the target and renamed over it; made anew, with the bits the umask gives; flushed before
// the rename unless bInNewFolder (part of a copy that flushes all it wrote at once) on a medium that
// one flush of its file system reaches.
bool AfxCopyDatabaseFile(const std::string& nativeSource, const std::string& nativeTarget, bool bInNewFolder = false);
