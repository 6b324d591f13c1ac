// A database file with a damaged page, as a failing disk leaves one: its header whole, so that it
// still opens as a database, and the table's root page overwritten with bytes no page begins with.
#pragma once

#include <filesystem>
#include <fstream>

inline void DamageTableRootPage(const std::filesystem::path& file)
{
    std::fstream database(file, std::ios::binary | std::ios::in | std::ios::out);
    unsigned char size[2] = {};
    database.seekg(16);
    database.read(reinterpret_cast<char*>(size), 2);
    const long nPageSize = size[0] == 0 && size[1] == 1 ? 65536 : (size[0] << 8 | size[1]);
    // The schema fills the first page; the first table made has the second as its root.
    database.seekp(nPageSize);
    database.write("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8);
}
