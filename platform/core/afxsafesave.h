// Temporary files of saves in progress (for the layer's .cpp files). Where the file system allows it the
// temporary has no name until it is complete, so a killed process leaves nothing behind; elsewhere it is
// a hidden file beside the target.
#pragma once

#include <sys/types.h>

#include <string>

// A new temporary beside nativeTarget: its descriptor, or -1 with errno set. namedPath stays empty
// for a temporary without a name.
int AfxOpenSaveTemporary(const std::string& nativeTarget, mode_t mode, std::string& namedPath);
// Puts the complete temporary in the target's place and closes fd; false with errno set when that
// fails, and then the temporary is gone.
bool AfxFinishSaveTemporary(int fd, const std::string& namedPath, const std::string& nativeTarget);
// Closes fd and removes the temporary.
void AfxDiscardSaveTemporary(int fd, const std::string& namedPath);
