#pragma once

#include <optional>

namespace vistrel {

// Whether names that differ only in letter case name one item in a folder, decided from the
// folder's file system (`statfs` f_type) and, where the file system marks it per folder, the
// folder's inode flags (FS_IOC_GETFLAGS; absent when they cannot be read). ext4, F2FS and
// tmpfs tell case apart unless the folder carries the casefold flag; XFS and Btrfs always do;
// FAT and exFAT never do. Any other file system is taken as ignoring case: treating two
// names as one there can only hold back a change, never write over an unrelated item.
bool namesIgnoreCase(unsigned long fileSystemMagic, std::optional<unsigned> folderFlags);

// The rule of the open folder `descriptor`; a folder whose file system cannot be read ignores
// case.
bool folderNamesIgnoreCase(int descriptor);

} // namespace vistrel
