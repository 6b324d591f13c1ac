/*
 * mkdtemp replaces the trailing XXXXXX in place and makes the folder, which is why it gets a
 * writable, null-terminated copy of the pattern.
 */
#include "platform/test/tempfolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

std::string AfxTestMakeTemporaryFolder(const char* pszPrefix)
{
    std::error_code ignored;
    // Falls back to /tmp when the temporary folder cannot be found.
    std::string base = std::filesystem::temp_directory_path(ignored).string();
    std::string pattern = (base.empty() ? std::string("/tmp") : base) + "/" + pszPrefix + "-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) {
        ADD_FAILURE() << "cannot make a folder under " << base;
        return std::string();
    }
    return buffer.data();
}
