/*
 * Helpers for the install tests. FileTree snapshots a folder as a sorted map from relative path to
 * a tagged entry, so two snapshots compare with ==. FilesBelow keeps only the "file " entries of
 * that map. Put and Content write and read bytes, and WaitUntil polls a condition.
 */
#include "FileTree.h"

#include "platform/test/filecontent.h"

#include <fstream>
#include <thread>

namespace fs = std::filesystem;

std::string Content(const fs::path& file)
{
    return AfxTestFileContent(file);
}

void Put(const fs::path& file, const std::string& content)
{
    fs::create_directories(file.parent_path());
    // Binary mode keeps "\r\n" as written.
    std::ofstream(file, std::ios::binary) << content;
}

std::map<std::string, std::string> FileTree(const fs::path& folder)
{
    std::map<std::string, std::string> entries;
    if (!fs::exists(folder))
        return entries;
    for (const fs::directory_entry& item : fs::recursive_directory_iterator(folder)) {
        // Paths relative to the folder make snapshots of different prefixes comparable.
        const std::string name = item.path().lexically_relative(folder).string();
        // Links are tested first because is_directory follows them. The iterator does not descend
        // into a linked folder, so such a folder shows only its target.
        if (item.is_symlink())
            entries[name] = "link -> " + fs::read_symlink(item.path()).string();
        else if (item.is_directory())
            entries[name] = "folder";
        else
            entries[name] = "file " + Content(item.path());
    }
    return entries;
}

std::map<std::string, std::string> FilesBelow(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& [name, entry] : FileTree(folder))
        if (entry.rfind("file ", 0) == 0)
            files[name] = entry.substr(5);
    return files;
}

bool WaitUntil(const std::function<bool()>& bDone, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!bDone()) {
        // The deadline is checked only after bDone fails, so a condition that holds at the
        // deadline still counts.
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}
