/*
 * Tells whether syncing the whole file system that holds a file reaches the medium, judged by the
 * kind fstatfs reports against a fixed list. A test hook that is set and returns true, or a failed
 * fstatfs, makes the answer false.
 */
#include "platform/core/afxmedium_p.h"

#include "platform/core/afxcrashpoint_p.h"

#include <linux/magic.h>
#include <sys/vfs.h>

#include <algorithm>
#include <iterator>

namespace {

// Overlay is not among them: a volatile mount leaves syncfs undone.
const unsigned long kHonouringKinds[] = {
    EXT4_SUPER_MAGIC, XFS_SUPER_MAGIC, BTRFS_SUPER_MAGIC, F2FS_SUPER_MAGIC,
    TMPFS_MAGIC,      RAMFS_MAGIC,     MSDOS_SUPER_MAGIC, EXFAT_SUPER_MAGIC,
};

} // namespace

bool AfxWholeFlushReachesMedium(int fd)
{
    if (AfxTestWholeFlushUnreliable && AfxTestWholeFlushUnreliable())
        return false;
    struct statfs st;
    if (fstatfs(fd, &st) != 0)
        return false;
    const unsigned long kind = static_cast<unsigned long>(st.f_type);
    return std::find(std::begin(kHonouringKinds), std::end(kHonouringKinds), kind) != std::end(kHonouringKinds);
}
