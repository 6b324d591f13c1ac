// A chain of folders deeper, or named by a longer path, than a path can reach: made one level at a
// time relative to the one above, as no path names its bottom.
#pragma once

#include <string>

// Below the folder nativeTop (made where missing), nLevels folders each in the one before, the
// first named "1", the next "2" and so on, or each nameLength times the letter 'x' where given;
// the last one holds "Ende.txt". False when a level cannot be made.
bool AfxTestMakeFolderChain(const std::string& nativeTop, int nLevels, size_t nameLength = 0);
