#include "sys/afxwinstore.h"

#include "sys/afxruntimefolder.h"

#include <cinttypes>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>

namespace {

const char kEntrySuffix[] = ".win";

std::string Folder()
{
    return AfxGetRuntimeSubFolder("windows");
}

std::string EntryStem(const std::string& processToken, uint64_t windowId)
{
    char id[32];
    std::snprintf(id, sizeof id, "%" PRIx64, windowId);
    return Folder() + "/" + processToken + "=" + id;
}

std::string AliveLockPath(const std::string& processToken)
{
    return Folder() + "/" + processToken + ".alive";
}

bool IsProcessAlive(const std::string& processToken)
{
    if (processToken == AfxOwnProcessToken())
        return true;
    int fd = AfxOpenRuntimeFile(AliveLockPath(processToken), O_RDONLY);
    if (fd < 0)
        return false;
    // The owner holds it exclusively for its whole life; getting it means the owner is gone.
    bool alive = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return alive;
}

void RemoveLeftovers(const std::string& processToken)
{
    DIR* dir = ::opendir(Folder().c_str());
    if (!dir)
        return;
    std::string prefix = processToken + "=";
    std::vector<std::string> names;
    while (dirent* d = ::readdir(dir)) {
        std::string name = d->d_name;
        if (name.compare(0, prefix.size(), prefix) == 0)
            names.push_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : names)
        ::unlink((Folder() + "/" + name).c_str());
    ::unlink(AfxMessageSocketPath(processToken).c_str());
    ::unlink(AliveLockPath(processToken).c_str());
}

bool ReadEntryFile(const std::string& path, AfxWindowEntry& entry)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // "<iconic 0|1>\n<title bytes>"
    if (content.size() < 2 || content[1] != '\n')
        return false;
    entry.iconic = content[0] == '1';
    entry.title = content.substr(2);
    return true;
}

bool ParseEntryName(const std::string& name, std::string& processToken, uint64_t& windowId)
{
    size_t suffix = name.size() >= sizeof kEntrySuffix - 1 ? name.size() - (sizeof kEntrySuffix - 1) : 0;
    size_t eq = name.find('=');
    if (suffix == 0 || name.compare(suffix, std::string::npos, kEntrySuffix) != 0 || eq == std::string::npos || eq > suffix)
        return false;
    processToken = name.substr(0, eq);
    return std::sscanf(name.substr(eq + 1, suffix - eq - 1).c_str(), "%" SCNx64, &windowId) == 1;
}

} // namespace

const std::string& AfxOwnProcessToken()
{
    static const std::string token = [] {
        std::random_device random;
        char text[64];
        std::snprintf(text, sizeof text, "%d-%08x%08x", int(::getpid()), unsigned(random()), unsigned(random()));
        // Locked before it gets its name, so no reader ever finds it unlocked while we live.
        // Left open on purpose: the lock lasts exactly as long as the process.
        std::string unlocked = Folder() + "/" + text + ".starting";
        int fd = AfxOpenRuntimeFile(unlocked, O_RDWR | O_CREAT);
        if (fd >= 0 && ::flock(fd, LOCK_EX) == 0)
            std::rename(unlocked.c_str(), AliveLockPath(text).c_str());
        return std::string(text);
    }();
    return token;
}

std::string AfxMessageSocketPath(const std::string& processToken)
{
    return Folder() + "/" + processToken + ".sock";
}

bool AfxWriteWindowEntry(const AfxWindowEntry& entry)
{
    std::string stem = EntryStem(entry.processToken, entry.windowId);
    std::string temporary = stem + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << (entry.iconic ? '1' : '0') << '\n' << entry.title;
        if (!out.flush())
            return false;
    }
    // Renamed into place, so a reader never sees half an entry.
    return std::rename(temporary.c_str(), (stem + kEntrySuffix).c_str()) == 0;
}

void AfxRemoveWindowEntry(const std::string& processToken, uint64_t windowId)
{
    ::unlink((EntryStem(processToken, windowId) + kEntrySuffix).c_str());
}

bool AfxReadLiveWindowEntry(const std::string& processToken, uint64_t windowId, AfxWindowEntry& entry)
{
    if (!IsProcessAlive(processToken))
        return false;
    entry.processToken = processToken;
    entry.windowId = windowId;
    return ReadEntryFile(EntryStem(processToken, windowId) + kEntrySuffix, entry);
}

std::vector<AfxWindowEntry> AfxListLiveWindowEntries()
{
    std::vector<AfxWindowEntry> entries;
    std::vector<std::string> dead;
    DIR* dir = ::opendir(Folder().c_str());
    if (!dir)
        return entries;
    while (dirent* d = ::readdir(dir)) {
        AfxWindowEntry entry;
        if (!ParseEntryName(d->d_name, entry.processToken, entry.windowId))
            continue;
        if (!IsProcessAlive(entry.processToken))
            dead.push_back(entry.processToken);
        else if (ReadEntryFile(Folder() + "/" + d->d_name, entry))
            entries.push_back(entry);
    }
    ::closedir(dir);
    for (const std::string& token : dead)
        RemoveLeftovers(token);
    return entries;
}
