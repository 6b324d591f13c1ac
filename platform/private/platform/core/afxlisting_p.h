// The names a folder holds, for the layer's walks of folders (copy, delete, find): a listing that
// fails part-way is a failure, never the names read so far.
#pragma once

#include <string>
#include <vector>

// Every name of nativeFolder ("." and ".." too) in byte order; false with errno set and no names
// when the folder cannot be opened or its listing breaks off.
bool AfxListFolder(const std::string& nativeFolder, std::vector<std::string>& names);
