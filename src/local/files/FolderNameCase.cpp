#include "local/files/FolderNameCase.h"

#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/vfs.h>

namespace vistrel {

bool namesIgnoreCase(unsigned long fileSystemMagic, std::optional<unsigned> folderFlags) {
    switch (fileSystemMagic) {
    case EXT4_SUPER_MAGIC: // also ext2 and ext3
    case F2FS_SUPER_MAGIC:
    case TMPFS_MAGIC:
        // Without readable flags the folder cannot carry the casefold flag either.
        return folderFlags && (*folderFlags & FS_CASEFOLD_FL) != 0;
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
        return false;
    default:
        // FAT, exFAT, and whatever this code does not know.
        return true;
    }
}

bool folderNamesIgnoreCase(int descriptor) {
    struct statfs fileSystem {};
    if (::fstatfs(descriptor, &fileSystem) != 0)
        return true;
    std::optional<unsigned> flags;
    int read = 0;
    if (::ioctl(descriptor, FS_IOC_GETFLAGS, &read) == 0)
        flags = unsigned(read);
    return namesIgnoreCase(static_cast<unsigned long>(fileSystem.f_type), flags);
}

} // namespace vistrel
