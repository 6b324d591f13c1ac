// What the install and uninstall tests look at: files and folders as they lie on disk, and waits on
// real programs.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

std::string Content(const std::filesystem::path& file);
// Writes the bytes, making the file's folders on the way.
void Put(const std::filesystem::path& file, const std::string& content);

// Every entry below the folder by its path relative to it, links not followed: "file <bytes>",
// "link -> <target>" or "folder"; an empty map for a missing folder.
std::map<std::string, std::string> FileTree(const std::filesystem::path& folder);
// The same, files only, each with its bytes alone.
std::map<std::string, std::string> FilesBelow(const std::filesystem::path& folder);

// Polls in real time until bDone holds; false when it did not within the limit.
bool WaitUntil(const std::function<bool()>& bDone, std::chrono::milliseconds limit = std::chrono::seconds(30));
