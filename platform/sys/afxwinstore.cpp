#include "platform/sys/afxwinstore_p.h"

#include "platform/sys/afxruntimefolder_p.h"

#include <cinttypes>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>

namespace {

const char kEntrySuffix[] = ".win";
const char kStartingSuffix[] = ".starting";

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

std::vector<std::string> FolderNames()
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(Folder().c_str());
    if (!dir)
        return names;
    while (dirent* d = ::readdir(dir))
        names.emplace_back(d->d_name);
    ::closedir(dir);
    return names;
}

// The process a file of the folder belongs to: "<token>=<window>.win", "<token>=<window>.new",
// "<token>.alive", "<token>.sock". Empty for other names and for a process still taking its lock.
std::string TokenOfName(const std::string& name)
{
    size_t end = name.find_first_of("=.");
    if (end == 0 || end == std::string::npos || name.compare(end, std::string::npos, kStartingSuffix) == 0)
        return std::string();
    return name.substr(0, end);
}

// Everything of a process: its entries, its socket, and last its lock, so that as long as anything of
// it is there a reader can tell whether it lives.
void RemoveLeftovers(const std::string& processToken)
{
    std::string prefix = processToken + "=";
    for (const std::string& name : FolderNames()) {
        if (name.compare(0, prefix.size(), prefix) == 0)
            ::unlink((Folder() + "/" + name).c_str());
    }
    ::unlink(AfxMessageSocketPath(processToken).c_str());
    ::unlink(AliveLockPath(processToken).c_str());
}

// Removes what processes that are gone left behind; returns the tokens of those that live.
std::set<std::string> RemoveDeadProcesses()
{
    std::set<std::string> alive, dead;
    for (const std::string& name : FolderNames()) {
        std::string token = TokenOfName(name);
        if (token.empty() || alive.count(token) || dead.count(token))
            continue;
        (IsProcessAlive(token) ? alive : dead).insert(token);
    }
    for (const std::string& token : dead)
        RemoveLeftovers(token);
    return alive;
}

// A process that ends normally takes its files with it; a killed one leaves them to the next
// process that looks.
struct OwnFiles {
    std::string processToken;
    pid_t pid;
    ~OwnFiles()
    {
        if (::getpid() == pid) // not in a child that was forked without exec
            RemoveLeftovers(processToken);
    }
};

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
        std::string unlocked = Folder() + "/" + text + kStartingSuffix;
        int fd = AfxOpenRuntimeFile(unlocked, O_RDWR | O_CREAT);
        if (fd >= 0 && ::flock(fd, LOCK_EX) == 0)
            std::rename(unlocked.c_str(), AliveLockPath(text).c_str());
        static const OwnFiles own {text, ::getpid()};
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
    // A program publishes its window at its start: the moment to clear what crashed runs left.
    static const bool cleared = [] {
        RemoveDeadProcesses();
        return true;
    }();
    (void)cleared;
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
    std::set<std::string> alive = RemoveDeadProcesses();
    for (const std::string& name : FolderNames()) {
        AfxWindowEntry entry;
        if (ParseEntryName(name, entry.processToken, entry.windowId) && alive.count(entry.processToken)
            && ReadEntryFile(Folder() + "/" + name, entry))
            entries.push_back(entry);
    }
    return entries;
}
