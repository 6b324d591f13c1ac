/*
 * Builds a chain of nested folders one level at a time, each created and opened relative to the
 * descriptor of the folder above. Only two descriptors are ever open, and no full path is ever
 * formed.
 */
#include "platform/test/deepfolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

bool AfxTestMakeFolderChain(const std::string& nativeTop, int nLevels, size_t nameLength)
{
    std::error_code ec;
    std::filesystem::create_directories(nativeTop, ec);
    // If the top cannot be created or opened, fd is negative, no level is made and the result is
    // false.
    int fd = ::open(nativeTop.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 1; fd >= 0 && level <= nLevels; ++level) {
        // With nameLength 0 and three levels, the chain is top/1/2/3 with Ende.txt inside 3.
        const std::string name = nameLength ? std::string(nameLength, 'x') : std::to_string(level);
        // A level whose name already exists makes mkdirat fail and ends the chain with -1.
        const int below = ::mkdirat(fd, name.c_str(), 0777) == 0 ? ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
        ::close(fd);
        fd = below;
    }
    // The file is made only when every level succeeded, and its descriptor decides the result.
    const int file = fd >= 0 ? ::openat(fd, "Ende.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0666) : -1;
    if (fd >= 0)
        ::close(fd);
    if (file >= 0)
        ::close(file);
    return file >= 0;
}
