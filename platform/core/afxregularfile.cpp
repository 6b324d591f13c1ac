/*
 * True only when stat succeeds and, after following links, finds a regular file.
 */
#include "platform/core/afxregularfile_p.h"

#include <sys/stat.h>

bool AfxIsRegularFile(const std::string& nativePath)
{
    struct stat st;
    return stat(nativePath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
