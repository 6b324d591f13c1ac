// Build tool: writes a C++ source holding resource files' bytes and a function registering them.
// Usage: embed_resources <out.cpp> <function> <Type:id:file[:hotx:hoty]>...
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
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
        std::ifstream file(parts[2], std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "cannot read %s\n", parts[2].c_str());
            return 1;
        }
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        int n = i - 3;
        arrays << "const BYTE kData" << n << "[] = {";
        for (size_t k = 0; k < bytes.size(); ++k)
            arrays << (k % 24 == 0 ? "\n    " : "") << int(bytes[k]) << ',';
        arrays << "\n};\n";
        std::string hx = parts.size() == 5 ? parts[3] : "0";
        std::string hy = parts.size() == 5 ? parts[4] : "0";
        table << "    {AfxResourceType::" << parts[0] << ", " << parts[1] << ", kData" << n << ", "
              << bytes.size() << ", {" << hx << ", " << hy << "}},\n";
    }
    std::ofstream out(std::string(argv[1]) + ".tmp", std::ios::binary);
    out << "// Generated at build time from the resource files; do not edit.\n"
        << "#include \"core/afxresdata.h\"\n\nnamespace {\n"
        << arrays.str() << "\nconst AFX_RESOURCE_DATA kEntries[] = {\n" << table.str() << "};\n"
        << "} // namespace\n\nvoid " << argv[2] << "()\n{\n"
        << "    AfxRegisterResourceData(kEntries, sizeof(kEntries) / sizeof(kEntries[0]));\n}\n";
    out.close();
    return std::rename((std::string(argv[1]) + ".tmp").c_str(), argv[1]) == 0 ? 0 : 1;
}
