// A file or folder that the file system keeps as it is (its immutable flag): nobody, root neither,
// changes, renames or removes it, and a folder takes no new name, while the files in it stay writable.
#pragma once

#include <string>

// Sets or clears the flag of the native path; false where its file system has none.
bool AfxTestSetImmutable(const std::string& native, bool bImmutable);
