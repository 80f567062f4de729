#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vistrel {

// The UUID of the file system on the block device `device` (a device number as stat gives
// it), as /dev/disk/by-uuid names it; nothing for volumes without one (tmpfs, network and
// overlay file systems). File systems whose files carry an anonymous device number (btrfs
// subvolumes) are traced to their block device through the mount table.
std::optional<QString> fileSystemUuid(quint64 device);
std::optional<QString> fileSystemUuid(quint64 device, const QString& byUuidFolder,
                                      const QString& mountInfoPath);

// The mount source (for example "/dev/sda2") of the mount whose device number is
// major:minor in the text of /proc/self/mountinfo.
std::optional<QString> mountSourceForDevice(const QByteArray& mountInfo, quint32 major,
                                            quint32 minor);

// Whether names on the volume holding `path` are case-sensitive (false for FAT, exFAT,
// NTFS, SMB and case-folding folders); nothing when it cannot be told.
std::optional<bool> supportsCaseSensitiveNames(const QString& path);

} // namespace vistrel
