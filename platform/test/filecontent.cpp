#include "platform/test/filecontent.h"

#include <fstream>
#include <sstream>

std::optional<std::string> AfxTestReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // One copy by the stream library: tests read the installed programs too, tens of megabytes.
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

std::string AfxTestFileContent(const std::filesystem::path& path)
{
    return AfxTestReadFile(path).value_or(std::string());
}
