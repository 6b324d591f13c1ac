/*
 * Mounts a bindfs view of one folder at another while the object lives, and keeps in m_whyNot the
 * first reason it could not. The checks run in order: /dev/fuse access, bindfs on PATH, then the
 * mount itself. An empty reason also tells the destructor there is a mount to undo. A free
 * function asks the layer whether one flush of a folder's file system reaches its medium.
 */
#include "platform/test/fuseplace.h"

#include "platform/test/runprogram.h"

#include "platform/core/afxmedium_p.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace {

// Options go between the program name and the two folders, so {"--rename-deny"} gives bindfs
// --rename-deny backing place.
std::vector<std::string> BindfsCommand(const std::string& backing, const std::string& place, const std::vector<std::string>& options)
{
    std::vector<std::string> command = {"bindfs"};
    command.insert(command.end(), options.begin(), options.end());
    command.insert(command.end(), {backing, place});
    return command;
}

} // namespace

CTestFusePlace::CTestFusePlace(const std::string& backing, const std::string& place, const std::vector<std::string>& options)
    : m_place(place)
{
    std::error_code ec;
    std::filesystem::create_directories(backing, ec);
    std::filesystem::create_directories(place, ec);
    if (::access("/dev/fuse", R_OK | W_OK) != 0)
        m_whyNot = "/dev/fuse cannot be opened here";
    else if (!AfxTestRunProgram({"sh", "-c", "command -v bindfs >/dev/null"}))
        m_whyNot = "bindfs is not installed (scripts/setup.sh --tests installs it)";
    else if (!AfxTestRunProgram(BindfsCommand(backing, place, options)))
        m_whyNot = "bindfs cannot mount " + place + " here";
}

CTestFusePlace::~CTestFusePlace()
{
    // A place still in use is taken away as soon as it is no more.
    if (m_whyNot.empty() && !AfxTestRunProgram({"fusermount3", "-u", m_place}))
        AfxTestRunProgram({"umount", "-l", m_place});
}

std::string AfxTestWhyOneFlushMissesTheMedium(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool bReaches = fd >= 0 && AfxWholeFlushReachesMedium(fd);
    if (fd >= 0)
        ::close(fd);
    // A folder that cannot be opened gets the same reason as one whose flush may not reach its
    // medium.
    return bReaches ? "" : "one flush of the file system under " + folder + " may not reach its medium";
}
