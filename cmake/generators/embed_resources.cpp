// Build tool: writes a C++ source that pulls resource files in with the assembler's .incbin
// (a byte list of megabytes would cost the compiler minutes) and a function registering them.
// Usage: embed_resources <out.cpp> <function> <Type:id:file[:hotx:hoty]>...
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

std::vector<std::string> Split(const std::string& s, char sep)
{
    std::vector<std::string> parts;
    std::stringstream in(s);
    std::string part;
    while (std::getline(in, part, sep))
        parts.push_back(part);
    return parts;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s out.cpp function entries...\n", argv[0]);
        return 2;
    }
    std::ostringstream arrays, table;
    for (int i = 3; i < argc; ++i) {
        std::vector<std::string> parts = Split(argv[i], ':');
        if (parts.size() != 3 && parts.size() != 5) {
            std::fprintf(stderr, "bad entry: %s\n", argv[i]);
            return 2;
        }
        std::error_code error;
        std::filesystem::path file = std::filesystem::absolute(parts[2], error);
        std::uintmax_t size = error ? 0 : std::filesystem::file_size(file, error);
        if (error || file.string().find_first_of("\"\\") != std::string::npos) {
            std::fprintf(stderr, "cannot embed %s\n", parts[2].c_str());
            return 1;
        }
        std::string symbol = std::string(argv[2]) + "_data" + std::to_string(i - 3);
        arrays << "extern \"C\" const BYTE " << symbol << "[];\n"
               << "__asm__(\".section .rodata\\n.balign 16\\n" << symbol << ":\\n.incbin \\\"" << file.string()
               << "\\\"\\n.previous\");\n";
        std::string hx = parts.size() == 5 ? parts[3] : "0";
        std::string hy = parts.size() == 5 ? parts[4] : "0";
        table << "    {AfxResourceType::" << parts[0] << ", " << parts[1] << ", " << symbol << ", "
              << size << ", {" << hx << ", " << hy << "}},\n";
    }
    std::ofstream out(std::string(argv[1]) + ".tmp", std::ios::binary);
    out << "// Generated at build time from the resource files; do not edit.\n"
        << "#include \"platform/core/afxresdata.h\"\n\n"
        << arrays.str() << "\nnamespace {\n\nconst AFX_RESOURCE_DATA kEntries[] = {\n" << table.str() << "};\n"
        << "} // namespace\n\nvoid " << argv[2] << "()\n{\n"
        << "    AfxRegisterResourceData(kEntries, sizeof(kEntries) / sizeof(kEntries[0]));\n}\n";
    out.close();
    return std::rename((std::string(argv[1]) + ".tmp").c_str(), argv[1]) == 0 ? 0 : 1;
}
