/*
 * Finds the UUID of a volume's file system and tells whether its names are case-sensitive. The
 * UUID search compares device numbers with the entries of the by-uuid folder; if none matches, it
 * takes the mount's source from the mount table and searches once more with that device's number.
 * The case answer comes from the file-system type, then from a flag on the path itself. Failed
 * system calls give an empty or default answer, not an exception.
 */
#include "platform/VolumeInfo.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace vistrel {

namespace {

// Here stat follows each link, so st_rdev is the number of the device it leads to, while the
// link's own name is the UUID. The System filter is needed because Files alone leaves out device
// nodes.
std::optional<QString> uuidOfBlockDevice(dev_t device, const QString& byUuidFolder) {
    const QDir folder(byUuidFolder);
    const QStringList names =
        folder.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        struct stat info {};
        if (::stat(QFile::encodeName(folder.filePath(name)).constData(), &info) == 0 &&
            S_ISBLK(info.st_mode) && info.st_rdev == device)
            return name;
    }
    return std::nullopt;
}

// Undoes the octal escapes (\040 for a space) of the mount table.
QByteArray unescapeMountField(const QByteArray& field) {
    auto isOctal = [](char c) { return c >= '0' && c <= '7'; };
    QByteArray result;
    for (qsizetype i = 0; i < field.size(); ++i) {
        // For "\040" this gives 0 << 6 | 4 << 3 | 0 = 32, a space. A backslash without three octal
        // digits after it is copied as it stands.
        if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) &&
            isOctal(field[i + 2]) && isOctal(field[i + 3])) {
            result.append(static_cast<char>(((field[i + 1] - '0') << 6) |
                                            ((field[i + 2] - '0') << 3) | (field[i + 3] - '0')));
            i += 3;
            continue;
        }
        result.append(field[i]);
    }
    return result;
}

} // namespace

std::optional<QString> mountSourceForDevice(const QByteArray& mountInfo, quint32 major,
                                            quint32 minor) {
    const QByteArray wanted = QByteArray::number(major) + ':' + QByteArray::number(minor);
    for (const QByteArray& line : mountInfo.split('\n')) {
        // In "36 25 8:2 / /home rw - ext4 /dev/sda2 rw" field 2 is "8:2" and the source stands two
        // places after "-". Splitting must come before unescaping, or an escaped space would shift
        // the fields.
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 3 || fields[2] != wanted)
            continue;
        // Optional fields end at "-"; the file-system type and the source follow it.
        const qsizetype separator = fields.indexOf("-");
        if (separator < 0 || separator + 2 >= fields.size())
            continue;
        return QString::fromUtf8(unescapeMountField(fields[separator + 2]));
    }
    return std::nullopt;
}

std::optional<QString> fileSystemUuid(quint64 device) {
    return fileSystemUuid(device, QStringLiteral("/dev/disk/by-uuid"),
                          QStringLiteral("/proc/self/mountinfo"));
}

std::optional<QString> fileSystemUuid(quint64 device, const QString& byUuidFolder,
                                      const QString& mountInfoPath) {
    if (auto uuid = uuidOfBlockDevice(static_cast<dev_t>(device), byUuidFolder))
        return uuid;
    QFile mountInfo(mountInfoPath);
    if (!mountInfo.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto source = mountSourceForDevice(mountInfo.readAll(), major(static_cast<dev_t>(device)),
                                             minor(static_cast<dev_t>(device)));
    // Sources such as "tmpfs" or "host:/share" name no local device and end here.
    if (!source || !source->startsWith(QLatin1String("/dev/")))
        return std::nullopt;
    struct stat info {};
    // An equal device number was already looked up above, so a second search could find nothing
    // new.
    if (::stat(QFile::encodeName(*source).constData(), &info) != 0 || !S_ISBLK(info.st_mode) ||
        info.st_rdev == static_cast<dev_t>(device))
        return std::nullopt;
    return uuidOfBlockDevice(info.st_rdev, byUuidFolder);
}

std::optional<bool> supportsCaseSensitiveNames(const QString& path) {
    const QByteArray encoded = QFile::encodeName(path);
    struct statfs volume {};
    if (::statfs(encoded.constData(), &volume) != 0)
        return std::nullopt;
    // The field is signed; where it is 32 bits wide, 0xff534d42 would be negative and miss its
    // case without the cast.
    switch (static_cast<unsigned long>(volume.f_type)) {
    case 0x4d44:     // FAT
    case 0x2011bab0: // exFAT
    case 0x5346544e: // NTFS
    case 0xff534d42: // SMB (CIFS)
    case 0xfe534d42: // SMB2
        return false;
    case 0x65735546: // FUSE: the file system behind it is unknown
        return std::nullopt;
    default:
        break;
    }
    // ext4 and f2fs can fold case per folder.
    const int fd = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        int flags = 0;
        const bool folds = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_CASEFOLD_FL);
        ::close(fd);
        if (folds)
            return false;
    }
    return true;
}

} // namespace vistrel
