#include "platform/test/filecontent.h"

#include <fstream>
#include <iterator>

std::optional<std::string> AfxTestReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string AfxTestFileContent(const std::filesystem::path& path)
{
    return AfxTestReadFile(path).value_or(std::string());
}
