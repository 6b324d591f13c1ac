// Hidden temporary files of saves in progress (for the layer's .cpp files).
#pragma once

#include <sys/types.h>

#include <string>

// Creates a new hidden temporary file beside nativeTarget; its descriptor, or -1 with errno set.
int AfxOpenSaveTemporary(const std::string& nativeTarget, mode_t mode, std::string& temporaryPath);
