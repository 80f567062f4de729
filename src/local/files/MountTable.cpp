/*
 * Finds the mount that an open descriptor lies on and whether the descriptor is that mount's root.
 * The kernel's mount table is read afresh for each query and matched by the mount id from `statx`,
 * or by path where no id matches.
 */
#include "local/files/MountTable.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

namespace vistrel {

namespace {

QString unescaped(const QByteArray& field) {
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // The table writes special characters as a backslash and three octal digits: "\040" is 4 *
        // 8 = 32, a space. Anything else is kept literally.
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(char(code));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return QFile::decodeName(out);
}

bool isPrefixFolder(const QString& folder, const QString& path) {
    // The added slash stops "/mnt/a" from matching "/mnt/ab".
    return folder == QStringLiteral("/") || path == folder || path.startsWith(folder + u'/');
}

} // namespace

std::vector<MountEntry> parseMountInfo(const QByteArray& text) {
    std::vector<MountEntry> mounts;
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // A varying number of optional fields precedes the lone hyphen, so the type is located
        // relative to it, while the earlier fields have fixed positions.
        const qsizetype separator = fields.indexOf("-");
        if (fields.size() < 5 || separator < 0 || separator + 1 >= fields.size())
            continue;
        MountEntry entry;
        entry.mountId = fields[0].toInt();
        const QList<QByteArray> device = fields[2].split(':');
        if (device.size() == 2) {
            entry.major = device[0].toUInt();
            entry.minor = device[1].toUInt();
        }
        entry.mountPoint = unescaped(fields[4]);
        entry.fileSystemType = QString::fromUtf8(fields[separator + 1]);
        mounts.push_back(std::move(entry));
    }
    return mounts;
}

std::vector<MountEntry> currentMounts() {
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseMountInfo(file.readAll());
}

DescriptorMount mountOfDescriptor(int descriptor, const QString& canonicalPath) {
    const std::vector<MountEntry> mounts = currentMounts();
    DescriptorMount result;
    struct statx facts {};
    const bool known = ::statx(descriptor, "", AT_EMPTY_PATH, STATX_MNT_ID, &facts) == 0;
    // The mask tells whether the kernel really filled in the id; the call can succeed without it.
    if (known && (facts.stx_mask & STATX_MNT_ID)) {
        for (const MountEntry& entry : mounts)
            if (entry.mountId == int(facts.stx_mnt_id))
                result.mount = entry;
    }
    if (!result.mount) {
        // The last matching line wins: a later mount hides an earlier one at the same place.
        for (const MountEntry& entry : mounts)
            if (isPrefixFolder(entry.mountPoint, canonicalPath) &&
                (!result.mount || entry.mountPoint.size() >= result.mount->mountPoint.size()))
                result.mount = entry;
    }
    // Only where the kernel reports this attribute is its bit meaningful; otherwise the mount
    // point is compared with the path.
    if (known && (facts.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT))
        result.isMountRoot = (facts.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    else
        result.isMountRoot = result.mount && result.mount->mountPoint == canonicalPath;
    return result;
}

} // namespace vistrel
