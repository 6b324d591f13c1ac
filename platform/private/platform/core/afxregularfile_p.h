// For the layer's readers that open a file by name with the standard library: whether there is a
// regular file to read after its links. A FIFO or a device in a data file's place would keep such a
// reader waiting for good; it is read as an unreadable file instead.
#pragma once

#include <string>

bool AfxIsRegularFile(const std::string& nativePath);
