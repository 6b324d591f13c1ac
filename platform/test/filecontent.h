// A file's bytes, as tests compare what a program wrote with what it should have written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The whole file; none when it cannot be opened.
std::optional<std::string> AfxTestReadFile(const std::filesystem::path& path);
// The same, "" when it cannot be opened.
std::string AfxTestFileContent(const std::filesystem::path& path);
