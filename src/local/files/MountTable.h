#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

// One line of /proc/self/mountinfo.
struct MountEntry {
    int mountId = -1;
    quint32 major = 0;
    quint32 minor = 0;
    QString mountPoint;
    QString fileSystemType;
};

// The mounts of this process's namespace; octal escapes of the mount points are undone.
std::vector<MountEntry> parseMountInfo(const QByteArray& text);
std::vector<MountEntry> currentMounts();

// The mount that holds `descriptor` (by mount id where the kernel reports it, otherwise the
// longest mount point that is a prefix of `canonicalPath`), and whether the descriptor's
// folder is that mount's root.
struct DescriptorMount {
    std::optional<MountEntry> mount;
    bool isMountRoot = false;
};
DescriptorMount mountOfDescriptor(int descriptor, const QString& canonicalPath);

} // namespace vistrel
