// What a flush of a whole file system reaches: on a local disk, one syncfs puts all a copy wrote on
// the medium; a FUSE, NFS or SMB file system does not pass it on to its device or server, so there
// each file and folder is flushed on its own.
#pragma once

// Whether one syncfs of the file system that the open fd lies on puts its content on the medium:
// true only for the local kinds known to honour it (ext2/3/4, XFS, Btrfs, F2FS, tmpfs, ramfs, and the
// kernel's FAT and exFAT drivers), false for any other kind and where fstatfs fails.
bool AfxWholeFlushReachesMedium(int fd);
